/*
 * Plays a full table round trip in-process: helpers tap a card or button, handlers registered in
 * SetUp turn the resulting request into a broadcast, and frames run until the table shows the
 * effect. Commands of the other seats are made by the static builders and pushed by the test
 * itself. Handlers and test bodies share three atomics, which must be set before the tap whose
 * answer they shape. Sitting down comes before any push or tap, since it waits for the table to
 * accept its snapshot.
 */
#pragma once
// Fixture of the Ta La flows: the shedding flows' fixture (the application headless against the
// scripted game server, the player "toi" at seat 1 with "an", "binh" and "chi" at seats 2 to 4), the
// real Ta La stage shown through the stage switch, and builders for the server's Ta La commands. The
// server answers the player's own turn requests with their broadcasts unless a test refuses them.

#include <boost/make_shared.hpp>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "games/shedding/ShedFlowTest.h"
#include "games/tala/CGameStageTaLa.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "screens/CGui.h"
#include "util/Helpers.h"
#include "util/Layout.h"

class TaLaFlowTest : public ShedFlowTest {
protected:
    using Cards = std::vector<long>;
    using Melds = std::vector<std::vector<long>>;
    // One card laid onto a meld: `seat` is the server's number, counted from 1, and `meld` the
    // index in that seat's laid melds, counted from 0. {20, 1, 0} puts card 20 on the first meld
    // of the own seat.
    struct Sent3 {
        int card, seat, meld;
    };

    CGameStageTaLa& table = CGlobal::GameStageTaLa;
    CGameManagerTaLa& manager() { return table.manager; }
    // Card ids start at 1 and the array at 0, so id 44 is cards[43]. The 0 used for an unseen draw
    // must not be passed here.
    CCardTala& Card(long id) { return table.cards[id - 1]; }
    // Counted from 0 with the own seat first; as the own server number is 1, server seat 3 is
    // Seat(2).
    CPlayerTaLa& Seat(int index) { return table.seats[index]; }
    // A reference to the live hand; copy it before an action whose effect on the order is to be
    // compared.
    Cards& Hand() { return table.seats[0].Hand(); }

    void SetUp() override {
        server.SetReconnectionSeconds(3);
        ShedFlowTest::SetUp();
        // The second argument is the stake, which the title shows in full.
        AnswerEntryWithReadyPhase(60, 1000000, false);
        AnswerReady();
        // The own turn requests come back as the server's broadcasts, or refused.
        std::atomic<bool>* refuse = &refuse_;
        // The handlers keep pointers, not copies, so a value changed in the middle of a test
        // reaches the next reply. They point into the fixture and must not be used after it is
        // gone.
        std::atomic<int>* draw = &nextDraw_;
        std::atomic<int>* left = &stockLeft_;
        // The own seat is 1, so an accepted discard hands the turn to seat 2.
        server.OnExtension(PLAYER_THROW_CARD, [refuse](const sfstest::ExtensionCall& call) {
            const int card = e::GetValueOfSmartPointer(call.params->GetInt(Params::CARD_IN_ACTION));
            call.Reply(*refuse ? Params(false) : Throw(1, card, 2));
        });
        // The reply repeats both values as they are and counts nothing down: with 38 and 11 set,
        // the hand gains card 38 and the stock reads 11.
        server.OnExtension(PLAYER_ADD_CARD, [refuse, draw, left](const sfstest::ExtensionCall& call) {
            call.Reply(*refuse ? Params(false) : Add(1, *draw, *left));
        });
        // The money is the same for any card: seat 4, whose discard seat 1 can eat, pays 1000 and
        // drops to 9000 while seat 1 rises to 11000.
        server.OnExtension(PLAYER_EAT_CARD, [refuse](const sfstest::ExtensionCall& call) {
            const int card = e::GetValueOfSmartPointer(call.params->GetInt(Params::CARD_IN_ACTION));
            call.Reply(*refuse ? Params(false)
                               : Eat(1, card, {Affect(1, 11000, 1000, ""), Affect(4, 9000, -1000, "")}));
        });
        // The melds are echoed unchecked, so a refusal of bad melds seen in a test without
        // `refuse_` comes from the client. The turn stays at seat 1 for sends and the discard.
        server.OnExtension(PLAYER_FLIP_CARD, [refuse](const sfstest::ExtensionCall& call) {
            if (*refuse) {
                call.Reply(Params(false));
                return;
            }
            ObjectPtr flip = Params();
            flip->PutSFSArray(Params::CARD_FLIP, call.params->GetSFSArray(Params::CARD_FLIP));
            call.Reply(TurnState(flip, 1, 1));
        });
        server.OnExtension(PLAYER_SEND_CARD, [refuse](const sfstest::ExtensionCall& call) {
            if (*refuse) {
                call.Reply(Params(false));
                return;
            }
            ObjectPtr send = Params();
            send->PutSFSArray(Params::CARD_SEND, call.params->GetSFSArray(Params::CARD_SEND));
            call.Reply(TurnState(send, 1, 1));
        });
    }

