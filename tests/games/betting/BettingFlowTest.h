#pragma once
// Fixture of the betting tables' flows: the shedding tables' fixture (the application headless against
// the scripted game server, the player "toi" in game room kRoom, touches and frames) with builders for
// the betting tables' commands. The other players are "an", "binh", "chi" and "dung".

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
};
