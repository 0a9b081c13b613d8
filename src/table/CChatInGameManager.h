#pragma once
// The in-table chat manager: the quick phrases a table offers and the sending of chat lines and
// emoji to the table's room. The screen manager holds the one instance.

#include <string>
#include <vector>

#include "app/CGlobal.h"

class CChatInGameManager : public CGlobal {
public:
    // Replaces the quick phrases (every table's snapshot hands its "quickChatList" here).
    void SetQuickChatList(std::vector<std::string> phrases);
    const std::vector<std::string>& GetQuickChatList() const { return quickChat_; }
    // Does nothing; kept for the callers that start every controller.
    void Start() {}

private:
    std::vector<std::string> quickChat_;
};
