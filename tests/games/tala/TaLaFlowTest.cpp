// A whole Ta La game of four against the scripted server: the snapshot, the deal, the starter's first
// discard, draws and eats from the seats, refused discards, the fourth turn's lay-down and sends, the
// last discard and the result.

#include "games/tala/TaLaFlowTest.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "net/CGameUserData.h"
#include "util/Layout.h"

namespace {

bool Has(const std::vector<long>& cards, long id) {
    return std::find(cards.begin(), cards.end(), id) != cards.end();
}

// The own nine cards: the run A 2 3 of one suit, two fives, and cards that link to nothing yet.
const std::vector<long> kDeal = {1, 5, 9, 17, 18, 26, 30, 35, 44};

class TaLaGameFlowTest : public TaLaFlowTest {};

TEST_F(TaLaGameFlowTest, AGameOfFourFromTheDealToTheResult) {
    Sit();
    EXPECT_EQ(table.textTitle.GetText(), "PHỎM - B5 - CƯỢC 1000000") << "the stake written in full";
    ASSERT_TRUE(table.btnReady.GetVisible());
    EXPECT_EQ(table.btnReady.GetText(), "SẴN SÀNG");
    TapAndSend(table.btnReady, PLAYER_READY);
    ASSERT_TRUE(Until([this] { return Seat(0).IsReady(); }));
    EXPECT_EQ(table.btnReady.GetText(), "HỦY SẴN SÀNG");

    // The deal: binh (seat 3) starts; the own hand shown in its best arrangement, no turn button.
    PushUntil(GAME_START, Start(kDeal, 3, 15),
              [this] { return manager().GetState() == CGameManagerTaLa::STATE_PLAYING; });
    LetAnimationsEnd();
    EXPECT_EQ(Sorted(Hand()), kDeal);
    EXPECT_EQ(std::vector<long>(Hand().begin(), Hand().begin() + 3), (std::vector<long>{1, 5, 9}))
        << "the meld first";
    for (long id : kDeal) {
        EXPECT_TRUE(Card(id).GetVisible() && Card(id).IsFaceUp() && Card(id).selectable) << id;
    }
    EXPECT_TRUE(table.btnXepBai.GetVisible());
    EXPECT_FALSE(table.btnReady.GetVisible());
    for (CButton* b :
         {&table.btnDanhBai, &table.btnBocBai, &table.btnAnBai, &table.btnGuiBai, &table.btnHaPhom}) {
        EXPECT_FALSE(b->GetVisible());
    }
    EXPECT_TRUE(table.stockCard.GetVisible());
    EXPECT_EQ(table.textStockCount.GetText(), "15");
    // Seats by server number: an at the right (1), binh at the top (2), chi at the left (3).
    EXPECT_EQ(Seat(1)._GetUserName(), "an");
    EXPECT_EQ(Seat(2)._GetUserName(), "binh");
    EXPECT_EQ(Seat(3)._GetUserName(), "chi");

    // The starter's first discard, then chi eats it: binh's row is empty and nothing moves on.
    PushUntil(PLAYER_THROW_CARD, Throw(3, 40, 4), [this] { return Has(Seat(2).Discards(), 40); });
    PushUntil(PLAYER_EAT_CARD, Eat(4, 40), [this] { return Has(Seat(3).Eaten(), 40); });
    EXPECT_TRUE(Seat(2).Discards().empty());
    LetAnimationsEnd();
    EXPECT_TRUE(Card(40).IsEatenBorderShown());
    EXPECT_FALSE(table.btnAnBai.GetVisible() || table.btnBocBai.GetVisible()) << "not the own turn";

    // chi discards the third five: the own turn offers both eating and drawing.
    PushUntil(PLAYER_THROW_CARD, Throw(4, 19, 1), [this] { return manager().GetCurrentSeatNumber() == 1; });
    EXPECT_TRUE(table.btnAnBai.GetVisible());
    EXPECT_TRUE(table.btnBocBai.GetVisible());
    TapAndSend(table.btnAnBai, PLAYER_EAT_CARD);
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_EAT_CARD)->GetInt(Params::CARD_IN_ACTION)), 19);
    ASSERT_TRUE(Until([this] { return Has(Hand(), 19); }));
    LetAnimationsEnd();
    EXPECT_TRUE(Card(19).IsEatenBorderShown()) << "the eaten card keeps its border in the hand";
    EXPECT_TRUE(Seat(3).Discards().empty());
    EXPECT_DOUBLE_EQ(Seat(3).GetUserCash(), 9000);
    EXPECT_TRUE(table.btnDanhBai.GetVisible());
    EXPECT_FALSE(table.btnHaPhom.GetVisible()) << "only in the fourth turn";

    // Refused discards, each with its notice, and nothing sent.
    const size_t throws = Sent(PLAYER_THROW_CARD);
    for (long id : Hand()) {
        Card(id).selected = false;
    }
    TapOn(table.btnDanhBai);
    EXPECT_EQ(Notice(), "Chưa chọn lá bài để đánh");
    Tap(35);
    Tap(44);
    TapOn(table.btnDanhBai);
    EXPECT_EQ(Notice(), "Chỉ được chọn 1 lá bài để đánh");
    Tap(35);
    Tap(44);
    Tap(17);
    TapOn(table.btnDanhBai);
    EXPECT_EQ(Notice(), "Không thể đánh lá bài này do là phỏm với lá bài đã ăn");
    Tap(17);
    LetAnimationsEnd();
    EXPECT_EQ(Sent(PLAYER_THROW_CARD), throws);

    // A tap raises a card by 30 and lowers it again; a drag moves a card onto another's place.
    const tala::CScreen screen{c::WINDOW_WIDTH, c::WINDOW_HEIGHT, c::GUI_SCALE};
    LetAnimationsEnd();
    const int low = Card(44).GetY();
    EXPECT_EQ(low, tala::HandRow(screen, false));
    Tap(44);
    LetAnimationsEnd();
    EXPECT_EQ(low - Card(44).GetY(), tala::HandRow(screen, false) - tala::HandRow(screen, true));
    EXPECT_EQ(low - Card(44).GetY(), c::Scaled(30));
    Tap(44);
    Tap(44);
    Tap(44);
    LetAnimationsEnd();
    EXPECT_EQ(Card(44).GetY(), low) << "quick taps leave the card in a row";
    EXPECT_FALSE(Card(44).selected);
    const std::vector<long> before = Hand();
    DragTo(Card(before[0]), Card(before[2]).GetX(), Card(before[2]).GetY());
    LetAnimationsEnd();
    EXPECT_EQ(Hand()[2], before[0]);
    EXPECT_EQ(Hand()[0], before[1]);
    EXPECT_EQ(Hand()[1], before[2]);
    EXPECT_FALSE(Card(before[0]).selected) << "a drop selects nothing";

    // The own first discard.
    Tap(44);
    TapAndSend(table.btnDanhBai, PLAYER_THROW_CARD);
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_THROW_CARD)->GetInt(Params::CARD_IN_ACTION)), 44);
    ASSERT_TRUE(Until([this] { return Has(Seat(0).Discards(), 44); }));
    EXPECT_FALSE(Has(Hand(), 44));
    EXPECT_FALSE(table.btnDanhBai.GetVisible());

    // Second round: an, binh and chi draw (a card flies to each drawer) and discard.
    PushUntil(PLAYER_ADD_CARD, Add(2, 0, 14), [this] { return manager().GetCardsRemaining() == 14; });
    EXPECT_TRUE(table.flyingCard.GetVisible());
    LetAnimationsEnd();
    EXPECT_FALSE(table.flyingCard.GetVisible()) << "the card hides at the drawer";
    EXPECT_EQ(table.flyingCard.GetX(), table.seats[1].GetX() + table.seats[1].GetAvatarButton().GetX());
    PushUntil(PLAYER_THROW_CARD, Throw(2, 41, 3), [this] { return Has(Seat(1).Discards(), 41); });
    PushUntil(PLAYER_ADD_CARD, Add(3, 0, 13), [this] { return manager().GetCardsRemaining() == 13; });
    PushUntil(PLAYER_THROW_CARD, Throw(3, 2, 4), [this] { return Has(Seat(2).Discards(), 2); });
    PushUntil(PLAYER_ADD_CARD, Add(4, 0, 12), [this] { return manager().GetCardsRemaining() == 12; });
    PushUntil(PLAYER_THROW_CARD, Throw(4, 6, 1), [this] { return manager().GetCurrentSeatNumber() == 1; });
    EXPECT_FALSE(table.btnAnBai.GetVisible()) << "6 makes no meld with the hand";
    EXPECT_TRUE(table.btnBocBai.GetVisible());
    nextDraw_ = 38;
    stockLeft_ = 11;
    TapAndSend(table.btnBocBai, PLAYER_ADD_CARD);
    ASSERT_TRUE(Until([this] { return Has(Hand(), 38); }));
    EXPECT_EQ(table.textStockCount.GetText(), "11");
    Tap(35);
    TapAndSend(table.btnDanhBai, PLAYER_THROW_CARD);
    ASSERT_TRUE(Until([this] { return Has(Seat(0).Discards(), 35); }));

    // Third round.
    PushUntil(PLAYER_ADD_CARD, Add(2, 0, 10), [this] { return manager().GetCardsRemaining() == 10; });
    PushUntil(PLAYER_THROW_CARD, Throw(2, 45, 3), [this] { return Has(Seat(1).Discards(), 45); });
    PushUntil(PLAYER_ADD_CARD, Add(3, 0, 9), [this] { return manager().GetCardsRemaining() == 9; });
    PushUntil(PLAYER_THROW_CARD, Throw(3, 3, 4), [this] { return Has(Seat(2).Discards(), 3); });
    PushUntil(PLAYER_ADD_CARD, Add(4, 0, 8), [this] { return manager().GetCardsRemaining() == 8; });
    PushUntil(PLAYER_THROW_CARD, Throw(4, 7, 1), [this] { return manager().GetCurrentSeatNumber() == 1; });
    nextDraw_ = 50;
    stockLeft_ = 7;
    TapAndSend(table.btnBocBai, PLAYER_ADD_CARD);
    ASSERT_TRUE(Until([this] { return Has(Hand(), 50); }));
    Tap(50);
    TapAndSend(table.btnDanhBai, PLAYER_THROW_CARD);
    ASSERT_TRUE(Until([this] { return Seat(0).Discards().size() == 3; }));
    PushUntil(PLAYER_ADD_CARD, Add(2, 0, 6), [this] { return manager().GetCardsRemaining() == 6; });
    PushUntil(PLAYER_THROW_CARD, Throw(2, 8, 3), [this] { return Has(Seat(1).Discards(), 8); });

    // Fourth round: binh and chi lay their melds down (chi's holds its eaten card) and discard.
    PushUntil(PLAYER_ADD_CARD, Add(3, 0, 5), [this] { return manager().GetCardsRemaining() == 5; });
    PushUntil(PLAYER_FLIP_CARD, Flip(3, {{13, 14, 15}}), [this] { return Seat(2).Laid().size() == 1; });
    PushUntil(PLAYER_THROW_CARD, Throw(3, 11, 4), [this] { return Has(Seat(2).Discards(), 11); });
    PushUntil(PLAYER_ADD_CARD, Add(4, 0, 4), [this] { return manager().GetCardsRemaining() == 4; });
    PushUntil(PLAYER_FLIP_CARD, Flip(4, {{32, 36, 40}, {21, 25, 29}}),
              [this] { return Seat(3).Laid().size() == 2; });
    EXPECT_TRUE(Seat(3).Eaten().empty()) << "the eaten card went down with its meld";
    PushUntil(PLAYER_THROW_CARD, Throw(4, 46, 1), [this] { return manager().GetCurrentSeatNumber() == 1; });

    // The own fourth turn: the draw brings the discard phase with the lay-down and the send, and the
    // hint raises the cards of the best melds.
    nextDraw_ = 16;
    stockLeft_ = 0;
    TapAndSend(table.btnBocBai, PLAYER_ADD_CARD);
    ASSERT_TRUE(Until([this] { return Has(Hand(), 16); }));
    EXPECT_FALSE(table.stockCard.GetVisible()) << "the stock is empty";
    EXPECT_TRUE(table.btnDanhBai.GetVisible() && table.btnHaPhom.GetVisible() &&
                table.btnGuiBai.GetVisible());
    LetAnimationsEnd();
    EXPECT_EQ(Sorted(manager().Board().Selection()), (std::vector<long>{1, 5, 9, 17, 18, 19}));
    EXPECT_EQ(Card(17).GetY(), tala::HandRow({c::WINDOW_WIDTH, c::WINDOW_HEIGHT, c::GUI_SCALE}, true));
    const size_t flips = Sent(PLAYER_FLIP_CARD);
    const size_t sends = Sent(PLAYER_SEND_CARD);
    TapOn(table.btnGuiBai);
    EXPECT_EQ(Notice(), "Lựa chọn của bạn không hợp lệ!!!") << "nothing laid down yet";
    Tap(26);
    TapOn(table.btnHaPhom);
    EXPECT_EQ(Notice(), "Phỏm bạn chọn không hợp lệ") << "a meld and one card more";
    Tap(26);
    EXPECT_EQ(Sent(PLAYER_FLIP_CARD), flips);
    TapAndSend(table.btnHaPhom, PLAYER_FLIP_CARD);
    Melds laid = SentMelds();
    std::sort(laid.begin(), laid.end());
    EXPECT_EQ(laid, (Melds{{1, 5, 9}, {17, 18, 19}}));
    ASSERT_TRUE(Until([this] { return Seat(0).Laid().size() == 2; }));
    EXPECT_TRUE(Seat(0).Eaten().empty());
    EXPECT_EQ(Sorted(Hand()), (std::vector<long>{16, 26, 30, 38}));
    EXPECT_TRUE(table.btnDanhBai.GetVisible() && table.btnHaPhom.GetVisible() &&
                table.btnGuiBai.GetVisible());
    LetAnimationsEnd();
    EXPECT_FALSE(Card(19).IsEatenBorderShown()) << "a laid card shows no border";
    EXPECT_EQ(manager().Board().Selection(), (std::vector<long>{16})) << "the hint raises the card to send";

    // A send of a card that fits no meld is refused; the five of binh's set goes.
    Tap(26);
    TapOn(table.btnGuiBai);
    EXPECT_EQ(Notice(), "Lá bài bạn chọn không hợp lệ");
    Tap(26);
    EXPECT_EQ(Sent(PLAYER_SEND_CARD), sends);
    TapAndSend(table.btnGuiBai, PLAYER_SEND_CARD);
    const auto sent = LastSent(PLAYER_SEND_CARD)->GetSFSArray(Params::CARD_SEND);
    ASSERT_EQ(sent->Size(), 1u);
    EXPECT_EQ(e::GetValueOfSmartPointer(sent->GetSFSObject(0)->GetInt(Params::CARD_TO_SEND)), 16);
    EXPECT_EQ(e::GetValueOfSmartPointer(sent->GetSFSObject(0)->GetInt(Params::SEND_TO_NO_PLAYER)), 3);
    EXPECT_EQ(e::GetValueOfSmartPointer(sent->GetSFSObject(0)->GetInt(Params::INDEX_OF_PHOM)), 0);
    ASSERT_TRUE(Until([this] { return Seat(2).Laid()[0].size() == 4; }));
    EXPECT_FALSE(Has(Hand(), 16));
    Tap(38);
    TapAndSend(table.btnDanhBai, PLAYER_THROW_CARD);
    ASSERT_TRUE(Until([this] { return Seat(0).Discards().size() == 4; }));

    // an eats the own last discard, lays down, sends onto the own set and makes the game's last discard.
    PushUntil(PLAYER_EAT_CARD, Eat(2, 38), [this] { return Has(Seat(1).Eaten(), 38); });
    EXPECT_EQ(Seat(0).Discards().size(), 3u);
    PushUntil(PLAYER_FLIP_CARD, Flip(2, {{34, 38, 42}}), [this] { return Seat(1).Laid().size() == 1; });
    size_t ownSet = Seat(0).Laid()[0].size() == 3 && Seat(0).Laid()[0][0] == 17 ? 0 : 1;
    PushUntil(PLAYER_SEND_CARD, SendCards(2, {{20, 1, static_cast<int>(ownSet)}}),
              [this, ownSet] { return Seat(0).Laid()[ownSet].size() == 4; });
    LetAnimationsEnd();
    EXPECT_TRUE(Card(20).GetVisible() && Card(20).IsFaceUp());
    const float remaining = manager().GetTurnClock().GetRemaining();
    PushUntil(PLAYER_THROW_CARD, Throw(2, 48, 3), [this] { return Has(Seat(1).Discards(), 48); });
    EXPECT_EQ(manager().GetCurrentSeatNumber(), 2) << "the last discard moves no turn on";
    EXPECT_LE(manager().GetTurnClock().GetRemaining(), remaining);

    // The result: money effects, the others' hands revealed face up and grey, every discard grey.
    const int played = CGlobal::GameUserData.GetInt(ZONE_TA_LA);
    ObjectPtr finish = Params();
    finish->PutSFSArray(Params::USER_AFFECT,
                        List({Affect(1, 13000, 3000, "Nhất", {26, 30}, true), Affect(2, 9000, -1000, "Nhì"),
                              Affect(3, 9000, -1000, "Ba", {10, 22}, true),
                              Affect(4, 9000, -1000, "Móm", {23, 27, 31}, true)}));
    PushUntil(GAME_FINISH, finish,
              [this] { return manager().GetState() == CGameManagerTaLa::STATE_FINISHED; });
    LetAnimationsEnd();
    EXPECT_EQ(CGlobal::GameUserData.GetInt(ZONE_TA_LA), played + 1);
    EXPECT_EQ(Seat(0).GetEffectText().GetText(), "Nhất");
    EXPECT_EQ(Seat(3).GetEffectText().GetText(), "Móm");
    for (long id : {10L, 22L, 23L, 27L, 31L}) {
        EXPECT_TRUE(Card(id).GetVisible() && Card(id).IsFaceUp() && Card(id).IsDark()) << id;
    }
    EXPECT_LT(std::abs(Card(10).GetY() - (Seat(2).GetY() + c::Scaled(60))), 2) << "under the top seat";
    for (long id : {44L, 35L, 50L, 41L, 46L}) {
        EXPECT_TRUE(Card(id).IsDark()) << "discard " << id;
    }
    for (long id : Hand()) {
        EXPECT_FALSE(Card(id).selectable || Card(id).draggable) << id;
    }
    for (CButton* b :
         {&table.btnXepBai, &table.btnDanhBai, &table.btnBocBai, &table.btnGuiBai, &table.btnHaPhom}) {
        EXPECT_FALSE(b->GetVisible());
    }

    // The next game's ready phase keeps the finished table; the own ready clears it.
    ObjectPtr waiting = Params();
    waiting->PutInt(Params::NO_PLAYER, 1);
    waiting->PutSFSArray(Params::NO_PLAYER_LIST, Table(false));
    PushUntil(GAME_WAITING, waiting, [this] { return table.btnReady.GetVisible(); });
    EXPECT_TRUE(Card(10).GetVisible());
    TapAndSend(table.btnReady, PLAYER_READY);
    ASSERT_TRUE(Until([this] { return !Card(10).GetVisible(); }));
    for (const CCardTala& card : table.cards) {
        EXPECT_FALSE(card.GetVisible()) << card.GetCardNumber();
    }
    EXPECT_TRUE(Seat(0).Laid().empty() && Seat(3).Discards().empty());
}

}  // namespace
