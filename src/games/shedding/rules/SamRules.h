#pragma once
// Sam play rules: the client's own check of a selection before it is sent and the suggestion marked
// when it becomes the local player's turn to answer. The server stays the judge of every play.
//
// Sam compares cards by rank alone (never by suit), lets an ace and a two stand below a three in a
// straight, has only sets and straights, and knows two chops: four of a kind on a single two, and two
// fours of a kind on a set of twos.
//
// The table manager CGameManagerSam keeps its methods of the same names and delegates here, passing
// the trick's plays (in the order played; the last is the play to beat) and the local hand:
//   CGameManagerSam::GetListValue(cards)     -> sam::GetListValue(cards)
//   CGameManagerSam::GetOrgListValue(cards)  -> sam::GetOrgListValue(cards)
//   CGameManagerSam::GetListValueBegin2(cards) -> sam::GetListValueBegin2(cards)
//   CGameManagerSam::GetPairType(cards)      -> sam::GetPairType(cards)
//   CGameManagerSam::CanThrow(cards)         -> sam::CanThrow(cards, trickPlays, hand)
//   CGameManagerSam::GuideCardToThrow()      -> sam::GuideCardToThrow(hand, trickPlays)
//   CGameManagerSam::SetPlayerIndex(s, n)    -> sam::SetPlayerIndex(s, localSeatNumber, n)
// The manager applies a suggestion without reordering its hand: unless leaveHand is set, it marks
// selected exactly the cards whose codes are PickedCards() (showing "Bỏ Chọn" when there are any) and
// lays the hand out again.
//
// Any input is accepted: empty lists, codes outside 9..60 and a seat count of 0 give false, kind 0,
// no suggestion or seat -1.

#include <vector>

#include "games/shedding/rules/ShedCard.h"

namespace sam {

using shedding::CardList;
using shedding::CPlaySuggestion;

// Play kinds, the values of GetPairType.
enum PlayKind : int {
    kKindNone = 0,      // a single card, or no combination
    kKindSet = 1,       // 2, 3 or 4 cards of one rank
    kKindStraight = 2,  // 3 or more consecutive low values, one card each, not topped by a two
};

// The plain values: the codes sorted ascending, each replaced by its rank value 3..15.
std::vector<int> GetOrgListValue(const CardList& cards);

// The low values: the plain values, except that when the list holds a three and an ace or a two, an
// ace counts 1 and a two counts 2 (sorted ascending again). So A-2-3 is 1, 2, 3.
std::vector<int> GetListValue(const CardList& cards);

// The values with the two low: the plain values, except that when the lowest is a three and the
// highest a two (15), every two counts 2 (aces stay 14), sorted ascending again. So 3-A-2 is 2, 3, 14.
std::vector<int> GetListValueBegin2(const CardList& cards);

// The kind of a play, one of PlayKind; kKindNone for an empty list or one holding a non-card code.
int GetPairType(const CardList& cards);

// Whether the selection may be played now, given the plays of the current trick (empty: the player
// leads) and the local hand (a two may not be the last card played onto a single).
bool CanThrow(const CardList& selection, const std::vector<CardList>& trickPlays, const CardList& hand);

// The suggested answer to the last play of the trick; see the header comment for how it is applied.
CPlaySuggestion GuideCardToThrow(const CardList& hand, const std::vector<CardList>& trickPlays);

// The view seat of server seat number `seatNumber`: its distance from the local seat number, counted
// round a table of `count` seats in play. -1 when count is not positive (a list the server sent empty).
int SetPlayerIndex(int seatNumber, int localSeatNumber, int count);

}  // namespace sam
