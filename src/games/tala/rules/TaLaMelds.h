#pragma once
// Meld search and arrangement ranking of a Ta La hand.
//
// The table manager (CGameManagerTaLa) delegates to these functions under the same names:
//   CheckPair, CheckPairMerge, GetPhomNgang, GetPhomDoc, XepCacPhom, GetPairs -> the functions below;
//   Merge2PairList, Pair::SetPermutation, Pair::getPer -> PairOrderings, Pair::OrderingCount and
//     Pair::Ordering, which produce the same entries in the same order one at a time;
//   AutoCardSort -> AutoCardSort below, which returns the new order of the hand and moves the two
//     cursors; the manager lays the hand out and plays "xep_bai" when `arranged` is set.
// Every function accepts any list (unknown ids, duplicates, empty lists) and never fails.

#include <vector>

#include "games/tala/rules/CardSort.h"
#include "games/tala/rules/ConstantTaLa.h"
#include "games/tala/rules/Pair.h"
#include "games/tala/rules/PairOrderings.h"

namespace TaLaRules {

using ConstantTaLa::CardSort;
using ConstantTaLa::Meld;
using ConstantTaLa::Melds;

// 1 when a and b are cards whose ids differ by 4 or 8 (same suit, one or two ranks apart), else 2 when
// they have the same rank, else 0. Unknown ids link to nothing.
int CheckPair(long a, long b);

// The group's type after adding `card`, or 0 when the card links to no card of the group.
int CheckPairMerge(ConstantTaLa::Pair group, long card);

// The sets of an ascending list: for four of a rank the four-card set and then its three-card subsets.
Melds GetPhomNgang(const std::vector<long>& sorted);

// The runs of an ascending list, suit by suit (0 to 3): every contiguous stretch of three or more, by
// start and shorter first. The ace is low only.
Melds GetPhomDoc(const std::vector<long>& sorted);

// The arrangements of `hand` (one to three disjoint melds each) that keep every `eaten` card in a meld
// (and, with two or three eaten cards, each in a different meld), ranked with the best last. Never
// empty: without any such arrangement the result is one arrangement without melds. A list of more than
// kMaxArrangedCards cards is not searched: it gives one arrangement holding every card as loose.
std::vector<CardSort> XepCacPhom(const std::vector<long>& hand, const std::vector<long>& eaten);

// The orderings of the linked cards among `leftovers`: groups are grown from the lowest remaining card;
// cards that link to nothing stay out. Empty for more than kMaxArrangedCards cards.
ConstantTaLa::PairOrderings GetPairs(const std::vector<long>& leftovers);

// What one press of "Xếp Bài" shows.
struct SortPress {
    std::vector<long> hand;  // the new order of the own hand
    bool arranged = false;   // an arrangement was shown (false: the plain sort by id)
};

// One press of "Xếp Bài" over the stored arrangements (best last). Arrangement cursor 0 (or any value
// outside 0 to arrangements.size()) sorts the hand by id and points the cursor at the best arrangement.
// Otherwise the hand becomes the arrangement's melds, the pairs entry at the ordering cursor and its
// loose cards; the ordering cursor advances, and past the last entry the arrangement cursor moves to the
// next worse arrangement with the ordering cursor back at 0. A negative ordering cursor counts as 0.
SortPress AutoCardSort(const std::vector<long>& hand, const std::vector<CardSort>& arrangements,
                       int& arrangementCursor, int& orderingCursor);

}  // namespace TaLaRules
