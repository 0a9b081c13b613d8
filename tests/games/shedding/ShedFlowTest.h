#pragma once
// Fixture of the shedding tables' flows: a real table stage against the scripted game server
// (StageFlowTest) and builders for the server's commands. Three other players sit at the table: "an",
// "binh" and "chi".

#include <boost/make_shared.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "net/CClient.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "support/EngineDriver.h"
#include "table/StageFlowTest.h"
#include "ui/CNode.h"

class ShedFlowTest : public StageFlowTest {
protected:

    using ArrayPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray>;
    using Codes = std::vector<std::int32_t>;

    // A player record of the server's lists.
    static ObjectPtr Player(int seatNumber, const std::string& name, bool ready = false,
                            double cash = 10000) {
        auto p = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        p->PutInt(Params::NO_PLAYER, seatNumber);
        p->PutUtfString(Params::USER_ID, std::to_string(100 + seatNumber));
        p->PutUtfString(Params::USER_NAME, name);
        p->PutUtfString(Params::USER_DISPLAY_NAME, name);
        p->PutDouble(Params::USER_CASH, cash);
        p->PutUtfString(Params::USER_AVATAR, "2");
        p->PutBool(Params::IS_READY, ready);
        return p;
    }
    // The four of the table as seat numbers 1 (the local player) to 4.
    static ArrayPtr Table(bool ready) {
        auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        list->AddSFSObject(Player(1, kMe, ready));
        list->AddSFSObject(Player(2, "an", ready));
        list->AddSFSObject(Player(3, "binh", ready));
        list->AddSFSObject(Player(4, "chi", ready));
        return list;
    }
    static ObjectPtr Turn(ObjectPtr params, int next, float seconds = 20) {
        params->PutInt(Params::CURRENT_NO_PLAYER, next);
        params->PutFloat(Params::TIME_REMAIN, seconds);
        return params;
    }
    static ObjectPtr Play(int seat, const Codes& cards, int next, float seconds = 20) {
        ObjectPtr p = Params();
        p->PutInt(Params::NO_PLAYER, seat);
        p->PutIntArray(Params::CARD_THROW, cards);
        return Turn(p, next, seconds);
    }
    static ObjectPtr Pass(int seat, int next, float seconds = 20) {
        ObjectPtr p = Params();
        p->PutInt(Params::NO_PLAYER, seat);
        return Turn(p, next, seconds);
    }
    static ObjectPtr Affect(int seat, double cash, double change, const std::string& text,
                            const Codes& left) {
        auto a = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        a->PutInt(Params::NO_PLAYER, seat);
        a->PutDouble(Params::USER_CASH, cash);
        a->PutDouble(Params::USER_CASH_AFFECT, change);
        a->PutUtfString(Params::USER_MESSAGE_AFFECT, text);
        if (!left.empty()) {
            a->PutIntArray(Params::CARD_IN_HAND, left);
        }
        return a;
    }

    // Lets the cards' slides and flips end.
    static void LetAnimationsEnd() { test_support::RunFor(0.5f); }
};
