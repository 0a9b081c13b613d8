// The betting tables drawn off-screen with the build's generated art: a Xi To betting round with five
// seats, a Lieng finish with its scores, and a Ba Cay table with the bet-information panel and the
// side-bet dialog open. The pictures are kept for a person to look at ($LUMO24_TEST_ARTIFACTS) and
// checked by a few regions.

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <string>
#include <vector>

#include "games/betting/CGameStageBaCay.h"
#include "games/betting/CGameStageLieng.h"
#include "games/betting/CGameStageXiTo.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "support/LayoutCheck.h"
#include "support/TablePictures.h"

namespace {

using ObjectPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;
using ArrayPtr = boost::shared_ptr<Sfs2X::Entities::Data::SFSArray>;
using Codes = std::vector<std::int32_t>;
using table_pictures::kHeight;
using table_pictures::kWidth;

// Each test builds a snapshot as the server would send it, loads it into a newly assigned manager
// of one of the global stages, captures the screen, then checks the layout faults and how far
// paint covers a few rectangles. The order matters: Place, the manager, LoadCurrentGame, any
// further command or click, and Capture last, because the picture holds the state of that moment.
// Snapshot fills one set of fields for the three tables, so a test adds only what its own table
// needs. Region checks use limits instead of exact pixels: a floor where something must be drawn,
// a ceiling where the bare table must show.
const char* const kNames[6] = {"Tôi", "Anh Hùng", "Bình", "Chi Mai", "Dũng", "Em"};

class BettingPicturesTest : public table_pictures::TablePicturesTest {
protected:
    static ObjectPtr Object() { return boost::make_shared<Sfs2X::Entities::Data::SFSObject>(); }
    // A snapshot of `state` with `count` players, the local player at seat 1 and seat 1 to act.
    static ObjectPtr Snapshot(int state, int count, const std::vector<Codes>& cards) {
        ObjectPtr s = Object();
        s->PutBool(Params::STATUS, true);
        s->PutInt(Params::GAME_STATE, state);
        s->PutInt(Params::TIME_WAITING, 20);
        s->PutFloat(Params::TIME_REMAIN, 14);
        s->PutDouble(Params::GAME_CASH, 1000);
        s->PutInt(Params::NO_PLAYER, 1);
        s->PutInt(Params::TOTAL_PLAYER, count);
        s->PutInt(Params::CURRENT_NO_PLAYER, 1);
        s->PutDouble(Params::TOTAL_CASH, 25000);
        s->PutDouble(Params::FOLLOW_CASH, 2000);
        // Seat 2 is named here and again by IS_CHUONG in the player loop, so the two must change
        // together.
        s->PutInt(Params::NO_PLAYER_CHUONG, 2);
        s->PutDouble(Params::TOTAL_GA, 9000);
        auto players = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        // Seat numbers start at 1 while kNames and cards start at 0, hence the n - 1 below. A
        // count above 6 would read past the end of kNames.
        for (int n = 1; n <= count; ++n) {
            ObjectPtr p = Object();
            p->PutInt(Params::NO_PLAYER, n);
            p->PutUtfString(Params::USER_NAME, "player" + std::to_string(n));
            p->PutUtfString(Params::USER_DISPLAY_NAME, kNames[n - 1]);
            p->PutDouble(Params::USER_CASH, 125000 * n);
            p->PutUtfString(Params::USER_AVATAR, std::to_string(n));
            p->PutBool(Params::IS_READY, true);
            // The bets differ from seat to seat, 4000 for seat 1 up to 9000 for seat 6, so amounts
            // drawn at the wrong seat can be told apart in the picture.
            p->PutDouble(Params::TOTAL_BET, 3000 + 1000 * n);
            p->PutInt(Params::ACTION_TYPE, 0);
            p->PutBool(Params::IS_CHUONG, n == 2);
            // Seats past the end of `cards` get no CARD_IN_HAND at all, so the empty list of the
            // Ba Cay test gives a snapshot without hands.
            if (static_cast<size_t>(n - 1) < cards.size()) {
                p->PutIntArray(Params::CARD_IN_HAND, cards[static_cast<size_t>(n - 1)]);
            }
            players->AddSFSObject(p);
        }
        s->PutSFSArray(Params::PLAYER_IN_GAME, players);
        return s;
    }
};

TEST_F(BettingPicturesTest, AXiToBettingRoundWithFiveSeats) {
    CGameStageXiTo& stage = CGlobal::GameStageXiTo;
    Place(stage);
    // The stage is a global that outlives the test, so a new manager replaces the state an earlier
    // test may have left before the snapshot is loaded.
    stage.manager = CGameManagerXiTo(&stage);
    // Code 0 is a face-down card: the own hand is known in full, while the other four seats show
    // two cards and one back.
    stage.manager.LoadCurrentGame(Snapshot(3, 5,
                                           {{36, 49, 13}, {0, 20, 14}, {0, 33, 15}, {0, 29, 16}, {0, 45, 17}}));
    // Seat 1 is both the own seat and the one to act, with a FOLLOW_CASH of 2000, so call and fold
    // are offered. The regions below measure these two buttons and would mean nothing if they were
    // hidden.
    ASSERT_TRUE(stage.btnTheo.GetVisible() && stage.btnUpBo.GetVisible());
    ASSERT_TRUE(stage.potPanel.GetVisible());

    const auto shot = Capture("xito-betting-round.png");
    ASSERT_TRUE(shot->IsLoaded());
    for (const std::string& fault : support::LayoutFaults({})) {
        ADD_FAILURE() << "xito-betting-round.png" << ": " << fault;
    }
    const float g = c::GUI_SCALE;
    // The pot panel in the middle.
    EXPECT_GT(shot->Covered(kWidth / 2 - 60, kHeight / 2 - 80, kWidth / 2 + 60, kHeight / 2 - 20), 60);
    // The call and fold buttons left of the raise button's place.
    const int y = stage.btnTheo.GetY();
    // Both buttons are measured at the height of btnTheo, so the check also expects them to stand
    // in one row.
    for (CButton* b : {&stage.btnTheo, &stage.btnUpBo}) {
        EXPECT_GT(shot->Covered(b->GetX() - 20, y - 10, b->GetX() + 20, y + 10), 80);
    }
    // Every seat's third card.
    for (int seat = 1; seat < 5; ++seat) {
        const CPlayerXiTo& s = stage.seats[seat];
        // A card's position is relative to its seat, so the two are added to get the point on the
        // screen.
        const int x = const_cast<CPlayerXiTo&>(s).GetX() + const_cast<CPlayerXiTo&>(s).Card(2).GetX();
        const int cy = const_cast<CPlayerXiTo&>(s).GetY() + const_cast<CPlayerXiTo&>(s).Card(2).GetY();
        EXPECT_GT(shot->Covered(x - 8, cy - 8, x + 8, cy + 8), 80) << seat;
    }
    // Between the pot panel and the right seats' cards the table is empty.
    const int right = stage.potPanel.GetX() + stage.potPanel.GetWidth();
    // This is a ceiling, not a floor: paint here means that the panel or the seats' cards have
    // spread into the gap.
    EXPECT_LT(shot->Covered(right + 15, kHeight / 2 - 60, right + 60, kHeight / 2 - 20), 5);
    static_cast<void>(g);
}

TEST_F(BettingPicturesTest, ALiengFinishWithScores) {
    CGameStageLieng& stage = CGlobal::GameStageLieng;
    Place(stage);
    stage.manager = CGameManagerLieng(&stage);
    // All hands start as zeros, so the faces and scores checked later can only come from the codes
    // in the finish command.
    stage.manager.LoadCurrentGame(Snapshot(2, 6, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
    ObjectPtr finish = Object();
    finish->PutBool(Params::STATUS, true);
    auto affects = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    // Four codes in a row share a value, so 49, 50 and 51 are three cards of value 13 and score
    // "Sáp". 9, 13 and 17 are the values 3, 4 and 5 with the same remainder by 4, thus one suit,
    // and score "Liêng đồng chất".
    const std::vector<Codes> hands = {{49, 50, 51}, {33, 34, 17}, {41, 45, 49}, {9, 13, 17}, {5, 9, 53}, {20, 30, 40}};
    for (int n = 1; n <= 6; ++n) {
        ObjectPtr a = Object();
        a->PutInt(Params::NO_PLAYER, n);
        a->PutDouble(Params::USER_CASH, 100000);
        // The five losses of 3000 add up to the winner's 15000.
        a->PutDouble(Params::USER_CASH_AFFECT, n == 1 ? 15000 : -3000);
        a->PutUtfString(Params::USER_MESSAGE_AFFECT, n == 1 ? "Thắng" : "Thua");
        a->PutIntArray(Params::CARD_IN_HAND, hands[static_cast<size_t>(n - 1)]);
        affects->AddSFSObject(a);
    }
    finish->PutSFSArray(Params::USER_AFFECT, affects);
    stage.manager.DoCommand(GAME_FINISH, finish);
    EXPECT_EQ(stage.seats[0].GetScoreText().GetText(), "Sáp");
    EXPECT_EQ(stage.seats[3].GetScoreText().GetText(), "Liêng đồng chất");

    const auto shot = Capture("lieng-finish-scores.png");
    ASSERT_TRUE(shot->IsLoaded());
    // These texts must match what the seats write: 15000 becomes "+15K" while -3000 stays in full.
    // Changing the amounts or messages above means changing these entries too.
    const std::vector<support::LayoutAllowance> floats = {
        {"-3000", "Thua", "a seat's money change floats up over its result effect"},
        {"+15K", "Thắng", "a seat's money change floats up over its result effect"},
    };
    for (const std::string& fault : support::LayoutFaults(floats)) {
        ADD_FAILURE() << "lieng-finish-scores.png" << ": " << fault;
    }
    // Every seat's middle card, face up, with its score over it.
    for (int seat = 0; seat < 6; ++seat) {
        CPlayerLieng& s = stage.seats[seat];
        const int x = s.GetX() + s.Card(1).GetX();
        const int y = s.GetY() + s.Card(1).GetY();
        EXPECT_GT(shot->Covered(x - 10, y - 10, x + 10, y + 10), 80) << seat;
        EXPECT_TRUE(s.Card(1).IsFaceUp()) << seat;
    }
    // Between the top seat's cards and the right seats' the table is empty.
    CPlayerLieng& top = stage.seats[3];
    // Half the width is added because the card's x is taken as its centre, which gives the right
    // edge of the top seat's last card.
    const int edge = top.GetX() + top.Card(2).GetX() + top.Card(2).GetWidth() / 2;
    EXPECT_LT(shot->Covered(edge + 10, 140, edge + 60, 150), 5);
}

TEST_F(BettingPicturesTest, ABaCayTableWithTheBetPanelAndTheSideBetDialogOpen) {
    CGameStageBaCay& stage = CGlobal::GameStageBaCay;
    Place(stage);
    stage.manager = CGameManagerBaCay(&stage);
    ObjectPtr snapshot = Snapshot(2, 5, {});
    auto info = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    // The rows leave out the own seat 1 and the dealer's seat 2. The first row is therefore player
    // 3 with 6000 and 3000, and its name "Bình" is what NameText(0) is checked for below.
    for (int n = 3; n <= 5; ++n) {
        ObjectPtr row = Object();
        row->PutUtfString(Params::USER_DISPLAY_NAME, kNames[n - 1]);
        row->PutDouble(Params::BIEN_CASH, 2000 * n);
        row->PutDouble(Params::KE_CASH, 1000 * n);
        info->AddSFSObject(row);
    }
    snapshot->PutSFSArray(Params::BET_INFO, info);
    stage.manager.LoadCurrentGame(snapshot);
    ObjectPtr request = Object();
    request->PutBool(Params::STATUS, true);
    request->PutInt(Params::NO_FROM_PLAYER, 3);
    request->PutInt(Params::BET_RATE, 2);
    // The request opens the side-bet dialog and the click after it opens the bet panel, so one
    // picture shows both.
    stage.manager.DoCommand(PLAYER_CUOC_BIEN_REQUEST, request);
    stage.OnClickButton(&stage.btnBetInfo);
    ASSERT_TRUE(stage.betMenu.GetVisible() && stage.cuocBienMenu.GetVisible());
    EXPECT_EQ(stage.betMenu.NameText(0).GetText(), "Bình");

    const auto shot = Capture("bacay-bet-panel-and-side-bet.png");
    ASSERT_TRUE(shot->IsLoaded());
    const std::vector<support::LayoutAllowance> popup = {
        {"*", "$ 4000", "the bet panel opens over the dealer's bet box"},
        {"*", "$ 3000", "the bet panel opens over the dealer's bet box"},
    };
    for (const std::string& fault : support::LayoutFaults(popup)) {
        ADD_FAILURE() << "bacay-bet-panel-and-side-bet.png" << ": " << fault;
    }
    // The side-bet dialog over the own seat's line, the pot with its amount, the bet button.
    const int dx = stage.cuocBienMenu.GetX();
    const int dy = stage.cuocBienMenu.GetY();
    EXPECT_GT(shot->Covered(dx - 40, dy - 20, dx + 40, dy + 20), 60);
    EXPECT_GT(shot->Covered(stage.imgPot.GetX() - 10, stage.imgPot.GetY() - 10, stage.imgPot.GetX() + 10,
                            stage.imgPot.GetY() + 10),
              60);
    EXPECT_GT(shot->Covered(stage.btnDatCuoc.GetX() - 20, stage.btnDatCuoc.GetY() - 10, stage.btnDatCuoc.GetX() + 20,
                            stage.btnDatCuoc.GetY() + 10),
              80);
    // The bet panel's rows.
    const int px = stage.betMenu.GetX();
    const int py = stage.betMenu.GetY();
    // The region runs only rightwards from x but both ways from y, so x is taken as the panel's
    // left edge and y as its middle.
    EXPECT_GT(shot->Covered(px + 10, py - 20, px + 60, py + 20), 60);
}

}  // namespace
