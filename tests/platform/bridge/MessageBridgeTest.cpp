/*
 * Checks the JSON text that BuildMessage makes from a method name and its parameters, comparing
 * whole strings. Text that is not valid UTF-8, in the name or in a value, gives an empty string
 * and a log line instead of a message.
 */
#include "platform/bridge/MessageBridge.h"

#include <gtest/gtest.h>

#include "platform/bridge/DesktopActivity.h"
#include "platform/engine/Log.h"

namespace {

struct MessageCase {
    const char* name;
    bridge::MessageParams params;
    // Compared as text, so key order counts: the SMS case lists Number before Message, yet Message
    // comes first in the output.
    const char* json;
};

TEST(MessageBridge, WritesCompactAsciiJson) {
    // The surrogate pair of the last case works out like this: the bytes f0 9f 98 80 are U+1F600,
    // less 0x10000 leaves 0xF600, the upper ten bits 0x3D give D83D and the lower ten 0x200 give
    // DE00.
    const MessageCase cases[] = {
        {"JavaGetDeviceInfo",
         {},
         R"({"calling_method_name":"JavaGetDeviceInfo","calling_method_params":{}})"},
        {"JavaOpenDial",
         {{"Number", "19001234"}},
         R"({"calling_method_name":"JavaOpenDial","calling_method_params":{"Number":"19001234"}})"},
        {"JavaOpenSms",
         {{"Number", "9029"}, {"Message", "MW 10000 TP6 NAP 15/QXV"}},
         R"({"calling_method_name":"JavaOpenSms","calling_method_params":{"Message":"MW 10000 TP6 NAP 15/QXV","Number":"9029"}})"},
        // Vietnamese text leaves the device as \u escapes; quotes and backslashes are escaped too.
        {"JavaOpenSms",
         {{"Message", "N\xe1\xba\xa1p \"ti\xe1\xbb\x81n\" \\"}},
         R"({"calling_method_name":"JavaOpenSms","calling_method_params":{"Message":"N\u1EA1p \"ti\u1EC1n\" \\"}})"},
        // A character outside the basic plane becomes a surrogate pair.
        {"X",
         {{"E", "\xf0\x9f\x98\x80"}},
         R"({"calling_method_name":"X","calling_method_params":{"E":"\uD83D\uDE00"}})"},
    };
    for (const MessageCase& c : cases) {
        EXPECT_EQ(bridge::MessageBridge::BuildMessage(c.name, c.params), c.json) << c.name;
    }
}

TEST(MessageBridge, RefusesTextThatIsNotUtf8) {
    std::vector<std::string> lines;
    engine::SetLogSink([&lines](const std::string& line) { lines.push_back(line); });
    // The byte ff never occurs in UTF-8, and c3 opens a two-byte character that the next string
    // ends without finishing.
    EXPECT_EQ(bridge::MessageBridge::BuildMessage("JavaOpenSms", {{"Message", "bad \xff"}}), "");
    EXPECT_EQ(bridge::MessageBridge::BuildMessage("bad \xc3", {}), "");
    // The sink refers to the local vector, so it must be gone before the test returns.
    engine::SetLogSink(nullptr);
    EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