    // ---- the server's commands
    static ObjectPtr TurnState(ObjectPtr p, int current, int playerState, float seconds = 60) {
        // Writes into the object it is given and returns the same one, so builders can end with
        // it. State 0 goes with a seat that has still to draw or eat, state 1 with one that has
        // done so and can discard.
        p->PutInt(Params::CURRENT_NO_PLAYER, current);
        p->PutInt(Params::PLAYER_STATE, playerState);
        p->PutFloat(Params::TIME_REMAIN, seconds);
        return p;
    }
    // `next` is named even for the game's last discard, where the table is expected to keep the
    // turn where it was.
    static ObjectPtr Throw(int seat, long card, int next, float seconds = 60) {
        ObjectPtr p = Params();
        p->PutInt(Params::NO_PLAYER, seat);
        p->PutInt(Params::CARD_IN_ACTION, static_cast<std::int32_t>(card));
        return TurnState(p, next, 0, seconds);
    }
    // The drawer travels only as the current seat. Others' draws carry card 0, as in Add(2, 0,
    // 14).
    static ObjectPtr Add(int seat, long card, int stockLeft, float seconds = 60) {
        ObjectPtr p = Params();
        p->PutInt(Params::CARD_IN_ACTION, static_cast<std::int32_t>(card));
        p->PutInt(Params::CARDS_REMAIN, stockLeft);
        return TurnState(p, seat, 1, seconds);
    }
    // `cash` is the new total and `change` the difference, as in 13000 and 3000. The hand is
    // written only when `withHand` is true, which keeps an empty hand distinct from none.
    static ObjectPtr Affect(int seat, double cash, double change, const std::string& text,
                            const Cards& hand = {}, bool withHand = false) {
        auto a = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        a->PutInt(Params::NO_PLAYER, seat);
        a->PutDouble(Params::USER_CASH, cash);
        a->PutDouble(Params::USER_CASH_AFFECT, change);
        a->PutUtfString(Params::USER_MESSAGE_AFFECT, text);
        if (withHand) {
            a->PutIntArray(Params::CARD_IN_HAND, Codes(hand.begin(), hand.end()));
        }
        return a;
    }
    static ArrayPtr List(const std::vector<ObjectPtr>& objects) {
        auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        for (const ObjectPtr& o : objects) {
            list->AddSFSObject(o);
        }
        return list;
    }
    // The eater becomes the current seat in state 1, since eating replaces the draw. No stock
    // count is sent, and without affects the list is present but empty.
    static ObjectPtr Eat(int eater, long card, const std::vector<ObjectPtr>& affects = {},
                         float seconds = 60) {
        ObjectPtr p = Params();
        p->PutInt(Params::NO_PLAYER, eater);
        p->PutInt(Params::CARD_IN_ACTION, static_cast<std::int32_t>(card));
        p->PutSFSArray(Params::USER_AFFECT, List(affects));
        return TurnState(p, eater, 1, seconds);
    }
    // Each meld is wrapped in an object of its own; SentMelds unpacks the same shape.
    static ArrayPtr MeldList(const Melds& melds) {
        std::vector<ObjectPtr> objects;
        for (const auto& meld : melds) {
            auto o = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
            o->PutIntArray(Params::CARD_FLIP_PHOM, Codes(meld.begin(), meld.end()));
            objects.push_back(o);
        }
        return List(objects);
    }
    static ArrayPtr SendList(const std::vector<Sent3>& sends) {
        std::vector<ObjectPtr> objects;
        for (const Sent3& s : sends) {
            auto o = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
            o->PutInt(Params::CARD_TO_SEND, s.card);
            o->PutInt(Params::SEND_TO_NO_PLAYER, s.seat);
            o->PutInt(Params::INDEX_OF_PHOM, s.meld);
            objects.push_back(o);
        }
        return List(objects);
    }
    static ObjectPtr Flip(int seat, const Melds& melds) {
        ObjectPtr p = Params();
        p->PutSFSArray(Params::CARD_FLIP, MeldList(melds));
        return TurnState(p, seat, 1);
    }
    // `seat` is the sender; the seat receiving each card is inside its Sent3.
    static ObjectPtr SendCards(int seat, const std::vector<Sent3>& sends) {
        ObjectPtr p = Params();
        p->PutSFSArray(Params::CARD_SEND, SendList(sends));
        return TurnState(p, seat, 1);
    }
    // "GAME_START": the four of the table, the own hand, `starter` to discard first.
    static ObjectPtr Start(const Cards& hand, int starter, int stockLeft, float seconds = 60) {
        // Built without TurnState, because the deal carries no player state.
        ObjectPtr p = Params();
        p->PutInt(Params::NO_PLAYER, 1);
        p->PutInt(Params::TOTAL_PLAYER, 4);
        p->PutInt(Params::CARDS_REMAIN, stockLeft);
        p->PutInt(Params::CURRENT_NO_PLAYER, starter);
        p->PutSFSArray(Params::NO_PLAYER_LIST, Table(true));
        p->PutIntArray(Params::CARD_IN_HAND, Codes(hand.begin(), hand.end()));
        p->PutFloat(Params::TIME_REMAIN, seconds);
        return p;
    }
    // A seat of a running game in the snapshot.
    struct SeatCards {
        SeatCards(Cards d = {}, Cards e = {}, Melds l = {})
            : discards(std::move(d)), eaten(std::move(e)), laid(std::move(l)) {}
        Cards discards;
        Cards eaten;
        Melds laid;
    };
    // A "GAME_STATE" of a running game of four with the own seat 1.
    static ObjectPtr Playing(const Cards& hand, const std::vector<SeatCards>& seats, int current,
                             int playerState, float seconds = 60, int stockLeft = 10) {
        ObjectPtr p = TurnState(Params(), current, playerState, seconds);
        p->PutInt(Params::GAME_STATE, 3);
        p->PutInt(Params::TIME_WAITING, 60);
        p->PutDouble(Params::GAME_CASH, 1000);
        p->PutInt(Params::NO_PLAYER, 1);
        p->PutInt(Params::TOTAL_PLAYER, 4);
        p->PutInt(Params::TOTAL_WAITER, 0);
        p->PutInt(Params::CARDS_REMAIN, stockLeft);
        ArrayPtr players = Table(true);
        // Entries are matched by position, the first being server seat 1. Surplus ones are
        // ignored, and seats without one stay as Table made them.
        for (size_t i = 0; i < seats.size() && i < players->Size(); ++i) {
            ObjectPtr player = players->GetSFSObject(i);
            player->PutIntArray(Params::CARD_THROW,
                                Codes(seats[i].discards.begin(), seats[i].discards.end()));
            player->PutIntArray(Params::CARD_EAT, Codes(seats[i].eaten.begin(), seats[i].eaten.end()));
            player->PutSFSArray(Params::CARD_FLIP, MeldList(seats[i].laid));
        }
        p->PutSFSArray(Params::PLAYER_IN_GAME, players);
        p->PutIntArray(Params::CARD_IN_HAND, Codes(hand.begin(), hand.end()));
        return p;
    }

