/*
 * Checks which objects a stage switch shows or hides, and how zone ids map to stages, names and
 * icons. Callbacks write every notification into a Screen, which keeps both the last state of each
 * object and the full order of calls. The tests compare these after single switches, repeated
 * switches and a switch started from inside another one. The zone table is independent of the
 * switch and runs each id through four lookups.
 */
#include "net/CStageSwitch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/CGameZones.h"
#include "net/ConstantCommon.h"

namespace {

// What the switch left on screen; -1: never told.
struct Screen {
    // Indexed by stage number: 1 shown, 0 hidden, -1 never told.
    std::array<int, StageType::COUNT> stages;
    int background = -1;
    int header = -1;
    int eventButton = -1;
    std::vector<std::string> calls;  // "3+" shown, "3-" hidden, "bg+", "header-", "event+"...

    // The array has no initializer of its own, so without this fill its elements would start out
    // indeterminate.
    Screen() { stages.fill(-1); }
};

// The callbacks keep references into `screen`, so it must outlive the targets and any switch that
// holds them; the tests declare it first for that reason.
CStageSwitch::Targets Record(Screen& screen) {
    CStageSwitch::Targets targets;
    for (int n = 0; n < StageType::COUNT; ++n) {
        // `n` is captured by value, as each callback needs its own number after the loop has moved
        // on.
        targets.stages[static_cast<size_t>(n)] = [&screen, n](bool visible) {
            screen.stages[static_cast<size_t>(n)] = visible;
            screen.calls.push_back(std::to_string(n) + (visible ? "+" : "-"));
        };
    }
    auto chrome = [&screen](int& state, const char* name) {
        // `state` refers to a field of the Screen, not to a local of this helper, so the returned
        // callback stays valid after the helper ends. `name` points to a string literal.
        return [&screen, &state, name](bool visible) {
            state = visible;
            screen.calls.push_back(std::string(name) + (visible ? "+" : "-"));
        };
    };
    targets.background = chrome(screen.background, "bg");
    targets.header = chrome(screen.header, "header");
    targets.eventButton = chrome(screen.eventButton, "event");
    return targets;
}

struct SwitchCase {
    int stage;
    int background;
    int header;
    // The -1 equals the starting value in Screen, so the final check can compare the two directly.
    int eventButton;  // -1: left as it was
};

TEST(StageSwitch, EachStageShowsItsObjectAndChrome) {
    // Stages 1 and 2 are the ones with a header, and they alone set the event button, to shown and
    // hidden. The numbers -1 and 100 belong to no object: everything is hidden, yet GetStage still
    // returns them.
    const std::vector<SwitchCase> cases = {
        {0, 1, 0, -1},  {1, 1, 1, 1},   {2, 1, 1, 0},   {3, 0, 0, -1},  {4, 0, 0, -1},   {5, 0, 0, -1},
        {6, 0, 0, -1},  {7, 0, 0, -1},  {8, 0, 0, -1},  {9, 0, 0, -1},  {10, 0, 0, -1},  {11, 0, 0, -1},
        {12, 0, 0, -1}, {13, 0, 0, -1}, {14, 0, 0, -1}, {-1, 0, 0, -1}, {100, 0, 0, -1},
    };
    for (const SwitchCase& c : cases) {
        Screen screen;
        CStageSwitch stageSwitch;
        stageSwitch.SetTargets(Record(screen));
        stageSwitch.Switch(c.stage);
        EXPECT_EQ(stageSwitch.GetStage(), c.stage);
        // Every object is told, in stage order, before the chrome.
        std::vector<std::string> expected;
        for (int n = 0; n < StageType::COUNT; ++n) {
            expected.push_back(std::to_string(n) + (n == c.stage ? "+" : "-"));
        }
        expected.push_back(c.background ? "bg+" : "bg-");
        expected.push_back(c.header ? "header+" : "header-");
        // Without a header no event call may appear at all; an extra "event-" would make the lists
        // differ.
        if (c.eventButton >= 0) {
            expected.push_back(c.eventButton ? "event+" : "event-");
        }
        EXPECT_EQ(screen.calls, expected) << "stage " << c.stage;
        EXPECT_EQ(screen.eventButton, c.eventButton) << "stage " << c.stage;
    }
}

// The button is left on by the main menu and off by the lobby, and each state is then carried into
// a stage without a header, so a switch that forced either value would be noticed.
TEST(StageSwitch, TheEventButtonStaysAsItWasOutsideTheHeaderStages) {
    Screen screen;
    CStageSwitch stageSwitch;
    stageSwitch.SetTargets(Record(screen));
    stageSwitch.Switch(StageType::MainMenu);
    stageSwitch.Switch(StageType::TLMN);
    EXPECT_EQ(screen.header, 0);
    EXPECT_EQ(screen.eventButton, 1);
    stageSwitch.Switch(StageType::Lobby);
    EXPECT_EQ(screen.eventButton, 0);
    stageSwitch.Switch(StageType::Login);
    EXPECT_EQ(screen.eventButton, 0);
}

TEST(StageSwitch, ASwitchFromInsideAStartingStageEndsWithTheInnerStage) {
    // The table that starts without a connection goes back to the login stage from inside its
    // SetVisible(true); the same for a screen that moves on at once.
    struct NestedCase {
        int outer;
        int inner;
    };
    // The pairs cover an inner stage both before and after the outer one in the notification
    // order. From MainMenu (1) to Lobby (2), the inner switch shows object 2 while the outer one
    // is still at object 1; if the outer loop then carried on, it would hide object 2 again.
    for (const NestedCase nested :
         {NestedCase{StageType::TLMN, StageType::Login}, NestedCase{StageType::Lobby, StageType::MainMenu},
          NestedCase{StageType::MainMenu, StageType::Lobby},
          NestedCase{StageType::Login, StageType::BaCay}}) {
        Screen screen;
        CStageSwitch stageSwitch;
        CStageSwitch::Targets targets = Record(screen);
        // A copy of the original recorder, taken before the slot is overwritten, so that the
        // replacement can still log the call.
        const CStageSwitch::Show record = targets.stages[static_cast<size_t>(nested.outer)];
        // Limits the nested switch to one, even if the outer object were shown again.
        bool switched = false;
        targets.stages[static_cast<size_t>(nested.outer)] = [&, record](bool visible) {
            record(visible);
            if (visible && !switched) {
                switched = true;
                stageSwitch.Switch(nested.inner);
            }
        };
        stageSwitch.SetTargets(targets);
        stageSwitch.Switch(nested.outer);

        const std::string label = std::to_string(nested.outer) + " -> " + std::to_string(nested.inner);
        EXPECT_EQ(stageSwitch.GetStage(), nested.inner) << label;
        for (int n = 0; n < StageType::COUNT; ++n) {
            // Looks at the last call each object received, so being told more than once is
            // allowed.
            EXPECT_EQ(screen.stages[static_cast<size_t>(n)], n == nested.inner ? 1 : 0)
                << label << ", object " << n;
        }
        EXPECT_EQ(screen.background, CStageSwitch::HasBackground(nested.inner)) << label;
        EXPECT_EQ(screen.header, CStageSwitch::HasHeader(nested.inner)) << label;
        // Other inner stages leave the button alone, so nothing is expected of it there.
        if (nested.inner == StageType::MainMenu || nested.inner == StageType::Lobby) {
            EXPECT_EQ(screen.eventButton, nested.inner == StageType::MainMenu) << label;
        }
        // The chrome was set once: by the inner switch.
        EXPECT_EQ(std::count(screen.calls.begin(), screen.calls.end(), "bg+") +
                      std::count(screen.calls.begin(), screen.calls.end(), "bg-"),
                  1)
            << label;
    }
}

TEST(StageSwitch, AStageSetAgainIsShownAgain) {
    Screen screen;
    CStageSwitch stageSwitch;
    stageSwitch.SetTargets(Record(screen));
    stageSwitch.Switch(StageType::Lobby);
    screen.calls.clear();
    stageSwitch.Switch(StageType::Lobby);
    // Objects are told in stage order, so after clearing the log, the entry at index 2 is the call
    // for object 2. It must be there even though the stage did not change.
    EXPECT_EQ(screen.calls.at(StageType::Lobby), "2+");
}

// ---- zones

struct ZoneCase {
    const char* zone;
    int stage;
    bool notOpen;
    std::string name;
    std::string icon;
};

// The lookups do not imply one another: Mavix_XocDiaNew has a stage but no name, Mavix_XocDia has
// a name but no stage, and Mavix_Poker is reported as not open with neither. Ids match exactly, so
// lower case or a trailing space gives the same result as an unknown id: NO_STAGE and empty texts.
TEST(GameZones, ZoneIdToStageNameAndIcon) {
    const std::vector<ZoneCase> cases = {
        {"Mavix_XocDiaNew", StageType::XocDia, false, "", ""},
        {"Mavix_XocDia", CGameZones::NO_STAGE, false, "Xóc đĩa", "icon_xocdia.png"},
        {"Mavix_TaLa", StageType::TaLa, false, "Phỏm", "icon_tala.png"},
        {"Mavix_BaCay", StageType::BaCay, false, "Ba cây", "icon_bacay.png"},
        {"Mavix_Chan", StageType::Chan, false, "Chắn", "icon_chan.png"},
        {"Mavix_SamLoc", StageType::Sam, false, "Sâm lốc", "icon_sam.png"},
        {"Mavix_TLMN", StageType::TLMN, false, "Tiến lên miền nam", "icon_tienlen.png"},
        {"Mavix_MauBinh", StageType::MauBinh, false, "Mậu binh", "icon_maubinh.png"},
        {"Mavix_Lieng", StageType::Lieng, false, "Liêng", "icon_lieng.png"},
        {"Mavix_XiTo", StageType::XiTo, false, "Xì tố", "icon_xito.png"},
        {"Mavix_Poker", CGameZones::NO_STAGE, true, "", ""},
        {"Mavix_CoTuong", StageType::CoTuong, false, "Cờ tướng", "icon_cotuong.png"},
        {"Mavix_CoUp", StageType::CoUp, false, "Cờ úp", "icon_coup.png"},
        {"Mavix_TaiXiu", CGameZones::NO_STAGE, true, "", ""},
        {"Mavix_XiZach", CGameZones::NO_STAGE, false, "", ""},
        {"InitZone", CGameZones::NO_STAGE, false, "", ""},
        {"mavix_tlmn", CGameZones::NO_STAGE, false, "", ""},
        {"Mavix_TLMN ", CGameZones::NO_STAGE, false, "", ""},
        {"", CGameZones::NO_STAGE, false, "", ""},
    };
    for (const ZoneCase& c : cases) {
        EXPECT_EQ(CGameZones::StageOfZone(c.zone), c.stage) << c.zone;
        EXPECT_EQ(CGameZones::IsNotOpen(c.zone), c.notOpen) << c.zone;
        EXPECT_EQ(CGameZones::GetGameName(c.zone), c.name) << c.zone;
        EXPECT_EQ(CGameZones::GetGameIcon(c.zone), c.icon) << c.zone;
    }
    // Pins the number of counted zones, not which ones they are.
    EXPECT_EQ(CGameZones::CountedZones().size(), 13u);
}

}  // namespace
