/*
 * Decides which cards may be eaten, thrown, sent or laid down, working from plain card lists; of
 * the public functions only SortLaidMelds changes its argument. Throwing, sending and laying down
 * take the open eaten cards, those in no laid meld, then have XepCacPhom arrange a reduced hand or
 * the selection and read the last arrangement. Sending runs through GuiBaiNew, which makes two
 * SendPass walks over a sorted copy of the table and keeps one result. CheckU, GuideCard and the
 * automatic moves read the last stored arrangement, so callers must pass them best last.
 */
#include "games/tala/rules/TaLaActions.h"

#include <algorithm>

#include "games/tala/rules/CardLists.h"
#include "games/tala/rules/TaLaMelds.h"

namespace TaLaRules {
namespace {

using ConstantTaLa::IsCard;
using ConstantTaLa::Meld;
using ConstantTaLa::Rank;

using CardLists::Contains;
using CardLists::Except;
using CardLists::MeldCards;
using CardLists::SharesCard;

// Whether the hand without `card` still gives every open eaten card a meld.
bool EatenCardsKeepMelds(long card, const SeatCards& own, const std::vector<long>& open) {
    std::vector<CardSort> sorts = XepCacPhom(Except(own.hand, {card}), open);
    return !sorts.back().melds.empty();
}

bool HasMeldWithout(const Melds& melds, const Meld& taken) {
    return std::any_of(melds.begin(), melds.end(), [&](const Meld& m) { return !SharesCard(m, taken); });
}

// Whether the first and the second eaten card each keep a meld, disjoint from `taken` and each other.
bool BothKeepMelds(const Melds& first, const Melds& second, const Meld& taken) {
    // Tries each pair of melds, because the first one that fits the first eaten card may take a
    // card the second needs.
    for (const Meld& a : first) {
        if (SharesCard(a, taken)) {
            continue;
        }
        for (const Meld& b : second) {
            if (!SharesCard(b, taken) && !SharesCard(b, a)) {
                return true;
            }
        }
    }
    return false;
}

// The state of one sending pass: what was sent and what is left.
struct SendPass {
    std::vector<CardSend> sends;
    std::vector<long> unsent;

