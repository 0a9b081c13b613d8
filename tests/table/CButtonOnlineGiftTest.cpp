// The online-time gift: the schedule's cycles, the clock, the claim and the schedules the server
// should never send.

#include "table/CButtonOnlineGift.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <vector>

#include "net/CGameUserData.h"
#include "net/ConstantCommon.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "table/GiftInfo.h"
#include "table/TableAssets.h"
#include "table/TableWidgetTest.h"
#include "util/Helpers.h"

namespace {

using Sfs2X::Entities::Data::ISFSObject;
using Sfs2X::Entities::Data::SFSArray;
using Sfs2X::Entities::Data::SFSObject;

// One cycle lasts 300 s, the time of the last step, and pays 100 + 200 + 500 = 800. The expected
// values below are worked out from these two totals.
const std::vector<GiftStep> kSchedule = {{60, 100}, {120, 200}, {300, 500}};

// Loads the button but gives it no schedule, so each test decides when InitData runs.
class CButtonOnlineGiftTest : public TableWidgetTest {
protected:
    void SetUp() override {
        TableWidgetTest::SetUp();
        gift.Load(asset::BTN_FREE_CASH, 25, c::GUI_SCALE);
        root.AddChild(&gift);
    }

    CButtonOnlineGift gift;
};

// Steps are numbered from 0 across all cycles, and -1 means none reached. At 650 s two cycles are
// complete, so step 5 is the latest, the next is due at 600 + 60, and 1600 less the three claimed
// steps (800) leaves 800. At 3725 s, twelve cycles and 125 s give step 12 * 3 + 1 = 37. A received
// count of 9 moves the current step to 8 although only two were reached, so the next is the first
// of the fourth cycle, at 960 s.
TEST_F(CButtonOnlineGiftTest, TheServersStateGivesTheUnclaimedCashAndTheNextStep) {
    struct Case {
        const char* name;
        std::vector<GiftStep> steps;
        int online, received;
        double unclaimed;
        int64_t current, nextStepTime;
        const char* clock;
    };
    const Case cases[] = {
        {"inside the first cycle", kSchedule, 130, 0, 300, 1, 300, "00:02:10"},
        {"at the end of the first cycle", kSchedule, 300, 0, 800, 2, 360, "00:05:00"},
        {"two cycles on, three steps claimed", kSchedule, 650, 3, 800, 5, 660, "00:10:50"},
        {"nothing reached yet", kSchedule, 30, 0, 0, -1, 60, "00:00:30"},
        {"everything reached already claimed", kSchedule, 130, 2, 0, 1, 300, "00:02:10"},
        {"hours on the clock", kSchedule, 3725, 0, 12 * 800 + 300, 37, 12 * 300 + 300, "01:02:05"},
        // Schedules the server should never send give no gift, never a division by zero.
        {"no steps", {}, 500, 0, 0, -1, -1, "00:08:20"},
        {"a last step at 0 s", {{0, 100}}, 500, 0, 0, -1, -1, "00:08:20"},
        {"a received count past the steps reached", kSchedule, 130, 9, 0, 8, 3 * 300 + 60, "00:02:10"},
        {"a negative received count", kSchedule, 130, -4, 300, 1, 300, "00:02:10"},
        {"a negative received count, nothing reached", kSchedule, 30, -4, 0, -1, 60, "00:00:30"},
        // A long online time counted from inside a cycle of a short schedule.
        {"years online, one step claimed",
         {{1, 1}, {2, 1}},
         2000000000,
         1,
         1999999999,
         1999999999,
         2000000001,
         "555555:33:20"},
        {"a negative online time", kSchedule, -20, 0, 0, -1, 60, "00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gift.InitData(GiftInfo(c.steps, c.online, c.received));
        EXPECT_TRUE(gift.GetVisible());
        EXPECT_TRUE(gift.IsRunning());
        EXPECT_DOUBLE_EQ(gift.GetTotalCashNotReceive(), c.unclaimed);
        EXPECT_EQ(gift.GetAmountText().GetText(), e::GetFrendlyNumber(c.unclaimed));
        EXPECT_EQ(gift.GetCurrentStep(), c.current);
        EXPECT_EQ(gift.GetNextStepTime(), c.nextStepTime);
        EXPECT_EQ(gift.GetText(), c.clock);
        EXPECT_EQ(gift.GetNormalImage().GetNumberOfRunningAction(), c.unclaimed > 0 ? 1 : 0)
            << "the pulse runs while there is something to claim";
    }
}

// A frame adds at most one second and keeps the remainder. The frame of 2.5 s brings the remainder
// to 2.75, counts one and keeps 1.75, which lets the two short frames after it count one each. All
// lengths are multiples of a quarter, so the float sums are exact. A cycle is 4 s long: second 6
// is the first step of the second cycle and pays 100 again.
TEST_F(CButtonOnlineGiftTest, TheClockAddsOneSecondPerFrameAndCarriesTheRest) {
    // Schedule {2 s, 100}, {4 s, 50}: frame lengths and the online time, cash and step after each.
    struct Frame {
        float dt;
        int online;
        double unclaimed;
        int64_t current;
    };
    const Frame frames[] = {{0.5f, 0, 0, -1},   {0.75f, 1, 0, -1},  {2.5f, 2, 100, 0}, {0.25f, 3, 100, 0},
                            {0.25f, 4, 150, 1}, {0.25f, 4, 150, 1}, {1.0f, 5, 150, 1}, {1.0f, 6, 250, 2}};
    gift.InitData(GiftInfo({{2, 100}, {4, 50}}, 0, 0));
    for (const Frame& f : frames) {
        gift.OnUpdate(f.dt);
        EXPECT_EQ(gift.GetOnlineTimeCount(), f.online) << "after " << f.dt;
        EXPECT_DOUBLE_EQ(gift.GetTotalCashNotReceive(), f.unclaimed) << "at " << f.online;
        EXPECT_EQ(gift.GetCurrentStep(), f.current) << "at " << f.online;
    }
    EXPECT_EQ(gift.GetNextStepTime(), 8) << "the next cycle's second step";
}

// At 130 s steps 0 and 1 are reached, worth 100 + 200. The claim raises the received count to 2,
// the number of steps reached, so a second tap finds nothing to add.
TEST_F(CButtonOnlineGiftTest, AClaimEmptiesTheAmountAndASecondTapDoesNothing) {
    gift.InitData(GiftInfo(kSchedule, 130, 0));
    ASSERT_DOUBLE_EQ(gift.GetTotalCashNotReceive(), 300);
    gift.GiftReceive_OnClick();
    EXPECT_DOUBLE_EQ(gift.GetTotalCashNotReceive(), 0);
    EXPECT_EQ(gift.GetAmountText().GetText(), "0");
    EXPECT_EQ(gift.GetReceivedCount(), 2);
    EXPECT_EQ(gift.GetNormalImage().GetNumberOfRunningAction(), 0) << "the pulse stops";
    gift.GiftReceive_OnClick();
    EXPECT_EQ(gift.GetReceivedCount(), 2);
    // The clock goes on; the next step adds its cash again.
    for (int second = 131; second <= 300; ++second) {
        gift.OnUpdate(1.0f);
    }
    EXPECT_DOUBLE_EQ(gift.GetTotalCashNotReceive(), 500);
    EXPECT_EQ(gift.GetCurrentStep(), 2);
}

// Start stops the clock in both halves of the test, but visibility follows the online gift flag
// alone: the other flag stays on throughout and does not hide the button.
TEST_F(CButtonOnlineGiftTest, StartHidesTheButtonOnlyWhenTheFeatureIsOff) {
    EXPECT_FALSE(gift.GetVisible()) << "hidden until the server's object";
    gift.InitData(GiftInfo(kSchedule, 10, 0));
    CGlobal::GameUserData.SetAppInReviewStatus(true);
    CGlobal::GameUserData.SetOnlineGiftEnable(true);
    gift.Start();
    EXPECT_TRUE(gift.GetVisible());
    EXPECT_FALSE(gift.IsRunning()) << "stopped until the next object";
    // A stopped clock must ignore even a long frame, so the count stays at the 10 from InitData.
    gift.OnUpdate(5.0f);
    EXPECT_EQ(gift.GetOnlineTimeCount(), 10);
    CGlobal::GameUserData.SetOnlineGiftEnable(false);
    gift.Start();
    EXPECT_FALSE(gift.GetVisible());
}

}  // namespace
