#pragma once
// Fixture of the Mau Binh table's flows: the application headless against the scripted game server
// (logged in, in game room kRoom), the real Mau Binh stage shown through the stage switch, and
// builders for the server's commands. Three other players are in the room and at the table: "an",
// "binh" and "chi"; every player's display name is its name capitalised.

#include <boost/make_shared.hpp>

#include <string>
#include <vector>

#include "games/maubinh/CGameStageBinh.h"
#include "games/shedding/ShedFlowTest.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"

class BinhFlowTest : public ShedFlowTest {
protected:
    using Codes = std::vector<std::int32_t>;
    static constexpr const char* kOthers[3] = {"an", "binh", "chi"};

    // As dealt: Chi 1 a pair of 3s and a 9, Chi 2 two pairs (4s, 5s) and a king, Chi 3 three 7s, a 2
    // and a jack: "Đôi", "Thú" and "Sám cô".
    static inline const Codes kDeal = {9, 10, 33, 13, 14, 17, 18, 49, 25, 26, 27, 5, 41};

    CGameStageBinh& table = CGlobal::GameStageBinh;
    CGameMannagerBinh& manager() { return table.manager; }
    CCardBinh& Card(long code) { return table.cards[code - 5]; }
    std::vector<long> Hand() { return manager().GetHand(); }
    // The sound the table asked for last (empty before the first).
    static std::string LastSound() {
        const auto& sounds = CGlobal::Function.GetSoundLog();
        return sounds.empty() ? std::string() : sounds.back();
    }

    void SetUp() override {
        server.SetReconnectionSeconds(3);
        ShedFlowTest::SetUp();
        CGlobal::Function.soundOn = true;
        for (int i = 0; i < 3; ++i) {
            server.UserEnter(kRoom, sfstest::UserSpec(201 + i, kOthers[i]));
        }
        ASSERT_TRUE(PumpUntil([] {
            const auto room = CGlobal::Network.LastJoinedRoom();
            return room && room->GetUserList().size() == 4;
        }));
        server.OnExtension(PLAYER_ENTER_ROOM, [](const sfstest::ExtensionCall& call) {
            call.Reply(GAME_STATE, Snapshot(1, false));
        });
        server.OnExtension(PLAYER_READY, [](const sfstest::ExtensionCall& call) {
            ObjectPtr answer = Params();
            answer->PutUtfString(Params::USER_NAME, kMe);
            answer->PutBool(Params::IS_READY, e::GetValueOfSmartPointer(call.params->GetBool(Params::IS_READY)));
            call.Reply(answer);
        });
        // The server confirms and unconfirms the player's hand to the whole table.
        for (const char* command : {PLAYER_CONFIRM, PLAYER_UNCONFIRM}) {
            server.OnExtension(command, [](const sfstest::ExtensionCall& call) { call.Reply(Named(kMe)); });
        }
    }

    static ObjectPtr Named(const std::string& name) {
        ObjectPtr p = Params();
        p->PutUtfString(Params::USER_NAME, name);
        return p;
    }
    static ObjectPtr Player(const std::string& name, bool ready, bool confirmed = false) {
        ObjectPtr p = ShedFlowTest::Player(0, name, ready);
        std::string display = name;
        display[0] = static_cast<char>(display[0] - 'a' + 'A');
        p->PutUtfString(Params::USER_DISPLAY_NAME, display);
        p->PutBool(Params::IS_CONFIRM, confirmed);
        return p;
    }
    // The table's snapshot in `state`: the four players, all ready but the player unless `meReady`.
    static ObjectPtr Snapshot(int state, bool meReady) {
        ObjectPtr snapshot = Params();
        snapshot->PutInt(Params::GAME_STATE, state);
        snapshot->PutDouble(Params::GAME_CASH, 1000000);
        auto players = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        players->AddSFSObject(Player(kMe, meReady));
        for (const char* name : kOthers) {
            players->AddSFSObject(Player(name, true));
        }
        snapshot->PutSFSArray(Params::PLAYER_IN_GAME, players);
        return snapshot;
    }

    // The table shown, its snapshot applied, the player ready.
    void SitReady() {
        CGlobal::Client.SetStage(StageType::MauBinh);
        ASSERT_TRUE(Until([this] { return manager().IsGateOpen(); }));
        ASSERT_TRUE(table.btnReady.GetVisible());
        const size_t readies = Sent(PLAYER_READY);
        TapOn(table.btnReady);
        ASSERT_TRUE(WaitSent(PLAYER_READY, readies));
        ASSERT_TRUE(Until([this] { return table.seats[0].IsReady(); }));
    }
    // Deals the hand with `seconds` to arrange it.
    void Deal(float seconds = 60) {
        ObjectPtr start = Params();
        start->PutIntArray(Params::CARD_IN_HAND, kDeal);
        start->PutFloat(Params::TIME_REMAIN, seconds);
        Push(GAME_START, start);
        ASSERT_TRUE(Until([this] { return manager().GetState() == CGameMannagerBinh::STATE_ARRANGING; }));
        LetAnimationsEnd();
    }
    void StartComparing() {
        Push(GAME_PLAYING, Params());
        ASSERT_TRUE(Until([this] { return manager().GetState() == CGameMannagerBinh::STATE_COMPARING; }));
    }
    // A row of every listed player: name, cards (none for an empty list), row name and amount.
    struct Row {
        std::string name;
        Codes cards;
        std::string rowName;
        double amount;
    };
    static ObjectPtr Compare(const std::vector<Row>& rows) {
        auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        for (const Row& row : rows) {
            ObjectPtr entry = Named(row.name);
            if (!row.cards.empty()) {
                entry->PutIntArray(Params::CARD_THROW, row.cards);
                entry->PutUtfString(Params::TEN_CHI, row.rowName);
            }
            entry->PutDouble(Params::USER_CASH_AFFECT, row.amount);
            list->AddSFSObject(entry);
        }
        ObjectPtr p = Params();
        p->PutSFSArray(Params::PLAYER_IN_GAME, list);
        return p;
    }
    static ObjectPtr WholeHand(const std::string& name, const Codes& cards, const std::string& special = "") {
        ObjectPtr p = Named(name);
        p->PutIntArray(Params::CARD_IN_HAND, cards);
        if (!special.empty()) {
            p->PutUtfString(Params::TEN_MAU_BINH, special);
        }
        return p;
    }
    static ObjectPtr Affect(const std::string& name, double cash, double change, const std::string& note) {
        ObjectPtr a = Named(name);
        a->PutDouble(Params::USER_CASH, cash);
        a->PutDouble(Params::USER_CASH_AFFECT, change);
        a->PutUtfString(Params::USER_MESSAGE_AFFECT, note);
        return a;
    }
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (CText& text : table.textRowNames) {
            names.push_back(text.GetText());
        }
        return names;
    }
    bool BacksShown(int seat) {
        for (int k = 0; k < 13; ++k) {
            if (!table.backs[(seat - 1) * 13 + k].GetVisible()) {
                return false;
            }
        }
        return true;
    }
    bool AnyBackShown(int seat) {
        for (int k = 0; k < 13; ++k) {
            if (table.backs[(seat - 1) * 13 + k].GetVisible()) {
                return true;
            }
        }
        return false;
    }
};
