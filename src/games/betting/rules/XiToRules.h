#pragma once
// Xi To rules: the raise amounts the raise button ("TỐ") offers, the action type a chosen amount is sent
// as, and the kind of a revealed hand. Plain functions over amounts and card codes 5 to 56.
//
// CGameManagerXiTo delegates to them:
//   ActiveBetButton -> GetRaiseList        (the amounts handed to the bet window)
//   Bet_OnClick     -> GetRaiseActionType  (the "actionType" of "PLAYER_TO")
//   GetVetorValue   -> GetVetorValue
//   GetPairType     -> GetPairType; the name shown is ConstantXiTo::ConstantXiTo::TEN_PAIR[kind]

#include <vector>

namespace XiToRules {

// Action types of a raise, as "PLAYER_TO" sends them.
enum RaiseAction : int {
    kRaiseOther = 4,    // "Tố": any other amount
    kRaiseQuarter = 5,  // "Tố 1/4": a quarter of the pot
    kRaiseHalf = 6,     // "Tố 1/2": half the pot
    kRaiseAll = 7,      // "Tố tất cả": the whole pot
    kRaiseDouble = 8,   // "Tố gấp đôi": twice the pot
};

// Hand kinds, the index into TEN_PAIR.
enum HandKind : int {
    kHighCard = 0,
    kPair = 1,
    kTwoPairs = 2,
    kThreeOfAKind = 3,
    kStraight = 4,
    kFlush = 5,
    kFullHouse = 6,
    kFourOfAKind = 7,
    kStraightFlush = 8,
};

// The raise amounts for stake `stake`, pot `total` and follow amount `follow`, in the order offered: the
// stake (only when nothing is to follow), a quarter and half of the pot on top of the call (only when
// the pot plus follow is a multiple of four or two stakes, and not offered twice), the whole pot and
// twice the pot on top of the call. The player's money is not consulted; the server refuses too much.
std::vector<double> GetRaiseList(double stake, double total, double follow);

// The action type for the chosen amount: the first of quarter, half, whole and double pot it equals
// exactly, else kRaiseOther. The amount itself is not sent, so the stake item is sent as the quarter
// raise when the two are equal.
int GetRaiseActionType(double chosen, double total, double follow);

// The values (2 to 14) of the codes in order; empty when any code is not a card.
std::vector<long> GetVetorValue(const std::vector<long>& codes);

// The hand kind of 2 to 5 codes; kHighCard for other counts, unknown or repeated codes. The ace is high
// only (A-2-3-4-5 is no straight) and suits never break ties.
int GetPairType(const std::vector<long>& codes);

}  // namespace XiToRules
