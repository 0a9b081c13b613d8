#include "table/CTableScreens.h"

#include "platform/engine/Log.h"

namespace table {

void AskConfirm(const std::string& text, std::function<void()> /*onOk*/, std::function<void()> /*onCancel*/) {
    engine::Log("table::AskConfirm %s", text.c_str());
}
void ShowInvite() {}
void LoadInviteList(const ObjectPtr& /*params*/) {}
void SetPopupGame(const std::string& /*zone*/) {}
void ShowPlayerPopup(const std::string& /*userName*/, bool /*isOwner*/, const std::string& /*userId*/,
                     const CImage& /*avatar*/) {}
void LoadPlayerInfo(const ObjectPtr& /*params*/) {}
void KickAnswer(const ObjectPtr& /*params*/) {}
void SetQuickChatList(const std::vector<std::string>& /*phrases*/) {}
void ShowChat() {}
void ShowSettings() {}

}  // namespace table
