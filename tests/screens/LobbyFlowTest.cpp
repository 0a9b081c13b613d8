// The lobby against the scripted game server: its start, the room types of the first currency, the
// subscribed group's table grid and its changes, joins (tapped, quick play, by number, with a
// password, refused), table creation per game, and the way back to the game list.

#include <gtest/gtest.h>

#include <algorithm>

#include "net/CClient.h"
#include "net/CGameUserData.h"
#include "net/CNetwork.h"
#include "net/ConstantCommon.h"
#include "screens/CFrameLobby.h"
#include "screens/CGui.h"
#include "screens/LobbyFlowFixture.h"
#include "screens/LobbyGui.h"
#include "support/EngineDriver.h"
#include "util/Layout.h"

namespace lobby_test {
namespace {

using sfstest::ExtensionCall;

// Reaches the frame through a plain function, so the polling lambdas below can use the lobby
// without capturing anything.
CFrameLobby& Lobby() {
    return lobbygui::Lobby();
}

// A tap on the centre of a widget.
void TapOn(CNode& widget) {
    // The widget's local origin is taken as its centre, so no half width or height is added.
    // FromTopLeft then turns that point into the coordinates that Tap works in.
    const CVec2 at = widget.ConvertToWorldPos(0, 0);
    const engine::Vec2 p = test_support::FromTopLeft(at.x, at.y);
    test_support::Tap(p.x, p.y);
}

// Room ids in grid order, so comparing the result with a list checks which tables are shown and
// how they are sorted in one step.
std::vector<int> ShownTables() {
    std::vector<int> ids;
    for (int i = 0; i < Lobby().GetTableCount(); ++i) {
        ids.push_back(Lobby().GetTable(i).GetRoomId());
    }
    return ids;
}

// Searches the grid afresh on each call and gives null for a room that is not shown. The polling
// lambdas call it again on every check instead of holding a pointer across room events. Several
// callers dereference the result directly, so the room has to be in the grid already.
CButtonTable* TableOf(int roomId) {
    for (int i = 0; i < Lobby().GetTableCount(); ++i) {
        if (Lobby().GetTable(i).GetRoomId() == roomId) {
            return &Lobby().GetTable(i);
        }
    }
    return nullptr;
}

// A null object or an absent key yields a marker text, so the comparison fails with a readable
// value instead of crashing, and a missing key stays distinct from an empty string.
std::string Str(const ObjectPtr& p, const char* key) {
    const auto value = p ? p->GetUtfString(key) : nullptr;
    return value ? *value : "<missing>";
}
// Works like Str for numbers. The fallback is -999 because -1 is a real value here: the lobby join
// sends it as its room id.
int Int(const ObjectPtr& p, const char* key) {
    const auto value = p ? p->GetInt(key) : nullptr;
    return value ? *value : -999;
}

// Adds nothing to the fixture; it gives the tests of this file a suite name of their own.
class LobbyFlow : public LobbyFlowTest {};

// The room is added first because EnterLobby waits for the grid to be built. By the time it
// returns, the start's requests have been recorded, so they can be read with at(0) without further
// waiting.
TEST_F(LobbyFlow, StartJoinsTheLobbyRoomAndAsksForRoomTypesAndMail) {
    AddTable(1, 100, 0);
    EnterLobby(ZONE_TLMN);
    const ObjectPtr join = server.ExtensionRequests(USER_JOIN_ROOM).at(0).ExtensionParams();
    EXPECT_EQ(Str(join, "zonename"), ZONE_TLMN);
    // The lobby is joined with the same command as a table. Room id -1 together with islobby set
    // to true marks the request as one for the lobby room.
    EXPECT_EQ(Int(join, "roomid"), -1);
    ASSERT_TRUE(join->GetBool("islobby"));
    EXPECT_TRUE(*join->GetBool("islobby"));
    EXPECT_EQ(Str(join, "currencyCode"), CURRENCY_QXV);
    EXPECT_EQ(Str(server.ExtensionRequests(GET_ROOM_TYPES).at(0).ExtensionParams(), "zonename"), ZONE_TLMN);
    EXPECT_EQ(Str(server.ExtensionRequests(GET_EMAIL_LIST).at(0).ExtensionParams(), "emailAction"),
              "countunread");
    EXPECT_EQ(Lobby().GetTitle().GetText(), "Tiến lên miền nam");
    EXPECT_EQ(HeaderCash(), "1.23M");
    EXPECT_TRUE(CGlobal::Client.IsStageLobby());
}

TEST_F(LobbyFlow, StartShowsTheMenuMailButtonOnlyAfterTheReview) {
    AddTable(1, 100, 0);
    CButton& mail = CGlobal::Gui.frameMainMenu.btnMail;
    for (const bool finished : {false, true}) {
        CGlobal::GameUserData.SetAppInReviewStatus(finished);
        // Sets the button to the opposite of what this pass expects, so the check can pass only if
        // entering the lobby changed it.
        mail.SetVisible(!finished);
        EnterLobby(ZONE_TLMN);
        EXPECT_EQ(mail.GetVisible(), finished) << (finished ? "review finished" : "in review");
    }
}

TEST_F(LobbyFlow, OnlyRoomTypesOfTheFirstCurrencyAreKeptAndTheFirstIsSubscribed) {
    AddTable(1, 100, 0, 4, "purel");
    AddTable(2, 100, 0, 4, "v1");
    // The answer is scripted by hand because EnterLobby puts all its groups in the first currency.
    // The three arrays are parallel: entry i of each describes the same room type, so "purel" is
    // in Purel, and "v1" and "v2" are in Vessa.
    server.OnExtension(GET_ROOM_TYPES, [](const ExtensionCall& call) {
        ObjectPtr answer = Status(true);
        answer->PutUtfStringArray(KEY_ROOM_TYPE_ID, {"purel", "v1", "v2"});
        answer->PutUtfStringArray(KEY_ROOM_TYPE_NAME, {"P", "V1", "V2"});
        answer->PutUtfStringArray(KEY_ROOM_TYPE_CURRENCY, {"Purel", "Vessa", "Vessa"});
        call.Reply(answer);
    });
    server.OnExtension(USER_SUBSCRIBE_GROUP_ID, [](const ExtensionCall& call) { call.Reply(Status(true)); });
    LoginTo(ZONE_TLMN);
    CGlobal::Client.SetStage(StageType::Lobby);
    const ObjectPtr subscribe = NextRequest(USER_SUBSCRIBE_GROUP_ID, 0);
    EXPECT_EQ(Str(subscribe, "userSubscribeGroupId"), "v1");
    ASSERT_TRUE(RunUntil([] { return Lobby().GetTableCount() == 1; }));
    // Room 1 has the same stake and seats as room 2 and differs only in its group "purel", so its
    // absence shows that the grid follows the subscribed group.
    EXPECT_EQ(ShownTables(), std::vector<int>{2});
    const auto& types = Lobby().GetController().GetRoomTypes();
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].id, "v1");
    // The index counts the kept types, not the entries of the answer: "v2" stood at position 2
    // there and gets index 1 once "purel" is dropped.
    EXPECT_EQ(types[1].index, 1);
    EXPECT_EQ(Lobby().GetController().GetCurrentRoomGroup(), "v1");
}

