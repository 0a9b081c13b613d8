#include "screens/CGui.h"

#include "platform/engine/Log.h"

void CGui::Init() {
    Create();
    miniGameHeld = false;
}

void CGui::OnUpdate(float /*dt*/) {}

void CGui::ShowMessage(const std::string& text, int type, const std::string& /*url*/) {
    lastMessage_ = text;
    engine::Log("CGui::ShowMessage (%d) %s", type, text.c_str());
}
