#pragma once
// Ba Cay rules: the bet amounts the picker offers, the rate a picked entry is sent as, the pure
// arithmetic of the bet, side-bet and pot answers, and the name of a revealed hand. Card codes 1 to 36.
//
// CGameManagerBaCay delegates to them:
//   ActiveBetButton                              -> GetBetList
//   DatCuoc_OnClick, KeCua_OnClick,
//   CuocBien_OnClick                             -> GetBetRate ("betRate" of the request)
//   PlayerDatCuoc, PlayerKeCua                   -> GetBetFlight (amount and direction of the flights)
//   PlayerCuocBienRequest                        -> GetSideBetAmount (the dialog's amount)
//   PlayerCuocBienConfirm                        -> GetSideBetPanelSeat (whose panel row is updated)
//   PlayerVaoGa                                  -> GetPotEntryAmount (the flight into the pot)
//   GameFinished                                 -> KeepsTotalBetAtFinish ("userAffect" entries)
//   GetListValue                                 -> GetListValue
//   GetScoreText                                 -> GetScoreText

#include <string>
#include <vector>

namespace BaCayRules {

// The bet amounts stake x 1 to stake x 5, ending before the first one above the own money `cash`. Empty
// when the money is below the stake; five zeros for a stake of 0.
std::vector<double> GetBetList(double stake, double cash);

// The "betRate" for the picker's entry `index` of `list`: index + 1, or 0 (send nothing) when the index
// is outside the list (an empty list leaves nothing to pick).
int GetBetRate(const std::vector<double>& list, int index);

// The chips that fly when a seat's total bet changes from `current` to `total`: the difference's
// absolute value, into the bet box when the bet grew and out of it otherwise.
struct BetFlight {
    double amount = 0;
    bool intoBetBox = false;
};
BetFlight GetBetFlight(double total, double current);

// The side-bet dialog's amount: stake x the requested rate.
double GetSideBetAmount(double stake, int rate);

// The server seat whose display name picks the panel row a confirmed side bet updates: the requested
// player's, unless that is the own player, then the requester's.
int GetSideBetPanelSeat(int fromSeat, int toSeat, int ownSeat);

// The chips that fly into the pot when a player enters it: three stakes.
double GetPotEntryAmount(double stake);

// At the settlement every seat's total bet becomes 0 except the dealer's.
bool KeepsTotalBetAtFinish(int seat, int dealerSeat);

// The values (1 to 9, the ace 1) of the codes in order; empty when any code is not a card.
std::vector<long> GetListValue(const std::vector<long>& codes);

// The hand's name: "%d Át cụ" when the top card is the ace of "rô", otherwise "%d nút %s %s" with the
// points (the values summed modulo 10, 0 counting as 10), the top card's name and its suit word. The top
// card is the highest suit rank, then the highest value with the ace as 10. Empty for an empty hand or
// one with unknown or repeated codes.
std::string GetScoreText(const std::vector<long>& codes);

}  // namespace BaCayRules
