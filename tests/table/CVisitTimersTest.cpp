// The visit's timers on their own: once and repeating, named, cancelled and cleared from inside a
// callback, and long frames.

#include "table/CVisitTimers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks a timer list that moves only when Advance is called, so every frame length is chosen by
// the test and no real time passes. Callbacks append their names to a list, and comparing that
// list checks both which timers ran and in what order. The second test has callbacks change the
// list while it is being advanced.
TEST(CVisitTimers, TimersRunInOrderOnceTheirTimeHasPassed) {
    struct Case {
        const char* name;
        std::vector<float> frames;
        std::vector<std::string> runs;
    };
    // A timer is due when its time is reached exactly, so 0.5 fires in the first frame; the repeat
    // is due again at 1.0 and fires at 1.1. A frame of 5.0 runs it once, not ten times.
    const Case cases[] = {
        {"not yet", {0.2f, 0.2f}, {}},
        {"each at its time, in the order scheduled", {0.5f, 0.6f}, {"once", "every", "every"}},
        {"one long frame runs the repeat once", {5.0f}, {"once", "every"}},
        {"a frame of no length runs what is due at 0", {0.0f}, {"now"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVisitTimers timers;
        std::vector<std::string> runs;
        if (std::string(c.name).find("no length") != std::string::npos) {
            timers.Schedule(0, [&runs] { runs.push_back("now"); });
        } else {
            timers.Schedule(0.5f, [&runs] { runs.push_back("once"); });
            timers.Repeat(
                0.5f, [&runs] { runs.push_back("every"); }, "loop");
        }
        for (float dt : c.frames) {
            timers.Advance(dt);
        }
        EXPECT_EQ(runs, c.runs);
    }
}

TEST(CVisitTimers, CallbacksMayCancelScheduleAndClear) {
    CVisitTimers timers;
    std::vector<std::string> runs;
    // Captured by reference because the id is known only after the first timer has been scheduled.
    CVisitTimers::Id second = 0;
    timers.Schedule(0.1f, [&] {
        runs.push_back("first");
        timers.Cancel(second);
        timers.Schedule(0.1f, [&runs] { runs.push_back("later"); });
    });
    second = timers.Schedule(0.1f, [&runs] { runs.push_back("second"); });
    // The frame has 0.1 to spare, yet "later" waits for the next one: timers added during a frame
    // do not run in it.
    timers.Advance(0.2f);
    EXPECT_EQ(runs, std::vector<std::string>({"first"}))
        << "a cancelled timer due in the same frame stays quiet";
    timers.Advance(0.2f);
    EXPECT_EQ(runs, std::vector<std::string>({"first", "later"}));

    // A repeat that clears everything (the visit ends inside it) runs once and takes the rest along.
    runs.clear();
    // Clear removes the very timer whose callback is running, so it must not be rescheduled
    // afterwards.
    timers.Repeat(0.1f, [&] {
        runs.push_back("clear");
        timers.Clear();
    });
    timers.Schedule(0.1f, [&runs] { runs.push_back("dropped"); });
    timers.Advance(0.3f);
    timers.Advance(0.3f);
    EXPECT_EQ(runs, std::vector<std::string>({"clear"}));
    EXPECT_TRUE(timers.IsEmpty());

    // A name replaces its namesake; cancelling by name stops a repeat.
    runs.clear();
    timers.Repeat(
        0.1f, [&runs] { runs.push_back("old"); }, "loop");
    timers.Repeat(
        0.1f, [&runs] { runs.push_back("new"); }, "loop");
    timers.Advance(0.15f);
    // The explicit string selects cancelling by name, as Cancel also accepts an id.
    timers.Cancel(std::string("loop"));
    timers.Advance(0.15f);
    EXPECT_EQ(runs, std::vector<std::string>({"new"}));
    EXPECT_FALSE(timers.IsScheduled("loop"));
}

}  // namespace
