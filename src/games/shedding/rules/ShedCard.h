#pragma once
// Card codes shared by the shedding tables (Tien Len and Sam).
//
// A card travels as an integer code from 9 to 60, one per card. Its rank value is ceil(code / 4): 3 for
// the threes (codes 9 to 12) up to 13 for the kings, 14 for the aces (53 to 56) and 15 for the twos
// (57 to 60). Within a rank the higher code is the stronger suit.
//
// The server sends these lists, so every helper here accepts any integer and answers predictably for
// codes outside 9..60: they are not card codes, and the rule cores refuse plays that hold one.

#include <vector>

namespace shedding {

// A play, a hand or a selection: card codes in the order they are listed.
using CardList = std::vector<long>;

inline constexpr long kLowestCode = 9;
inline constexpr long kHighestCode = 60;
inline constexpr long kHighestNonTwo = 56;  // every code above it is a two
inline constexpr int kRankAce = 14;
inline constexpr int kRankTwo = 15;

// True for the 52 card codes 9..60.
constexpr bool IsCardCode(long code) {
    return code >= kLowestCode && code <= kHighestCode;
}

// True for the four twos (codes 57..60).
constexpr bool IsTwo(long code) {
    return code > kHighestNonTwo && code <= kHighestCode;
}

// ceil(code / 4) for any code. For card codes this is the rank value 3..15; the integer form cannot
// overflow or lose precision the way a float product could for garbage codes.
constexpr int RankValue(long code) {
    const long whole = code / 4;
    return static_cast<int>(code % 4 > 0 ? whole + 1 : whole);
}

// True when every element is a card code (an empty list counts as true).
bool AllCardCodes(const CardList& cards);

// The list sorted into ascending code order.
CardList SortedCopy(CardList cards);

// The rank values of the cards, sorted ascending.
std::vector<int> SortedRanks(const CardList& cards);

// `picks` when every position holds a card code of `hand`, otherwise empty: a stray code from the
// server is never raised as part of a suggestion.
std::vector<int> OnlyCardPicks(const CardList& hand, std::vector<int> picks);

// A suggested answer to the last play, as the tables' GuideCardToThrow computes it.
struct CPlaySuggestion {
    // True when the manager must leave the hand and its layout exactly as they are.
    bool leaveHand = false;
    // The local hand sorted ascending; `picks` index into it.
    CardList sortedHand;
    // Ascending positions in `sortedHand` of the cards to raise; empty when nothing is suggested.
    std::vector<int> picks;

    // The codes of the picked cards, in pick order.
    CardList PickedCards() const;
};

}  // namespace shedding
