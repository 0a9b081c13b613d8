// The Ta La table drawn off-screen with the build's generated art: the own fourth turn with laid melds,
// eaten cards in their borders and the hint's raised cards, and a finished game with the revealed
// hands. The pictures are kept for a person to look at and checked by a few regions.

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "games/tala/CGameStageTaLa.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "support/LayoutCheck.h"
#include "support/TablePictures.h"

namespace {

using ObjectPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;
using Codes = std::vector<std::int32_t>;
using Melds = std::vector<Codes>;
using table_pictures::kHeight;
using table_pictures::kWidth;

class TaLaPicturesTest : public table_pictures::TablePicturesTest {
protected:
    struct SeatCards {
        Codes discards, eaten;
        Melds laid;
    };
    static ObjectPtr Melded(const Melds& melds) {
        auto o = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        for (const Codes& meld : melds) {
            auto m = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
            m->PutIntArray(Params::CARD_FLIP_PHOM, meld);
            list->AddSFSObject(m);
        }
        o->PutSFSArray(Params::CARD_FLIP, list);
        return o;
    }
    // The own fourth turn's discard phase at a table of four.
    static ObjectPtr FourthTurn() {
        auto s = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        s->PutBool(Params::STATUS, true);
        s->PutInt(Params::GAME_STATE, 3);
        s->PutInt(Params::TIME_WAITING, 20);
        s->PutFloat(Params::TIME_REMAIN, 12);
        s->PutDouble(Params::GAME_CASH, 1000000);
        s->PutInt(Params::NO_PLAYER, 1);
        s->PutInt(Params::TOTAL_PLAYER, 4);
        s->PutInt(Params::TOTAL_WAITER, 0);
        s->PutInt(Params::CURRENT_NO_PLAYER, 1);
        s->PutInt(Params::PLAYER_STATE, 1);
        s->PutInt(Params::CARDS_REMAIN, 6);
        const SeatCards seats[] = {
            {{35, 49, 50}, {19}, {}},
            {{41, 45, 8}, {}, {{32, 36, 40}}},
            {{2, 3, 11}, {}, {{13, 14, 15}, {21, 25, 29}}},
            {{6, 7, 46}, {52}, {}},
        };
        auto players = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        for (int n = 1; n <= 4; ++n) {
            const SeatCards& cards = seats[n - 1];
            ObjectPtr p = Melded(cards.laid);
            p->PutInt(Params::NO_PLAYER, n);
            p->PutUtfString(Params::USER_NAME, "player" + std::to_string(n));
            p->PutUtfString(Params::USER_DISPLAY_NAME, "Người " + std::to_string(n));
            p->PutDouble(Params::USER_CASH, 25000);
            p->PutUtfString(Params::USER_AVATAR, std::to_string(n));
            p->PutIntArray(Params::CARD_THROW, cards.discards);
            p->PutIntArray(Params::CARD_EAT, cards.eaten);
            players->AddSFSObject(p);
        }
        s->PutSFSArray(Params::PLAYER_IN_GAME, players);
        s->PutIntArray(Params::CARD_IN_HAND, {17, 18, 19, 26, 30, 38, 44, 1, 5, 9});
        return s;
    }
    static int Scaled(double v) { return c::Scaled(v); }
};

TEST_F(TaLaPicturesTest, TheOwnFourthTurnWithLaidMeldsEatenBordersAndTheHint) {
    CGameStageTaLa& stage = CGlobal::GameStageTaLa;
    Place(stage);
    stage.manager = CGameManagerTaLa(&stage.view);
    stage.manager.LoadCurrentGame(FourthTurn());
    ASSERT_TRUE(stage.btnHaPhom.GetVisible());
    ASSERT_TRUE(stage.cards[19 - 1].selected) << "the hint raises the best melds";

    const auto shot = Capture("tala-fourth-turn.png");
    ASSERT_TRUE(shot->IsLoaded());
    for (const std::string& fault : support::LayoutFaults({})) {
        ADD_FAILURE() << "fourth turn: " << fault;
    }
    CCardTala& raised = stage.cards[19 - 1];
    CCardTala& lowered = stage.cards[44 - 1];
    // The raised cards stand higher than the others: above the low row's top only raised cards are drawn.
    const int lowTop = lowered.GetY() - lowered.GetHeight() / 2;
    EXPECT_GT(shot->Covered(raised.GetX() - 5, lowTop - Scaled(25), raised.GetX() + 5, lowTop - Scaled(5)),
              80);
    EXPECT_LT(
        shot->Covered(lowered.GetX() + 10, lowTop - Scaled(25), lowered.GetX() + 20, lowTop - Scaled(5)), 5);
    // The eaten card in the own hand wears its border; seat 1's eaten card at its card place too.
    EXPECT_TRUE(raised.IsEatenBorderShown());
    EXPECT_TRUE(stage.cards[52 - 1].IsEatenBorderShown());
    // Seat 1's meld runs leftward from the seat; seat 2's two melds stand under it.
    CPlayerTaLa& right = stage.seats[1];
    EXPECT_GT(shot->Covered(right.GetX() - Scaled(330), right.GetY() - Scaled(130),
                            right.GetX() - Scaled(290), right.GetY() - Scaled(110)),
              80);
    CPlayerTaLa& top = stage.seats[2];
    EXPECT_GT(
        shot->Covered(kWidth / 2 - 20, top.GetY() + Scaled(150), kWidth / 2 + 20, top.GetY() + Scaled(170)),
        80);
    // The turn buttons of the fourth turn at the right edge.
    EXPECT_GT(shot->Covered(stage.btnHaPhom.GetX() - 20, stage.btnHaPhom.GetY() - 8,
                            stage.btnHaPhom.GetX() + 20, stage.btnHaPhom.GetY() + 8),
              80);
    // Between the left seat's eaten card and the top seat's melds the table is empty.
    EXPECT_LT(shot->Covered(kWidth / 2 - Scaled(300), kHeight / 2 - Scaled(90), kWidth / 2 - Scaled(200),
                            kHeight / 2 - Scaled(30)),
              5);
}

TEST_F(TaLaPicturesTest, AFinishedGameWithTheRevealedHands) {
    CGameStageTaLa& stage = CGlobal::GameStageTaLa;
    Place(stage);
    stage.manager = CGameManagerTaLa(&stage.view);
    stage.manager.LoadCurrentGame(FourthTurn());
    auto finish = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    auto affects = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    const Codes hands[] = {{}, {10, 22, 23, 27}, {12, 16, 20, 24, 28}, {31, 33, 34}};
    const char* texts[] = {"Nhất", "Nhì", "Ba", "Móm"};
    for (int n = 1; n <= 4; ++n) {
        auto a = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        a->PutInt(Params::NO_PLAYER, n);
        a->PutDouble(Params::USER_CASH, 25000);
        a->PutDouble(Params::USER_CASH_AFFECT, n == 1 ? 3000 : -1000);
        a->PutUtfString(Params::USER_MESSAGE_AFFECT, texts[n - 1]);
        if (!hands[n - 1].empty()) {
            a->PutIntArray(Params::CARD_IN_HAND, hands[n - 1]);
        }
        affects->AddSFSObject(a);
    }
    finish->PutSFSArray(Params::USER_AFFECT, affects);
    stage.manager.DoCommand(GAME_FINISH, finish);
    ASSERT_EQ(stage.manager.GetState(), CGameManagerTaLa::STATE_FINISHED);

    const auto shot = Capture("tala-finished-game.png");
    ASSERT_TRUE(shot->IsLoaded());
    // The seat widget floats a money change up over the avatar, where its result caption stands.
    const char* why = "the seat's floating amount rises over its result caption";
    for (const std::string& fault : support::LayoutFaults(
             {{"+3000", "Nhất", why}, {"-1000", "Nhì", why}, {"-1000", "Ba", why}, {"-1000", "Móm", why}})) {
        ADD_FAILURE() << "finished game: " << fault;
    }
    // The top seat's hand across under it, the side seats' hands down their card places.
    CPlayerTaLa& top = stage.seats[2];
    EXPECT_GT(shot->Covered(top.GetX() - 20, top.GetY() + Scaled(60) - 10, top.GetX() + 20,
                            top.GetY() + Scaled(60) + 10),
              80);
    for (int seat : {1, 3}) {
        CCardTala& first = stage.cards[(seat == 1 ? 10 : 31) - 1];
        EXPECT_TRUE(first.IsFaceUp() && first.IsDark()) << seat;
        EXPECT_GT(shot->Covered(first.GetX() - 10, first.GetY() - 10, first.GetX() + 10, first.GetY() + 10),
                  80)
            << seat;
    }
    // Every discard is grey; the own hand stays in its row and no turn button is left.
    for (int id : {35, 41, 2, 6}) {
        EXPECT_TRUE(stage.cards[id - 1].IsDark()) << id;
    }
    EXPECT_FALSE(stage.btnDanhBai.GetVisible() || stage.btnHaPhom.GetVisible() ||
                 stage.btnXepBai.GetVisible());
    EXPECT_EQ(stage.seats[0].GetEffectText().GetText(), "Nhất");
}

}  // namespace
