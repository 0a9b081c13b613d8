#pragma once
// What the own profile reads from its answers, as plain data: the per-game records, their win rate,
// the game names and icons of the records and history rows, and the form checks of the profile's
// forms (each check gives the message to show, or "" when the form may be sent).

#include <string>
#include <vector>

// One game's row of the records page.
struct GameRecord {
    std::string level;
    std::string zone;  // "zone_name"
    std::string totalWin;
    std::string totalExp;
    std::string gameName;
    std::string totalGame;
};

namespace profile {

// The records page holds this many rows; further records are not shown.
constexpr size_t MAX_RECORDS = 12;

// The objects of the JSON array text "result", in order, at most `maxRows`; members that are missing
// or not strings read as empty. A text that is not a JSON array gives no row.
std::vector<GameRecord> ParseGameRecords(const std::string& result, size_t maxRows = MAX_RECORDS);

// The win rate as a whole percentage of wins over games ("3" of "7" gives "42"); "---" when no game
// was played.
std::string WinRateText(const std::string& wins, const std::string& games);

// The records icon of a game zone, or "" for a zone without one.
const char* RecordIcon(const std::string& zone);
// The chess zones show Elo in place of the level.
bool ShowsElo(const std::string& zone);

// The game's name of a history row's "transGame", compared without regard to case.
std::string HistoryGameName(const std::string& zone);

// ---- form checks
std::string CheckCreateAccount(const std::string& name, const std::string& password,
                               const std::string& confirm);
// `mode`: 1 login password, 2 create the trade password, 3 change the trade password.
std::string CheckPasswordForm(int mode, const std::string& first, const std::string& second,
                              const std::string& confirm);
std::string CheckTransfer(const std::string& recipient, const std::string& amount,
                          const std::string& tradePass);

}  // namespace profile