TEST_F(LobbyFlow, ARoomTypeAnswerWithoutTheFirstCurrencySubscribesNothing) {
    server.OnExtension(GET_ROOM_TYPES, [](const ExtensionCall& call) {
        ObjectPtr answer = Status(true);
        answer->PutUtfStringArray(KEY_ROOM_TYPE_ID, {"p"});
        answer->PutUtfStringArray(KEY_ROOM_TYPE_NAME, {"P"});
        answer->PutUtfStringArray(KEY_ROOM_TYPE_CURRENCY, {"Purel"});
        call.Reply(answer);
    });
    LoginTo(ZONE_TLMN);
    CGlobal::Client.SetStage(StageType::Lobby);
    // The request is counted before its answer has been handled, so the wait also needs the busy
    // overlay to be gone.
    ASSERT_TRUE(RunUntil([this] { return CountOf(GET_ROOM_TYPES) == 1 && !BusyShown(); }));
    // A request that must not be sent can't be waited for; these extra frames give a wrong
    // subscription time to reach the server before the count is checked.
    RunFor(std::chrono::milliseconds(100));
    EXPECT_EQ(CountOf(USER_SUBSCRIBE_GROUP_ID), 0u);
    EXPECT_EQ(Lobby().GetTableCount(), 0);
}

