#pragma once
// The whole application headless against the scripted game server, for the lobby's and the own
// profile's flows: stand-in pictures for every catalogued picture, no window animations, a player
// logged in to a zone, and frames run until something has happened.
//
//     LoginTo(ZONE_TLMN);
//     CGlobal::Client.SetStage(StageType::Lobby);
//     ASSERT_TRUE(RunUntil([&] { return server.WaitForExtension(GET_ROOM_TYPES, {}); }));

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "support/IsolatedStorage.h"
#include "gameserver/ScriptedGameServer.h"
#include "support/TestPictures.h"

namespace lobby_test {

using sfstest::ObjectPtr;

constexpr const char* kUser = "an";
constexpr const char* kPassword = "matkhau1";

// A parameter object, filled by the caller.
ObjectPtr Params();
// {"status": status}, with "message" when one is given.
ObjectPtr Status(bool status, const std::string& message = "");

// What the screen manager's boxes show, and answering them as the player would.
std::string HeaderCash();
void HideMessage();
// The confirm box's question while it is shown, else "".
std::string ShownConfirm();
void HideConfirm();
void AnswerConfirm(bool ok);

// A profile answer of user 77 with the display name "An Nguyễn".
ObjectPtr ProfileAnswer(const std::string& userName, bool hasTradePass, int sex = 2);

class LobbyFlowTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Writes a stand-in of every catalogued picture before the application starts; by default only
    // the picture's size, which is all the headless engine reads.
    virtual void AddPictures();
    void TearDown() override;

    // Runs frames (each pumps the visible screen's server events) until `done` holds; false after
    // `timeout`.
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Runs frames for a while, for checks that something did not happen.
    void RunFor(std::chrono::milliseconds duration);
    // Logs the remembered account in to `zone` with its own listeners, the way a zone move does,
    // and waits for the login.
    void LoginTo(const std::string& zone);
    // Shows the lobby and answers its start: the lobby room, the room types of `groups` (all in
    // the first currency) and the subscription of the first; waits until the grid is built.
    void EnterLobby(const std::string& zone, const std::vector<std::string>& groups = {"g1"});
    // The main menu of the entry zone, then the own profile opened on `answer`.
    void OpenProfile(ObjectPtr answer);
    // Waits for the next request of `command` after the `seen` ones and returns its parameters.
    ObjectPtr NextRequest(const std::string& command, size_t seen);
    size_t CountOf(const std::string& command) const { return server.ExtensionRequests(command).size(); }
    std::int32_t MyId() const { return server.UserIdOf(kUser); }
    bool BusyShown() const;
    // The text the message box shows, or "" when it is hidden.
    std::string Message() const;
    // Adds a room of group `group` with the variables the lobby reads.
    void AddTable(int id, double cash, int totalUser, int maxUsers = 4, const std::string& group = "g1",
                  bool locked = false);

    support::IsolatedStorage storage;
    support::TestPictures pictures;
    sfstest::ScriptedGameServer server;
    AppDelegate delegate;
};

}  // namespace lobby_test
