#pragma once
// Hands the game server's answers to the social and commerce windows. The main-menu and the lobby
// controllers call their function first from their extension-response handler; a true result means
// the answer was taken (the busy overlay hidden) and the caller does nothing more with it. Answers
// reach a window only while it is visible, except the leaderboard's game list and boards, which the
// main menu always hands over. Main thread only.

#include <string>

#include "screens/ServerTalk.h"

namespace social {

// The main menu's share: shop, reward exchange, mail, leaderboards, gift code and world chat. The
// game list ("GET_GAME_TYPES") is read and left to the menu (false).
bool RouteMenuAnswer(const std::string& cmd, const talk::Object& p);
// The lobby's share: shop, mail and world chat.
bool RouteLobbyAnswer(const std::string& cmd, const talk::Object& p);

}  // namespace social