TEST_F(LobbyFlow, TheGridShowsTablesInStakeOrderWithSeatsAndLocks) {
    AddTable(11, 500, 1, 4);
    AddTable(12, 100, 3, 4, "g1", true);
    AddTable(13, 200, 0, 9);
    // Allows 12 players, yet its table is expected with 9 seats, the same as room 13, which allows
    // exactly 9.
    AddTable(14, 300, 5, 12);
    // Its stake of 50 would put it first in the grid if rooms of other groups were let in.
    AddTable(20, 50, 0, 4, "other");
    EnterLobby(ZONE_TLMN);
    // Sorted by stake and not by id or order of arrival: 100 (12), 200 (13), 300 (14), 500 (11).
    ASSERT_EQ(ShownTables(), (std::vector<int>{12, 13, 14, 11}));
    const struct {
        int id;
        int seats;
        int taken;
        bool locked;
        const char* stake;
    } expected[] = {{12, 4, 3, true, "100"},
                    {13, 9, 0, false, "200"},
                    {14, 9, 5, false, "300"},
                    {11, 4, 1, false, "500"}};
    for (const auto& t : expected) {
        SCOPED_TRACE(t.id);
        CButtonTable* table = TableOf(t.id);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->GetSeatCount(), t.seats);
        EXPECT_EQ(table->GetTakenCount(), t.taken);
        EXPECT_EQ(table->GetLock().GetVisible(), t.locked);
        EXPECT_EQ(table->GetMoneyText().GetText(), t.stake);
        EXPECT_EQ(table->GetNumberText().GetText(), std::to_string(t.id));
    }
    // A column fills from the top, then the next column to the right.
    const CButtonTable& first = Lobby().GetTable(0);
    CButtonTable& second = Lobby().GetTable(1);
    // The row count depends on the view's height, so the expected cell is worked out rather than
    // fixed. With two or more rows the second table is in column 0, row 1; with a single row it
    // moves to column 1, row 0.
    const int rows = lobby::RowsPerColumn(Lobby().GetTableView().GetHeight(), first.GetHeight());
    const lobby::GridPoint at = lobby::TablePosition(rows > 1 ? 0 : 1, rows > 1 ? 1 : 0, second.GetWidth(),
                                                     second.GetHeight(), c::GUI_SCALE);
    const auto& items = Lobby().GetTableView().GetItems();
    // The scroll view's item is found by its node pointer, so the check does not depend on the
    // order in which the view keeps its items.
    const auto item = std::find_if(items.begin(), items.end(),
                                   [&second](const CScrollView::Item& i) { return i.node == &second; });
    ASSERT_NE(item, items.end());
    EXPECT_EQ(item->x, at.x);
    EXPECT_EQ(item->y, at.y);
    // Four of the five rooms are stored: room 20 of the other group is missing from the store as
    // well as from the grid.
    EXPECT_EQ(Lobby().GetStoredRooms().size(), 4u);
}

