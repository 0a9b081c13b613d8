#include "games/shedding/rules/SamRules.h"

#include <algorithm>
#include <cstddef>

namespace sam {
namespace {

using shedding::AllCardCodes;
using shedding::IsTwo;
using shedding::kRankAce;
using shedding::kRankTwo;
using shedding::RankValue;
using Picks = std::vector<int>;

constexpr int kRankThree = 3;
constexpr int kRankKing = 13;

int Size(const CardList& cards) {
    return static_cast<int>(cards.size());
}

int TopLowValue(const CardList& cards) {
    return GetListValue(cards).back();
}

// Two fours of a kind in eight cards chop a set of twos.
bool IsTwoFoursOfAKind(const CardList& s) {
    if (s.size() != 8) {
        return false;
    }
    const std::vector<int> p = GetOrgListValue(s);
    return p[0] == p[3] && p[4] == p[7];
}

bool BeatsSingle(const CardList& s, int kindS, long t, const CardList& hand) {
    if (IsTwo(t)) {
        return s.size() == 4 && kindS == kKindSet;
    }
    if (s.size() != 1) {
        return false;
    }
    // Going out with a two played onto a single is not allowed.
    if (hand.size() == 1 && IsTwo(s[0])) {
        return false;
    }
    return RankValue(s[0]) > RankValue(t);
}

bool BeatsCombination(const CardList& s, int kindS, const CardList& t) {
    const int kindT = GetPairType(t);
    if (kindT == kKindSet && IsTwo(t[0])) {
        return IsTwoFoursOfAKind(s);
    }
    // Several cards that form no combination are no play, so nothing answers them.
    return kindT != kKindNone && s.size() == t.size() && kindS == kindT && TopLowValue(s) > TopLowValue(t);
}

// The lowest four of a kind at a position from `from` up to `last`, or -1.
int FourOfAKindIn(const std::vector<int>& h, int from, int last) {
    for (int i = std::max(from, 0); i <= last && i + 3 < static_cast<int>(h.size()); ++i) {
        if (h[static_cast<size_t>(i)] == h[static_cast<size_t>(i) + 3]) {
            return i;
        }
    }
    return -1;
}

void AppendFour(Picks& picks, int first) {
    for (int k = first; k < first + 4; ++k) {
        picks.push_back(k);
    }
}

// Against a pair of twos: the first four of a kind that leaves room for a second one above it, then
// that second one. One found alone is still marked; the player sees what the hand holds.
Picks AnswerPairOfTwos(const std::vector<int>& h) {
    Picks picks;
    const int size = static_cast<int>(h.size());
    if (size < 8) {
        return picks;
    }
    const int first = FourOfAKindIn(h, 0, size - 8);
    if (first < 0) {
        return picks;
    }
    AppendFour(picks, first);
    const int second = FourOfAKindIn(h, first + 4, size - 4);
    if (second >= 0) {
        AppendFour(picks, second);
    }
    return picks;
}

// The lowest L equal cards above the set's rank.
Picks AnswerSet(const std::vector<int>& h, int len, int rank) {
    for (int k = 0; k + len <= static_cast<int>(h.size()); ++k) {
        const size_t at = static_cast<size_t>(k);
        if (h[at] > rank && h[at] == h[at + static_cast<size_t>(len) - 1]) {
            Picks picks;
            for (int j = k; j < k + len; ++j) {
                picks.push_back(j);
            }
            return picks;
        }
    }
    return {};
}

// The lowest run of `len` consecutive plain values starting above `low`; it keeps the first card of
// each rank and never runs up into a two.
Picks AnswerStraight(const std::vector<int>& h, int len, int low) {
    Picks run;
    for (int i = 0; i + 1 < static_cast<int>(h.size()); ++i) {
        const int here = h[static_cast<size_t>(i)];
        const int next = h[static_cast<size_t>(i) + 1];
        if (here <= low) {
            continue;
        }
        if (run.empty()) {
            run.push_back(i);
        }
        if (next == here + 1) {
            if (next == kRankTwo) {
                return {};
            }
            run.push_back(i + 1);
        } else if (next != here) {
            run.clear();
        }
        if (static_cast<int>(run.size()) == len) {
            return run;
        }
    }
    return {};
}

}  // namespace

std::vector<int> GetOrgListValue(const CardList& cards) {
    return shedding::SortedRanks(cards);
}

std::vector<int> GetListValue(const CardList& cards) {
    std::vector<int> v = GetOrgListValue(cards);
    if (!v.empty() && v.front() == kRankThree && v.back() >= kRankAce) {
        for (int& value : v) {
            if (value > kRankKing) {
                value -= kRankKing;
            }
        }
        std::sort(v.begin(), v.end());
    }
    return v;
}

std::vector<int> GetListValueBegin2(const CardList& cards) {
    std::vector<int> v = GetOrgListValue(cards);
    if (!v.empty() && v.front() == kRankThree && v.back() == kRankTwo) {
        for (int& value : v) {
            if (value == kRankTwo) {
                value = 2;
            }
        }
        std::sort(v.begin(), v.end());
    }
    return v;
}

int GetPairType(const CardList& cards) {
    if (cards.size() < 2 || !AllCardCodes(cards)) {
        return kKindNone;
    }
    const std::vector<int> v = GetListValue(cards);
    const size_t n = v.size();
    if (v[0] == v[1]) {
        return n <= 4 && v[0] == v[n - 1] ? kKindSet : kKindNone;
    }
    if (v.back() == kRankTwo || n == 2) {
        return kKindNone;
    }
    for (size_t k = 1; k < n; ++k) {
        if (v[k] != v[k - 1] + 1) {
            return kKindNone;
        }
    }
    return kKindStraight;
}

bool CanThrow(const CardList& selection, const std::vector<CardList>& trickPlays, const CardList& hand) {
    if (selection.empty() || !AllCardCodes(selection)) {
        return false;
    }
    const int kindS = GetPairType(selection);
    if (trickPlays.empty()) {
        return selection.size() == 1 || kindS != kKindNone;
    }
    const CardList& t = trickPlays.back();
    if (t.empty() || !AllCardCodes(t)) {
        return false;
    }
    return t.size() == 1 ? BeatsSingle(selection, kindS, t[0], hand)
                         : BeatsCombination(selection, kindS, shedding::SortedCopy(t));
}

CPlaySuggestion GuideCardToThrow(const CardList& hand, const std::vector<CardList>& trickPlays) {
    CPlaySuggestion out;
    out.sortedHand = shedding::SortedCopy(hand);
    if (trickPlays.empty() || trickPlays.back().empty() || !AllCardCodes(trickPlays.back())) {
        return out;
    }
    const CardList& last = trickPlays.back();
    const std::vector<int> h = GetOrgListValue(out.sortedHand);
    const std::vector<int> t = GetListValue(last);
    const int len = Size(last);
    const int kind = GetPairType(last);
    if (len == 1) {
        if (t[0] == kRankTwo) {
            // A hand of three cards or fewer cannot hold the four of a kind that answers a two.
            if (h.size() <= 3) {
                out.leaveHand = true;
                return out;
            }
            const int first = FourOfAKindIn(h, 0, Size(out.sortedHand) - 4);
            if (first >= 0) {
                AppendFour(out.picks, first);
            }
        }
    } else if (kind == kKindStraight) {
        out.picks = AnswerStraight(h, len, t[0]);
    } else if (len == 2 && t[0] == kRankTwo) {
        out.picks = AnswerPairOfTwos(h);
    } else if (kind == kKindSet) {
        out.picks = AnswerSet(h, len, t[0]);
    }
    out.picks = shedding::OnlyCardPicks(out.sortedHand, out.picks);
    return out;
}

int SetPlayerIndex(int seatNumber, int localSeatNumber, int count) {
    if (count <= 0) {
        return -1;
    }
    const long long distance = static_cast<long long>(seatNumber) - localSeatNumber;
    const long long index = ((distance % count) + count) % count;
    return static_cast<int>(index);
}

}  // namespace sam
