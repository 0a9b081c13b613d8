#pragma once
// The whole application headless against the scripted game server (and, for the reward exchange,
// the HTTP fixture), for the social windows' flows: stand-in pictures for every catalogued picture,
// no window animations, the player logged in to the entry zone with the main menu shown, so the
// menu's router hands the answers to the windows as it does in the running program.
//
//     EnterMenu();
//     CGlobal::Gui.windowShop.Show();
//     ASSERT_TRUE(RunUntil([&] { return CountOf(GET_TY_GIA_QUY_DOI) == 1; }));

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "app/AppDelegate.h"
#include "support/IsolatedStorage.h"
#include "gameserver/ScriptedGameServer.h"
#include "support/TestPictures.h"

namespace social_test {

using sfstest::ObjectPtr;

constexpr const char* kUser = "an";
constexpr const char* kPassword = "matkhau1";
constexpr double kCash = 1234567;

// A fresh parameter object, and one with "status" set.
ObjectPtr Params();
ObjectPtr Status(bool status, const std::string& message = "");

class SocialFlowTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Writes a stand-in of every catalogued picture before the application starts.
    virtual void AddPictures();
    void TearDown() override;

    // Runs frames until `done` holds; false after `timeout`.
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Runs frames for a while, for checks that something did not happen.
    void RunFor(std::chrono::milliseconds duration);
    // Logs in to the entry zone and shows the main menu, which then owns the server's events.
    void EnterMenu();
    // The parameters of request `index` of `command`, waiting for it; null after the time-out.
    ObjectPtr Request(const std::string& command, size_t index);
    size_t CountOf(const std::string& command) const { return server.ExtensionRequests(command).size(); }
    // Pushes an answer to the player, as the server does on its own.
    void Push(const std::string& command, ObjectPtr params);
    // The message box's text while it is shown, else "".
    std::string Message() const;
    void HideMessage();
    // The confirm box's question while it is shown, else "".
    std::string Confirm() const;
    void AnswerConfirm(bool ok);
    bool BusyShown() const;

    support::IsolatedStorage storage;
    support::TestPictures pictures;
    sfstest::ScriptedGameServer server;
    AppDelegate delegate;
};

}  // namespace social_test
