/*
 * Judges a selection against the last play of the trick and searches the hand for an answer to it.
 * CanThrow sorts both plays, classes them with GetPairType and compares kind, length and highest
 * code. GuideCardToThrow works the other way round: it classes the last play and starts the search
 * for that shape. The searches return positions in an ascending hand, so their picks mean
 * something only together with the sorted copy handed back beside them. No state is kept between
 * calls.
 */
#include "games/shedding/rules/TienLenRules.h"

#include <cstddef>

namespace tienlen {
namespace {

using shedding::AllCardCodes;
using shedding::IsTwo;
using shedding::kHighestNonTwo;
using shedding::kRankTwo;
using shedding::RankValue;
using shedding::SortedCopy;
using Picks = std::vector<int>;

int Size(const CardList& cards) {
    return static_cast<int>(cards.size());
}

int RankAt(const CardList& hand, int index) {
    return RankValue(hand[static_cast<size_t>(index)]);
}

long CodeAt(const CardList& hand, int index) {
    return hand[static_cast<size_t>(index)];
}

// Whether a search may start on a two (a straight never holds one).
enum class Twos { kIncluded, kSkipped };

// The first index whose code is above `bound`, or -1.
int FirstAbove(const CardList& hand, long bound, Twos twos) {
    // The hand is ascending, so the first hit is also the lowest card that beats the bound.
    for (int i = 0; i < Size(hand); ++i) {
        const long code = CodeAt(hand, i);
        if (code > bound && !(twos == Twos::kSkipped && code > kHighestNonTwo)) {
            return i;
        }
    }
    return -1;
}

// From `i` back to the card just before its rank's group, or to index 0.
int BeforeRankGroup(const CardList& hand, int i) {
    int j = i;
    // The loop ends on the last card of the rank below, not on the group's first card: ranks 3 4 4
    // with i = 2 give 0. The searches can start there because that extra card does not pair with
    // its neighbour.
    while (j > 0 && RankAt(hand, j) == RankAt(hand, i)) {
        --j;
    }
    return j;
}

// The searches keep the lowest cards that make the shape; when the top card they chose lies at or
// below the bound, the first card above the bound takes its place so that the answer beats the play.
void LiftTopAbove(const CardList& hand, Picks& picks, int firstAbove) {
    // Hand codes 10, 17, 18, 20 against a pair topped by 19: the search picks 17 and 18, the first
    // code above 19 is 20, and the answer becomes 17 and 20.
    if (CodeAt(hand, picks.back()) < CodeAt(hand, firstAbove)) {
        picks.back() = firstAbove;
    }
}

bool IsPairRun(const std::vector<int>& v) {
    const size_t n = v.size();
    // v must not be empty. It is ascending, so its last value alone tells whether a two is
    // present.
    if (n % 2 != 0 || v.back() == kRankTwo) {
        return false;
    }
    for (size_t k = 0; k < n; k += 2) {
        // Comparing with the pair before also refuses four cards of one rank: 5 5 5 5 6 6 fails at
        // the second pair, where 6 is needed.
        if (v[k] != v[k + 1] || (k > 0 && v[k] != v[k - 2] + 1)) {
            return false;
        }
    }
    return true;
}

bool IsStraight(const std::vector<int>& v) {
    for (size_t k = 1; k < v.size(); ++k) {
        if (v[k] != v[k - 1] + 1) {
            return false;
        }
    }
    return true;
}

// Only a pair run or four of a kind chops a single two; any higher single beats a single.
bool BeatsSingle(const CardList& s, int kindS, long t) {
    const int n = Size(s);
    if (n == 1) {
        return s[0] > t;
    }
    if (!IsTwo(t)) {
        return false;
    }
    // Any length of pair run will do here, so three pairs are enough against one two.
    return kindS == kKindPairRun || (kindS == kKindSet && n == 4);
}

// s and t are sorted, so their last cards are their highest.
bool BeatsCombination(const CardList& s, int kindS, const CardList& t) {
    const int n = Size(s);
    const int len = Size(t);
    const int kindT = GetPairType(t);
    const bool higher = s.back() > t.back();
    if (kindT == kKindSet && IsTwo(t[0])) {
        if (len == 4) {
            return false;
        }
        if (kindS == kKindPairRun) {
            // Against two or three twos the run has to be four pairs, that is eight cards.
            return n == 8;
        }
        // No length test is needed for a higher set: only twos outrank a two, and with one card
        // per code a pair of twos leaves just two others.
        return kindS == kKindSet && (n == 4 || higher);
    }
    if (kindT == kKindPairRun) {
        if (len == 6 && kindS == kKindSet) {
            // Four of a kind chops a run of three pairs whatever its rank; longer runs yield only
            // to another run.
            return n == 4;
        }
        // A longer run wins regardless of its cards; the highest code decides between equal
        // lengths.
        return kindS == kKindPairRun && (n > len || (n == len && higher));
    }
    if (kindT == kKindSet) {
        if (len == 4 && kindS == kKindPairRun) {
            // Four of a kind in turn falls to a run of four pairs, or to a higher four by the line
            // below.
            return n == 8;
        }
        return kindS == kKindSet && n == len && higher;
    }
    if (kindT == kKindStraight) {
        return kindS == kKindStraight && n == len && higher;
    }
    // Several cards that form no combination are no play, so nothing answers them.
    return false;
}

Picks FourOfAKind(const CardList& sortedHand) {
    const int first = IndexOfTuQuy(sortedHand);
    if (first < 0) {
        return {};
    }
    return shedding::OnlyCardPicks(sortedHand, {first, first + 1, first + 2, first + 3});
}

Picks AnswerPairRun(const CardList& sortedHand, int len, long top) {
    // len counts cards while the search counts pairs, so a play of 6 cards asks for 3 pairs.
    Picks picks = ListIndexOfDoiThong(sortedHand, len / 2, top);
    if (picks.empty() && len == 6) {
        picks = ListIndexOfDoiThong(sortedHand, 4, top);
    }
    return picks;
}

}  // namespace

std::vector<int> GetListValue(const CardList& cards) {
    return shedding::SortedRanks(cards);
}

int GetPairType(const CardList& cards) {
    if (cards.size() < 2 || !AllCardCodes(cards)) {
        return kKindNone;
    }
    const std::vector<int> v = GetListValue(cards);
    const size_t n = v.size();
    // In ascending ranks an equal first two leaves a set or a pair run, and a differing first two
    // leaves a straight. For up to four cards, equal ends prove one rank: 5 5 6 6 is therefore no
    // combination.
    if (v[0] == v[1]) {
        if (n <= 4) {
            return v[0] == v[n - 1] ? kKindSet : kKindNone;
        }
        return n >= 6 && IsPairRun(v) ? kKindPairRun : kKindNone;
    }
    if (v.back() == kRankTwo || n == 2) {
        return kKindNone;
    }
    return IsStraight(v) ? kKindStraight : kKindNone;
}

bool CanThrow(const CardList& selection, const std::vector<CardList>& trickPlays) {
    if (selection.empty() || !AllCardCodes(selection)) {
        return false;
    }
    const CardList s = SortedCopy(selection);
    const int kindS = GetPairType(s);
    // When leading, a single needs its own test because GetPairType gives kKindNone for one card.
    if (trickPlays.empty()) {
        return s.size() == 1 || kindS != kKindNone;
    }
    const CardList t = SortedCopy(trickPlays.back());
    if (t.empty() || !AllCardCodes(t)) {
        return false;
    }
    // Only the last play counts; both lists are sorted here because the comparisons read the
    // highest card from the back.
    return t.size() == 1 ? BeatsSingle(s, kindS, t[0]) : BeatsCombination(s, kindS, t);
}

int IndexOfTuQuy(const CardList& hand) {
    const std::vector<int> v = GetListValue(hand);
    // Written as i + 3 < size because size - 3 would wrap round for a list of fewer than three
    // cards. Equal ranks at i and i + 3 prove the two between them in a sorted list.
    for (size_t i = 0; i + 3 < v.size(); ++i) {
        if (v[i] == v[i + 3]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<int> ListIndexOfNgang(const CardList& hand, int count, long bound) {
    if (count < 1 || Size(hand) < count) {
        return {};
    }
    const int above = FirstAbove(hand, bound, Twos::kIncluded);
    if (above < 0) {
        return {};
    }
    // Starting before the group of the first higher card lets lower suits of that rank fill the
    // set, so the higher card is spent as its top.
    for (int w = BeforeRankGroup(hand, above); w + count <= Size(hand); ++w) {
        if (RankAt(hand, w) == RankAt(hand, w + count - 1)) {
            Picks picks;
            for (int k = w; k < w + count; ++k) {
                picks.push_back(k);
            }
            LiftTopAbove(hand, picks, above);
            return shedding::OnlyCardPicks(hand, picks);
        }
    }
    return {};
}

std::vector<int> ListIndexOfDoc(const CardList& hand, int length, long bound) {
    if (length < 1 || Size(hand) < length) {
        return {};
    }
    const int above = FirstAbove(hand, bound, Twos::kSkipped);
    if (above < 0) {
        return {};
    }
    // The lowest rank a straight may start on and still reach the higher card: a six (6) with
    // length 3 gives 6 - 3 + 1 = 4. A run from there ends on the six or above, so the lift below
    // exchanges suits within one rank.
    const int lowest = RankAt(hand, above) - length + 1;
    int start = above;
    while (start > 0 && RankAt(hand, start - 1) >= lowest) {
        --start;
    }
    Picks run{start};
    for (int k = start + 1; k < Size(hand) && static_cast<int>(run.size()) < length; ++k) {
        const int last = RankAt(hand, run.back());
        // The next rank extends the run, a repeat of the last rank is passed over, and a gap
        // starts again from the current card. Ranks 4 4 5 7 8 9 with length 3 thus end as 7 8 9.
        if (RankAt(hand, k) == last + 1) {
            run.push_back(k);
        } else if (RankAt(hand, k) != last) {
            run = {k};
        }
    }
    // Twos sort last, so a run that had to take one has no later cards left to form another
    // straight.
    if (static_cast<int>(run.size()) < length || CodeAt(hand, run.back()) > kHighestNonTwo) {
        return {};
    }
    LiftTopAbove(hand, run, above);
    return shedding::OnlyCardPicks(hand, run);
}

std::vector<int> ListIndexOfDoiThong(const CardList& hand, int pairs, long bound) {
    if (pairs < 1 || Size(hand) / 2 < pairs) {
        return {};
    }
    const int above = FirstAbove(hand, bound, Twos::kIncluded);
    if (above < 0) {
        return {};
    }
    const int need = 2 * pairs;
    int j = BeforeRankGroup(hand, above);
    if (Size(hand) - j < need) {
        return {};
    }
    Picks run;
    while (j + 1 < Size(hand) && static_cast<int>(run.size()) < need) {
        const int rank = RankAt(hand, j);
        if (rank == RankAt(hand, j + 1)) {
            // A gap between pairs drops the earlier ones before this pair is added: 3 3 5 5 6 6 7
            // 7 restarts at the fives and yields 5 5 6 6 7 7.
            if (!run.empty() && RankAt(hand, run.back()) + 1 < rank) {
                run.clear();
            }
            run.push_back(j);
            run.push_back(j + 1);
            // The rest of this rank cannot start the next pair of a run.
            j += 2;
            while (j < Size(hand) && RankAt(hand, j) == rank) {
                ++j;
            }
        } else {
            run.clear();
            // Fewer cards left than the run needs ends the search early.
            if (Size(hand) - j < need) {
                break;
            }
            ++j;
        }
    }
    if (static_cast<int>(run.size()) < need) {
        return {};
    }
    LiftTopAbove(hand, run, above);
    return shedding::OnlyCardPicks(hand, run);
}

CPlaySuggestion GuideCardToThrow(const CardList& hand, const std::vector<CardList>& trickPlays) {
    CPlaySuggestion out;
    out.sortedHand = SortedCopy(hand);
    // When leading there is nothing to answer, so the sorted hand goes back without picks.
    if (trickPlays.empty()) {
        return out;
    }
    const CardList t = SortedCopy(trickPlays.back());
    if (t.empty() || !AllCardCodes(t)) {
        return out;
    }
    const CardList& h = out.sortedHand;
    const int len = Size(t);
    const long top = t.back();
    const int kind = GetPairType(t);
    if (len == 1) {
        // A single that is not a two is left to the player.
        if (IsTwo(top)) {
            // Card codes start at 9, so a bound of 0 lets any card of the hand begin the run;
            // chopping a two depends on the shape, not on a higher card.
            out.picks = ListIndexOfDoiThong(h, 3, 0);
            if (out.picks.empty()) {
                out.picks = FourOfAKind(h);
            }
        }
    } else if (kind == kKindSet && IsTwo(t[0])) {
        if (len != 2) {
            // Nothing in a hand is offered against three or four twos.
            out.leaveHand = true;
            return out;
        }
        // Three pairs do not beat a pair of twos, so the run tried after four of a kind has four
        // pairs.
        out.picks = FourOfAKind(h);
        if (out.picks.empty()) {
            out.picks = ListIndexOfDoiThong(h, 4, 0);
        }
    } else if (kind == kKindSet) {
        out.picks = ListIndexOfNgang(h, len, top);
    } else if (kind == kKindPairRun) {
        out.picks = AnswerPairRun(h, len, top);
    } else if (kind == kKindStraight) {
        out.picks = ListIndexOfDoc(h, len, top);
    }
    return out;
}

}  // namespace tienlen