TEST_F(LobbyFlow, ChessTablesSeatTwoAndTheGridKeepsToTheMaximum) {
    // Has to be set before EnterLobby, which returns only when the grid has been built.
    CGlobal::GameUserData.SetMaxRoom(2);
    // The stakes rise with the ids, from 100 to 500, so a grid cut to two tables must hold rooms 1
    // and 2. Each room allows 6 players, which makes the two seats checked below a result of the
    // zone and not of the room.
    for (int id = 1; id <= 5; ++id) {
        AddTable(id, 100.0 * id, 0, 6);
    }
    EnterLobby(ZONE_CO_UP);
    EXPECT_EQ(ShownTables(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Lobby().GetStoredRooms().size(), 5u) << "the rooms beyond the maximum are kept";
    for (int i = 0; i < Lobby().GetTableCount(); ++i) {
        EXPECT_EQ(Lobby().GetTable(i).GetSeatCount(), 2);
    }
}

TEST_F(LobbyFlow, RoomEventsChangeTheGrid) {
    AddTable(1, 100, 1);
    AddTable(2, 200, 3);
    AddTable(3, 300, 0);
    AddTable(9, 50, 0, 4, "other");
    EnterLobby(ZONE_TLMN);
    ASSERT_EQ(ShownTables(), (std::vector<int>{1, 2, 3}));

    // Another variable alone, or a room of another group: nothing changes.
    server.SetRoomVariables(1, {sfstest::DoubleVar("cash", 900)});
    server.SetRoomVariables(9, {sfstest::IntVar("totalUser", 2)});
    RunFor(std::chrono::milliseconds(150));
    // The room's cash is already 900 on the server, but the shown stake stays at 100 until a
    // change of totalUser makes the lobby read the room again.
    EXPECT_EQ(TableOf(1)->GetMoneyText().GetText(), "100");

    // The players of a table: its seats follow, its stake too.
    server.SetRoomVariables(2, {sfstest::IntVar("totalUser", 2)});
    ASSERT_TRUE(RunUntil([] { return TableOf(2)->GetTakenCount() == 2; }));
    // Seats are counted from 0 and filled from the front: with two players seats 0 and 1 are
    // taken, and seat 2, held while there were three, is free again.
    EXPECT_FALSE(TableOf(2)->IsSeatTaken(2));
    server.SetRoomVariables(1, {sfstest::IntVar("totalUser", 4)});
    ASSERT_TRUE(RunUntil([] { return TableOf(1)->GetTakenCount() == 4; }));
    // The event named totalUser alone, yet the table now shows the stake that was changed earlier
    // without any effect on the grid.
    EXPECT_EQ(TableOf(1)->GetMoneyText().GetText(), "900");

    // A new room shows up through its variables, in its stake's place.
    AddTable(4, 150, 0);
    server.SetRoomVariables(4, {sfstest::IntVar("totalUser", 1)});
    ASSERT_TRUE(RunUntil([] { return Lobby().GetTableCount() == 4; }));
    // The stakes are now 150 (4), 200 (2), 300 (3) and 900 (1), so the new room comes first and
    // room 1 has moved from the front to the end.
    EXPECT_EQ(ShownTables(), (std::vector<int>{4, 2, 3, 1}));

    // A removed room goes, whatever its place in the grid.
    server.RemoveRoom(3);
    ASSERT_TRUE(RunUntil([] { return Lobby().GetTableCount() == 3; }));
    EXPECT_EQ(ShownTables(), (std::vector<int>{4, 2, 1}));
    // Room 9 belongs to a group that is not subscribed and was never in the grid, so its removal
    // must leave the three tables alone.
    server.RemoveRoom(9);
    RunFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Lobby().GetTableCount(), 3);
}

TEST_F(LobbyFlow, ShowingTheLobbyAgainLeavesNoTablesOfTheLastVisit) {
    AddTable(1, 100, 0);
    EnterLobby(ZONE_TLMN);
    ASSERT_EQ(Lobby().GetTableCount(), 1);
    // Leaves the room types unanswered, so nothing can fill the grid again and the zero below can
    // come only from the clearing done when the lobby is shown.
    server.OnExtension(GET_ROOM_TYPES, [](const ExtensionCall&) {});
    CGlobal::Client.SetStage(StageType::Lobby);
    // Checked without running a frame in between: the tables are gone as soon as SetStage returns.
    EXPECT_EQ(Lobby().GetTableCount(), 0);
    EXPECT_TRUE(Lobby().GetTableView().GetItems().empty());
}

