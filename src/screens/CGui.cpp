#include "screens/CGui.h"

#include "platform/engine/Log.h"
#include "screens/ScreenAssets.h"
#include "util/Layout.h"

void CGui::Init() {
    Create();
    miniGameHeld = false;
    // In the order the screen manager stacks them: background, login, header bar, main menu, lobby.
    imgBackground.Load(asset::IMG_BACKGROUND_1);
    AddChild(&imgBackground);
    frameLogin.Create();
    AddChild(&frameLogin);
    frameHeader.Create();
    btnEvent.Load(asset::BTN_EVENT, 35, c::GUI_SCALE);
    btnEvent.SetVisible(false);
    frameHeader.AddChild(&btnEvent);
    AddChild(&frameHeader);
    frameMainMenu.Create();
    AddChild(&frameMainMenu);
    frameLobby.Create();
    AddChild(&frameLobby);
}

void CGui::OnUpdate(float /*dt*/) {}

void CGui::ShowMessage(const std::string& text, int type, const std::string& /*url*/) {
    lastMessage_ = text;
    engine::Log("CGui::ShowMessage (%d) %s", type, text.c_str());
}
