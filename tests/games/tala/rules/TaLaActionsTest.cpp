// The checks before eating, discarding, laying down and sending, the sending search and the full win.

#include <gtest/gtest.h>

#include "games/tala/rules/TaLaActions.h"
#include "games/tala/rules/TaLaMelds.h"
#include "games/tala/rules/TaLaTestUtil.h"

namespace {

using ConstantTaLa::CardSend;
using ConstantTaLa::Melds;
using ConstantTaLa::SeatCards;
using ConstantTaLa::TableMelds;
using TaLaRules::DanhBaiCheck;
using TaLaRules::GuiBaiCheck;
using TaLaTest::Cards;

// Builds the seat that the checks read. The discards are filler copies of card 40, because these
// tests vary just their number: three discards mean that the seat is in its fourth turn, where
// laying down and sending begin to matter.
SeatCards Seat(Cards hand, Cards eaten = {}, std::size_t discards = 0, Melds laid = {}) {
    SeatCards seat;
    seat.hand = std::move(hand);
    seat.eaten = std::move(eaten);
    seat.discards.assign(discards, 40);
    seat.laid = std::move(laid);
    return seat;
}

// Seats count from 1, so seat 1 of 4 follows seat 4, and a lone player precedes himself. A seat or
// player count below 1 gives -1, which a caller must not use as a seat.
TEST(TaLaPreviousSeat, WrapsFromTheFirstSeatToTheLast) {
    struct Case {
        int seat, players, previous;
    };
    const Case cases[] = {{1, 4, 4}, {2, 4, 1}, {4, 4, 3}, {1, 1, 1}, {0, 4, -1}, {3, 0, -1}, {-2, -2, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(TaLaRules::PreviousSeat(c.seat, c.players), c.previous) << c.seat << " of " << c.players;
    }
}

// Cards run from 1 to 52 with four to a rank, so 1 to 4 are the aces and adding 4 goes one rank up
// in the same suit. For card 9 the partners 5 and 13 are its neighbours in a run, while card 5
// forms sets with 6, 7 and 8. Each meld comes back in ascending order whatever the order of the
// hand.
TEST(TaLaGetPhom3La, ListsRunsThenSetsWithTwoOtherHandCards) {
    struct Case {
        long card;
        Cards hand;
        Melds melds;
    };
    const Case cases[] = {
        {9, {1, 5, 13, 17}, {{1, 5, 9}, {5, 9, 13}, {9, 13, 17}}},
        {5, {7, 6}, {{5, 6, 7}}},
        {5, {8, 6, 7}, {{5, 6, 7}, {5, 6, 8}, {5, 7, 8}}},
        {5, {5, 6, 7}, {{5, 6, 7}}},  // an eaten card in the hand is not its own partner
        {5, {5, 6}, {}},
        {1, {5, 9}, {{1, 5, 9}}},
        {1, {45, 49, 5}, {}},  // no run over the king to the ace
        {49, {41, 45, 53}, {{41, 45, 49}}},
        {10, {6, 14, 11, 12}, {{6, 10, 14}, {10, 11, 12}}},
        {0, {4, 8}, {}},
        {53, {49, 45, 54, 55}, {}},
        {13, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TaLaRules::GetPhom3La(c.card, c.hand), c.melds) << c.card;
    }
}

// Finding a meld for the new card is not enough, since earlier eaten cards need disjoint melds
// too. With 25 and 30 eaten, 21 25 29 and 29 30 31 both want 29, so 13 is refused although 5 9 13
// is there. Holding 32 as well lets 30 use 30 31 32, and the answer becomes 1.
TEST(TaLaCheckCanEat, NeedsAMeldThatLeavesTheEatenCardsTheirOwn) {
    struct Case {
        const char* why;
        long card;
        Cards hand, eaten;
        int canEat;
    };
    const Case cases[] = {
        {"c - 4 and c + 4 held, nothing eaten", 10, {6, 14, 30}, {}, 1},
        {"no meld for the card", 10, {6, 30}, {}, 0},
        {"the eaten card's only meld needs 17 too", 13, {9, 17, 21, 25}, {21}, 0},
        {"the eaten card keeps its set", 13, {9, 17, 21, 22, 23, 25}, {21}, 1},
        {"two eaten cards whose melds overlap", 13, {5, 9, 21, 25, 29, 30, 31}, {25, 30}, 0},
        {"two eaten cards with disjoint melds", 13, {5, 9, 21, 25, 29, 30, 31, 32}, {25, 30}, 1},
        {"three eaten: only the first is checked", 13, {9, 17, 21, 22, 23}, {21, 40, 44}, 1},
        {"an eaten card without any meld", 13, {9, 17, 40}, {40}, 0},
        {"an unknown card", 0, {4, 8}, {}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TaLaRules::CheckCanEat(c.card, c.hand, c.eaten), c.canEat) << c.why;
    }
}

// The result is 0 when the card may go, -1 when an open eaten card would lose its meld, and -2
// when the fourth turn first requires a lay-down. Throwing 5 would break 1 5 9, the one meld that
// holds the eaten 9. Card 50 gives 0 although the hand lacks it, so membership has to be checked
// by the caller.
TEST(TaLaCanThrowCard, KeepsTheMeldOfAnOpenEatenCard) {
    const Cards hand{1, 5, 9, 20, 30, 44};
    struct Case {
        const char* why;
        long card;
        SeatCards own;
        int result;
    };
    const Case cases[] = {
        {"nothing eaten", 5, Seat(hand), 0},
        {"the eaten card's meld partner", 5, Seat(hand, {9}), -1},
        {"the eaten card itself", 9, Seat(hand, {9}), -1},
        {"a card outside the meld", 20, Seat(hand, {9}, 2), 0},
        {"fourth turn, eaten card not laid down", 20, Seat(hand, {9}, 3), -2},
        {"fourth turn, eaten card laid down", 20, Seat({20, 30, 44}, {9}, 3, {{1, 5, 9}}), 0},
        {"a card not in the hand", 50, Seat(hand, {9}), 0},
        {"an empty hand", 5, Seat({}, {9}), -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TaLaRules::CanThrowCard(c.card, c.own), c.result) << c.why;
    }
}

// Here -2 means that the fourth turn has not come yet, unlike in CanThrowCard, where it demands a
// lay-down. An open eaten card blocks its meld partners alone: 20 may be sent while 9 is open, 5
// may not. Once 1 5 9 is laid down, 5 is free as well.
TEST(TaLaCanSendCard, WaitsForTheFourthTurnAndKeepsEatenMelds) {
    const Cards hand{1, 5, 9, 20, 30, 44};
    EXPECT_EQ(TaLaRules::CanSendCard(20, Seat(hand, {}, 2)), -2);
    EXPECT_EQ(TaLaRules::CanSendCard(20, Seat(hand, {}, 3)), 0);
    EXPECT_EQ(TaLaRules::CanSendCard(5, Seat(hand, {9}, 3)), -1);
    EXPECT_EQ(TaLaRules::CanSendCard(20, Seat(hand, {9}, 3)), 0);
    EXPECT_EQ(TaLaRules::CanSendCard(5, Seat(hand, {9}, 3, {{1, 5, 9}})), 0);
}

// A card that was just sent can carry the next one: 18 extends 6 10 14, and then 22 fits behind
// 18. When 18 also fits the set 17 19 20, the choice that leaves fewer cards wins, so holding 22
// too makes the run the better target.
TEST(TaLaGuiBaiNew, ExtendsRunsAtBothEndsAndSetsByRank) {
    struct Case {
        const char* why;
        Cards cards;
        // The outer index is the seat less one and the inner one the meld's place at that seat. A
        // send names the seat from 1 but the meld from 0, so {18, 1, 1} is the second meld of seat
        // 1.
        TableMelds table;
        std::vector<CardSend> sends;
    };
    const Case cases[] = {
        {"down, then up, the tie goes to the sets-first pass",
         {2, 18, 22},
         {{}, {{6, 10, 14}}},
         {{2, 2, 0}, {18, 2, 0}, {22, 2, 0}}},
        {"a laid meld out of order is sorted first",
         {22, 2, 18},
         {{}, {{14, 6, 10}}},
         {{2, 2, 0}, {18, 2, 0}, {22, 2, 0}}},
        {"run end or set, equal leftovers: the set", {18}, {{{6, 10, 14}, {17, 19, 20}}}, {{18, 1, 1}}},
        {"run end or set, the run leaves less",
         {18, 22},
         {{{6, 10, 14}, {17, 19, 20}}},
         {{18, 1, 0}, {22, 1, 0}}},
        {"a set takes every card of its rank, in card order",
         {8, 30, 6},
         {{}, {}, {{9, 13, 17}, {5, 6, 7}}},
         {{8, 3, 1}, {6, 3, 1}}},
        {"the ace extends a run downward only", {1, 53}, {{{5, 9, 13}}}, {{1, 1, 0}}},
        {"no run from the king to the ace", {1}, {{{41, 45, 49}}}, {}},
        {"unknown cards and broken melds", {0, -4, 57, 61}, {{{}, {53}, {49, 53}, {-4, 0, 4}}}, {}},
        {"no table", {5, 9}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TaLaRules::GuiBaiNew(c.cards, c.table), c.sends) << c.why;
    }
}

TEST(TaLaCardSend, FormatsCardSeatAndMeld) {
    EXPECT_EQ((CardSend{18, 2, 0}).ToString(), "18, 2, 0");
    EXPECT_EQ(CardSend{}.ToString(), "-1, -1, -1");
}

// CheckU judges arrangements that XepCacPhom has already made, so both must come from the same
// hand. One card may be left over: 44 in the first hand, and 30 in the second after 7 goes below
// 11 in seat 3's run.
TEST(TaLaCheckU, FindsFullWinsInTheHandAndBySending) {
    // Three melds and one loose card.
    SeatCards meldHand = Seat({1, 2, 3, 5, 9, 13, 22, 26, 30, 44});
    TaLaRules::FullWin win = TaLaRules::CheckU(meldHand, TaLaRules::XepCacPhom(meldHand.hand, {}), {});
    EXPECT_TRUE(win.found);
    // In the order the search found them: the couple of the two runs completed with the set.
    EXPECT_EQ(win.melds, (Melds{{5, 9, 13}, {22, 26, 30}, {1, 2, 3}}));
    EXPECT_TRUE(win.sends.empty());

    // Fourth turn: leftovers 7 and 30, only 7 fits a laid run, which is enough.
    const TableMelds table{{}, {}, {{11, 15, 19}}};
    SeatCards sendHand = Seat({1, 2, 3, 21, 25, 29, 7, 30}, {}, 3);
    const auto sorts = TaLaRules::XepCacPhom(sendHand.hand, {});
    win = TaLaRules::CheckU(sendHand, sorts, table);
    EXPECT_TRUE(win.found);
    EXPECT_EQ(win.melds, (Melds{{1, 2, 3}, {21, 25, 29}}));
    EXPECT_EQ(win.sends, (std::vector<CardSend>{{7, 3, 0}}));

    // The first two rows each take away one condition from the winning hand above, the fourth turn
    // or the table that accepts 7. The other two have no meld to build on.
    struct Case {
        const char* why;
        SeatCards own;
        TableMelds table;
    };
    const Case refused[] = {
        {"before the fourth turn", Seat(sendHand.hand, {}, 2), table},
        {"two leftovers that cannot be sent", Seat(sendHand.hand, {}, 3), {}},
        {"no meld in the hand and none laid", Seat({7, 30, 44}, {}, 3), table},
        {"an empty hand", Seat({}, {}, 3), table},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(TaLaRules::CheckU(c.own, TaLaRules::XepCacPhom(c.own.hand, {}), c.table).found) << c.why;
    }
    // Without arrangements there is no win, even for the hand that won above, because the melds
    // are taken from that list.
    EXPECT_FALSE(TaLaRules::CheckU(sendHand, {}, table).found);
}

// Melds in the hand come first and need no fourth turn: 1 2 3 is raised while 7, which would fit
// below 11, stays down. Without a meld, 7 and 23 are raised for the two ends of 11 15 19. The
// third hand holds the same cards but has neither three discards nor a laid meld, so it gets no
// hint.
TEST(TaLaGuideCard, RaisesMeldCardsElseSendableCards) {
    const TableMelds table{{{11, 15, 19}}};
    SeatCards withMeld = Seat({1, 2, 3, 7, 30});
    EXPECT_EQ(TaLaRules::GuideCard(withMeld, TaLaRules::XepCacPhom(withMeld.hand, {}), table),
              (Cards{1, 2, 3}));
    SeatCards laidDown = Seat({7, 30, 23}, {}, 3, {{41, 42, 43}});
    EXPECT_EQ(TaLaRules::GuideCard(laidDown, TaLaRules::XepCacPhom(laidDown.hand, {}), table),
              (Cards{7, 23}));
    SeatCards nothingLaid = Seat({7, 30, 23});
    EXPECT_TRUE(
        TaLaRules::GuideCard(nothingLaid, TaLaRules::XepCacPhom(nothingLaid.hand, {}), table).empty());
    EXPECT_TRUE(TaLaRules::GuideCard(SeatCards{}, {}, table).empty());
}

// The number of selected cards is checked along with the eaten-card rules of CanThrowCard: 5
// belongs to the open 1 5 9, and with three discards even the unrelated 20 must wait for the
// lay-down.
TEST(TaLaCheckDanhBai, NeedsExactlyOneCardThatMayGo) {
    const SeatCards own = Seat({1, 5, 9, 20, 30}, {9});
    struct Case {
        Cards selected;
        SeatCards own;
        DanhBaiCheck check;
    };
    const Case cases[] = {
        {{}, own, DanhBaiCheck::kNoCard},       {{20, 30}, own, DanhBaiCheck::kManyCards},
        {{5}, own, DanhBaiCheck::kInEatenMeld}, {{20}, Seat(own.hand, {9}, 3), DanhBaiCheck::kMustLayDown},
        {{20}, own, DanhBaiCheck::kOk},
    };
    for (const Case& c : cases) {
        TaLaRules::DanhBaiResult result = TaLaRules::CheckDanhBai(c.selected, c.own);
        EXPECT_EQ(result.check, c.check);
        // The card is compared for an accepted discard alone, and 20 is the one such selection in
        // the table. A further kOk row with another card needs its own expected value.
        if (c.check == DanhBaiCheck::kOk) {
            EXPECT_EQ(result.card, 20);
        }
    }
}

// The selection has to split into melds with nothing left over. Taking 1 5 9 13 would strand 2 and
// 3, so the split is 1 2 3 and 5 9 13. An empty result means refusal, also for an empty selection.
// The seats here have empty hands, so the check does not look for the selected cards there.
TEST(TaLaCheckHaBai, AcceptsCompleteMeldsHoldingEveryOpenEatenCard) {
    struct Case {
        const char* why;
        Cards selected;
        SeatCards own;
        Melds melds;
    };
    const Case cases[] = {
        {"two melds", {13, 9, 5, 1, 2, 3}, Seat({}), {{1, 2, 3}, {5, 9, 13}}},
        {"a meld and an extra card", {1, 5, 9, 30}, Seat({}), {}},
        {"a meld and a linked card", {1, 5, 9, 2}, Seat({}), {}},
        {"the eaten card in its meld", {1, 5, 9}, Seat({}, {9}), {{1, 5, 9}}},
        {"the eaten card not selected", {1, 2, 3}, Seat({}, {9}), {}},
        {"two eaten cards in one meld", {1, 5, 9}, Seat({}, {5, 9}), {}},
        {"an eaten card already laid down", {1, 2, 3}, Seat({}, {9}, 3, {{5, 9, 13}}), {{1, 2, 3}}},
        {"nothing selected", {}, Seat({}), {}},
        {"unknown cards", {0, 53, 54, 55}, Seat({}), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TaLaRules::CheckHaBai(c.selected, c.own), c.melds) << c.why;
    }
}

// The selection goes as a whole or not at all: 7 fits the run 11 15 19, but 30 beside it fits
// nothing, so no send is returned. An empty selection gives kOk with no sends, which a caller must
// tell apart from a real one. Card 25 fits no laid meld either, yet the answer is kInEatenMeld, so
// the eaten-card rule takes precedence over the search.
TEST(TaLaCheckGuiBai, ChecksTurnCardsAndTheSearch) {
    const TableMelds table{{{1, 2, 3}}, {{11, 15, 19}}};
    const SeatCards own = Seat({7, 30, 4}, {}, 3, {{1, 2, 3}});
    struct Case {
        const char* why;
        Cards selected;
        SeatCards own;
        bool ownTurn;
        GuiBaiCheck check;
        std::vector<CardSend> sends;
    };
    const Case cases[] = {
        {"two cards that fit", {7, 4}, own, true, GuiBaiCheck::kOk, {{4, 1, 0}, {7, 2, 0}}},
        {"nothing selected", {}, own, true, GuiBaiCheck::kOk, {}},
        {"not the own turn", {7}, own, false, GuiBaiCheck::kNotAllowed, {}},
        {"no meld laid", {7}, Seat(own.hand, {}, 3), true, GuiBaiCheck::kNotAllowed, {}},
        {"third turn", {7}, Seat(own.hand, {}, 2, own.laid), true, GuiBaiCheck::kNotAllowed, {}},
        {"a card that fits nothing", {7, 30}, own, true, GuiBaiCheck::kBadCard, {}},
        {"a card the open eaten card needs",
         {25},
         Seat({21, 25, 29, 7}, {29}, 3, {{1, 2, 3}}),
         true,
         GuiBaiCheck::kInEatenMeld,
         {}},
    };
    for (const Case& c : cases) {
        TaLaRules::GuiBaiResult result = TaLaRules::CheckGuiBai(c.selected, c.own, c.ownTurn, table);
        EXPECT_EQ(result.check, c.check) << c.why;
        EXPECT_EQ(result.sends, c.sends) << c.why;
    }
}

// Both helpers use the best arrangement, which XepCacPhom puts last. With 30 and 44 loose the
// first loose card goes; 30 and 31 are linked by rank, so with no loose card the first linked one
// goes, whatever the order of the hand. A hand of melds alone, or no arrangement, gives -1, which
// is not a card to send.
TEST(TaLaAutoActions, DiscardLooseThenLinkedAndLayDownTheBestMelds) {
    EXPECT_EQ(TaLaRules::GetAutoThrowCard(TaLaRules::XepCacPhom({1, 5, 9, 30, 44}, {})), 30);
    EXPECT_EQ(TaLaRules::GetAutoThrowCard(TaLaRules::XepCacPhom({1, 5, 9, 30, 31}, {})), 30);
    EXPECT_EQ(TaLaRules::GetAutoThrowCard(TaLaRules::XepCacPhom({31, 1, 5, 9, 30}, {})), 30);
    EXPECT_EQ(TaLaRules::GetAutoThrowCard(TaLaRules::XepCacPhom({1, 5, 9}, {})), -1);
    EXPECT_EQ(TaLaRules::GetAutoThrowCard({}), -1);
    EXPECT_EQ(TaLaRules::GetAutoFlipMelds(TaLaRules::XepCacPhom({1, 5, 9, 30}, {})), (Melds{{1, 5, 9}}));
    EXPECT_TRUE(TaLaRules::GetAutoFlipMelds({}).empty());
}

// The lists hold numbers outside 1 to 52 and repeated cards, which no real deal contains.
// Cards(30, 9) with round brackets is thirty copies of card 9, not the two cards 30 and 9.
TEST(TaLaActions, TakeAnyInputWithoutFailing) {
    const std::vector<Cards> lists = {{}, {0, -1, 53, 1000, -52}, {5, 5, 5, 5}, Cards(30, 9)};
    for (const Cards& cards : lists) {
        // Using the list's size as the number of discards puts all but the empty list in the
        // fourth turn or later, so the paths for laying down and sending are reached too.
        const SeatCards own = Seat(cards, cards, cards.size(), {cards, {}});
        const TableMelds table{{cards}, {}, {{}, cards}};
        for (long card : {-1L, 0L, 5L, 53L}) {
            EXPECT_GE(TaLaRules::CheckCanEat(card, cards, cards), 0);
            EXPECT_LE(TaLaRules::CanThrowCard(card, own), 0);
            EXPECT_LE(TaLaRules::CanSendCard(card, own), 0);
        }
        const auto sorts = TaLaRules::XepCacPhom(cards, cards);
        // A card can be sent at most once, so there are no more sends than cards. The calls after
        // this one have their results ignored and just have to return.
        EXPECT_LE(TaLaRules::GuiBaiNew(cards, table).size(), cards.size());
        TaLaRules::CheckU(own, sorts, table);
        TaLaRules::GuideCard(own, sorts, table);
        TaLaRules::CheckDanhBai(cards, own);
        TaLaRules::CheckHaBai(cards, own);
        TaLaRules::CheckGuiBai(cards, own, true, table);
        TaLaRules::GetAutoThrowCard(sorts);
    }
}

}  // namespace