TEST_F(LobbyFlow, ATappedTableIsJoinedAndItsStageShown) {
    AddTable(5, 100, 1);
    EnterLobby(ZONE_TLMN);
    // Entering the lobby has already sent a join of its own, so the tap's request is the first one
    // after this count.
    const size_t before = CountOf(USER_JOIN_ROOM);
    const size_t entersBefore = CountOf(PLAYER_ENTER_ROOM);
    server.OnExtension(USER_JOIN_ROOM, [this](const ExtensionCall& call) {
        // The user is put in the room before the answer goes out, because the table's stage turns
        // to that room for its snapshot as soon as the join succeeds.
        server.JoinRoom(call.request.userId, 5);
        call.Reply(Status(true));
    });
    // The table asks for its snapshot behind its own busy overlay; the answer takes it down.
    server.OnExtension(PLAYER_ENTER_ROOM, [](const ExtensionCall& call) {
        ObjectPtr snapshot = Status(true);
        snapshot->PutInt(Params::GAME_STATE, 0);
        // The snapshot travels under GAME_STATE and not under the command that asked for it, so
        // the reply names its command explicitly.
        call.Reply(GAME_STATE, snapshot);
    });
    ASSERT_NE(TableOf(5), nullptr);
    TapOn(*TableOf(5));
    const ObjectPtr join = NextRequest(USER_JOIN_ROOM, before);
    EXPECT_EQ(Int(join, "roomid"), 5);
    EXPECT_EQ(Str(join, "userID"), "77");
    EXPECT_EQ(Str(join, "currencyCode"), CURRENCY_QXV);
    EXPECT_EQ(Str(join, "zonename"), ZONE_TLMN);
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageTLMN(); }));
    EXPECT_FALSE(Lobby().GetVisible());
    // The table's stage asks the room for its snapshot.
    EXPECT_NE(NextRequest(PLAYER_ENTER_ROOM, entersBefore), nullptr);
    EXPECT_TRUE(RunUntil([this] { return !BusyShown(); }));
}

TEST_F(LobbyFlow, QuickPlayAsksForAnyTableOfTheGroup) {
    AddTable(1, 100, 0);
    EnterLobby(ZONE_TLMN);
    const size_t before = CountOf(USER_JOIN_ROOM);
    TapOn(Lobby().GetQuickPlayButton());
    const ObjectPtr join = NextRequest(USER_JOIN_ROOM, before);
    ASSERT_TRUE(join && join->GetBool("isplayrandom"));
    EXPECT_EQ(Str(join, "randomGroupName"), "g1");
    EXPECT_EQ(Str(join, "currencyCode"), CURRENCY_QXV);
    // Quick play names a group instead of a room: the key is left out altogether, not sent as -1
    // as in the lobby join.
    EXPECT_FALSE(join->ContainsKey("roomid"));
}

