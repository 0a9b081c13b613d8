/*
 * Forwards the table code's requests to the windows and the chat manager held in CGlobal::Gui. It
 * keeps no state of its own, so what a call changes lives in those objects.
 */
#include "table/CTableScreens.h"

#include "screens/CGui.h"
#include "table/CChatInGameManager.h"
#include "table/CWindowChatInGame.h"
#include "table/CWindowPlayerInfo.h"
#include "ui/CImage.h"

namespace table {

void AskConfirm(const std::string& text, std::function<void()> onOk, std::function<void()> onCancel) {
    // Both callbacks are handed on by move, so neither may be used here after this call.
    CGlobal::Gui.windowConfirm.SetMessage(text, std::move(onOk), std::move(onCancel));
}

void ShowInvite() {
    CGlobal::Gui.windowInvite.Show();
}

void LoadInviteList(const ObjectPtr& params) {
    CGlobal::Gui.windowInvite.LoadInviteList(params);
}

void SetPopupGame(const std::string& zone) {
    CGlobal::Gui.windowPlayerInfo.GetController().SetGameName(zone);
}

void ShowPlayerPopup(const std::string& userName, bool isOwner, const std::string& userId,
                     const CImage& avatar) {
    CWindowPlayerInfo& popup = CGlobal::Gui.windowPlayerInfo;
    // Without a texture the popup's picture is not touched, so it stays whatever it was before
    // this call. The picture is set before Show in either case.
    if (engine::Texture* texture = avatar.GetTexture()) {
        popup.GetAvatar().SetTexture(engine::RefPtr<engine::Texture>(texture));
    }
    popup.GetController().Show(userName, isOwner, userId);
}

void LoadPlayerInfo(const ObjectPtr& params) {
    CGlobal::Gui.windowPlayerInfo.GetController().LoadInfo(params);
}

void KickAnswer(const ObjectPtr& params) {
    CGlobal::Gui.windowPlayerInfo.GetController().KickSuccess(params);
}

void SetQuickChatList(const std::vector<std::string>& phrases) {
    CGlobal::Gui.chatInGameManager.SetQuickChatList(phrases);
}

void ShowChat() {
    CGlobal::Gui.windowChatInGame.Show();
}

void ShowSettings() {
    CGlobal::Gui.windowSetting.ShowSetting();
}

}  // namespace table
