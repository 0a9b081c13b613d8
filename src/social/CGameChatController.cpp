#include "social/CGameChatController.h"

#include "net/ConstantCommon.h"
#include "platform/sfs2x/Entities/Data/ISFSArray.h"
#include "screens/CGui.h"
#include "social/SocialRules.h"

void CGameChatController::Start() {
    talk::SendZone(CHAT_ACTIVED, talk::NewObject());
}

void CGameChatController::DeActiveChat() {
    talk::SendZone(CHAT_DEACTIVED, talk::NewObject());
    Gui.HideLoading();
    for (auto& history : histories_) {
        history.clear();
    }
}

const std::deque<ChatData>& CGameChatController::GetHistory(int tab) const {
    static const std::deque<ChatData> none;
    return tab >= 0 && static_cast<size_t>(tab) < histories_.size() ? histories_[tab] : none;
}

void CGameChatController::LoadData(const talk::Object& p) {
    rooms_.clear();
    histories_.clear();
    const auto list = p ? p->GetSFSArray("room_list") : nullptr;
    const size_t count = list ? list->Size() : 0;
    CWindowChat& window = Gui.windowChat;
    for (size_t i = 0; i < count; ++i) {
        const talk::Object room = list->GetSFSObject(i);
        rooms_.push_back(talk::Text(room, "room_id"));
        histories_.emplace_back();
        window.EnsureTab(static_cast<int>(i), social::ChatRoomTitle(talk::Text(room, "room_name")));
        const auto messages = room ? room->GetSFSArray("message_list") : nullptr;
        const size_t n = messages ? messages->Size() : 0;
        for (size_t m = n > social::CHAT_LINES ? n - social::CHAT_LINES : 0; m < n; ++m) {
            const talk::Object line = messages->GetSFSObject(m);
            histories_.back().push_back(
                ChatData{talk::Text(line, "displayName"), talk::Text(line, "message")});
        }
    }
    if (!rooms_.empty()) {
        window.ReactivateTab();
    }
}

void CGameChatController::ReceiveMessage(const talk::Object& p) {
    const int tab = Gui.windowChat.GetCurrentTab();
    if (tab < 0 || static_cast<size_t>(tab) >= rooms_.size() || talk::Text(p, "room_id") != rooms_[tab]) {
        return;
    }
    ChatData line{talk::Text(p, "displayName"), talk::Text(p, "message")};
    std::deque<ChatData>& history = histories_[tab];
    if (history.size() >= social::CHAT_LINES) {
        history.pop_front();
    }
    history.push_back(line);
    Gui.windowChat.ShowChat(tab, line.name, line.message);
}

void CGameChatController::SendMessage(int tab, const std::string& text) {
    if (text.empty() || tab < 0 || static_cast<size_t>(tab) >= rooms_.size()) {
        return;
    }
    talk::Object params = talk::NewObject();
    params->PutUtfString("room_id", rooms_[tab]);
    params->PutUtfString("message", text);
    talk::SendZone(CHAT_SEND_MSG, params);
}
