#pragma once
// The in-table chat's manager: the quick phrases a table offers and the sending of chat lines and
// emoji as public messages of the room last joined (the client library's public-message request with
// a parameter object holding the bool "isIcon"). No answer is awaited: the server echoes a message to
// everyone at the table, and the table shows it on the sender's seat. The screen manager holds the one
// instance; its window is the screen manager's in-table chat window.

#include <string>
#include <vector>

#include "app/CGlobal.h"

class CChatInGameManager : public CGlobal {
public:
    // Starts with the twelve phrases every table knows until its snapshot brings its own.
    CChatInGameManager();

    // Replaces the quick phrases and rebuilds the window's phrase buttons (every table's snapshot hands
    // its "quickChatList" here).
    void SetQuickChatList(std::vector<std::string> phrases);
    const std::vector<std::string>& GetQuickChatList() const { return quickChat_; }
    // Sends a phrase or a typed line ("isIcon" false), or an emoji name ("isIcon" true).
    void DoQuickChat(const std::string& text);
    void DoIconClick(const std::string& emojiName);
    // Sends the window's text box; an empty box sends nothing.
    void ChatSubmit_OnClick();
    // Does nothing; kept for the callers that start every controller.
    void Start() {}

private:
    void Send(const std::string& text, bool isIcon);

    std::vector<std::string> quickChat_;
};
