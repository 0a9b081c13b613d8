/*
 * Builds the parameter objects that the flow tests push to the client or return from the scripted
 * server's handlers. Small builders make the nested entries, players and bets, and the larger ones
 * wrap them in lists inside an object that carries a status. Every builder creates a new object,
 * so a test can add or overwrite keys on the result before sending it. Nothing is checked for
 * consistency: amounts, results and payouts go out just as the caller gives them.
 */
#pragma once
// The server's Xoc Dia commands as the tests build them: players, bets, the snapshot, the round start
// and its end. Names are the user names; display names are "Người " + name.

#include <boost/make_shared.hpp>

#include <string>
#include <utility>
#include <vector>

#include "net/ConstantCommon.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace xocdia_test {

using ObjectPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;
using ArrayPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray>;

// Tests fill this by position: {0, 1, 1000} is door 0, "mucCuoc" 1 and 1000 in cash. In the flow
// tests door 0 is even and door 1 odd.
struct Bet {
    int door;
    int muc;
    double cash;
};

// Passing false makes a refusal, to which the caller adds the message.
inline ObjectPtr Object(bool status = true) {
    auto o = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    o->PutBool(Params::STATUS, status);
    return o;
}

// One bet: its door, its "mucCuoc" and its amount.
inline ObjectPtr BetObject(const Bet& b, bool status = false) {
    // Without `status` the key is absent rather than false: entries in a player's list have none,
    // while a broadcast carries true.
    ObjectPtr o = status ? Object() : boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    o->PutInt(Params::KIEU_CUOC, b.door);
    o->PutInt(Params::MUC_CUOC, b.muc);
    o->PutDouble(Params::BET_CASH, b.cash);
    return o;
}

// A player of "playerList", with the bets of this round.
inline ObjectPtr Player(const std::string& name, double cash = 100000, const std::vector<Bet>& bets = {},
                        const std::string& avatar = "2") {
    auto p = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
    p->PutUtfString(Params::USER_ID, "id-" + name);
    p->PutUtfString(Params::USER_NAME, name);
    p->PutUtfString(Params::USER_DISPLAY_NAME, "Người " + name);
    p->PutDouble(Params::USER_CASH, cash);
    p->PutUtfString(Params::USER_AVATAR, avatar);
    p->PutInt(Params::USER_SEX, 1);
    p->PutInt(Params::VIP_ID, 0);
    // A player without bets gets no list at all, not an empty one.
    if (!bets.empty()) {
        auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        for (const Bet& b : bets) {
            list->AddSFSObject(BetObject(b));
        }
        p->PutSFSArray(Params::PLAYER_BET_LIST, list);
    }
    return p;
}

// Keeps the given order, which the flow tests rely on when they expect seats to be filled in
// sequence.
inline ArrayPtr List(const std::vector<ObjectPtr>& objects) {
    auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    for (const ObjectPtr& o : objects) {
        list->AddSFSObject(o);
    }
    return list;
}

// "GAME_STATE" with a stake of 1000, chips 1, 2, 5, 10 and 50, rates 1, 1, 12, 2.5, 2.5, 12.
inline ObjectPtr Snapshot(int state, const std::vector<ObjectPtr>& players,
                          const std::vector<int>& history = {}, const std::string& banker = "",
                          float seconds = 12) {
    ObjectPtr s = Object();
    s->PutInt(Params::GAME_STATE, state);
    s->PutFloat(Params::TIME_REMAIN, seconds);
    // The flow tests wait for this stake before going on, so another value here would make them
    // time out.
    s->PutDouble(Params::GAME_CASH, 1000);
    // One rate per door, by index: door 3 shows "1:2.5".
    s->PutFloatArray(Params::GAME_BET_RATE_LIST, {1, 1, 12, 2.5f, 2.5f, 12});
    s->PutDouble(Params::MIN_CASH_TO_HOST, 50000);
    s->PutIntArray(Params::HISTORY_LIST, std::vector<std::int32_t>(history.begin(), history.end()));
    // A 0 in the history counts as even and anything else as odd, so {0, 1, 1} sends totals of 1
    // and 2.
    int even = 0;
    for (int h : history) {
        even += h == 0 ? 1 : 0;
    }
    s->PutInt(Params::CHAN_TOTAL, even);
    s->PutInt(Params::LE_TOTAL, static_cast<int>(history.size()) - even);
    s->PutUtfString(Params::PLAYER_LAM_CAI_NAME, banker);
    // Chips are multiples of the stake: the last one, 50, shows as "50K".
    s->PutIntArray(Params::BET_CASH_LIST, {1, 2, 5, 10, 50});
    s->PutSFSArray(Params::PLAYER_LIST, List(players));
    s->PutUtfStringArray(Params::QUICK_CHAT_LIST, {"Chẵn đi!"});
    return s;
}

inline ObjectPtr Start(const std::vector<ObjectPtr>& players) {
    ObjectPtr s = Object();
    s->PutSFSArray(Params::PLAYER_LIST, List(players));
    return s;
}

// Also serves as the base for the banker's choice commands, which add their amounts to it.
inline ObjectPtr Seconds(float seconds) {
    ObjectPtr s = Object();
    s->PutFloat(Params::TIME_REMAIN, seconds);
    return s;
}

inline ObjectPtr BetBroadcast(const std::string& name, int door, int muc, double cash) {
    ObjectPtr b = BetObject({door, muc, cash}, true);
    b->PutUtfString(Params::USER_NAME, name);
    return b;
}

// `cash` is the balance after the round and `affect` the change: {9000, 2000} means the player
// gained 2000 and now has 9000.
struct Payout {
    std::string name;
    double cash;
    double affect;
};

// `result` holds one value per coin; in the flow tests four zeros light both the even door and
// door 2.
inline ObjectPtr Finish(const std::vector<int>& result, const std::vector<Payout>& payouts) {
    ObjectPtr f = Object();
    f->PutIntArray(Params::RESULT, std::vector<std::int32_t>(result.begin(), result.end()));
    auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
    for (const Payout& p : payouts) {
        auto o = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        o->PutUtfString(Params::USER_NAME, p.name);
        o->PutDouble(Params::USER_CASH, p.cash);
        o->PutDouble(Params::USER_CASH_AFFECT, p.affect);
        list->AddSFSObject(o);
    }
    f->PutSFSArray(Params::PLAYER_FINISH_CASH, list);
    return f;
}

}  // namespace xocdia_test
