#pragma once
// The world chat's controller: joins and leaves the chat, keeps the room ids in tab order and the
// last 50 lines of each room, and sends the box's text to the current room. The line is shown when
// the server sends it back. Main thread only.

#include <deque>
#include <string>
#include <vector>

#include "app/CGlobal.h"
#include "screens/ServerTalk.h"

struct ChatData {
    std::string name;
    std::string message;
};

class CGameChatController : public CGlobal {
public:
    void Start();
    void DeActiveChat();
    void LoadData(const talk::Object& p);
    void ReceiveMessage(const talk::Object& p);
    void SendMessage(int tab, const std::string& text);

    const std::vector<std::string>& GetRooms() const { return rooms_; }
    // The history of room `tab`, oldest first (empty outside the rooms).
    const std::deque<ChatData>& GetHistory(int tab) const;

private:
    std::vector<std::string> rooms_;
    std::vector<std::deque<ChatData>> histories_;
};
