// The shedding tables drawn off-screen with the build's generated art: a dealt Tien Len hand with a
// trick on the table, and a Sam table during the declaration. The pictures are kept for a person to
// look at ($LUMO24_TEST_ARTIFACTS) and checked by a few regions: where cards and buttons must be,
// and where the table must be empty.

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <memory>
#include <string>

#include "app/AppAssets.h"
#include "games/shedding/CGameStageSam.h"
#include "games/shedding/CGameStageTLMN.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "screens/CGui.h"
#include "support/EngineDriver.h"
#include "support/LayoutCheck.h"
#include "support/TablePictures.h"
#include "util/CAssets.h"
#include "util/Layout.h"

namespace {

using ObjectPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;
using Codes = std::vector<std::int32_t>;
using table_pictures::kHeight;
using table_pictures::kWidth;

class ShedPicturesTest : public table_pictures::TablePicturesTest {
protected:
    static ObjectPtr Snapshot(int state, const Codes& hand) {
        auto s = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        s->PutBool(Params::STATUS, true);
        s->PutInt(Params::GAME_STATE, state);
        s->PutInt(Params::TIME_WAITING, 20);
        s->PutFloat(Params::TIME_REMAIN, 12);
        s->PutDouble(Params::GAME_CASH, 500);
        s->PutInt(Params::NO_PLAYER, 1);
        s->PutInt(Params::TOTAL_PLAYER, 4);
        s->PutInt(Params::TOTAL_WAITER, 0);
        s->PutInt(Params::CURRENT_NO_PLAYER, 1);
        auto players = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        for (int n = 1; n <= 4; ++n) {
            auto p = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
            p->PutInt(Params::NO_PLAYER, n);
            p->PutUtfString(Params::USER_NAME, "player" + std::to_string(n));
            p->PutUtfString(Params::USER_DISPLAY_NAME, "Người " + std::to_string(n));
            p->PutDouble(Params::USER_CASH, 25000);
            p->PutUtfString(Params::USER_AVATAR, std::to_string(n));
            p->PutBool(Params::IS_READY, true);
            players->AddSFSObject(p);
        }
        s->PutSFSArray(Params::PLAYER_IN_GAME, players);
        s->PutIntArray(Params::CARD_IN_HAND, hand);
        return s;
    }
};

TEST_F(ShedPicturesTest, ADealtTienLenHandWithATrickOnTheTable) {
    CGameStageTLMN& stage = CGlobal::GameStageTLMN;
    Place(stage);
    stage.manager = CGameManagerTLMN(&stage.view);
    ObjectPtr snapshot = Snapshot(3, {58, 11, 54, 14, 50, 18, 46, 22, 42, 26, 38, 30, 34});
    auto trick = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    trick->AddIntArray({13, 17, 21});
    trick->AddIntArray({23, 27, 31});
    snapshot->PutSFSArray(Params::CARD_THROW_LIST, trick);
    stage.manager.LoadCurrentGame(snapshot);
    ASSERT_EQ(stage.manager.GetTrickPlays().size(), 2u);

    const auto shot = Capture("tienlen-dealt-hand-and-trick.png");
    for (const std::string& fault : support::LayoutFaults({})) {
        ADD_FAILURE() << "tienlen-dealt-hand-and-trick.png: " << fault;
    }
    ASSERT_TRUE(shot->IsLoaded());
    const float g = c::GUI_SCALE;
    // The fan of thirteen cards along the bottom edge, right of the local seat.
    const int handTop = static_cast<int>(kHeight - 150 * g * 1.6);
    EXPECT_GT(shot->Covered(static_cast<int>(400 * g), handTop, static_cast<int>(1800 * g), kHeight - 20),
              70);
    // The trick near the middle.
    EXPECT_GT(shot->Covered(kWidth / 2 - 60, kHeight / 2 - 30, kWidth / 2 + 60, kHeight / 2 + 30), 60);
    // The play and pass buttons of the player's turn.
    const int buttonsY = static_cast<int>(kHeight - 330 * g);
    EXPECT_GT(shot->Covered(static_cast<int>(kWidth / 2 + 150 * g) - 20, buttonsY - 10,
                            static_cast<int>(kWidth / 2 + 150 * g) + 20, buttonsY + 10),
              80);
    // Between the top seat and the right seat the table is empty.
    EXPECT_LT(shot->Covered(kWidth - 420, 200, kWidth - 300, 260), 5);
}

TEST_F(ShedPicturesTest, ASamTableDuringTheDeclaration) {
    CGameStageSam& stage = CGlobal::GameStageSam;
    Place(stage);
    stage.manager = CGameManagerSam(&stage.view);
    stage.manager.LoadCurrentGame(Snapshot(3, {57, 9, 10, 13, 17, 21, 25, 33, 41, 49}));
    ASSERT_TRUE(stage.btnSam.GetVisible());

    const auto shot = Capture("sam-declaration.png");
    for (const std::string& fault : support::LayoutFaults({})) {
        ADD_FAILURE() << "sam-declaration.png: " << fault;
    }
    ASSERT_TRUE(shot->IsLoaded());
    const float g = c::GUI_SCALE;
    // The ten cards of the hand.
    const int handTop = static_cast<int>(kHeight - 150 * g * 1.6);
    EXPECT_GT(shot->Covered(static_cast<int>(700 * g), handTop, static_cast<int>(1400 * g), kHeight - 20),
              70);
    // "SÂM" and "KHÔNG SÂM" either side of the middle.
    const int buttonsY = static_cast<int>(kHeight - 330 * g);
    for (int x : {static_cast<int>(kWidth / 2 + 300 * g), static_cast<int>(kWidth / 2 - 300 * g)}) {
        EXPECT_GT(shot->Covered(x - 20, buttonsY - 10, x + 20, buttonsY + 10), 80) << x;
    }
    // No play is on the table during the declaration.
    EXPECT_LT(shot->Covered(kWidth / 2 - 60, kHeight / 2 - 20, kWidth / 2 + 60, kHeight / 2 + 20), 5);
}

}  // namespace
