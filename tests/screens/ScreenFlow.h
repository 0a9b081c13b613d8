#pragma once
// The whole application started headless against a scripted game server and a web fixture, for the
// flows of the login screen, the registration and the main menu. The entry zone and the game list
// point at the scripted server; the remote configuration, the start-up notice and the terms file at
// the web fixture.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "support/HttpFixtureServer.h"
#include "support/IsolatedStorage.h"
#include "gameserver/ScriptedGameServer.h"
#include "support/TestPictures.h"

class CButton;

namespace screens_test {

// A game of the scripted game list.
struct Game {
    std::string zone;
    std::string name;
    std::string icon;
    int port = 0;  // 0: the scripted server's
};

class ScreenFlowTest : public ::testing::Test {
public:
    static sfstest::ObjectPtr Object();

protected:
    // False for the drawn tests: the pictures come from the build's generated art, and the Director
    // keeps the renderer a desktop host attached.
    virtual bool UseStandInPictures() const { return true; }

    void SetUp() override;
    void TearDown() override;

    // Starts (or restarts) the application; the login controller starts with it.
    void Launch();
    // Runs frames (with short real pauses for the network threads) until `done`; false after 10 s.
    bool RunUntil(const std::function<bool()>& done);
    // Runs frames for about `seconds` of virtual time, pausing for the network threads.
    void Settle(float seconds = 0.3f);
    // A tap at the centre of a button of the interface (its top-left window position).
    void TapButton(CButton& button);

    // The entry zone answers logins with this "data" object inside the reply's "data".
    void ScriptEntryLogin(sfstest::ObjectPtr data);
    // The default answers of the entry zone: user information true, this game list, 3 unread mails.
    void ScriptMenu(const std::vector<Game>& games);
    // Types the account into the login form and taps the login button.
    void LoginWithForm(const std::string& user, const std::string& password);
    // Logs in with the form and waits for the main menu.
    void ReachMainMenu();

    // The requests of one command that the server received.
    std::vector<sfstest::Request> Sent(const std::string& command) const;
    // The logins the server received in `zone`.
    std::vector<sfstest::LoginCall> LoginsIn(const std::string& zone) const;

    support::IsolatedStorage storage;
    support::TestPictures pictures;
    support::HttpFixtureServer web;
    sfstest::ScriptedGameServer server;
    AppDelegate delegate;
    // Milliseconds the entry zone waits before it answers a login.
    std::atomic<int> loginDelayMs{0};
    mutable std::mutex loginsMutex;
    std::vector<sfstest::LoginCall> logins;
    std::vector<Game> games = {{"Mavix_TLMN", "Tiến Lên", "icon_tienlen"},
                               {"Mavix_SamLoc", "Sâm", "icon_sam"},
                               {"Mavix_XiTo", "Xì tố", "icon_xito"}};
};

}  // namespace screens_test
