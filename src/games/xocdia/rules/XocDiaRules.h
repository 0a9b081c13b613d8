#pragma once
// Xoc Dia rules as the client applies them: which doors a result of four coins lights, whether a tap on
// a door sends a bet, the amounts the picker offers in the banker's choice phase, the history of
// parities, the action buttons each state shows, the doors' payout labels, where a refused answer's
// message goes, and the seating of a round start. Plain functions over plain data; the manager
// (CGameManagerXocDia) reads the server's values, calls these and shows what they return.
//
//   GameFinished, GetKetQuaChanLe     -> ReadResult, AppendHistory, HistoryCell
//   LoadCurrentGame                   -> KeepNewestHistory, DoorLabels, ChipMultiplier
//   KieuCuoc_OnClick                  -> CheckBet
//   DatCuoc                           -> ChipIndexOf
//   ShowMucCuoc                       -> PickerMaximum, AmountList
//   SetButtonState                    -> GetButtonState
//   OnExtensionResponse (refusals)    -> FailureChannel
//   GameStart                         -> PlanRoundStart
//   PlayerLamCai                      -> PoorestSeat

#include <functional>
#include <string>
#include <vector>

#include "games/xocdia/rules/ConstantXocDia.h"

namespace XocDiaRules {

// ---- result
// What a round's coins decide. A result of fewer than four faces decides nothing (valid false, no
// door); only the first four faces of a longer one count.
struct RoundResult {
    bool valid = false;
    int parity = ConstantXocDia::KET_QUA_CHAN;  // 1 odd: an odd number of xấp faces
    int parityDoor = -1;                        // door 0 or 1
    int patternDoor = -1;                       // door 2 to 5, -1 for two ngửa faces
    int nguaCount = 0;
};
RoundResult ReadResult(const std::vector<int>& faces);
// The pattern door of a number of ngửa faces: 0 → 2, 1 → 3, 3 → 4, 4 → 5; -1 for any other count.
int PatternDoor(int nguaCount);
constexpr bool IsNgua(int face) {
    return face == ConstantXocDia::FACE_NGUA;
}

// ---- history
// Appends a round's parity, dropping the oldest entries so that at most HISTORY_SIZE remain.
void AppendHistory(std::vector<int>& history, int parity);
// Keeps the newest HISTORY_SIZE entries of a history the server sent, oldest first.
std::vector<int> KeepNewestHistory(const std::vector<int>& history);
// The top-left corner of history entry `index` inside the panel picture, counted from its bottom-left
// corner with y downward: four rows to a column.
struct Cell {
    int x = 0;
    int y = 0;
};
Cell HistoryCell(int index);

// ---- chips and bets
// The multiplier of chip `chip`, or 0 when the list has no such chip.
int ChipMultiplier(const std::vector<int>& multipliers, int chip);
// The chip picture of a bet of multiplier `mucCuoc`: its position in the list, or the list's size.
int ChipIndexOf(const std::vector<int>& multipliers, int mucCuoc);

enum class BetCheck {
    Ignore,        // not now: no toast, no request
    TooMany,       // "Tối đa được 10 lần đặt trong 1 ván"
    NotEnough,     // "Bạn không đủ tiền để đặt cược"
    SystemBanker,  // "Hệ thống làm cái, chỉ được đặt cược chẵn lẻ!"
    Send,          // send "PLAYER_DAT_CUOC"
};
struct BetInput {
    int state = 0;
    int door = 0;
    double cash = 0;       // the local player's
    int ownBets = 0;       // own bets of this round
    double chipValue = 0;  // the selected chip's multiplier times the stake
    bool playerBanker = false;
};
BetCheck CheckBet(const BetInput& in);

// ---- the banker's choice phase
enum class Pick { BanCua, ThuaCua, MuaCua, ThemCua };
struct ChoiceAmounts {
    double onOffer[2] = {0, 0};  // even, odd: what the banker sells and players may buy
    double surplus[2] = {0, 0};  // even, odd: what players may add or the banker may give up
};
// The largest amount of a pick on `door`: the amount on offer for a sale or a purchase, the surplus
// for giving up or adding; 0 for a door other than 0 and 1.
double PickerMaximum(Pick pick, int door, const ChoiceAmounts& amounts);
// The amounts the picker offers for a maximum: a quarter, a half and three quarters of it in whole
// stakes, then the maximum, each once. A player's own pick (a purchase or an addition) is capped by the
// cash in whole stakes. Empty (no picker) for a maximum that is 0 or not a whole number of stakes, and
// for a stake that is not positive.
std::vector<double> AmountList(Pick pick, double maximum, double cash, double stake);
// The picker's command name.
const char* PickCommand(Pick pick);

// ---- action buttons
struct ButtonInput {
    int state = 0;
    bool localBanker = false;   // the banker's name is the local player's
    bool playerBanker = false;  // a player (not the system) is banker
    bool bankerHasChosen = false;
    bool balanceAllowed = false;
    int ownBets = 0;
    int previousBets = 0;
    int playerCount = 0;
};
struct ButtonState {
    bool doorsTouch = false;
    bool repeatShown = false;  // "ĐẶT LẠI" and "ĐẶT X2"
    bool lamCaiShown = false;
    bool lamCaiTouch = false;
    bool huyLamCaiShown = false;
    bool huyLamCaiTouch = false;
    bool moBatShown = false;
    bool canCuaShown = false;
};
ButtonState GetButtonState(const ButtonInput& in);

// ---- door labels
// The payout label of a rate: "1:%.0lf" for a whole number, else "1:%.1lf".
std::string RateLabel(double rate);
// The labels of the pattern doors 2 to 5 that the rates reach (rate d labels door d); doors 0 and 1
// carry none, and rates beyond door 5 are ignored.
struct DoorLabel {
    int door = 0;
    std::string label;
};
std::vector<DoorLabel> DoorLabels(const std::vector<float>& rates);

// ---- refused answers
enum class Failure {
    Silent,      // "PLAYER_DAT_CUOC"
    MessageBox,  // "PLAYER_THEM_CUA"
    Toast,       // every other command
    Lobby,       // "GAME_STATE": the message, back to the lobby
};
Failure FailureChannel(const std::string& command);

// ---- round start seating
// Where "GAME_START" puts the players of its list: seats 1 to 6 keep the players they hold, the other
// seats are cleared, newcomers take random free seats and the rest go to the list without a seat. The
// local player is never seated here (seat 0 is his) nor listed. Entries with an empty name or a name
// already placed are dropped.
struct SeatingPlan {
    std::vector<int> cleared;                       // seats emptied
    std::vector<std::pair<int, size_t>> newcomers;  // seat, entry index
    std::vector<size_t> seatless;                   // entry indices, in order
    bool finished = false;  // entries remained after the kept seats (the buttons and the sound follow)
};
// `seatNames` holds the user names of seats 0 to 6 (empty for a free seat); `draw(n)` returns a
// number from 0 to n - 1 (a value outside is clamped).
SeatingPlan PlanRoundStart(const std::vector<std::string>& seatNames, const std::vector<std::string>& entries,
                           const std::string& localName, const std::function<int(int)>& draw);

// The seat among 1 to 6 with the least cash, the first on ties; -1 when there is no such seat.
int PoorestSeat(const std::vector<double>& seatCash);

}  // namespace XocDiaRules
