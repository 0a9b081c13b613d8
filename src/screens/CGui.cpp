#include "screens/CGui.h"

#include "platform/engine/Log.h"
#include "util/Layout.h"

void CGui::Init() {
    Create();
    miniGameHeld = false;
    // In the order the screen manager stacks them: background, login, header bar, main menu, lobby.
    imgBackground.Load("gui/image_background_1.jpg");
    AddChild(&imgBackground);
    frameLogin.Create();
    AddChild(&frameLogin);
    frameHeader.Create();
    btnEvent.Load("gui/button_event.png", 35, c::GUI_SCALE);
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
