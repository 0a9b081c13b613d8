#pragma once
// Fixture of the betting tables' flows: the shedding tables' fixture (the application headless against
// the scripted game server, the player "toi" in game room kRoom, touches and frames) with builders for
// the betting tables' commands. The other players are "an", "binh", "chi" and "dung".

#include <functional>
#include <string>
#include <vector>

#include "games/shedding/ShedFlowTest.h"
#include "screens/CGui.h"

class BettingFlowTest : public ShedFlowTest {
protected:
    static constexpr const char* kNames[6] = {kMe, "an", "binh", "chi", "dung", "em"};

    // Seat numbers 1 (the local player) to `count`.
    static ArrayPtr Seated(int count, bool ready, double cash = 10000) {
        auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        for (int i = 0; i < count; ++i) {
            list->AddSFSObject(Player(i + 1, kNames[i], ready, cash));
        }
        return list;
    }
    // A command with the next turn.
    static ObjectPtr Act(int seat, int next, float seconds = 20) {
        ObjectPtr p = Params();
        p->PutInt(Params::NO_PLAYER, seat);
        return Turn(p, next, seconds);
    }
    static ObjectPtr Waiting(int count) {
        ObjectPtr waiting = Params();
        waiting->PutInt(Params::NO_PLAYER, 1);
        waiting->PutSFSArray(Params::NO_PLAYER_LIST, Seated(count, false));
        return waiting;
    }
    // The confirm box's OK, as the player presses it.
    static void ConfirmOk() {
        test_support::RunFor(0.5f);
        CGlobal::Gui.windowConfirm.OnClickButton(&CGlobal::Gui.windowConfirm.GetOkButton());
        test_support::RunFor(0.5f);
    }
    // The bet picker's OK at entry `index`.
    static void PickBet(int index) {
        CWindowSelectBet& picker = CGlobal::Gui.windowSelectBet;
        // The window opens first (a close while it opens is ignored).
        test_support::RunFor(0.5f);
        picker.GetSlider().SetLevel(index);
        picker.OnClickButton(&picker.GetOkButton());
    }
    static constexpr std::int16_t kLeaveRoomAction = 14;

    // The server's side of the table: the entry answered with `snapshot`, a ready request answered by
    // the local player's ready flag; connections that drop may come back within 3 s.
    void SetUpTable(const std::function<ObjectPtr()>& snapshot) {
        server.SetReconnectionSeconds(3);
        ShedFlowTest::SetUp();
        server.OnExtension(PLAYER_ENTER_ROOM,
                           [snapshot](const sfstest::ExtensionCall& call) { call.Reply(GAME_STATE, snapshot()); });
        server.OnExtension(PLAYER_READY, [](const sfstest::ExtensionCall& call) {
            ObjectPtr answer = Params();
            answer->PutUtfString(Params::USER_NAME, kMe);
            answer->PutBool(Params::IS_READY, true);
            call.Reply(answer);
        });
    }
    // A ready-phase snapshot with `count` players seated, the local player at seat 1.
    static ObjectPtr ReadyPhase(int count, double stake, double cash, int turn = 20) {
        ObjectPtr snapshot = Params();
        snapshot->PutInt(Params::GAME_STATE, 1);
        snapshot->PutInt(Params::TIME_WAITING, turn);
        snapshot->PutDouble(Params::GAME_CASH, stake);
        snapshot->PutInt(Params::NO_PLAYER, 1);
        snapshot->PutInt(Params::TOTAL_PLAYER, 0);
        snapshot->PutInt(Params::TOTAL_WAITER, count);
        snapshot->PutSFSArray(Params::PLAYER_IN_GAME, Seated(count, false, cash));
        return snapshot;
    }
};
