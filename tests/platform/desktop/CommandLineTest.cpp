/*
 * Checks how ParseCommandLine fills RunOptions from an argument list, and that a bad list gives
 * false and an error text that names the trouble. A value may follow its option as the next
 * argument or after an equals sign. Most refusals are rows of one table run by a parameterised
 * test, while --screenshot-at has a loop of its own.
 */
#include "platform/desktop/CommandLine.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using desktop::ParseCommandLine;
using desktop::RunOptions;

TEST(CommandLine, DefaultsWithoutArguments) {
    RunOptions options;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({}, options, error));
    EXPECT_EQ(options.width, 1280);
    EXPECT_EQ(options.height, 720);
    EXPECT_FALSE(options.headless);
    // Zero can only mean that no count was given, since asking for --frames 0 is refused below.
    EXPECT_EQ(options.frames, 0);
    EXPECT_TRUE(options.screenshot.empty());
    EXPECT_TRUE(options.resources.empty());
}

TEST(CommandLine, EveryOptionInBothForms) {
    RunOptions options;
    std::string error;
    ASSERT_TRUE(ParseCommandLine({"--window", "800x600", "--headless", "--frames=60", "--screenshot",
                                  "out/a.png", "--resources=/srv/res"},
                                 options, error))
        << error;
    EXPECT_EQ(options.width, 800);
    EXPECT_EQ(options.height, 600);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 60);
    EXPECT_EQ(options.screenshot, "out/a.png");
    EXPECT_EQ(options.resources, "/srv/res");
}

TEST(CommandLine, InputScriptAndPicturesAlongTheWay) {
    RunOptions options;
    std::string error;
    ASSERT_TRUE(ParseCommandLine(
        {"--input", "login.txt", "--screenshot-at", "30:out/login.png", "--screenshot-at=90:out/a:b.png"},
        options, error))
        << error;
    EXPECT_EQ(options.input, "login.txt");
    ASSERT_EQ(options.screenshotsAt.size(), 2u);
    EXPECT_EQ(options.screenshotsAt[0].frame, 30);
    EXPECT_EQ(options.screenshotsAt[0].file, "out/login.png");
    EXPECT_EQ(options.screenshotsAt[1].frame, 90);
    EXPECT_EQ(options.screenshotsAt[1].file, "out/a:b.png");  // only the first colon parts the two
    // In turn: no colon, a frame of zero, a frame that is not a number, no file name, no frame.
    // Frames for pictures therefore start at 1.
    for (const char* bad : {"30", "0:x.png", "x:y.png", "30:", ":x.png"}) {
        RunOptions other;
        EXPECT_FALSE(ParseCommandLine({"--screenshot-at", bad}, other, error)) << bad;
        EXPECT_NE(error.find("--screenshot-at"), std::string::npos) << bad;
    }
    // The argument is there but empty, which is refused just as the empty value in --screenshot=
    // is.
    EXPECT_FALSE(ParseCommandLine({"--input", ""}, options, error));
}

struct BadCase {
    std::vector<std::string> args;
    const char* mentions;  // the error names the offending part
};

// GoogleTest finds this function through the namespace of BadCase and uses it to show the
// parameter. Without it, or with it moved elsewhere, a case would be printed as raw bytes.
void PrintTo(const BadCase& c, std::ostream* out) {
    for (const auto& arg : c.args) {
        *out << arg << ' ';
    }
}

// Holds nothing itself; it ties the BadCase parameter type to the test so that each row runs and
// fails on its own.
class CommandLineErrors : public testing::TestWithParam<BadCase> {};

TEST_P(CommandLineErrors, AreRefusedWithAClearMessage) {
    RunOptions options;
    std::string error;
    EXPECT_FALSE(ParseCommandLine(GetParam().args, options, error));
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

// Some rows are well formed and fail only on range: 99999 is too wide for a window, and
// 12345678901 does not fit a 32-bit int, whose limit is 2147483647. 1280x720px shows that the
// whole value must be used up, not just its start. The row for --frames 0 looks for '0' with its
// quotes, so the message has to quote the value.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrors,
    testing::Values(BadCase{{"--fullscreen"}, "--fullscreen"}, BadCase{{"--window"}, "needs a value"},
                    BadCase{{"--window", "1280"}, "1280"}, BadCase{{"--window", "0x720"}, "0x720"},
                    BadCase{{"--window", "-5x720"}, "-5x720"},
                    BadCase{{"--window", "1280x720px"}, "1280x720px"},
                    BadCase{{"--window", "99999x720"}, "99999x720"}, BadCase{{"--frames", "abc"}, "abc"},
                    BadCase{{"--frames", "0"}, "'0'"}, BadCase{{"--frames", "12345678901"}, "12345678901"},
                    BadCase{{"--screenshot="}, "--screenshot"}, BadCase{{"--headless=yes"}, "no value"},
                    BadCase{{"extra"}, "extra"}));

TEST(CommandLine, HelpIsRecognised) {
    RunOptions options;
    std::string error;
    // Asking for help is a successful parse, so a caller has to look at showHelp and cannot tell
    // from the return value.
    ASSERT_TRUE(ParseCommandLine({"--help"}, options, error));
    EXPECT_TRUE(options.showHelp);
    EXPECT_NE(desktop::CommandLineUsage().find("--screenshot"), std::string::npos);
}

}  // namespace
