// The Xoc Dia table drawn off-screen with the build's generated art: a betting round with chips on the
// doors and the list of players without a seat open, and a round end with the coins on the plate, the
// lit doors and the history. The pictures are kept for a person to look at and checked by a few
// regions.

#include <gtest/gtest.h>

#include <cstdlib>

#include "games/xocdia/CGameStageXocDia.h"
#include "games/xocdia/CWindowOtherPlayer.h"
#include "games/xocdia/XocDiaCommands.h"
#include "screens/CGui.h"
#include "support/TablePictures.h"
#include "util/Layout.h"

namespace {

using namespace xocdia_test;

class XocDiaPicturesTest : public table_pictures::TablePicturesTest {
protected:
    static constexpr int kWidth = table_pictures::kWidth;
    static constexpr int kHeight = table_pictures::kHeight;

    // Draws one of the screen manager's windows over the stage (the screen manager itself, with its
    // screens, stays off the scene).
    void PlaceWindow(CNode& window) {
        holder_.Create();
        holder_.Move(0, -c::WINDOW_HEIGHT);
        holder_.SetZOrder(100);
        GetScene().AddChild(holder_.GetEngineNode());
        engine::RefPtr<engine::Node> node(window.GetEngineNode());
        node->RemoveFromParent(false);
        holder_.GetEngineNode()->AddChild(node.get());
    }
    CNode holder_;
    CGameStageXocDia& stage = CGlobal::GameStageXocDia;

    // Nine others at the table (six seated, three in the list), bets on the parity doors.
    void Betting() {
        Place(stage);
        stage.manager = CGameManagerXocDia(&stage);
        std::vector<ObjectPtr> players;
        const char* names[] = {"an", "binh", "chi", "dung", "em", "giang", "hoa", "khanh", "lan"};
        for (int i = 0; i < 9; ++i) {
            players.push_back(Player(names[i], 20000 + 5000 * i, {{i % 2, 2, 2000}, {0, 5, 5000}}));
        }
        stage.manager.LoadCurrentGame(Snapshot(2, players, {0, 1, 1, 0, 1}));
        stage.seats[0].SetPlayerInfo("77", "toi", "Tôi", 50000, "3", 1, 0, 0, true);
    }
};

TEST_F(XocDiaPicturesTest, ABettingRoundWithChipsOnTheDoorsAndTheListOpen) {
    Betting();
    ASSERT_EQ(CGlobal::Gui.windowOtherPlayer.GetPlayerCount(), 3u);
    for (int seat = 1; seat < CGameStageXocDia::SEAT_COUNT; ++seat) {
        ASSERT_TRUE(stage.seats[seat].GetNameBox().GetVisible()) << seat;
    }
    const auto table = Capture("xocdia-betting.png");
    const int w = kWidth;
    const int h = kHeight;
    const float g = c::GUI_SCALE;
    // Chips landed on both parity doors, beside the plate.
    for (int door : {0, 1}) {
        const int x = stage.DoorX(door);
        const int y = stage.DoorY(door);
        EXPECT_GT(table->Covered(x - 40, y - 40, x + 40, y + 40), 60) << door;
    }
    // The plate and bowl in the middle.
    EXPECT_GT(table->Covered(w / 2 - 40, stage.GetPlateY() - 40, w / 2 + 40, stage.GetPlateY() + 40), 90);
    // The right column's buttons.
    EXPECT_GT(table->Covered(w - static_cast<int>(160 * g), static_cast<int>(290 * g),
                             w - static_cast<int>(120 * g), static_cast<int>(330 * g)),
              80);

    CGlobal::Gui.windowOtherPlayer.Show();
    PlaceWindow(CGlobal::Gui.windowOtherPlayer);
    const auto list = Capture("xocdia-betting-list.png");
    // The window over the middle of the table, its first rows drawn.
    EXPECT_GT(list->Covered(w / 2 - 100, h / 2 - 100, w / 2 + 100, h / 2 + 100), 90);
}

TEST_F(XocDiaPicturesTest, ARoundEndWithCoinsGlowsAndHistory) {
    Betting();
    stage.manager.DoCommand(GAME_FINISH, Finish({1, 1, 1, 0}, {{"an", 30000, 2000}, {"lan", 70000, 4000}}));
    ASSERT_EQ(stage.manager.GetHistory().size(), 6u);
    const auto shot = Capture("xocdia-round-end.png");
    // The odd door and the three-ngửa door are lit while the glows turn.
    for (int door : {1, 4}) {
        const int x = stage.DoorX(door);
        const int y = stage.DoorY(door);
        EXPECT_GT(shot->Covered(x - 60, y - 60, x + 60, y + 60), 80) << door;
    }
    // The history panel holds its six coins in the bottom-left corner.
    const int px = stage.imgHistory.GetX();
    const int py = stage.imgHistory.GetY();
    EXPECT_GT(shot->Covered(px - stage.imgHistory.GetWidth() / 2, py - 20, px, py + 20), 50);
    // The bowl was lifted off the plate, which shows the four coins.
    EXPECT_LT(stage.imgBowl.GetY(), stage.GetPlateY());
    const int plateX = stage.GetPlateX();
    const int plateY = stage.GetPlateY();
    int coinsShown = 0;
    for (CImage& coin : stage.plateCoins) {
        const CVec2 p = coin.ConvertToWorldPos(0, 0);
        coinsShown += coin.GetVisible() && std::abs(p.x - plateX) < 40 && std::abs(p.y - plateY) < 40 ? 1 : 0;
    }
    EXPECT_EQ(coinsShown, 4);
    EXPECT_GT(shot->Covered(plateX - 30, plateY - 10, plateX + 30, plateY + 30), 90);
}

}  // namespace