    // Sends the first unsent copy of `card` when there is one.
    bool Send(long card, int seat, int meldIndex) {
        // One copy is erased per call, so a duplicate id needs its own send. The IsCard test also
        // ends the walks in SendToRun at the ace and the king.
        auto it = std::find(unsent.begin(), unsent.end(), card);
        if (!IsCard(card) || it == unsent.end()) {
            return false;
        }
        unsent.erase(it);
        sends.push_back({card, seat, meldIndex});
        return true;
    }
};

// A laid meld is taken for a run when its second card is one rank above its first in the same suit.
bool IsRun(const Meld& meld) {
    // Relies on ascending ids: 5, 9 reads as a run and 5, 6 as a set. An unsorted run could be
    // taken for a set.
    return meld.size() >= 2 && IsCard(meld[0]) && meld[1] == meld[0] + 4;
}

// Extends a run downward from its lowest card and then upward from its highest, one rank at a time.
void SendToRun(SendPass& pass, const Meld& run, int seat, int meldIndex) {
    // For the run 9, 13, 17 this tries 5, then 1, then -3, which Send refuses. A missing card also
    // stops the walk, since the run must stay consecutive.
    long below = run.front() - 4;
    while (pass.Send(below, seat, meldIndex)) {
        below -= 4;
    }
    long above = run.back() + 4;
    while (pass.Send(above, seat, meldIndex)) {
        above += 4;
    }
}

void SendToSet(SendPass& pass, const Meld& set, int seat, int meldIndex) {
    const int rank = Rank(set.front());
    if (rank == 0) {
        return;
    }
    // Send erases from pass.unsent, so the matches are copied out before any is sent; erasing
    // during a scan of that vector would invalidate its iterators.
    std::vector<long> matching;
    std::copy_if(pass.unsent.begin(), pass.unsent.end(), std::back_inserter(matching),
                 [&](long card) { return Rank(card) == rank; });
    for (long card : matching) {
        pass.Send(card, seat, meldIndex);
    }
}

// Handles one kind of meld per call, in seat and then meld order, so a card that fits several
// melds goes to the first reached. Skipping empty melds protects the front() and back() calls in
// the helpers.
void SendStep(SendPass& pass, const TableMelds& table, bool runs) {
    for (std::size_t s = 0; s < table.size(); ++s) {
        for (std::size_t m = 0; m < table[s].size(); ++m) {
            const Meld& meld = table[s][m];
            if (meld.empty() || IsRun(meld) != runs) {
                continue;
            }
            const int seat = static_cast<int>(s + 1);
            const int meldIndex = static_cast<int>(m);
            if (runs) {
                SendToRun(pass, meld, seat, meldIndex);
            } else {
                SendToSet(pass, meld, seat, meldIndex);
            }
        }
    }
}

SendPass RunPass(const std::vector<long>& cards, const TableMelds& table, bool runsFirst) {
    SendPass pass;
    pass.unsent = cards;
    SendStep(pass, table, runsFirst);
    SendStep(pass, table, !runsFirst);
    return pass;
}

// Rounds up to whole ranks, so 21 and 24 both give 6 and compare as a tie in GuiBaiNew. Negative
// sums also round up: -5 gives -1.
long long CeilQuarterOfSum(const std::vector<long>& cards) {
    long long sum = 0;
    for (long card : cards) {
        sum += card;
    }
    return sum >= 0 ? (sum + 3) / 4 : -((-sum) / 4);
}

}  // namespace

int PreviousSeat(int seat, int players) {
    if (seat < 1 || players < 1) {
        return -1;
    }
    return seat == 1 ? players : seat - 1;
}

Melds GetPhom3La(long card, const std::vector<long>& hand) {
    Melds melds;
    if (!IsCard(card)) {
        return melds;
    }
    // The IsCard test keeps runs inside 1 to 52 even when the hand holds unknown ids. Steps of 4
    // keep the suit, so no suit check is needed.
    auto held = [&](long id) { return IsCard(id) && Contains(hand, id); };
    if (held(card - 8) && held(card - 4)) {
        melds.push_back({card - 8, card - 4, card});
    }
    if (held(card - 4) && held(card + 4)) {
        melds.push_back({card - 4, card, card + 4});
    }
    if (held(card + 4) && held(card + 8)) {
        melds.push_back({card, card + 4, card + 8});
    }
    // The card itself may be in the hand (an eaten card is); it cannot be its own partner.
    std::vector<long> mates;
    std::copy_if(hand.begin(), hand.end(), std::back_inserter(mates),
                 [&](long id) { return id != card && IsCard(id) && Rank(id) == Rank(card); });
    std::sort(mates.begin(), mates.end());
    auto addSet = [&](long a, long b) {
        Meld set{card, a, b};
        std::sort(set.begin(), set.end());
        melds.push_back(set);
    };
    // Three mates give three overlapping sets instead of one set of four, which lets CheckCanEat
    // leave a mate free for another meld. More than three, possible only with duplicate ids, add
    // no set.
    if (mates.size() == 2) {
        addSet(mates[0], mates[1]);
    } else if (mates.size() == 3) {
        addSet(mates[0], mates[1]);
        addSet(mates[0], mates[2]);
        addSet(mates[1], mates[2]);
    }
    return melds;
}

int CheckCanEat(long card, const std::vector<long>& hand, const std::vector<long>& eaten) {
    const Melds own = GetPhom3La(card, hand);
    if (own.empty()) {
        return 0;
    }
    if (eaten.empty()) {
        return 1;
    }
    const Melds first = GetPhom3La(eaten[0], hand);
    const Melds second = eaten.size() == 2 ? GetPhom3La(eaten[1], hand) : Melds{};
    // One compatible meld of the new card is enough. With 5, 9, 13 in hand and 9 eaten, card 17 is
    // refused: its meld 9, 13, 17 overlaps 5, 9, 13, the only meld for 9.
    for (const Meld& taken : own) {
        bool fits = eaten.size() == 2 ? BothKeepMelds(first, second, taken) : HasMeldWithout(first, taken);
        if (fits) {
            return 1;
        }
    }
    return 0;
}

std::vector<long> OpenEatenCards(const SeatCards& seat) {
    return Except(seat.eaten, MeldCards(seat.laid));
}

int CanThrowCard(long card, const SeatCards& own) {
    const std::vector<long> open = OpenEatenCards(own);
    if (own.eaten.empty() || open.empty()) {
        return 0;
    }
    // Comes before the meld search, so with three discards an open eaten card blocks every throw,
    // whichever card is chosen.
    if (own.discards.size() == 3) {
        return -2;
    }
    return EatenCardsKeepMelds(card, own, open) ? 0 : -1;
}

int CanSendCard(long card, const SeatCards& own) {
    // Unlike in CanThrowCard, the turn is tested first, so -2 comes back even when nothing has
    // been eaten.
    if (own.discards.size() <= 2) {
        return -2;
    }
    const std::vector<long> open = OpenEatenCards(own);
    if (own.eaten.empty() || open.empty()) {
        return 0;
    }
    return EatenCardsKeepMelds(card, own, open) ? 0 : -1;
}

void SortLaidMelds(Melds& laid) {
    for (Meld& meld : laid) {
        std::sort(meld.begin(), meld.end());
    }
}

std::vector<CardSend> GuiBaiNew(const std::vector<long>& cards, const TableMelds& table) {
    TableMelds sorted = table;
    for (Melds& laid : sorted) {
        SortLaidMelds(laid);
    }
    // The order matters when a card fits both kinds. With 17 and 21 in hand, run 5, 9, 13 and set
    // 18, 19, 20 on the table, runs first sends both; sets first puts 17 on the set and strands
    // 21. The unsent values are 0 and 6, so runs first wins.
    SendPass runsFirst = RunPass(cards, sorted, true);
    SendPass setsFirst = RunPass(cards, sorted, false);
    if (CeilQuarterOfSum(runsFirst.unsent) < CeilQuarterOfSum(setsFirst.unsent)) {
        return runsFirst.sends;
    }
    return setsFirst.sends;
}

FullWin CheckU(const SeatCards& own, const std::vector<CardSort>& arrangements, const TableMelds& table) {
    FullWin win;
    if (own.hand.empty() || arrangements.empty()) {
        return win;
    }
    const CardSort& best = arrangements.back();
    if (best.pairs.IsEmpty() && best.loose.size() <= 1) {
        win.found = true;
        win.melds = best.melds;
        return win;
    }
    // Sending can complete a win only after three discards, and only with a meld in the hand or
    // already laid.
    if (own.discards.size() < 3 || (best.melds.empty() && own.laid.empty())) {
        return win;
    }
    const std::vector<long> leftovers = Except(own.hand, MeldCards(best.melds));
    std::vector<CardSend> sends = GuiBaiNew(leftovers, table);
    // One leftover may stay unsent: with three leftovers, two sends are enough and one is not.
    if (sends.size() + 1 >= leftovers.size()) {
        win.found = true;
        win.melds = best.melds;
        win.sends = std::move(sends);
    }
    return win;
}

std::vector<long> GuideCard(const SeatCards& own, const std::vector<CardSort>& arrangements,
                            const TableMelds& table) {
    if (!arrangements.empty() && !arrangements.back().melds.empty()) {
        return MeldCards(arrangements.back().melds);
    }
    std::vector<long> raised;
    if (!own.laid.empty()) {
        for (const CardSend& send : GuiBaiNew(own.hand, table)) {
            raised.push_back(send.card);
        }
    }
    return raised;
}

DanhBaiResult CheckDanhBai(const std::vector<long>& selected, const SeatCards& own) {
    if (selected.empty()) {
        return {DanhBaiCheck::kNoCard, -1};
    }
    if (selected.size() > 1) {
        return {DanhBaiCheck::kManyCards, -1};
    }
    const long card = selected.front();
    switch (CanThrowCard(card, own)) {
        case -1:
            return {DanhBaiCheck::kInEatenMeld, card};
        case -2:
            return {DanhBaiCheck::kMustLayDown, card};
        default:
            return {DanhBaiCheck::kOk, card};
    }
}

Melds CheckHaBai(const std::vector<long>& selected, const SeatCards& own) {
    // Only the selected cards are arranged, so any linked or loose card left over rejects the
    // whole selection.
    const std::vector<CardSort> sorts = XepCacPhom(selected, OpenEatenCards(own));
    const CardSort& best = sorts.back();
    if (!best.pairs.IsEmpty() || !best.loose.empty() || best.melds.empty()) {
        return {};
    }
    return best.melds;
}

GuiBaiResult CheckGuiBai(const std::vector<long>& selected, const SeatCards& own, bool ownTurn,
                         const TableMelds& table) {
    GuiBaiResult result;
    if (!ownTurn || own.laid.empty() || own.discards.size() != 3) {
        return result;
    }
    std::vector<long> sendable;
    for (long card : selected) {
        int check = CanSendCard(card, own);
        if (check == -1) {
            result.check = GuiBaiCheck::kInEatenMeld;
            return result;
        }
        if (check == -2) {
            result.check = GuiBaiCheck::kNotYet;
            return result;
        }
        sendable.push_back(card);
    }
    std::vector<CardSend> sends = GuiBaiNew(sendable, table);
    // Sending is all or nothing: one card without a place refuses the selection and leaves
    // result.sends empty. An empty selection passes with no sends.
    if (sends.size() != sendable.size()) {
        result.check = GuiBaiCheck::kBadCard;
        return result;
    }
    result.check = GuiBaiCheck::kOk;
    result.sends = std::move(sends);
    return result;
}

long GetAutoThrowCard(const std::vector<CardSort>& arrangements) {
    if (arrangements.empty()) {
        return -1;
    }
    const CardSort& best = arrangements.back();
    // The loose list is ascending, so its front is the lowest id. Linked cards are broken up only
    // when nothing is loose.
    if (!best.loose.empty()) {
        return best.loose.front();
    }
    std::vector<long> entry = best.pairs.At(0);
    return entry.empty() ? -1 : entry.front();
}

Melds GetAutoFlipMelds(const std::vector<CardSort>& arrangements) {
    return arrangements.empty() ? Melds{} : arrangements.back().melds;
}

}  // namespace TaLaRules