TEST_F(LobbyFlow, RefusedJoinsTellThePlayer) {
    AddTable(1, 100, 0);
    EnterLobby(ZONE_TLMN);
    // Each case adds its own fields to the same refusal. With status code 1 the outcome depends on
    // the review: once it is finished the shop question appears, and before that the plain message
    // does. Only isReloadRoom makes the lobby subscribe to its group again.
    const struct {
        const char* name;
        bool reviewFinished;
        std::function<void(ObjectPtr&)> answer;
        std::string message;
        bool refreshes;
        bool shopConfirm;
    } cases[] = {
        {"plain refusal", true, [](ObjectPtr& p) { p->PutInt("statusCode", 3); }, "Bàn đầy", false, false},
        {"refusal that reloads", true,
         [](ObjectPtr& p) {
             p->PutInt("statusCode", 3);
             p->PutBool("isReloadRoom", true);
         },
         "Bàn đầy", true, false},
        {"not enough money, shop offered", true, [](ObjectPtr& p) { p->PutInt("statusCode", 1); }, "", false,
         true},
        {"not enough money before the review ends", false, [](ObjectPtr& p) { p->PutInt("statusCode", 1); },
         "Bàn đầy", false, false},
        {"quick play found nothing", true, [](ObjectPtr& p) { p->PutBool("isplayrandom", true); }, "Bàn đầy",
         false, false},
        {"no password needed after all", true, [](ObjectPtr& p) { p->PutBool("passwordrequire", false); },
         "Bàn đầy", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Most cases expect the same text, so a box left over from the previous pass would satisfy
        // the check.
        HideMessage();
        CGlobal::GameUserData.SetAppInReviewStatus(c.reviewFinished);
        // Each pass replaces the handler, which refers to the current element of the table; the
        // table outlives the loop.
        server.OnExtension(USER_JOIN_ROOM, [&c](const ExtensionCall& call) {
            ObjectPtr answer = Status(false, "Bàn đầy");
            c.answer(answer);
            call.Reply(answer);
        });
        const size_t subscribes = CountOf(USER_SUBSCRIBE_GROUP_ID);
        const size_t before = CountOf(USER_JOIN_ROOM);
        Lobby().GetController().PlayGame(1);
        ASSERT_TRUE(RunUntil([&] { return CountOf(USER_JOIN_ROOM) > before && !BusyShown(); }));
        // The box and a possible new subscription may follow the answer a little later; these
        // frames also give an unwanted subscription time to show up.
        RunFor(std::chrono::milliseconds(100));
        if (c.shopConfirm) {
            // The question is built from the server's message, followed by a full stop, a line
            // break and the offer.
            EXPECT_EQ(ShownConfirm(), "Bàn đầy.\nĐể chơi tiếp, mời bạn hãy nạp Lumo.");
        } else {
            EXPECT_EQ(Message(), c.message);
        }
        // Compares two truth values, so a missing reload fails the case just as an unwanted one
        // does.
        EXPECT_EQ(CountOf(USER_SUBSCRIBE_GROUP_ID) > subscribes, c.refreshes);
        EXPECT_TRUE(CGlobal::Client.IsStageLobby());
        HideConfirm();
    }
}

TEST_F(LobbyFlow, ALockedTableAsksForItsPasswordAndSendsItTrimmed) {
    AddTable(12, 100, 0, 4, "g1", true);
    EnterLobby(ZONE_TLMN);
    server.OnExtension(USER_JOIN_ROOM, [](const ExtensionCall& call) {
        ObjectPtr answer = Status(false, "Sai mật khẩu");
        // The first attempt carries no password and is told that one is needed, and for which
        // room. The retry carries one and gets the bare refusal, which ends in the message box
        // instead of a second prompt.
        if (!call.params->ContainsKey("password")) {
            answer->PutBool("passwordrequire", true);
            answer->PutInt("roomID", 12);
        }
        call.Reply(answer);
    });
    const size_t before = CountOf(USER_JOIN_ROOM);
    TapOn(*TableOf(12));
    CWindowJoinTable& prompt = CGlobal::Gui.windowJoinTable;
    ASSERT_TRUE(RunUntil([&prompt] { return prompt.GetVisible(); }));
    EXPECT_EQ(prompt.GetTitle().GetText(), "MẬT KHẨU");
    // The room id from the answer is remembered while the prompt is open; the confirmed password
    // is then sent for that room.
    EXPECT_EQ(Lobby().GetController().GetPendingPasswordRoom(), 12);
    EXPECT_FALSE(BusyShown());
    prompt.GetField().SetText("  bimat  ");
    prompt.OnClickButton(&prompt.GetConfirmButton());
    // One request past the count is the tap's own attempt without a password, so the retry is the
    // one after it.
    const ObjectPtr retry = NextRequest(USER_JOIN_ROOM, before + 1);
    EXPECT_EQ(Int(retry, "roomid"), 12);
    EXPECT_EQ(Str(retry, "password"), "bimat");
    EXPECT_EQ(Str(retry, "currencyCode"), CURRENCY_QXV);
    ASSERT_TRUE(RunUntil([this] { return Message() == "Sai mật khẩu"; }));
    EXPECT_FALSE(prompt.GetVisible());
}

TEST_F(LobbyFlow, ATableNumberIsJoinedByItsLeadingNumber) {
    AddTable(1, 100, 0);
    EnterLobby(ZONE_TLMN);
    CWindowJoinTable& window = CGlobal::Gui.windowJoinTable;
    const struct {
        const char* typed;
        int roomId;  // -1: nothing is sent
    } cases[] = {{"", -1}, {"12abc", 12}, {"abc", 0}, {"7", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        HideMessage();
        const size_t before = CountOf(USER_JOIN_ROOM);
        TapOn(Lobby().GetJoinTableButton());
        ASSERT_TRUE(window.GetVisible());
        window.GetField().SetText(c.typed);
        window.OnClickButton(&window.GetConfirmButton());
        if (c.roomId < 0) {
            RunFor(std::chrono::milliseconds(100));
            EXPECT_EQ(CountOf(USER_JOIN_ROOM), before);
            EXPECT_EQ(Message(), "Bạn chưa nhập số bàn.");
            // The window is closed by hand here because this case does not check that it closes
            // itself, and the next pass opens it again with a tap.
            window.SetVisible(false);
            HideMessage();
            continue;
        }
        EXPECT_EQ(Int(NextRequest(USER_JOIN_ROOM, before), "roomid"), c.roomId);
        EXPECT_FALSE(window.GetVisible());
        // No answer comes for these joins; the overlay goes as an answer would take it.
        CGlobal::Gui.HideLoading();
    }
}

TEST_F(LobbyFlow, TablesAreCreatedWithTheOptionsOfTheirGameThenJoined) {
    // The number of values sent is not simply the number of keys offered: two keys give 2, four in
    // ZONE_CHAN give 3, and one in ZONE_CO_TUONG gives 2. That zone also sends 2 players although
    // the server allows 6. Without any keys, both extkey and extval are left out.
    const struct {
        const char* zone;
        int maxUser;
        std::vector<std::string> keys;
        int sentMaxUser;
        size_t extval;  // 0: no option keys sent
    } cases[] = {
        {ZONE_TLMN, 4, {"chatHeo", "thoiHeo"}, 4, 2},
        {ZONE_CHAN, 4, {"a", "b", "c", "d"}, 4, 3},
        {ZONE_CO_TUONG, 6, {"a"}, 2, 2},
        {ZONE_TLMN, 4, {}, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.keys.size()));
        server.OnExtension(CREATE_TABLE_PREPARE, [&c](const ExtensionCall& call) {
            ObjectPtr answer = Status(true);
            answer->PutInt(KEY_ROOM_MAX_USER, c.maxUser);
            answer->PutUtfStringArray(KEY_ROOM_PARA_EXT_NAME, c.keys);
            answer->PutUtfStringArray(KEY_ROOM_PARA_EXT_KEY, c.keys);
            // Two stakes make a slider with levels 0 and 1, so level 1 picks 5e9. That is above
            // 4294967295, the largest unsigned 32-bit value, and would be cut if it passed through
            // such an integer.
            answer->PutDoubleArray(KEY_ROOM_MONEY_CASH, {1000, 5e9});
            call.Reply(answer);
        });
        server.OnExtension(CREATE_TABLE, [](const ExtensionCall& call) {
            ObjectPtr answer = Status(true);
            answer->PutInt("roomID", 321);
            // Differs on purpose from the "mk" typed into the window, so the join below shows that
            // the password comes from the server's answer.
            answer->PutUtfString("password", "pw");
            call.Reply(answer);
        });
        AddTable(1, 100, 0);
        EnterLobby(c.zone);
        // The server's record of requests grows over all passes, so the counts are taken anew
        // after each entry and before the tap.
        const size_t prepares = CountOf(CREATE_TABLE_PREPARE);
        const size_t creates = CountOf(CREATE_TABLE);
        const size_t joins = CountOf(USER_JOIN_ROOM);
        TapOn(Lobby().GetCreateTableButton());
        const ObjectPtr prepare = NextRequest(CREATE_TABLE_PREPARE, prepares);
        EXPECT_EQ(Str(prepare, "groupid"), "g1");
        EXPECT_EQ(Str(prepare, "zonename"), c.zone);
        EXPECT_EQ(Str(prepare, "currencyCode"), CURRENCY_QXV);
        CWindowCreateGame& window = CGlobal::Gui.windowCreateGame;
        ASSERT_TRUE(RunUntil([&window] { return window.GetVisible(); }));
        window.GetPasswordField().SetText(" mk ");
        window.GetStakeSlider().SetLevel(1);
        window.OnClickButton(&window.GetOkButton());
        const ObjectPtr create = NextRequest(CREATE_TABLE, creates);
        ASSERT_TRUE(create);
        EXPECT_EQ(Str(create, "roomname"), "Vadidu");
        EXPECT_EQ(Str(create, "groupid"), "g1");
        EXPECT_EQ(Str(create, "password"), "mk");
        EXPECT_EQ(Int(create, "maxuser"), c.sentMaxUser);
        ASSERT_TRUE(create->GetDouble("roomcash"));
        EXPECT_DOUBLE_EQ(*create->GetDouble("roomcash"), 5e9) << "a stake past 32 bits stays whole";
        const auto extval = create->GetBoolArray("extval");
        // An absent array counts as size 0, which lets the case without options go through the
        // same comparison as the others.
        EXPECT_EQ(extval ? extval->size() : 0u, c.extval);
        EXPECT_EQ(create->ContainsKey("extkey"), c.extval > 0);
        if (extval && !extval->empty()) {
            EXPECT_TRUE((*extval)[0]) << "the first option is on";
        }
        // The creation's answer joins the new table at once, with its password.
        const ObjectPtr join = NextRequest(USER_JOIN_ROOM, joins);
        EXPECT_EQ(Int(join, "roomid"), 321);
        EXPECT_EQ(Str(join, "password"), "pw");
        EXPECT_EQ(Str(join, "currencyCode"), CURRENCY_QXV);
        CGlobal::Gui.HideLoading();
    }

    // A refused preparation only tells the player.
    server.OnExtension(CREATE_TABLE_PREPARE,
                       [](const ExtensionCall& call) { call.Reply(Status(false, "Không đủ tiền tạo bàn")); });
    // Hidden first, so that finding it hidden at the end means the refusal did not open it.
    CGlobal::Gui.windowCreateGame.SetVisible(false);
    Lobby().GetController().ShowCreateRoom();
    ASSERT_TRUE(RunUntil([this] { return Message() == "Không đủ tiền tạo bàn"; }));
    EXPECT_FALSE(CGlobal::Gui.windowCreateGame.GetVisible());
}

TEST_F(LobbyFlow, BackLogsInToTheEntryZoneAndShowsTheMainMenu) {
    AddTable(1, 100, 0);
    EnterLobby(ZONE_TLMN);
    server.OnExtension(GET_USER_INFO, [](const ExtensionCall& call) { call.Reply(Status(true)); });
    Lobby().GetController().BackGameList();
    ASSERT_TRUE(RunUntil([this] { return CountOf(GET_USER_INFO) > 0; }));
    // Takes the latest request, which belongs to the login made by going back.
    const sfstest::Request info = server.ExtensionRequests(GET_USER_INFO).back();
    EXPECT_EQ(Str(info.ExtensionParams(), "token"), "token-1");
    EXPECT_EQ(CGlobal::Network.CurrentZone(), ZONE_INIT);
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageMainMenu(); }));
    // Going back also returns the stored game server to the default host, so the next zone move
    // starts from there.
    EXPECT_EQ(CGlobal::GameUserData.GetGameServerId(), ConstantCommon::DefaultServerHost());
}

