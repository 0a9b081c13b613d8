// The Mau Binh table drawn off-screen with the build's generated art: the arranging phase with the
// row names and two confirmed opponents, and the comparison with rows and a whole hand revealed. The
// pictures are kept for a person to look at ($LUMO24_TEST_ARTIFACTS) and checked by a few regions.

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "games/maubinh/CGameStageBinh.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "support/LayoutCheck.h"
#include "support/TablePictures.h"

namespace {

using ObjectPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;
using Codes = std::vector<std::int32_t>;
using table_pictures::kHeight;
using table_pictures::kWidth;

class BinhPicturesTest : public table_pictures::TablePicturesTest {
protected:
    // The snapshot of `state` with three other players, `confirmed` of them with their hands sent; the
    // own seat ("toi") is taken before, as the connection's own user would find it.
    static ObjectPtr Snapshot(int state, int confirmed) {
        auto s = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        s->PutBool(Params::STATUS, true);
        s->PutInt(Params::GAME_STATE, state);
        s->PutFloat(Params::TIME_REMAIN, 42);
        s->PutDouble(Params::GAME_CASH, 2000);
        auto players = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        for (int n = 1; n < 4; ++n) {
            auto p = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
            p->PutUtfString(Params::USER_NAME, "player" + std::to_string(n));
            p->PutUtfString(Params::USER_DISPLAY_NAME, "Người " + std::to_string(n));
            p->PutDouble(Params::USER_CASH, 25000);
            p->PutUtfString(Params::USER_AVATAR, std::to_string(n + 1));
            p->PutBool(Params::IS_READY, true);
            p->PutBool(Params::IS_CONFIRM, n <= confirmed);
            players->AddSFSObject(p);
        }
        s->PutSFSArray(Params::PLAYER_IN_GAME, players);
        s->PutIntArray(Params::CARD_IN_HAND, {9, 10, 33, 13, 14, 17, 18, 49, 25, 26, 27, 5, 41});
        return s;
    }
    // The stage placed and its own seat taken by the ready local player.
    CGameStageBinh& Sit() {
        CGameStageBinh& stage = CGlobal::GameStageBinh;
        Place(stage);
        stage.manager = CGameMannagerBinh(&stage.view);
        stage.seats[0].SetPlayerInfo("1", "toi", "Tôi", 30000, "5", 1, 0, 0, true);
        return stage;
    }

};

TEST_F(BinhPicturesTest, TheArrangingPhaseWithRowNamesAndTwoConfirmedOpponents) {
    CGameStageBinh& stage = Sit();
    stage.manager.LoadCurrentGame(Snapshot(2, 2));
    stage.manager.HienTen3Chi();
    ASSERT_EQ(stage.manager.GetHand().size(), 13u);
    ASSERT_TRUE(stage.btnSoBai.GetVisible());

    const auto shot = Capture("maubinh-arranging.png");
    ASSERT_TRUE(shot->IsLoaded());
    const float g = c::GUI_SCALE;
    // The three rows of the hand at the bottom middle: Chi 1 above Chi 2 above Chi 3.
    const int h = stage.cards[0].GetHeight();
    for (int row = 0; row < 3; ++row) {
        const int y = kHeight - (3 - row) * h + h / 4;
        EXPECT_GT(shot->Covered(kWidth / 2 - 40, y - 20, kWidth / 2 + 40, y + 20), 80) << row;
    }
    // The row names at the left edge, above the own seat.
    EXPECT_GT(shot->Covered(static_cast<int>(40 * g), static_cast<int>(kHeight - 380 * g), static_cast<int>(300 * g),
                            static_cast<int>(kHeight - 240 * g)),
              3);
    // The face-down hands of the top and the left seat; the right seat still shows its card back only.
    const int topX = stage.seats[1].GetX();
    const int topY = stage.seats[1].GetY();
    EXPECT_GT(shot->Covered(static_cast<int>(topX - 300 * g), static_cast<int>(topY - 110 * g),
                            static_cast<int>(topX - 240 * g), static_cast<int>(topY - 60 * g)),
              70);
    const int leftX = stage.seats[2].GetX();
    const int leftY = stage.seats[2].GetY();
    EXPECT_GT(shot->Covered(static_cast<int>(leftX + 90 * g), leftY - 20, static_cast<int>(leftX + 200 * g),
                            leftY + 20),
              70);
    // "So Bài", "Đổi Chi" and "Xếp Bài" at the right edge.
    for (CButton* button : {&stage.btnSoBai, &stage.btnDoiChi, &stage.btnXepBai}) {
        EXPECT_GT(shot->Covered(button->GetX() - 20, button->GetY() - 10, button->GetX() + 20, button->GetY() + 10), 80);
    }
    // Between the top seat and the right seat the table is empty.
    EXPECT_LT(shot->Covered(kWidth - 420, 150, kWidth - 300, 200), 5);
    for (const std::string& fault : support::LayoutFaults({})) {
        ADD_FAILURE() << "arranging: " << fault;
    }
}

TEST_F(BinhPicturesTest, TheComparisonWithRowsAndAWholeHand) {
    CGameStageBinh& stage = Sit();
    ObjectPtr snapshot = Snapshot(3, 3);
    auto players = snapshot->GetSFSArray(Params::PLAYER_IN_GAME);
    players->GetSFSObject(2)->PutIntArray(Params::CARD_IN_HAND, {6, 7, 8, 11, 12, 15, 16, 19, 20, 21, 22, 23, 24});
    players->GetSFSObject(2)->PutUtfString(Params::TEN_MAU_BINH, "Sảnh rồng");
    stage.manager.LoadCurrentGame(snapshot);
    ASSERT_EQ(stage.manager.GetSpecialReveals().size(), 1u);

    auto rows = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    const std::vector<std::pair<std::string, std::vector<std::int32_t>>> compared = {
        {"toi", {9, 10, 33}}, {"player1", {28, 29, 42}}, {"player2", {45, 46, 50}}};
    const char* names[3] = {"Đôi", "Binh lủng", "Mậu thầu"};
    const double amounts[3] = {4000, -2000, 1};
    for (size_t i = 0; i < compared.size(); ++i) {
        auto entry = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        entry->PutUtfString(Params::USER_NAME, compared[i].first);
        entry->PutIntArray(Params::CARD_THROW, compared[i].second);
        entry->PutUtfString(Params::TEN_CHI, names[i]);
        entry->PutDouble(Params::USER_CASH_AFFECT, amounts[i]);
        rows->AddSFSObject(entry);
    }
    auto compare = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    compare->PutBool(Params::STATUS, true);
    compare->PutSFSArray(Params::PLAYER_IN_GAME, rows);
    stage.manager.DoCommand(PLAYER_COMPARE, compare);
    ASSERT_EQ(stage.manager.GetCompareLabelCount(), 3u);

    // Two seconds in: the rows and their names, the amounts on their way up.
    const auto shot = Capture("maubinh-comparison.png");
    ASSERT_TRUE(shot->IsLoaded());
    const float g = c::GUI_SCALE;
    // The own row above the own seat's place, centred.
    const int ownY = static_cast<int>(kHeight - 280 * g);
    EXPECT_GT(shot->Covered(kWidth / 2 - 60, ownY - 20, kWidth / 2 + 60, ownY + 20), 70);
    // The top seat's row below it, the left seat's right of it.
    const int topY = static_cast<int>(stage.seats[1].GetY() + 90 * g);
    EXPECT_GT(shot->Covered(kWidth / 2 - 60, topY - 20, kWidth / 2 + 60, topY + 20), 70);
    const int leftX = static_cast<int>(stage.seats[2].GetX() + 120 * g);
    EXPECT_GT(shot->Covered(leftX, stage.seats[2].GetY() - 20, leftX + 60, stage.seats[2].GetY() + 20), 70);
    // The right seat's whole hand in three rows left of it: its Chi 2 from the first card to the last.
    CCardBinh& first = stage.cards[11 - 5];
    CCardBinh& last = stage.cards[19 - 5];
    EXPECT_LT(last.GetX(), stage.seats[3].GetX());
    EXPECT_GT(shot->Covered(first.GetX(), first.GetY() - 15, last.GetX(), first.GetY() + 15), 70);
    EXPECT_GT(stage.cards[24 - 5].GetY(), first.GetY()) << "Chi 3 below Chi 2";
    // Nothing of the own hand is left at the bottom middle.
    EXPECT_LT(shot->Covered(kWidth / 2 - 40, kHeight - 60, kWidth / 2 + 40, kHeight - 20), 5);
    const std::vector<support::LayoutAllowance> allowed = {
        {"Mậu Binh - B0 - CƯỢC 2000", "Sảnh rồng",
         "the right seat's whole hand reaches into the middle of the table, over the dim title below its cards"}};
    for (const std::string& fault : support::LayoutFaults(allowed)) {
        ADD_FAILURE() << "comparison: " << fault;
    }
}

TEST_F(BinhPicturesTest, TheResultWindow) {
    CGameStageBinh& stage = Sit();
    stage.manager.LoadCurrentGame(Snapshot(3, 3));
    auto rows = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    const char* names[4] = {"toi", "player1", "player2", "player3"};
    const double amounts[4] = {36000, -12000, -1500000, 0};
    const char* notes[4] = {"Thắng", "Binh lủng", "Thua", "Hòa"};
    for (int i = 0; i < 4; ++i) {
        auto row = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        row->PutUtfString(Params::USER_NAME, names[i]);
        row->PutDouble(Params::USER_CASH, 50000);
        row->PutDouble(Params::USER_CASH_AFFECT, amounts[i]);
        row->PutUtfString(Params::USER_MESSAGE_AFFECT, notes[i]);
        rows->AddSFSObject(row);
    }
    auto finish = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    finish->PutBool(Params::STATUS, true);
    finish->PutSFSArray(Params::USER_AFFECT, rows);
    stage.manager.DoCommand(GAME_FINISH, finish);
    CWindowGameResult& window = CGlobal::Gui.windowGameResult;
    ASSERT_TRUE(window.GetVisible());
    ASSERT_EQ(window.GetRowCount(), 4);
    EXPECT_EQ(window.GetRow(0).name.GetText(), "Tôi");
    EXPECT_EQ(window.GetRow(2).name.GetText(), "Người 2");
    // The screen manager with the window, in the same top-left coordinates; its screen covers the table.
    stage.CNode::SetVisible(false);
    CGlobal::Gui.Move(0, -kHeight);
    GetScene().AddChild(CGlobal::Gui.GetEngineNode());

    const auto shot = Capture("maubinh-result.png");
    ASSERT_TRUE(shot->IsLoaded());
    for (const std::string& fault : support::LayoutFaults({})) {
        ADD_FAILURE() << "result: " << fault;
    }
}

}  // namespace
