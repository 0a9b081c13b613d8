/*
 * Checks that ParseInputScript turns script text into SDL events, each tagged with its frame and
 * put in frame order, and that a bad line is refused with its number and a reason. A line holds a
 * frame, an event word and its arguments, while blank lines and lines starting with # are skipped.
 * One line can give several events: a tap or a key gives a press and a release, and long text is
 * split.
 */
#include "platform/desktop/InputScript.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using desktop::ParseInputScript;
using desktop::ScriptedEvent;

TEST(InputScript, EveryEventBecomesTheSdlEventsOfItsFrame) {
    std::vector<ScriptedEvent> events;
    std::string error;
    ASSERT_TRUE(
        ParseInputScript("# comment\n\n"
                         "5 text Xin chào\r\n"
                         "3 tap 10 20\n"
                         "4 down 1 2\n"
                         "4 move 3 4\n"
                         "4 up 5 6\n"
                         "  0 key Backspace\n",
                         events, error))
        << error;
    // The release of the tap at frame 3 lands in frame 4, ahead of that frame's own events. Events
    // of the same frame thus keep the order in which the script gave them.
    const struct {
        int frame;
        Uint32 type;
    } expected[] = {
        {0, SDL_KEYDOWN},         {0, SDL_KEYUP},       {3, SDL_MOUSEBUTTONDOWN}, {4, SDL_MOUSEBUTTONUP},
        {4, SDL_MOUSEBUTTONDOWN}, {4, SDL_MOUSEMOTION}, {4, SDL_MOUSEBUTTONUP},   {5, SDL_TEXTINPUT},
    };
    // Stops the test on a mismatch, since the loop and the fixed indexes below would otherwise
    // read past the end of an array.
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].frame, expected[i].frame) << i;
        EXPECT_EQ(events[i].event.type, expected[i].type) << i;
    }
    EXPECT_EQ(events[0].event.key.keysym.sym, SDLK_BACKSPACE);
    EXPECT_EQ(events[2].event.button.x, 10);
    EXPECT_EQ(events[2].event.button.y, 20);
    EXPECT_EQ(events[3].event.button.button, SDL_BUTTON_LEFT);  // the tap's release on the next frame
    EXPECT_STREQ(events[7].event.text.text, "Xin chào");
}

TEST(InputScript, LongTextIsCutBetweenWholeCharacters) {
    std::vector<ScriptedEvent> events;
    std::string error;
    // Many of these letters take two or three bytes in UTF-8, so the text is well over the 32
    // bytes an SDL text event can hold.
    const std::string text = "Tiếng Việt có dấu: ắằẳẵặ ấầẩẫậ ếềểễệ";
    ASSERT_TRUE(ParseInputScript("1 text " + text + "\n", events, error)) << error;
    ASSERT_GT(events.size(), 1u);
    std::string joined;
    for (const ScriptedEvent& e : events) {
        const std::string piece = e.event.text.text;
        // The size must be strictly smaller, because the terminating zero needs a byte as well.
        ASSERT_LT(piece.size(), sizeof(e.event.text.text));
        // Bytes inside a UTF-8 character have the form 10xxxxxx, so masking with 0xC0 leaves 0x80.
        // Of the letter ế, bytes E1 BA BF, only E1 may begin a piece.
        ASSERT_NE(static_cast<unsigned char>(piece.front()) & 0xC0, 0x80u) << "cut inside a character";
        joined += piece;
    }
    EXPECT_EQ(joined, text);
}

TEST(InputScript, BadLinesAreNamed) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"tap 1 2\n", "line 1: wants FRAME and an event"},
        {"# ok\n-1 tap 1 2\n", "line 2: wants FRAME and an event"},
        {"1 tap 1\n", "line 1: tap wants X Y in window pixels"},
        {"1 tap 1 2 3\n", "line 1: tap wants X Y in window pixels"},
        {"1 down x 2\n", "line 1: down wants X Y in window pixels"},
        {"1 key NoSuchKey\n", "line 1: unknown key 'NoSuchKey'"},
        {"1 key\n", "line 1: unknown key ''"},
        {"1 jump 1 2\n", "line 1: unknown event 'jump'"},
        {"99999999999 tap 1 2\n", "line 1: wants FRAME and an event"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptedEvent> events;
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.script, events, error)) << c.script;
        EXPECT_EQ(error, c.error) << c.script;
    }
}

}  // namespace
