#pragma once
// Tien Len Mien Nam play rules: the client's own check of a selection before it is sent, the searches
// for an answer to the last play, and the suggestion raised when it becomes the local player's turn.
// The server stays the judge of every play; these only decide what the client offers and sends.
//
// The table manager CGameManagerTLMN keeps its methods of the same names and delegates here, passing
// its own state (the trick's plays in the order played, whose last entry is the play to beat, and the
// local hand):
//   CGameManagerTLMN::GetListValue(cards)               -> tienlen::GetListValue(cards)
//   CGameManagerTLMN::GetPairType(cards)                -> tienlen::GetPairType(cards)
//   CGameManagerTLMN::CanThrow(cards)                   -> tienlen::CanThrow(cards, trickPlays)
//   CGameManagerTLMN::IndexOfTuQuy(hand)                -> tienlen::IndexOfTuQuy(hand)
//   CGameManagerTLMN::ListIndexOfNgang(hand, n, bound)  -> tienlen::ListIndexOfNgang(hand, n, bound)
//   CGameManagerTLMN::ListIndexOfDoc(hand, n, bound)    -> tienlen::ListIndexOfDoc(hand, n, bound)
//   CGameManagerTLMN::ListIndexOfDoiThong(hand, n, b)   -> tienlen::ListIndexOfDoiThong(hand, n, b)
//   CGameManagerTLMN::GuideCardToThrow()                -> tienlen::GuideCardToThrow(hand, trickPlays)
// GuideCardToThrow returns the suggestion; the manager applies it: unless leaveHand is set it adopts
// sortedHand when picks is not empty, marks exactly the picked cards selected (showing "Bỏ Chọn"), and
// lays the hand out again.
//
// Plays are compared by their highest card, whatever order the cards are listed in: a hand the player
// has reordered by dragging, or a play the server lists out of order, is judged the same as sorted.
// Any input is accepted: empty lists, codes outside 9..60, a count of 0 give false, kind 0 or no result.

#include <vector>

#include "games/shedding/rules/ShedCard.h"

namespace tienlen {

using shedding::CardList;
using shedding::CPlaySuggestion;

// Play kinds, the values of GetPairType.
enum PlayKind : int {
    kKindNone = 0,      // a single card, or no combination
    kKindSet = 1,       // "Ngang": 2, 3 or 4 cards of one rank ("TuQuy" for four)
    kKindStraight = 2,  // "Doc": 3 or more consecutive ranks, one card each, no two
    kKindPairRun = 3,   // "DoiThong": 3 or more pairs of consecutive ranks, no two
};

// The rank values of the cards, sorted ascending.
std::vector<int> GetListValue(const CardList& cards);

// The kind of a play, one of PlayKind; kKindNone for an empty list or one holding a non-card code.
int GetPairType(const CardList& cards);

// Whether the selection may be played now, given the plays of the current trick (empty: the player
// leads). A non-card code in the selection or in the play to beat gives false.
bool CanThrow(const CardList& selection, const std::vector<CardList>& trickPlays);

// The index in the hand's sorted rank list of the first card of the lowest four of a kind, or -1.
int IndexOfTuQuy(const CardList& hand);

// The three searches read the hand as sorted ascending and return indices into it: a set of `count`
// cards, a straight of `length` cards, or a run of `pairs` pairs that beats a play of that shape whose
// highest card has the code `bound`. Empty when there is none (or the answer would hold a non-card code).
std::vector<int> ListIndexOfNgang(const CardList& hand, int count, long bound);
std::vector<int> ListIndexOfDoc(const CardList& hand, int length, long bound);
std::vector<int> ListIndexOfDoiThong(const CardList& hand, int pairs, long bound);

// The suggested answer to the last play of the trick; see CPlaySuggestion for how it is applied.
CPlaySuggestion GuideCardToThrow(const CardList& hand, const std::vector<CardList>& trickPlays);

}  // namespace tienlen
