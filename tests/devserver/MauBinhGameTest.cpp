// The development server's Mau Binh game: the special hands and "Binh lủng" it recognises, the rows
// it scores, and a whole hand on a table runner with a person and computer players, from the deal
// through the confirmations and the comparison to a settlement that balances.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <numeric>

#include "devserver/MauBinhGame.h"
#include "games/maubinh/rules/BinhRules.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

using devserver::ObjectPtr;
using devserver::TablePerson;
using devserver::TableRunner;
using Codes = std::vector<long>;

namespace {

// The code of value v (2 to 14) and suit class k (1, 2, 3, 0).
long C(long value, int suit) {
    // Each value takes four consecutive codes in the order 1, 2, 3, 0. Value 2 gives 5, 6, 7 and
    // 8, and the ace as 14 gives 53 to 56, so the 52 cards fill 5 to 56 without a gap.
    return 4 * value - (suit == 0 ? 0 : 4 - suit);
}

TEST(MauBinhGameRules, SpecialHands) {
    struct Case {
        const char* name;
        Codes hand;
        const char* special;
    };
    // The position of a card is part of the case: the first three are Chi 1, the next five Chi 2
    // and the last five Chi 3. The suit and run cases hold just because of this order, while the
    // twelve-card case is the first hand without its ace, so the card count alone spoils it.
    const Case cases[] = {
        {"thirteen values", {C(2, 1), C(3, 2), C(4, 3), C(5, 0), C(6, 1), C(7, 2), C(8, 3), C(9, 0), C(10, 1),
                             C(11, 2), C(12, 3), C(13, 0), C(14, 1)},
         "Sảnh rồng"},
        {"six pairs, a four counting twice", {C(2, 1), C(2, 2), C(2, 3), C(2, 0), C(5, 1), C(5, 2), C(7, 1),
                                              C(7, 2), C(9, 1), C(9, 2), C(11, 1), C(11, 2), C(13, 1)},
         "Lục phé bôn"},
        {"every row one suit", {C(2, 1), C(5, 1), C(9, 1), C(3, 2), C(6, 2), C(8, 2), C(10, 2), C(13, 2),
                                C(4, 3), C(7, 3), C(11, 3), C(12, 3), C(9, 3)},
         "Ba thùng"},
        {"every row a run, the ace low in Chi 1", {C(14, 1), C(2, 2), C(3, 3), C(5, 1), C(6, 2), C(7, 3),
                                                   C(8, 0), C(9, 1), C(9, 2), C(10, 3), C(11, 0), C(12, 1),
                                                   C(13, 2)},
         "Ba sảnh"},
        {"an ordinary hand", {C(3, 1), C(3, 2), C(9, 1), C(4, 1), C(4, 2), C(5, 1), C(5, 2), C(13, 1), C(7, 1),
                              C(7, 2), C(7, 3), C(2, 1), C(11, 1)},
         ""},
        {"no hand: twelve cards", {C(2, 1), C(3, 2), C(4, 3), C(5, 0), C(6, 1), C(7, 2), C(8, 3), C(9, 0),
                                   C(10, 1), C(11, 2), C(12, 3), C(13, 0)},
         ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(devserver::maubinh::SpecialHand(c.hand), c.special) << c.name;
    }
}

TEST(MauBinhGameRules, RowsAndBinhLung) {
    // Chi 1 a pair of 3s, Chi 2 two pairs, Chi 3 three 7s: sound.
    const Codes sound = {C(3, 1), C(3, 2), C(9, 1), C(4, 1), C(4, 2), C(5, 1), C(5, 2), C(13, 1),
                         C(7, 1), C(7, 2), C(7, 3), C(2, 1), C(11, 1)};
    // The same with Chi 2 and Chi 3 exchanged: "Binh lủng".
    Codes lung = sound;
    // Leaves Chi 1 in place and moves the last five cards in front of the middle five. Chi 2
    // becomes 7 7 7 2 J and Chi 3 becomes 4 4 5 5 K, so three of a kind stands in front of the
    // weaker two pairs.
    std::rotate(lung.begin() + 3, lung.begin() + 8, lung.end());
    // Chi 1 high card (2 5 6), Chi 2 a pair of 8s, Chi 3 a flush.
    const Codes other = {C(2, 2), C(5, 3), C(6, 3), C(8, 1), C(8, 2), C(10, 1), C(12, 1), C(14, 2),
                         C(2, 0), C(6, 0), C(9, 0), C(10, 0), C(12, 0)};
    EXPECT_FALSE(devserver::maubinh::IsBinhLung(sound));
    EXPECT_TRUE(devserver::maubinh::IsBinhLung(lung));
    EXPECT_FALSE(devserver::maubinh::IsBinhLung(other));
    // The hands are held by reference, so they must outlive the table of cases.
    struct Case {
        const char* name;
        const Codes& a;
        const Codes& b;
        std::vector<int> rows;
    };
    // Results are seen from the first hand, with 1 for a row won, -1 for a row lost and 0 for a
    // draw. In the first case the pair of 3s beats the high card, the two pairs beat the pair of
    // 8s, and the three 7s lose to the flush.
    const Case cases[] = {
        {"row by row", sound, other, {1, 1, -1}},
        {"the other way round", other, sound, {-1, -1, 1}},
        {"a Binh lủng hand loses every row", lung, other, {-1, -1, -1}},
        {"two Binh lủng hands draw", lung, lung, {0, 0, 0}},
        {"equal hands draw", sound, sound, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(devserver::maubinh::RowResults(c.a, c.b), c.rows) << c.name;
    }
}

// One message the runner sent, with the user it was addressed to, so a test can tell whom an
// answer reached.
struct Message {
    std::int32_t userId;
    std::string command;
    ObjectPtr params;
};

// Runs a table without a network or a real clock: what the runner sends is recorded in messages,
// what it pays is added up in paid, and time is the number in now. The callbacks hold this
// object's address, so it must not be copied or moved.
struct MauBinhTable {
    MauBinhTable()
        : table(devserver::MakeMauBinh(Setup()), Setup(), 9, 11,
                [this](std::int32_t user, const std::string& command, ObjectPtr params) {
                    messages.push_back({user, command, params});
                },
                [this](const std::vector<std::pair<std::int64_t, double>>& moves) {
                    for (const auto& move : moves) {
                        // Adds up instead of overwriting, so paid holds an account's net change
                        // over all settlements.
                        paid[move.first] += move.second;
                    }
                    return true;
                }) {}

    // Static because the constructor calls it before the object is complete, once for the game and
    // once for the runner; both get equal settings. The short times keep a hand within a few
    // simulated seconds.
    static devserver::TableSetup Setup() {
        devserver::TableSetup setup;
        setup.stake = 100;
        setup.seats = 4;
        setup.timing.turnSeconds = 10;
        setup.timing.readySeconds = 1;
        setup.timing.resultSeconds = 1;
        setup.timing.botDelay = 0.5;
        return setup;
    }
    // Ticks the table in steps of 0.05 simulated seconds without sleeping. Time carries on from
    // call to call: after Run(0.2) and Run(1.0) it stands near 1.2, well inside the ten-second
    // turn.
    void Run(double seconds) {
        for (double end = now + seconds; now < end; now += 0.05) {
            table.Tick(now);
        }
    }
    // The result points into messages, so it holds good only until the next message is recorded.
    // Fetch it again after a Run or a command.
    std::vector<const Message*> All(const std::string& command) const {
        std::vector<const Message*> found;
        for (const Message& m : messages) {
            if (m.command == command) {
                found.push_back(&m);
            }
        }
        return found;
    }
    // Acts as user 1 at the current time without a tick, so what the test reads straight
    // afterwards is the command's own effect.
    void Confirm(const std::vector<std::int32_t>& cards) {
        ObjectPtr params = Sfs2X::Entities::Data::SFSObject::NewInstance();
        params->PutIntArray("cardInHand", cards);
        table.Command(1, "PLAYER_CONFIRM", params, now);
    }

    TableRunner table;
    std::vector<Message> messages;
    std::map<std::int64_t, double> paid;
    double now = 0;
};

TEST(MauBinhGameTable, AHandWithComputerPlayersFromTheDealToABalancedSettlement) {
    MauBinhTable t;
    TablePerson person;
    person.userId = 1;
    // Differs from the user id on purpose: messages go by user id 1 and money by account id 101,
    // so mixing them up would show.
    person.accountId = 101;
    person.userName = "nguoi1";
    person.cash = 1000000;
    t.table.Join(person, t.now);
    t.table.Ready(1, true, t.now);
    t.Run(0.2);
    const auto starts = t.All("GAME_START");
    // One message for the whole deal although several players take part: the computer players get
    // none of their own.
    ASSERT_EQ(starts.size(), 1u);
    const auto dealt = starts[0]->params->GetIntArray("cardInHand");
    ASSERT_TRUE(dealt);
    ASSERT_TRUE(BinhRules::IsHand(Codes(dealt->begin(), dealt->end())));
    const int players = t.table.PlayerCount();
    EXPECT_GE(players, 2) << "computer players fill the table";

    // The computer players confirm; a hand of other cards is refused to the person alone.
    t.Run(1.0);
    // One second is twice the computer players' delay of 0.5, so all of them have confirmed and
    // the person is the one still missing.
    EXPECT_EQ(t.All("PLAYER_CONFIRM").size(), static_cast<size_t>(players - 1));
    std::vector<std::int32_t> wrong(*dealt);
    // The new first code always differs from the dealt one. If 5 is not in the hand, the result
    // holds a card that was never dealt; if 5 sits further back, it now occurs twice. Either way
    // it is not the dealt hand.
    wrong[0] = wrong[0] == 5 ? 6 : 5;
    if (std::find(dealt->begin(), dealt->end(), wrong[0]) != dealt->end()) {
        wrong[1] = wrong[0];  // a repeated code
    }
    t.Confirm(wrong);
    ASSERT_FALSE(t.messages.empty());
    EXPECT_EQ(t.messages.back().userId, 1);
    EXPECT_FALSE(*t.messages.back().params->GetBool("status"));
    // The refused hand must not count as the last confirmation, or the comparison would start with
    // cards nobody was dealt.
    EXPECT_TRUE(t.All("GAME_PLAYING").empty());

    // The person confirms the hand as dealt: the comparison, three rows, the result.
    t.Confirm(*dealt);
    // The last confirmation starts the comparison at once, with no tick in between.
    EXPECT_EQ(t.All("GAME_PLAYING").size(), 1u);
    t.Run(4.5);
    const auto rows = t.All("PLAYER_COMPARE");
    const auto specials = t.All("PLAYER_MAU_BINH");
    ASSERT_EQ(rows.size(), 3u);
    const auto finishes = t.All("GAME_FINISH");
    ASSERT_EQ(finishes.size(), 1u);
    for (size_t row = 0; row < rows.size(); ++row) {
        const auto entries = rows[row]->params->GetSFSArray("playerInGame");
        ASSERT_TRUE(entries);
        // A player with a special hand is announced by a PLAYER_MAU_BINH message and left out of
        // the rows, so the entries of a row and those messages together make up the table.
        EXPECT_EQ(entries->Size() + specials.size(), static_cast<size_t>(players)) << row;
        for (size_t i = 0; i < entries->Size(); ++i) {
            const auto cards = entries->GetSFSObject(i)->GetIntArray("cardThrow");
            ASSERT_TRUE(cards);
            // The first comparison shows Chi 1 with three cards and the other two show five each,
            // which adds up to the thirteen dealt.
            EXPECT_EQ(cards->size(), row == 0 ? 3u : 5u);
        }
    }
    const auto affects = finishes[0]->params->GetSFSArray("userAffect");
    ASSERT_TRUE(affects);
    ASSERT_EQ(affects->Size(), static_cast<size_t>(players));
    double sum = 0;
    double mine = 0;
    for (size_t i = 0; i < affects->Size(); ++i) {
        const auto affect = affects->GetSFSObject(i);
        sum += *affect->GetDouble("userCashAffect");
        if (*affect->GetUtfString("userName") == "nguoi1") {
            mine = *affect->GetDouble("userCashAffect");
            // The reported balance has to be the starting cash plus the change, so the two fields
            // of an entry cannot drift apart.
            EXPECT_DOUBLE_EQ(*affect->GetDouble("userCash"), 1000000 + mine);
        }
    }
    // What some players win, the others lose: nothing is held back from the hand, and the computer
    // players' shares count as well.
    EXPECT_DOUBLE_EQ(sum, 0);
    // Compares the money really moved with the change announced to the player. If no move was made
    // for the account, the map gives 0, which matches a hand that ends even.
    EXPECT_DOUBLE_EQ(t.paid[101], mine);
}

}  // namespace