    // ---- driving the table
    // The table shown and its snapshot (the ready phase) applied.
    void Sit() {
        CGlobal::Client.SetStage(StageType::TaLa);
        // A failed ASSERT in a helper leaves only the helper; the calling test runs on.
        ASSERT_TRUE(Until([this] { return manager().IsGateOpen(); }));
    }
    // The table shown straight into a running game.
    void SitInGame(const ObjectPtr& snapshot) {
        // Must be registered before Sit, whose room entry triggers the reply.
        server.OnExtension(PLAYER_ENTER_ROOM, [snapshot](const sfstest::ExtensionCall& call) {
            call.Reply(GAME_STATE, snapshot);
        });
        Sit();
        LetAnimationsEnd();
    }
    // Pushes a command and runs frames until `done`.
    void PushUntil(const std::string& command, const ObjectPtr& params, const std::function<bool()>& done) {
        // `done` should be false before the push, or the wait can end before the command has been
        // applied.
        Push(command, params);
        ASSERT_TRUE(Until(done)) << command;
    }
    void Tap(long id) { TapOn(Card(id)); }
    // The own request `command` sent once more than before, then its broadcast run.
    void TapAndSend(CNode& button, const std::string& command) {
        // Counted before the tap, so that this request is the one waited for. Callers that need
        // the broadcast's effect follow with Until.
        const size_t before = Sent(command);
        TapOn(button);
        ASSERT_TRUE(WaitSent(command, before)) << command;
    }
    std::string Notice() { return table.textNotice.GetText(); }
    bool InHand(long id) { return std::find(Hand().begin(), Hand().end(), id) != Hand().end(); }
    // Takes a copy, so sorting leaves the table's own hand order alone.
    static Cards Sorted(Cards cards) {
        std::sort(cards.begin(), cards.end());
        return cards;
    }
    // The cards of the last `command` the table sent under `key` (an int array).
    Melds SentMelds() {
        // Needs a lay-down already sent. Melds keep the order of the request, so sort them before
        // comparing.
        Melds melds;
        const auto list = LastSent(PLAYER_FLIP_CARD)->GetSFSArray(Params::CARD_FLIP);
        for (size_t i = 0; list && i < list->Size(); ++i) {
            const auto cards = list->GetSFSObject(i)->GetIntArray(Params::CARD_FLIP_PHOM);
            melds.emplace_back(cards->begin(), cards->end());
        }
        return melds;
    }

    // While true, all five own turn requests are answered with a refusal.
    std::atomic<bool> refuse_{false};
    std::atomic<int> nextDraw_{0};
    std::atomic<int> stockLeft_{10};
};
