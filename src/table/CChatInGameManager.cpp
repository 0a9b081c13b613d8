/*
 * Turns the chat window's input into public messages. Phrases, typed lines and emoji names all
 * meet in Send, where one flag tells text from emoji, so both travel as the same kind of request.
 * The phrase list is kept here and pushed to the window whenever it is replaced.
 */
#include "table/CChatInGameManager.h"

#include <boost/make_shared.hpp>

#include <utility>

#include "net/CNetwork.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Requests/PublicMessageRequest.h"
#include "screens/CGui.h"
#include "util/CFunction.h"

CChatInGameManager::CChatInGameManager()
    : quickChat_({"Sẵn sàng nhanh nào", "Đen vãi!", "Móm rồi :((", "Cho xin cây nào", "Mất chốt là chắc!",
                  "Ù rồi =))", "Hàng về :v", "Thoát thế nào được", "Xin thêm cây nữa =))", "Ăn thế nào được",
                  "Hên vê lù!!!", "Làm cây chống móm"}) {}

void CChatInGameManager::SetQuickChatList(std::vector<std::string> phrases) {
    quickChat_ = std::move(phrases);
    // The window is given the member, since phrases has been moved from by now.
    Gui.windowChatInGame.LoadQuickChatList(quickChat_);
}

void CChatInGameManager::DoQuickChat(const std::string& text) {
    Send(text, false);
}

void CChatInGameManager::DoIconClick(const std::string& emojiName) {
    Send(emojiName, true);
}

void CChatInGameManager::ChatSubmit_OnClick() {
    // A copy, so emptying the box before the send does not lose the line.
    const std::string text = Gui.windowChatInGame.GetTextBox().GetText();
    if (text.empty()) {
        return;
    }
    Gui.windowChatInGame.GetTextBox().SetText(std::string());
    Send(text, false);
}

void CChatInGameManager::Send(const std::string& text, bool isIcon) {
    auto params = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    params->PutBool("isIcon", isIcon);
    Network.SendRequest(boost::make_shared<Sfs2X::Requests::PublicMessageRequest>(text, params), true);
    Function.HideBusy();
}
