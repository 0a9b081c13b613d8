// What the nine other tables take from the table core, on the minimal table against the scripted game
// server: the visit's timers, the seat policies, the operations a table replaces, the failure hook,
// the table without a queue, the registered leave set and cleared, the turn clock that waits for the
// own request, and the finished-hand counter.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "net/CGameUserData.h"
#include "screens/CGui.h"
#include "screens/CWindowConfirm.h"
#include "support/EngineDriver.h"
#include "table/TableFlowTest.h"

namespace {

// Adds helpers that drive frames until the table has caught up with the scripted server. Server
// events take effect only as frames run, so a test pushes an event, waits for its result and then
// checks.
class CTableHooksTest : public TableFlowTest {
protected:
    // Frames for `seconds` of table time in steps of a tenth of a second.
    void RunTable(float seconds) {
        // Adding a half rounds to the nearest frame, so a product that falls just short of a whole
        // number, such as 2.9999 for 0.3 s, still gives 3 frames.
        const int frames = static_cast<int>(seconds * 10 + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frame(0.1f);
        }
    }
    // The room's newcomers, in order, and their seats settled.
    bool Enter(const std::vector<std::pair<std::int32_t, std::string>>& users, bool watchers = false) {
        for (const auto& [id, name] : users) {
            server.UserEnter(kRoom, sfstest::UserSpec(id, name));
        }
        // `users` must not be empty. The newcomers are announced in order, so waiting for the last
        // one covers those before.
        const std::string last = users.back().second;
        // Watchers get neither a seat nor a place in the list, so Knows would stay 0 and the wait
        // would fail; for them only Settle runs.
        return (watchers || FramesUntil([this, &last] { return Knows(last) != 0; })) && Settle();
    }
    // A player leaves the room; true once the table knows of it.
    bool Exit(std::int32_t id, const std::string& name) {
        server.UserExit(kRoom, id);
        return FramesUntil([this, &name] { return Knows(name) == 0; }) && Settle();
    }
    // Where the table has the player: 1 on a seat, 2 in the list without a seat, 0 nowhere.
    int Knows(const std::string& name) const {
        // The seats are asked first; a negative index means the player sits on none of them.
        if (stage.manager.GetPlayerIndex(name) >= 0) {
            return 1;
        }
        for (const CSeatlessPlayer& p : stage.manager.GetSeatless()) {
            if (p.userName == name) {
                return 2;
            }
        }
        return 0;
    }
    std::string NameAt(int seat) const { return stage.seats[seat]._GetUserName(); }
    // Counts over the server's whole record, so a test notes the count before an action and then
    // looks for growth, as WaitSent does.
    size_t Sent(const std::string& command) const { return server.ExtensionRequests(command).size(); }
    bool WaitSent(const std::string& command, size_t before) {
        return FramesUntil([&] { return Sent(command) > before; });
    }
};

// Sets a once-timer and a repeating one, ends the visit in one of several ways and counts the runs
// in the following second. The first case, which ends nothing, proves that the timers would have
// run.
TEST_F(CTableHooksTest, ACallbackOfTheVisitNeverRunsAfterTheVisitEnded) {
    struct Case {
        const char* name;
        // Returns void because ASSERT_TRUE, used inside the lambdas, needs a function without a
        // result.
        std::function<void()> end;  // null: the visit goes on
        int runs;                   // the once-timer's and the repeat's runs in the next second
    };
    const Case cases[] = {
        {"the visit goes on", nullptr, 1 + 3},
        {"the table was left",
         [this] {
             stage.OnClickButton(&stage.back);
             ASSERT_TRUE(WaitUntilOutOfRoom());
         },
         0},
        {"a fresh manager took over", [this] { stage.Show(); }, 0},
        {"the connection was lost",
         [this] {
             // With reconnection refused, the drop ends at the login screen instead of a resumed
             // visit.
             server.SetAcceptReconnection(false);
             server.DropConnection(myId);
             ASSERT_TRUE(FramesUntil([] { return CGlobal::Client.GetStage() == StageType::Login; }));
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have ended on another screen or outside the room, so each case
        // enters the table anew.
        CGlobal::Client.SetStage(StageType::TLMN);
        ASSERT_TRUE(Rejoin());
        StartWithSnapshot();
        int runs = 0;
        // In ten frames of 0.1 s this runs once, and the repeat below is due at 0.32, 0.64 and
        // 0.96 s, which makes 1 + 3. The third repeat fits only if the time past each due moment
        // is carried over; counting afresh from the frames at 0.4 and 0.8 s would give two.
        stage.manager.Schedule(0.45f, [&runs] { ++runs; });
        stage.manager.Repeat(
            0.32f, [&runs] { ++runs; }, "loop");
        EXPECT_TRUE(stage.manager.IsScheduled("loop"));
        // An empty std::function tests false, and calling it would throw.
        if (c.end) {
            c.end();
        }
        RunTable(1.0f);
        EXPECT_EQ(runs, c.runs);
    }
}

// Covers three ways in which timers disturb one another: a second timer under the same name, a
// callback that replaces the manager running it, and a callback that leaves the table. In the last
// two, timers due in the same frame must not run any more.
TEST_F(CTableHooksTest, ANamedTimerReplacesItsNamesakeAndACallbackMayEndTheVisit) {
    StartWithSnapshot();
    std::vector<std::string> runs;
    stage.manager.Schedule(
        0.2f, [&runs] { runs.push_back("first"); }, "wait");
    // Same name and same delay, so only replacement, not timing, can explain why "first" never
    // runs.
    stage.manager.Schedule(
        0.2f, [&runs] { runs.push_back("second"); }, "wait");
    RunTable(0.5f);
    EXPECT_EQ(runs, std::vector<std::string>({"second"}));

    // A delayed step that has the manager replaced: the timers of the next visit keep their times.
    runs.clear();
    stage.manager.Schedule(0.1f, [this, &runs] {
        runs.push_back("replace");
        stage.Show();
        // Set from inside a callback, on the visit that Show has just begun. The callback runs in
        // the first frame, so these are not due within the 0.3 s below but are after 0.5 s more,
        // in the order they were set.
        stage.manager.Schedule(0.5f, [&runs] { runs.push_back("next visit"); });
        stage.manager.Schedule(0.5f, [&runs] { runs.push_back("next visit too"); });
    });
    // Due in the same frame as the replacing callback but owned by the visit that has ended, so it
    // must be dropped.
    stage.manager.Schedule(0.1f, [&runs] { runs.push_back("old"); });
    RunTable(0.3f);
    EXPECT_EQ(runs, std::vector<std::string>({"replace"}));
    RunTable(0.5f);
    EXPECT_EQ(runs, std::vector<std::string>({"replace", "next visit", "next visit too"}));
    // The new visit needs its snapshot before the gate opens, and the last part starts from an
    // open table.
    Push(GAME_STATE, Params());
    ASSERT_TRUE(FramesUntil([this] { return stage.manager.IsGateOpen(); }));

    // A delayed step that leaves the table drops the timers due in the same frame.
    runs.clear();
    stage.manager.Schedule(0.1f, [this, &runs] {
        runs.push_back("leave");
        stage.OnClickButton(&stage.back);
    });
    stage.manager.Schedule(0.1f, [&runs] { runs.push_back("after"); });
    RunTable(0.5f);
    EXPECT_EQ(runs, std::vector<std::string>({"leave"}));
    EXPECT_EQ(CGlobal::Client.GetStage(), StageType::Lobby);
}

// Dirties the seats, both texts and the ready button, then shows the table again without sending a
// snapshot. Whatever is clean afterwards was cleaned by Show itself.
TEST_F(CTableHooksTest, AVisitStartsFromAnEmptyTable) {
    StartWithSnapshot();
    ASSERT_TRUE(Enter({{901, "binh"}}));
    stage.seats[1].mark = true;
    stage.notice.SetText(std::string("Bàn cũ"));
    stage.waiting.SetText(std::string("Chờ thêm người chơi"));
    stage.ready.SetVisible(true);
    stage.Show();
    for (const CMiniSeat& seat : stage.seats) {
        EXPECT_FALSE(seat.IsActive());
        EXPECT_FALSE(seat.mark) << "the seat class's own values are gone too";
        EXPECT_EQ(seat.GetSeatNumber(), -1);
    }
    EXPECT_EQ(stage.notice.GetText(), "");
    EXPECT_EQ(stage.waiting.GetText(), "");
    EXPECT_FALSE(stage.ready.GetVisible());
}

// Seats three newcomers under each policy, then lets the first one leave. Seat numbers use -1 for
// none: only two of the policies give numbers, and only the one by server number still counts
// waiters, the two players who remain.
TEST_F(CTableHooksTest, EachSeatPolicySeatsNewcomersAndEmptiesLeaversSeats) {
    struct Case {
        const char* name;
        SeatPolicy policy;
        std::vector<int> rotation;
        std::vector<std::string> seated;  // seats 1 to 3 after binh, chi and dung entered
        std::vector<int> numbers;         // their seat numbers
        std::vector<std::string> afterBinhLeft;
        std::vector<int> numbersAfter;
        int waiters;  // the waiter count after binh left
    };
    const Case cases[] = {
        {"by server number",
         SeatPolicy::ByServerNumber,
         {},
         {"binh", "chi", "dung"},
         {1, 2, 3},
         {"", "chi", "dung"},
         {-1, 2, 3},
         2},
        {"by user name",
         SeatPolicy::ByUserName,
         {},
         {"binh", "chi", "dung"},
         {-1, -1, -1},
         {"", "chi", "dung"},
         {-1, -1, -1},
         0},
        {"by side: newcomers watch",
         SeatPolicy::BySide,
         {},
         {"", "", ""},
         {-1, -1, -1},
         {"", "", ""},
         {-1, -1, -1},
         0},
        // Rotation order 2, 1, 3: the seat opposite first; a leaver's seat is closed up along it.
        {"by rotation",
         SeatPolicy::ByRotation,
         {2, 1, 3},
         {"chi", "binh", "dung"},
         {1, 0, 2},
         {"dung", "chi", ""},
         {1, 0, -1},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh options keep the settings of one case out of the next.
        stage.options = CMiniOptions();
        stage.options.traits.seatPolicy = c.policy;
        // With the order 2, 1, 3, binh takes seat 2, chi seat 1 and dung seat 3, numbered 0, 1, 2
        // along that order. When binh leaves, chi moves to seat 2 and dung to seat 1, and seat 3
        // is emptied, which gives the numbers 1, 0, -1 for seats 1 to 3.
        stage.options.traits.rotation = c.rotation;
        stage.options.copiesMark = true;
        StartWithSnapshot();
        ASSERT_TRUE(Enter({{901, "binh"}, {902, "chi"}, {903, "dung"}}, c.policy == SeatPolicy::BySide));
        for (int seat = 1; seat <= 3; ++seat) {
            EXPECT_EQ(NameAt(seat), c.seated[seat - 1]) << seat;
            EXPECT_EQ(stage.seats[seat].GetSeatNumber(), c.numbers[seat - 1]) << seat;
            // Marks chi alone, so the check after the leave can tell whether the mark followed the
            // player or stayed with the seat.
            stage.seats[seat].mark = NameAt(seat) == "chi";
        }
        // Summed over the three seats because the emptied seat need not be the leaver's: by
        // rotation binh leaves seat 2, but seat 3 ends up empty.
        const int leavesBefore = stage.seats[1].leaves + stage.seats[2].leaves + stage.seats[3].leaves;
        ASSERT_TRUE(Exit(901, "binh"));
        for (int seat = 1; seat <= 3; ++seat) {
            EXPECT_EQ(NameAt(seat), c.afterBinhLeft[seat - 1]) << seat;
            EXPECT_EQ(stage.seats[seat].GetSeatNumber(), c.numbersAfter[seat - 1]) << seat;
            EXPECT_EQ(stage.seats[seat].mark, NameAt(seat) == "chi") << "the table's own value moves along";
        }
        if (c.policy != SeatPolicy::BySide) {
            EXPECT_GT(stage.seats[1].leaves + stage.seats[2].leaves + stage.seats[3].leaves, leavesBefore)
                << "an emptied seat runs the seat class's own clean-up";
        }
        EXPECT_EQ(stage.manager.GetWaiterCount(), c.waiters);
        // Empties the room again, so the next case's newcomers do not meet players from this one.
        ASSERT_TRUE(Exit(902, "chi"));
        ASSERT_TRUE(Exit(903, "dung"));
    }
}

TEST_F(CTableHooksTest, PlayersWithoutAFreeSeatWaitInTheirListAndTakeTheFirstSeatThatEmpties) {
    stage.options.traits.seatPolicy = SeatPolicy::ByUserName;
    stage.options.traits.keepsSeatless = true;
    StartWithSnapshot();
    // Three seats are free for five newcomers, so the last two go to the list, in the order they
    // came. Enter accepts this, since Knows counts a listed player as known.
    ASSERT_TRUE(Enter({{901, "binh"}, {902, "chi"}, {903, "dung"}, {904, "em"}, {905, "giang"}}));
    auto listed = [this] {
        std::vector<std::string> names;
        for (const CSeatlessPlayer& p : stage.manager.GetSeatless()) {
            names.push_back(p.userName);
        }
        return names;
    };
    EXPECT_EQ(listed(), std::vector<std::string>({"em", "giang"}));
    ASSERT_TRUE(Exit(905, "giang"));
    EXPECT_EQ(listed(), std::vector<std::string>({"em"})) << "a listed player who leaves leaves the list";
    server.UserExit(kRoom, 902);
    // Waits only until chi is gone from the seat, then checks who has it: the seat must pass
    // straight to em without being seen empty.
    ASSERT_TRUE(FramesUntil([this] { return NameAt(2) != "chi"; }));
    EXPECT_EQ(NameAt(2), "em") << "the first of the list takes the emptied seat";
    EXPECT_TRUE(listed().empty());
}

// The first three flags of a case configure the table and the last four are what Show must do with
// them. A second part covers the replaced resume and leave requests.
TEST_F(CTableHooksTest, ATableReplacesItsStartResumeAndLeave) {
    // The step before start and a start that asks for nothing: the busy overlay stays only when the
    // table keeps it up to the first answer.
    struct Case {
        const char* name;
        bool startRequest, sendsEnterRoom, busyUntilFirstAnswer;
        bool asksEntry, sendsReady, waitsForSnapshot, busy;
    };
    const Case cases[] = {
        {"the base's start", false, true, false, true, false, true, true},
        {"a start that sends the ready request", true, true, false, false, true, false, true},
        {"no request at start", false, false, false, false, false, false, false},
        {"no request, busy until the first answer", false, false, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage.options = CMiniOptions();
        stage.options.beforeStart = true;
        stage.options.startRequest = c.startRequest;
        stage.options.traits.sendsEnterRoom = c.sendsEnterRoom;
        stage.options.traits.busyUntilFirstAnswer = c.busyUntilFirstAnswer;
        // Clears an overlay left by an earlier case, so that IsLoading reports what this Show did.
        CGlobal::Function.HideBusy();
        // Noted before Show, which may already send the requests.
        const size_t entries = Sent(PLAYER_ENTER_ROOM);
        const size_t readies = Sent(PLAYER_READY);
        stage.Show();
        EXPECT_EQ(stage.manager.beforeStarts, 1);
        EXPECT_EQ(stage.manager.IsWaitingForSnapshot(), c.waitsForSnapshot);
        EXPECT_EQ(CGlobal::Gui.IsLoading(), c.busy);
        // A move, not a snapshot, serves as the first answer: it must take the overlay away even
        // while the table still waits for its snapshot.
        Push(CGameManagerMini::MOVE, Move(1));
        ASSERT_TRUE(FramesUntil([] { return !CGlobal::Gui.IsLoading(); })) << "the first answer hides it";
        // An expected request is waited for; an unexpected one is only looked for at this moment,
        // because waiting for something that must not come would run into the time limit.
        EXPECT_EQ(c.asksEntry ? WaitSent(PLAYER_ENTER_ROOM, entries) : Sent(PLAYER_ENTER_ROOM) > entries,
                  c.asksEntry);
        EXPECT_EQ(c.sendsReady ? WaitSent(PLAYER_READY, readies) : Sent(PLAYER_READY) > readies,
                  c.sendsReady);
    }

    // A resumed connection asks for the entry again; the back button sends the table's own request.
    stage.options = CMiniOptions();
    stage.options.resumeRequest = true;
    stage.options.leaveRequest = true;
    // Set before the new login, so that the connection dropped below was made with a reconnection
    // period.
    server.SetReconnectionSeconds(3);
    CGlobal::Network.Disconnect();
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(Rejoin());
    CGlobal::Client.SetStage(StageType::TLMN);
    StartWithSnapshot(true);
    const size_t entries = Sent(PLAYER_ENTER_ROOM);
    const size_t snapshots = Sent(GAME_STATE);
    server.DropConnection(myId);
    ASSERT_TRUE(WaitSent(PLAYER_ENTER_ROOM, entries));
    // The resume sends the table's own entry request and no snapshot request beside it.
    EXPECT_EQ(Sent(GAME_STATE), snapshots);
    EXPECT_TRUE(stage.manager.IsWaitingForSnapshot());
    const size_t leaves = Sent(CGameManagerMini::LEAVE);
    stage.OnClickButton(&stage.back);
    ASSERT_TRUE(WaitSent(CGameManagerMini::LEAVE, leaves));
    // The replaced leave only sends its request: no confirmation window opens, and the table stays
    // on screen.
    EXPECT_FALSE(CGlobal::Gui.windowConfirm.GetVisible());
    EXPECT_EQ(CGlobal::Client.GetStage(), StageType::TLMN);
}

// Each replaced operation only records its call, so the test can see that the table core went
// through the table's version and did nothing of its own besides.
TEST_F(CTableHooksTest, ATableReplacesItsSeatingResetAndForceLeave) {
    stage.options.ownSeating = true;
    stage.options.ownReset = true;
    stage.options.ownForceLeave = true;
    StartWithSnapshot();
    EXPECT_EQ(stage.manager.resets, 1) << "start removes the listeners through the table's reset";
    ASSERT_TRUE(Enter({{901, "binh"}}));
    EXPECT_EQ(NameAt(CGameManagerMini::SEAT_OF_NEWCOMERS), "binh");
    EXPECT_EQ(stage.manager.filledSeats, std::vector<int>({CGameManagerMini::SEAT_OF_NEWCOMERS}));
    server.UserExit(kRoom, 901);
    ASSERT_TRUE(FramesUntil([this] { return !stage.manager.leavers.empty(); }));
    EXPECT_EQ(stage.manager.leavers, std::vector<std::string>({"binh"}));
    EXPECT_EQ(NameAt(CGameManagerMini::SEAT_OF_NEWCOMERS), "binh") << "the table's seating keeps the seat";
    // The server removes the own player this time, which is the forced leave; because the table's
    // version only counts it, the stage does not change.
    server.UserExit(kRoom, myId);
    ASSERT_TRUE(FramesUntil([this] { return stage.manager.forceLeaves == 1; }));
    EXPECT_EQ(CGlobal::Client.GetStage(), StageType::TLMN);
}

// Sends a good move, a failed move and a refused snapshot. The hook sees the two failures in
// order, and the failed move still reaches its handler because the hook passes it on.
TEST_F(CTableHooksTest, TheFailureHookGetsEveryFailedAnswerAndATableWithoutQueueRunsAnswersAtOnce) {
    stage.options.failureHook = true;
    stage.options.traits.usesQueue = false;
    stage.Show();
    // Before any snapshot: without a queue nothing waits for the gate.
    Push(CGameManagerMini::MOVE, Move(1));
    Push(CGameManagerMini::MOVE, Move(2, false));
    auto refused = Params(false);
    refused->PutUtfString(Params::MESSAGE, "Bàn đã giải tán");
    Push(GAME_STATE, refused);
    ASSERT_TRUE(FramesUntil([this] { return stage.manager.failed.size() == 2; }));
    EXPECT_EQ(stage.manager.failed, std::vector<std::string>({CGameManagerMini::MOVE, GAME_STATE}));
    EXPECT_EQ(stage.manager.ran, std::vector<int>({1, 2})) << "the hook passed the failed move on";
    EXPECT_EQ(stage.manager.GetQueueSize(), 0u);
    // The refused snapshot never opened the gate, yet both moves ran: without a queue the gate
    // holds nothing back.
    EXPECT_FALSE(stage.manager.IsGateOpen());
    EXPECT_EQ(CGlobal::Client.GetStage(), StageType::TLMN) << "the table decides what a failure does";
}

TEST_F(CTableHooksTest, TheRegisteredLeaveIsSetAndClearedAndCarriedOutOnlyOnceTheHandIsOver) {
    StartWithSnapshot(true);
    // Emptied first, so that any text found below would come from the setter.
    stage.notice.SetText(std::string());
    // Ends on true, so the leave is registered for the rest of the test.
    for (const bool registered : {true, false, true}) {
        stage.manager.SetLeaveRegistered(registered);
        EXPECT_EQ(stage.manager.IsLeaveRegistered(), registered);
    }
    EXPECT_EQ(stage.notice.GetText(), "") << "setting and clearing say nothing";
    // A wait for players while the hand goes on neither asks again nor leaves.
    Push(CGameManagerMini::HAND_WAIT, Params());
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(CGlobal::Gui.windowConfirm.GetVisible());
    EXPECT_TRUE(stage.manager.IsLeaveRegistered());
    EXPECT_EQ(CGlobal::Client.GetStage(), StageType::TLMN);
    // The same wait outside a hand carries the registered leave out, with no further click.
    Push(CGameManagerMini::WAIT, Params());
    ASSERT_TRUE(FramesUntil([] { return CGlobal::Client.GetStage() == StageType::Lobby; }));
}

// The turn lasts 0.5 s and the table runs for 1 s, so time is up before any answer arrives. A
// pending request holds the automatic action back; a good answer makes it needless, and a refusal
// lets it happen after all, once.
TEST_F(CTableHooksTest, NoAutomaticActionWhileTheOwnRequestAwaitsItsAnswer) {
    struct Case {
        const char* name;
        bool play;           // the player sends the turn's request before the time runs out
        const char* answer;  // nullptr: none; else "ok" or "refused", after the time ran out
        int autoActions;
    };
    const Case cases[] = {
        {"no own request", false, nullptr, 1},
        {"a request without answer", true, nullptr, 0},
        {"a request answered", true, "ok", 0},
        {"a request refused", true, "refused", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithSnapshot(true);
        ObjectPtr turn = Params();
        turn->PutInt("seat", 0);
        turn->PutFloat(Params::TIME_REMAIN, 0.5f);
        Push(CGameManagerMini::TURN, turn);
        // The turn has to reach the table first; otherwise part of the second below would pass
        // without a running clock.
        ASSERT_TRUE(FramesUntil([this] { return stage.manager.GetTurnClock().IsRunning(); }));
        EXPECT_EQ(stage.manager.GetTurnSeat(), 0);
        if (c.play) {
            stage.manager.Play_OnClick();
            EXPECT_TRUE(stage.manager.IsOwnRequestPending());
        }
        RunTable(1.0f);
        if (c.answer != nullptr) {
            Push(CGameManagerMini::PLAY, Params(std::string(c.answer) == "ok"));
        }
        ASSERT_TRUE(Settle());
        EXPECT_EQ(stage.manager.autoActions, c.autoActions);
        if (c.answer != nullptr) {
            // Either answer ends the wait, the refusal included.
            EXPECT_FALSE(stage.manager.IsOwnRequestPending());
        }
    }
}

// Starts one below the limit: the first finished hand reaches INT_MAX and the second must leave it
// there, as adding one more would overflow a signed int, which is undefined.
TEST_F(CTableHooksTest, TheFinishedHandCounterStopsAtItsLargestValue) {
    StartWithSnapshot(true);
    CGlobal::GameUserData.SetInt(CGameManagerMini::ZONE, INT_MAX - 1);
    for (const int expected : {INT_MAX, INT_MAX}) {
        Push(CGameManagerMini::FINISH, Params());
        ASSERT_TRUE(Settle());
        EXPECT_EQ(CGlobal::GameUserData.GetInt(CGameManagerMini::ZONE), expected);
    }
}

}  // namespace