TEST_F(LobbyFlow, AZoneMoveThatCannotConnectReturnsToTheLoginScreenAndSaysSo) {
    AddTable(1, 100, 0);
    EnterLobby(ZONE_TLMN);
    // Set only after the lobby is up: the first login still needs the scripted server's port,
    // while the zone move opens a new connection and meets the changed one.
    setenv("LUMO24_SERVER_PORT", "1", 1);  // nothing listens there
    Lobby().GetController().BackGameList();
    // Waits up to 15 seconds instead of the usual 5, as a failing connection may take longer to be
    // given up.
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageLogin(); }, std::chrono::seconds(15)));
    EXPECT_EQ(Message(), "Có lỗi trong quá trình chơi game. Bạn vui lòng tải lại.");
    EXPECT_FALSE(BusyShown());
}

TEST_F(LobbyFlow, ALostConnectionReturnsToTheLoginScreen) {
    AddTable(1, 100, 0);
    EnterLobby(ZONE_TLMN);
    // The server closes the connection while the client has nothing pending, so the lobby has to
    // react to the loss itself and not to a failed request.
    server.DropConnection(MyId());
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageLogin(); }));
    EXPECT_FALSE(BusyShown());
}

TEST_F(LobbyFlow, AJoinIntoAZoneWithoutATableKeepsTheLobbyWorking) {
    AddTable(1, 100, 0);
    EnterLobby(ZONE_POKER);
    // The join is accepted, but this zone has no table stage to switch to, so the lobby must
    // report that and stay on screen.
    server.OnExtension(USER_JOIN_ROOM, [](const ExtensionCall& call) { call.Reply(Status(true)); });
    Lobby().GetController().PlayGame(1);
    ASSERT_TRUE(RunUntil([this] { return Message() == "Game chưa mở"; }));
    EXPECT_TRUE(CGlobal::Client.IsStageLobby());
    // Still the owner of the events: a lost connection is still handled.
    server.DropConnection(MyId());
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageLogin(); }));
}

}  // namespace
}  // namespace lobby_test
