/*
 * Checks which addresses may be opened and how an accepted one is handed to the opener program.
 * OpenUrlTest replaces the opener with a small script, named through LUMO24_URL_OPENER, that
 * writes its first argument to a file. The script runs detached from OpenUrl, so Opened waits for
 * that file and then reads it.
 */
#include "platform/engine/Device.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/FileUtils.h"
#include "platform/engine/Log.h"
#include "support/TempFolder.h"

namespace {

using engine::Device;

TEST(DeviceTest, OnlyHttpAndHttpsAddressesAreOpenable) {
    // The accepted rows have http or https in either letter case, then :// and more text, with no
    // spaces or control characters. The scheme must come first, so a leading dash or space refuses
    // the address.
    const struct {
        const char* url;
        bool openable;
    } cases[] = {
        {"http://example.com", true},
        {"https://example.com/path?q=1&r=2#part", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"https://127.0.0.1:8443/x", true},
        {"https://fanpage.example/a;b$(id)`id`'q'", true},  // odd but harmless: no shell sees it
        {"", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com/file", false},
        {"mailto:someone@example.com", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"www.example.com", false},
        {"https:example.com", false},
        {"http://", false},
        {"https:// example.com", false},
        {"https://exa mple.com", false},
        {"https://example.com/\nsecond-line", false},
        {"https://example.com/\ttab", false},
        {"-https://example.com", false},
        {" https://example.com", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Device::IsOpenableUrl(c.url), c.openable) << c.url;
    }
}

// A stand-in opener that records the one argument it was given.
class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The script writes under one name and then renames, so the waiting test finds the file
        // complete or not at all.
        const std::string script = "#!/bin/sh\nprintf '%s' \"$1\" > '" + folder.File("opened.tmp") +
                                   "'\nmv '" + folder.File("opened.tmp") + "' '" + folder.File("opened") +
                                   "'\n";
        ASSERT_TRUE(engine::FileUtils::Instance().WriteFile(opener, script));
        ASSERT_EQ(::chmod(opener.c_str(), 0755), 0);
        setenv("LUMO24_URL_OPENER", opener.c_str(), 1);
        engine::SetLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        engine::SetLogSink(nullptr);
        unsetenv("LUMO24_URL_OPENER");
    }

    // What the opener received, once it has run (it runs detached).
    std::string Opened() {
        // The limit turns an opener that does not run into a failed comparison instead of an
        // endless wait.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!engine::FileUtils::Instance().IsFileExist(folder.File("opened")) &&
               std::chrono::steady_clock::now() < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return engine::FileUtils::Instance().GetStringFromFile(folder.File("opened"));
    }

    support::TempFolder folder;
    // Built from folder, so it must be declared after it: members are initialised in declaration
    // order.
    std::string opener = folder.File("opener.sh");
    std::vector<std::string> log;
};

TEST_F(OpenUrlTest, TheAddressReachesTheOpenerAsOneArgumentWithoutAShell) {
    // A shell would act on the semicolon, ampersand, $(), backticks and quotes; the recorded text
    // matches the address when it arrives as one untouched argument.
    const std::string url = "https://example.com/a?x=1;touch%20pwned&y=$(id)&z=`id`'\"";
    EXPECT_TRUE(Device::OpenUrl(url));
    EXPECT_EQ(Opened(), url);
    EXPECT_FALSE(engine::FileUtils::Instance().IsFileExist(folder.File("pwned")));
}

TEST_F(OpenUrlTest, RefusedAddressesAndAMissingOpenerStartNothing) {
    EXPECT_FALSE(Device::OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(Device::OpenUrl("javascript:alert(1)"));
    setenv("LUMO24_URL_OPENER", folder.File("no-such-opener").c_str(), 1);
    EXPECT_FALSE(Device::OpenUrl("https://example.com"));
    EXPECT_FALSE(engine::FileUtils::Instance().IsFileExist(folder.File("opened")));
    // One line for each of the three refused calls. ASSERT stops the test if the count differs,
    // because log[0] is read next.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].find("passwd"), std::string::npos) << "refused addresses are not logged: " << log[0];
}

}  // namespace
