/*
 * Searches a hand for melds and turns them into ranked arrangements that repeated presses can step
 * through. XepCacPhom collects sets and runs as candidates, combines the disjoint ones, drops
 * arrangements that break the rule for eaten cards, ranks the rest and only then fills in pairs
 * and loose cards. GetPairs grows its groups from CheckPair links, and the set search uses the
 * same test. AutoCardSort keeps no state of its own: the caller holds the arrangements and both
 * cursors between presses.
 */
#include "games/tala/rules/TaLaMelds.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "games/tala/rules/CardLists.h"

namespace TaLaRules {
namespace {

using ConstantTaLa::IsCard;
using ConstantTaLa::Pair;
using ConstantTaLa::Rank;

using CardLists::Contains;
using CardLists::Except;
using CardLists::MeldCards;
using CardLists::SharesCard;

// Combines the candidate melds into arrangements of one, two or three disjoint melds. A candidate without
// a later disjoint partner becomes a one-meld arrangement and leaves the list; every disjoint couple is
// then completed with each remaining candidate disjoint from both (or kept as a couple without one).
std::vector<Melds> CombineCandidates(Melds candidates) {
    // Three mutually disjoint melds A, B, C give {C}, {A,B}, {A,C,B} and {B,C,A}. C has no later
    // partner, so it leaves the list and cannot complete (A,B), yet the couples that hold C still
    // find the full triple. The same melds can thus appear in more than one order.
    std::vector<Melds> result;
    std::vector<std::pair<Meld, Meld>> couples;
    std::size_t i = 0;
    while (i < candidates.size()) {
        bool partnered = false;
        for (std::size_t j = i + 1; j < candidates.size(); ++j) {
            if (!SharesCard(candidates[i], candidates[j])) {
                // Couples hold copies, because the erase below shifts the elements of the list.
                couples.emplace_back(candidates[i], candidates[j]);
                partnered = true;
            }
        }
        if (partnered) {
            ++i;
            continue;
        }
        result.push_back({candidates[i]});
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const auto& [first, second] : couples) {
        bool completed = false;
        for (const Meld& third : candidates) {
            if (!SharesCard(third, first) && !SharesCard(third, second)) {
                result.push_back({first, second, third});
                completed = true;
            }
        }
        if (!completed) {
            result.push_back({first, second});
        }
    }
    return result;
}

// An eaten card must stay in a meld, and with two or three eaten cards no meld may hold two of them.
bool KeepsEatenCards(const Melds& melds, const std::vector<long>& eaten) {
    std::vector<long> inMelds = MeldCards(melds);
    for (long card : eaten) {
        if (!Contains(inMelds, card)) {
            return false;
        }
    }
    // With one eaten card, or with more than three, being in some meld is enough.
    if (eaten.size() != 2 && eaten.size() != 3) {
        return true;
    }
    for (const Meld& meld : melds) {
        long held =
            std::count_if(eaten.begin(), eaten.end(), [&](long card) { return Contains(meld, card); });
        if (held >= 2) {
            return false;
        }
    }
    return true;
}

// Fills the pairs and loose cards of an arrangement of `hand`.
void FillLeftovers(CardSort& sort, const std::vector<long>& hand) {
    // The melds must already be set, and the pairs come before the loose cards, which are what
    // neither of them took.
    std::vector<long> leftovers = Except(hand, MeldCards(sort.melds));
    sort.pairs = GetPairs(leftovers);
    std::vector<long> linked;
    for (const Pair& group : sort.pairs.Groups()) {
        linked.insert(linked.end(), group.cards.begin(), group.cards.end());
    }
    sort.loose = Except(leftovers, linked);
    std::sort(sort.loose.begin(), sort.loose.end());
}

}  // namespace

int CheckPair(long a, long b) {
    if (!IsCard(a) || !IsCard(b)) {
        return ConstantTaLa::kPairNone;
    }
    // Ids 9 and 17 differ by 8 and link by suit; 9 and 21 differ by 12 and do not link directly. A
    // repeated id has gap 0 and counts as the same rank.
    long gap = a > b ? a - b : b - a;
    if (gap == 4 || gap == 8) {
        return ConstantTaLa::kPairSuit;
    }
    return Rank(a) == Rank(b) ? ConstantTaLa::kPairRank : ConstantTaLa::kPairNone;
}

// A group of one card has type kPairNone, so its first link sets the type. A later link of the
// other kind turns it into kPairBoth, which no further link changes back.
int CheckPairMerge(Pair group, long card) {
    int type = group.type;
    bool linked = false;
    for (long member : group.cards) {
        int link = CheckPair(card, member);
        if (link == ConstantTaLa::kPairNone) {
            continue;
        }
        linked = true;
        if (type == ConstantTaLa::kPairNone) {
            type = link;
        } else if (type != link) {
            type = ConstantTaLa::kPairBoth;
        }
    }
    return linked ? type : ConstantTaLa::kPairNone;
}

Melds GetPhomNgang(const std::vector<long>& sorted) {
    Melds sets;
    const std::size_t n = sorted.size();
    auto sameRank = [&](std::size_t i, std::size_t j) {
        return CheckPair(sorted[i], sorted[j]) == ConstantTaLa::kPairRank;
    };
    std::size_t i = 0;
    // Written as i + 2 < n, since n - 2 would wrap around for a list shorter than two cards.
    while (i + 2 < n) {
        // Four of a rank is tried before three; otherwise the triple branch would take the first
        // three and its step of 3 would strand the fourth card.
        if (i + 3 < n && sameRank(i, i + 1) && sameRank(i, i + 2) && sameRank(i, i + 3)) {
            const long a = sorted[i], b = sorted[i + 1], c = sorted[i + 2], d = sorted[i + 3];
            sets.insert(sets.end(), {{a, b, c, d}, {a, b, c}, {a, b, d}, {a, c, d}, {b, c, d}});
            i += 4;
        } else if (sameRank(i, i + 1) && sameRank(i, i + 2)) {
            sets.push_back({sorted[i], sorted[i + 1], sorted[i + 2]});
            i += 3;
        } else {
            ++i;
        }
    }
    return sets;
}

Melds GetPhomDoc(const std::vector<long>& sorted) {
    Melds runs;
    for (int suit = 0; suit < 4; ++suit) {
        std::vector<long> cards;
        for (long card : sorted) {
            if (ConstantTaLa::Suit(card) == suit) {
                cards.push_back(card);
            }
        }
        std::sort(cards.begin(), cards.end());
        // Every prefix of three or more is stored, from every start: ids 4, 8, 12, 16, 20 yield
        // three runs from 4, two from 8 and one from 12. A gap or a repeated id ends the stretch.
        for (std::size_t start = 0; start + 2 < cards.size(); ++start) {
            Meld run{cards[start]};
            for (std::size_t next = start + 1; next < cards.size() && cards[next] == run.back() + 4; ++next) {
                run.push_back(cards[next]);
                if (run.size() >= 3) {
                    runs.push_back(run);
                }
            }
        }
    }
    return runs;
}

std::vector<CardSort> XepCacPhom(const std::vector<long>& hand, const std::vector<long>& eaten) {
    if (hand.size() > ConstantTaLa::kMaxArrangedCards) {
        CardSort unsearched;
        unsearched.loose = hand;
        std::sort(unsearched.loose.begin(), unsearched.loose.end());
        return {unsearched};
    }
    std::vector<long> sorted = hand;
    std::sort(sorted.begin(), sorted.end());
    Melds candidates = GetPhomNgang(sorted);
    Melds runs = GetPhomDoc(sorted);
    candidates.insert(candidates.end(), runs.begin(), runs.end());

    std::vector<CardSort> result;
    for (Melds& melds : CombineCandidates(std::move(candidates))) {
        if (eaten.empty() || KeepsEatenCards(melds, eaten)) {
            result.emplace_back();
            result.back().melds = std::move(melds);
        }
    }
    if (result.empty()) {
        result.emplace_back();
    }
    // Ranked before the leftovers are filled in, so only the melds decide; equal arrangements keep the
    // order in which the search found them.
    std::stable_sort(result.begin(), result.end());
    for (CardSort& sort : result) {
        FillLeftovers(sort, hand);
    }
    return result;
}

ConstantTaLa::PairOrderings GetPairs(const std::vector<long>& leftovers) {
    if (leftovers.size() > ConstantTaLa::kMaxArrangedCards) {
        return {};
    }
    std::vector<long> rest = leftovers;
    std::sort(rest.begin(), rest.end());
    std::vector<Pair> groups;
    while (!rest.empty()) {
        Pair group;
        group.cards.push_back(rest.front());
        rest.erase(rest.begin());
        // Each join can link further cards to the group, so the scan restarts after every join.
        for (std::size_t i = 0; i < rest.size();) {
            int type = CheckPairMerge(group, rest[i]);
            if (type == ConstantTaLa::kPairNone) {
                ++i;
                continue;
            }
            group.cards.push_back(rest[i]);
            group.type = static_cast<ConstantTaLa::PairType>(type);
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        }
        // A card that linked to nothing still has type kPairNone and is dropped here;
        // FillLeftovers then lists it as loose.
        if (group.type != ConstantTaLa::kPairNone) {
            groups.push_back(std::move(group));
        }
    }
    return ConstantTaLa::PairOrderings(std::move(groups));
}

SortPress AutoCardSort(const std::vector<long>& hand, const std::vector<CardSort>& arrangements,
                       int& arrangementCursor, int& orderingCursor) {
    SortPress press;
    // The arrangement cursor counts from 1, so 0 is free to mean the plain sort. With two
    // arrangements it becomes 2 here, later presses bring it to 1 and then 0, and the press after
    // that sorts by id again. Without arrangements it becomes 0, and each press sorts.
    if (arrangementCursor <= 0 || static_cast<std::size_t>(arrangementCursor) > arrangements.size()) {
        press.hand = hand;
        std::sort(press.hand.begin(), press.hand.end());
        arrangementCursor = static_cast<int>(arrangements.size());
        orderingCursor = 0;
        return press;
    }
    const CardSort& shown = arrangements[static_cast<std::size_t>(arrangementCursor) - 1];
    if (orderingCursor < 0) {
        orderingCursor = 0;
    }
    const auto ordering = static_cast<std::uint64_t>(orderingCursor);
    // From here the order is built from the stored arrangement alone, so the arrangements must
    // have been made from the current hand.
    press.hand = MeldCards(shown.melds);
    std::vector<long> entry = shown.pairs.At(ordering);
    press.hand.insert(press.hand.end(), entry.begin(), entry.end());
    press.hand.insert(press.hand.end(), shown.loose.begin(), shown.loose.end());
    press.arranged = true;
    // With three orderings, the presses at 0 and 1 advance the ordering cursor and the press at 2
    // steps to the next arrangement. A count of 0 or 1 gives the arrangement a single press.
    if (ordering + 1 >= shown.pairs.Count()) {
        --arrangementCursor;
        orderingCursor = 0;
    } else {
        ++orderingCursor;
    }
    return press;
}

}  // namespace TaLaRules
