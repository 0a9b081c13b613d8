#pragma once
// Ta La card ids, meld types and the seat's card lists shared by the meld search and the action checks.
//
// A card id is 1 to 52: rank ceil(id / 4) from 1 (ace, low only) to 13 (king), suit id mod 4, so id + 4
// is the next higher rank of the same suit. Ids outside 1 to 52 can arrive from the server; they belong
// to no meld, link to no card and can be neither eaten nor sent, but they are never dropped from a hand.

#include <cstddef>
#include <vector>

namespace ConstantTaLa {

constexpr long kFirstCard = 1;
constexpr long kLastCard = 52;
constexpr int kRankCount = 13;

// A legal hand holds at most ten cards. Beyond this many cards the number of melds, their combinations
// and the orderings of linked cards grow too fast to search on the main thread (and the orderings stop
// fitting a 64-bit count past 20 cards), so larger lists are not searched: see XepCacPhom and GetPairs.
constexpr std::size_t kMaxArrangedCards = 20;

constexpr bool IsCard(long id) {
    return id >= kFirstCard && id <= kLastCard;
}
// 1 to 13 for a card, 0 for an unknown id.
constexpr int Rank(long id) {
    return IsCard(id) ? static_cast<int>((id + 3) / 4) : 0;
}
// 0 to 3 for a card, -1 for an unknown id.
constexpr int Suit(long id) {
    return IsCard(id) ? static_cast<int>(id % 4) : -1;
}

// How the cards of a group of leftovers are linked to each other.
enum PairType : int {
    kPairNone = 0,  // no link
    kPairSuit = 1,  // same suit, ranks one or two apart (ids differ by 4 or 8)
    kPairRank = 2,  // same rank
    kPairBoth = 3,  // a group holding links of both kinds
};

// A meld is a set (three or four cards of one rank) or a run (three or more cards of one suit with
// consecutive ranks), its ids ascending.
using Meld = std::vector<long>;
using Melds = std::vector<Meld>;

// The card lists of one seat that the action checks read.
struct SeatCards {
    std::vector<long> hand;      // cards held, in the shown order
    std::vector<long> discards;  // cards discarded, in order
    std::vector<long> eaten;     // cards eaten and not yet laid down
    Melds laid;                  // melds laid down at this seat, in the order laid
};

// The laid melds of every seat in play: entry i belongs to server seat number i + 1.
using TableMelds = std::vector<Melds>;

}  // namespace ConstantTaLa
