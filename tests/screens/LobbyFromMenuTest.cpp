// The whole road through the lobby: the login form, the main menu, a game tile's zone move into the
// lobby (its room, room types and grid), and the header's back button from the lobby to the menu.

#include <gtest/gtest.h>

#include "net/CClient.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "screens/CFrameLobby.h"
#include "screens/CGui.h"
#include "screens/ScreenFlow.h"

namespace screens_test {
namespace {

using sfstest::ExtensionCall;
using sfstest::ObjectPtr;

class LobbyFromMenu : public ScreenFlowTest {
protected:
    void SetUp() override {
        ScreenFlowTest::SetUp();
        ScriptMenu(games);
        server.OnExtension(GET_ROOM_TYPES, [](const ExtensionCall& call) {
            ObjectPtr answer = Object();
            answer->PutBool("status", true);
            answer->PutUtfStringArray(KEY_ROOM_TYPE_ID, {"tlmn-1"});
            answer->PutUtfStringArray(KEY_ROOM_TYPE_NAME, {"Sơ cấp"});
            answer->PutUtfStringArray(KEY_ROOM_TYPE_CURRENCY, {"Vessa"});
            call.Reply(answer);
        });
        sfstest::RoomSpec room;
        room.id = 31;
        room.name = "t31";
        room.group = "tlmn-1";
        room.isGame = true;
        room.maxUsers = 4;
        room.variables = {sfstest::DoubleVar("cash", 2000), sfstest::IntVar("totalUser", 2),
                          sfstest::StringVar("roomname", "Vui")};
        server.AddRoom(room);
    }
};

TEST_F(LobbyFromMenu, ATileLeadsToTheLobbyAndBackLeadsToTheMenu) {
    ReachMainMenu();
    // The first tile's game, as its tap hands it to the menu.
    CGlobal::Gui.frameMainMenu.controller.ShowGameTable(ZONE_TLMN, "Tiến Lên", server.Host(), server.Port(),
                                                        "sv1");
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageLobby(); }));
    ASSERT_TRUE(RunUntil([] { return CGlobal::Gui.frameLobby.GetTableCount() == 1; }));
    EXPECT_EQ(CGlobal::Network.CurrentZone(), ZONE_TLMN);
    const auto lobbyJoins = Sent(USER_JOIN_ROOM);
    ASSERT_FALSE(lobbyJoins.empty());
    EXPECT_TRUE(lobbyJoins.front().ExtensionParams()->ContainsKey("islobby"));
    EXPECT_EQ(CGlobal::Gui.frameLobby.GetTable(0).GetRoomId(), 31);
    EXPECT_EQ(CGlobal::Gui.frameLobby.GetTable(0).GetTakenCount(), 2);
    EXPECT_FALSE(CGlobal::Gui.IsLoading());

    // The header's back button leads through the entry zone's login to the menu again.
    const size_t entryLogins = LoginsIn(ZONE_INIT).size();
    TapButton(CGlobal::Gui.btnBack);
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageMainMenu(); }));
    EXPECT_EQ(CGlobal::Network.CurrentZone(), ZONE_INIT);
    ASSERT_EQ(LoginsIn(ZONE_INIT).size(), entryLogins + 1);
    EXPECT_EQ(LoginsIn(ZONE_INIT).back().userName, "alice");
}

}  // namespace
}  // namespace screens_test
