#include "table/CChatInGameManager.h"

#include <utility>

void CChatInGameManager::SetQuickChatList(std::vector<std::string> phrases) {
    quickChat_ = std::move(phrases);
}
