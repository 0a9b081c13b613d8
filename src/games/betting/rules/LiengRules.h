#pragma once
// Lieng rules: the raise list (multiples of the stake and all in), the request a chosen entry is sent
// as, and the points, kind and score text of a revealed three-card hand. Card codes 5 to 56.
//
// CGameManagerLieng and CPlayerLieng delegate to them:
//   CGameManagerLieng::ActiveBetButton -> GetRaiseList
//   CGameManagerLieng::Bet_OnClick     -> GetRaiseRequest ("PLAYER_TO" with "betRateIndex", or
//                                         "CHOI_TOI_BEN" for the all-in entry)
//   CPlayerLieng::GetListValue         -> GetListValue
//   CPlayerLieng::GetScore             -> GetScore
//   CPlayerLieng::GetPairType          -> GetPairType
//   CPlayerLieng::ShowScore            -> GetScoreText (the text and its colour)

#include <string>
#include <vector>

namespace LiengRules {

// Hand kinds, the index into ConstantLieng::Constants::TEN_PAIR.
enum HandKind : int {
    kPoints = 0,
    kFaces = 1,         // "Ảnh": jacks, queens and kings only
    kRun = 2,           // "Liêng"
    kRunOneSuit = 3,    // "Liêng đồng chất"
    kThreeOfAKind = 4,  // "Sáp"
};

// What the bet window's choice sends.
struct RaiseRequest {
    enum Kind { kNone, kRaise, kAllIn };
    Kind kind = kNone;
    int betRateIndex = -1;  // for kRaise: the index into BET_BUTTON_RATE
};

// The raise list for stake `stake`, follow amount `follow` and own money `money`: stake x rate for each
// rate while follow plus that amount stays below the money (the first that does not ends the list),
// then the all-in amount money - follow, always, even when it is 0 or negative.
std::vector<double> GetRaiseList(double stake, double follow, double money);

// The request for entry `chosenIndex` of `list`: the all-in when it equals the list's last amount,
// otherwise a raise with that index. kNone for an index outside the list.
RaiseRequest GetRaiseRequest(const std::vector<double>& list, int chosenIndex);

// The values (2 to 14) of the codes in order; empty when any code is not a card.
std::vector<long> GetListValue(const std::vector<long>& codes);

// The points 0 to 9: ace 1, 2 to 9 their value, tens and faces 0, summed modulo 10. 0 for unknown or
// repeated codes.
long GetScore(const std::vector<long>& codes);

// The kind of a three-card hand; kPoints for other counts, unknown or repeated codes. A-2-3 and Q-K-A are
// runs, K-A-2 is not.
int GetPairType(const std::vector<long>& codes);

// The seat's score text and its colour: "%ld điểm" with the points for kind 0, else the kind's name.
// An empty text (colour 0) for an empty hand or one with unknown or repeated codes.
struct ScoreText {
    std::string text;
    int color = 0;
};
ScoreText GetScoreText(const std::vector<long>& codes);

}  // namespace LiengRules
