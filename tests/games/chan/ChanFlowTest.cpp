// The Chan table against the scripted server: a whole hand from the snapshot to the reset, players
// entering and leaving, a lost and resumed connection, and the answers the table refuses.

#include <gtest/gtest.h>

#include <algorithm>

#include "games/chan/CGameStageChan.h"
#include "games/chan/rules/ChanCard.h"
#include "games/chan/rules/ConstantChan.h"
#include "games/shedding/ShedFlowTest.h"
#include "net/CGameUserData.h"
#include "screens/CGui.h"
#include "util/CFunction.h"
#include "util/Helpers.h"
#include "util/Layout.h"

namespace {

namespace cmd = ConstantChan::Commands;
namespace key = ConstantChan::Constants;
using Codes = std::vector<std::int32_t>;
using Manager = CGameManagerChan;

// The local player's nineteen cards: 71 pairs with the other player's 70, 81 with the drawn 80, and
// 88, 89 and 91 take 90 by chíu (ids 88 to 91 are one kind).
const Codes kHand = {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 44, 48, 52, 56, 71, 81, 88, 89, 91};

// Fixture for the tests below. SetUp installs default server answers, the static builders make the
// messages, and Sit and SitAndDeal bring the table to a known point. From there a test pushes
// server messages or taps buttons, waits with Ran, Until or WaitSent, and reads the result from
// the stage, its manager and the global windows.
class ChanFlowTest : public ShedFlowTest {
protected:
    // A reference to the global stage that CGlobal::Client shows, not a copy, so what a test reads
    // here is what the running client has just changed.
    CGameStageChan& table = CGlobal::GameStageChan;
    Manager& manager() { return table.manager; }
    // Looks a card widget up by card id. The ids used in these tests run from 0 to 99, the range
    // the loop at the end of the first test walks through.
    CCardChan& Card(int id) { return table.cards[id]; }

    // A player entry of the server's lists.
    static ObjectPtr Entry(const std::string& name, int index, bool ready, double cash = 10000, double share = 0) {
        // `index` is the server's player index, not a seat number: with the local player at index
        // 0, index 1 is shown on seats[2]. The player id is derived from it, so index 1 becomes
        // "101".
        auto p = boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
        p->PutUtfString(key::PARS_PLAYER_ID, std::to_string(100 + index));
        p->PutUtfString(key::PARS_USER_NAME, name);
        p->PutUtfString(key::PARS_DISPLAY_NAME, name);
        p->PutInt(key::PARS_PLAYER_INDEX, index);
        p->PutDouble(key::PARS_USER_CASH, cash);
        p->PutDouble(key::PARS_PLAYER_GOP_GA, share);
        p->PutUtfString(key::PARS_USER_AVATAR, "2");
        p->PutBool(key::PARS_IS_READY, ready);
        return p;
    }
    static ArrayPtr List(std::initializer_list<ObjectPtr> entries) {
        // Order is kept, and it matters: the second test reaches the local player's entry by its
        // position 0.
        auto list = boost::make_shared<Sfs2X::Entities::Data::SFSArray>();
        for (const ObjectPtr& e : entries) {
            list->AddSFSObject(e);
        }
        return list;
    }
    static ObjectPtr Snapshot(int state, const ArrayPtr& players) {
        // `state` is 0 for a table waiting for players and 2 for a hand already in play. Callers
        // may put a key again or add more to the result, as the second test does with the pot and
        // the current player.
        ObjectPtr s = Params();
        s->PutInt(key::PARS_GAME_STATE, state);
        s->PutDouble(key::PARS_GAME_CASH, 500);
        s->PutBool(key::USER_VAR_CO_GA, true);
        s->PutBool(key::USER_VAR_HUONG_DAN, true);
        s->PutDouble(key::PARS_GOP_GA, 0);
        s->PutInt(key::PARS_TIME_WAITING, 20);
        // These four arrays run in parallel: position 1 of each describes bet id 2, "Chì", at most
        // 3 times, second in order. They need the same length, and the declare window's three rows
        // come from them.
        s->PutIntArray(key::PARS_LIST_CUOC_ID, Codes{1, 2, 3});
        s->PutUtfStringArray(key::PARS_LIST_CUOC_TITLE, {"Thông", "Chì", "Bạch thủ"});
        s->PutIntArray(key::PARS_LIST_CUOC_MAX_COUNT, Codes{1, 3, 2});
        s->PutIntArray(key::PARS_LIST_CUOC_ORDER, Codes{1, 2, 3});
        s->PutSFSArray(key::PARS_LIST_PLAYER, players);
        return s;
    }
    static ObjectPtr Turn(int current, int state, float seconds = 20) {
        // The common part of the turn messages; callers add the cards. `current` is a server
        // index. As the tests pair them for the local player, state 1 brings draw and eat, 2 eat
        // and pass, 3 the throw, 6 the chíu pair and 7 the win pair of buttons.
        ObjectPtr p = Params();
        p->PutInt(key::PARS_CURRENT_PLAYER, current);
        p->PutInt(key::PARS_PLAYER_STATE, state);
        p->PutFloat(key::PARS_TIME_REMAIN, seconds);
        return p;
    }

    void SetUp() override {
        // How long a dropped connection may take to come back; the test that drops the connection
        // depends on it. It is set before the base class's set-up runs.
        server.SetReconnectionSeconds(3);
        ShedFlowTest::SetUp();
        // Answers the client's entry with a snapshot of two players who are not ready. A later
        // OnExtension for the same command replaces this answer, so a test that wants another
        // table must install its own before SetStage.
        server.OnExtension(PLAYER_ENTER_ROOM, [](const sfstest::ExtensionCall& call) {
            call.Reply(GAME_STATE, Snapshot(0, List({Entry(kMe, 0, false), Entry("an", 1, false)})));
        });
        // The answer is fixed to "ready" whatever the request holds, so a request to take
        // readiness back would be answered the same way.
        server.OnExtension(cmd::PLAYER_READY, [](const sfstest::ExtensionCall& call) {
            ObjectPtr answer = Params();
            answer->PutUtfString(key::PARS_USER_NAME, kMe);
            answer->PutBool(key::PARS_IS_READY, true);
            call.Reply(answer);
        });
        // Echoes the flag the client sent, so whether the leave is recorded follows from the
        // table's own request and not from a value chosen here.
        server.OnExtension(cmd::PLAYER_LEAVE, [](const sfstest::ExtensionCall& call) {
            ObjectPtr answer = Params();
            answer->PutBool(key::PARS_IS_LEAVE, GetValueOfSmartPointer(call.params->GetBool(key::PARS_IS_LEAVE)));
            call.Reply(answer);
        });
        // Comes last, so that Said does not count clips played during set-up. The log is not
        // cleared again within a test: a clip found later may have played at any time since this
        // point.
        CGlobal::Function.ClearSoundLog();
    }
    // Forwards to the function in `e` and has to name it in full: an unqualified call in this body
    // would find this member first and recurse without end.
    static bool GetValueOfSmartPointer(const boost::shared_ptr<bool>& v) { return e::GetValueOfSmartPointer(v); }

    // Runs frames until the queue is empty and `done` holds.
    bool Ran(const std::function<bool()>& done) {
        // The queue is tested first, so `done` is called only while it is empty. A message still
        // on its way also leaves the queue empty, so `done` should be something that becomes true
        // through the awaited message; otherwise the wait can end before it arrives.
        return Until([&] { return manager().GetQueueSize() == 0 && done(); });
    }
    bool Said(const std::string& clip) const {
        // Compares whole names after adding the "sound/" prefix, so asking for "chan/chiu.mp3" is
        // not satisfied by "chan/chiuchiu.mp3".
        const auto& log = CGlobal::Function.GetSoundLog();
        return std::find(log.begin(), log.end(), "sound/" + clip) != log.end();
    }
    std::vector<int> Hand() { return manager().Hand(); }
    // The confirm box's answer, once its opening has ended.
    static void Confirm(bool ok) {
        test_support::RunFor(0.3f);
        // The button's address goes straight to the window's click handler, so the answer does not
        // depend on where the box is drawn.
        CWindowConfirm& w = CGlobal::Gui.windowConfirm;
        w.OnClickButton(ok ? &w.GetOkButton() : &w.GetCancelButton());
    }

    // The table shown and its snapshot applied, the gate open.
    void Sit() {
        // Entering the stage sends the request that the PLAYER_ENTER_ROOM handler answers. The
        // waits expect exactly two active players, so a test with another number at the table,
        // such as the one that starts alone, cannot use this helper. It returns void because the
        // ASSERT macros need that.
        CGlobal::Client.SetStage(StageType::Chan);
        ASSERT_TRUE(Until([this] { return manager().GetNumberOfActivePlayer() == 2; }));
        // Checked between the two waits to show the order: the snapshot has already seated the
        // players while pushed messages are still held back.
        ASSERT_FALSE(manager().IsGateOpen());
        ASSERT_TRUE(Until([this] { return manager().IsGateOpen(); }));
    }
    // The player ready (after the contribution), the pot filled, the hand dealt and fanned, the
    // player to throw first.
    void SitAndDeal() {
        Sit();
        ASSERT_TRUE(table.btnReady.GetVisible());
        // Taken before the tap because WaitSent needs the earlier count to recognise a new
        // request. The same pattern, count, act, wait, is used for the other commands.
        const size_t readies = Sent(cmd::PLAYER_READY);
        TapOn(table.btnReady);
        ASSERT_TRUE(CGlobal::Gui.windowConfirm.GetVisible());
        // The 500 is the stake the snapshot carries in PARS_GAME_CASH.
        EXPECT_EQ(CGlobal::Gui.windowConfirm.GetText().GetText(), "Tham gia bàn này phải góp gà: 500");
        EXPECT_EQ(Sent(cmd::PLAYER_READY), readies) << "nothing before the contribution is accepted";
        Confirm(true);
        ASSERT_TRUE(WaitSent(cmd::PLAYER_READY, readies));
        EXPECT_TRUE(e::GetValueOfSmartPointer(LastSent(cmd::PLAYER_READY)->GetBool(key::PARS_IS_READY)));
        // Readiness comes from the server's answer, so the wait is for the seat and not just for
        // the request having been sent.
        ASSERT_TRUE(Ran([this] { return table.seats[0].IsReady(); }));
        EXPECT_EQ(table.btnReady.GetText(), "HUỶ SẴN SÀNG");

        // The message carries no total. The expected pot of 1000 equals the two contributions of
        // 500, and each player's cash falls from 10000 to 9500. PARS_CASH_AFFECT is a positive
        // amount here although the money is paid out; in the verdict a loss is negative.
        ObjectPtr pot = Params();
        pot->PutUtfString(key::PARS_MESSAGE, "Góp gà");
        auto a = Entry(kMe, 0, true, 9500);
        a->PutDouble(key::PARS_CASH_AFFECT, 500);
        auto b = Entry("an", 1, true, 9500);
        b->PutDouble(key::PARS_CASH_AFFECT, 500);
        ObjectPtr other = Params();
        other->PutUtfString(key::PARS_USER_NAME, "an");
        other->PutBool(key::PARS_IS_READY, true);
        other->PutInt(key::PARS_PLAYER_INDEX, 1);
        // Pushed ahead of the pot although the pot was begun first: messages run in the order they
        // are pushed, so the other player is ready before the contributions are taken.
        Push(cmd::PLAYER_READY, other);
        pot->PutSFSArray(key::PARS_LIST_PLAYER, List({a, b}));
        Push(cmd::GOP_GA, pot);
        ASSERT_TRUE(Ran([this] { return manager().GetTienGa() == 1000; }));
        EXPECT_EQ(table.textPot.GetText(), e::GetFrendlyNumber(1000));

        // Server index 0, the local player, starts in state 3, so the throw button is due once the
        // hand is fanned. The 9500 and the share of 500 repeat what the pot message left, and
        // PARS_GOP_GA agrees with the pot of 1000.
        ObjectPtr start = Turn(0, 3);
        start->PutSFSArray(key::PARS_LIST_PLAYER, List({Entry(kMe, 0, true, 9500, 500), Entry("an", 1, true, 9500, 500)}));
        start->PutDouble(key::PARS_GAME_CASH, 500);
        start->PutBool(key::USER_VAR_CO_GA, true);
        start->PutBool(key::USER_VAR_HUONG_DAN, true);
        start->PutDouble(key::PARS_GOP_GA, 1000);
        start->PutInt(key::PARS_TOTAL_PLAYER, 2);
        start->PutInt(key::PARS_LAST_WINNER, 0);
        start->PutInt(key::PARS_TURNING_CARD, 40);
        start->PutInt(key::PARS_CARDS_REMAIN, 23);
        // In this message the hand stands at the top level; in a snapshot it belongs to the
        // player's own entry.
        start->PutIntArray(key::PARS_CARD_IN_HAND, kHand);
        Push(cmd::GAME_START, start);
        ASSERT_TRUE(Until([this] { return manager().GetGameStage() == Manager::STATE_DEALING; }));
        EXPECT_FALSE(table.btnDanhBai.GetVisible()) << "no turn before the hand is fanned";
        ASSERT_TRUE(Until([this] { return manager().GetGameStage() == Manager::STATE_PLAYING; }));
        // The callers compare exact rotations and positions, which hold only when the cards have
        // stopped moving.
        LetAnimationsEnd();
    }
};

// One long test because each section starts from the table the previous one left. The local hand
// shrinks from 19 cards to 18 by the throw of 0, to 17 when 81 is used to eat 80, and to 14 when
// 88, 89 and 91 go into the chíu. A change to an early step therefore changes the numbers further
// down.
TEST_F(ChanFlowTest, AWholeHandFromTheSnapshotToTheReset) {
    SitAndDeal();
    // The deal: the local seat opposite the other player, the hand fanned 13 degrees apart.
    EXPECT_EQ(table.seats[2]._GetUserName(), "an");
    ASSERT_EQ(Hand(), std::vector<int>(kHand.begin(), kHand.end()));
    // Nineteen cards leave 18 gaps of 13 degrees, 234 in all, so a fan centred on zero runs from
    // -117 to 117.
    EXPECT_FLOAT_EQ(Card(0).GetRotation(), -117);
    EXPECT_FLOAT_EQ(Card(91).GetRotation(), 117);
    EXPECT_TRUE(Card(56).GetVisible());
    EXPECT_FALSE(Card(40).GetVisible()) << "the deal's turn card is gone";
    EXPECT_TRUE(table.btnDanhBai.GetVisible());
    EXPECT_TRUE(table.btnXemNoc.GetVisible());
    // The words in brackets match the two flags sent as true, USER_VAR_CO_GA and
    // USER_VAR_HUONG_DAN. The double space after the dash and the space before the closing bracket
    // are part of the compared text.
    EXPECT_EQ(table.textTitle.GetText(), "Bàn: 5 -  [nuôi gà, gợi ý ] - Cược: $500");

    // A throw with nothing selected says why; a selected card goes out and onto the local pile.
    TapOn(table.btnDanhBai);
    EXPECT_EQ(table.textNotice.GetText(), "Hãy chọn lá bài để đánh");
    table.OnClickButton(&Card(0));
    EXPECT_TRUE(Card(0).WasSelected());
    table.OnClickButton(&Card(4));
    EXPECT_FALSE(Card(0).WasSelected()) << "only one card is selected";
    // Selecting 4 took the selection away from 0, so 0 is clicked again; the request checked below
    // must carry it.
    table.OnClickButton(&Card(0));
    // A refused throw gives the button back with the server's reason.
    server.OnExtension(cmd::PLAYER_THROW_CARD, [](const sfstest::ExtensionCall& call) {
        ObjectPtr refused = Params(false);
        refused->PutUtfString(key::PARS_MESSAGE, "Chưa đến lượt");
        call.Reply(refused);
    });
    TapOn(table.btnDanhBai);
    // The notice still held the "choose a card" text, so this new text shows that the refusal has
    // arrived.
    ASSERT_TRUE(Until([this] { return table.textNotice.GetText() == "Chưa đến lượt"; }));
    EXPECT_TRUE(table.btnDanhBai.GetVisible());
    // From here the server stays silent, which lets the test see the table while a throw is
    // unanswered, with the button hidden. The card is not clicked again, so the request for 0 also
    // shows that a refusal keeps the selection.
    server.OnExtension(cmd::PLAYER_THROW_CARD, [](const sfstest::ExtensionCall&) {});
    const size_t throws = Sent(cmd::PLAYER_THROW_CARD);
    TapOn(table.btnDanhBai);
    ASSERT_TRUE(WaitSent(cmd::PLAYER_THROW_CARD, throws));
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(cmd::PLAYER_THROW_CARD)->GetInt(key::PARS_TURNING_CARD)), 0);
    EXPECT_FALSE(table.btnDanhBai.GetVisible());
    ObjectPtr thrown = Turn(0, 4);
    thrown->PutInt(key::PARS_TURNING_CARD, 0);
    // PARS_CARD_RIGHT is the player's whole pile after the move, not just the new card: the later
    // draw sends 0 and 80 together.
    thrown->PutIntArray(key::PARS_CARD_RIGHT, Codes{0});
    Push(cmd::PLAYER_THROW_CARD, thrown);
    ASSERT_TRUE(Ran([this] { return Hand().size() == 18; }));
    EXPECT_TRUE(Said("chan/chi_vawn.mp3")) << "the thrown card's voice";
    LetAnimationsEnd();
    EXPECT_TRUE(Card(0).GetVisible());
    EXPECT_EQ(Card(0).GetRotation(), 0);

    // The stock view while playing: the server's list for 3 seconds, then the play goes on.
    const size_t views = Sent(cmd::XEM_NOC);
    TapOn(table.btnXemNoc);
    ASSERT_TRUE(WaitSent(cmd::XEM_NOC, views));
    ObjectPtr stock = Params();
    stock->PutIntArray(key::PARS_LIST_NOC, Codes{96, 97, 98});
    Push(cmd::XEM_NOC, stock);
    // The view is a stage of its own, and while it lasts the manager still takes messages from the
    // queue, as the turn pushed next shows.
    ASSERT_TRUE(Ran([this] { return manager().GetGameStage() == Manager::STATE_BUSY; }));
    EXPECT_TRUE(Card(96).GetVisible() && Card(98).GetVisible());
    // A turn that reaches the player during the view gets its buttons when the view ends.
    Push(cmd::NEXT_PLAYER, Turn(0, 1));
    ASSERT_TRUE(Ran([this] { return manager().GetCurrentSeat() == 0; }));
    // The turn has already been applied, since the current seat was just seen to be 0, and still
    // the button must wait for the view to end.
    EXPECT_FALSE(table.btnBocBai.GetVisible());
    // Slightly more than the 3 seconds of the view. Frames already spent waiting for the turn
    // count towards it as well.
    test_support::RunFor(3.1f);
    EXPECT_EQ(manager().GetGameStage(), Manager::STATE_PLAYING);
    EXPECT_FALSE(Card(96).GetVisible());
    EXPECT_TRUE(table.btnBocBai.GetVisible() && table.btnAn.GetVisible());

    // The other player's turn: a draw, an eat of the drawn card and a throw, each with its voice.
    Push(cmd::NEXT_PLAYER, Turn(1, 5));
    Push(cmd::OPEN_CARD, [] {
        ObjectPtr p = Turn(1, 5);
        p->PutInt(key::PARS_TURNING_CARD, 60);
        p->PutIntArray(key::PARS_CARD_RIGHT, Codes{60});
        p->PutInt(key::PARS_CARDS_REMAIN, 22);
        return p;
    }());
    ASSERT_TRUE(Ran([this] { return manager().GetCardRemain() == 22; }));
    // One seat, two numberings: the message says player 1, the table shows seats[2].
    EXPECT_EQ(table.seats[2].Drawn(), std::vector<int>{60});
    EXPECT_TRUE(Card(60).GetVisible());
    EXPECT_TRUE(Said("chan/player_boc.mp3"));
    Push(cmd::PLAYER_EAT_CARD, [] {
        ObjectPtr p = Turn(1, 5);
        p->PutInt(key::PARS_TURNING_CARD, 60);
        // Player 1 both drew the card and eats it, so 60 has to leave that seat's drawn pile and
        // appear among its eaten cards together with 61.
        p->PutInt(key::PARS_PRE_PLAYER, 1);
        p->PutIntArray(key::PARS_CARD_LEFT, Codes{61, 60});
        return p;
    }());
    ASSERT_TRUE(Ran([this] { return table.seats[2].Eaten().size() == 2; }));
    EXPECT_TRUE(table.seats[2].Drawn().empty());
    const auto& log = CGlobal::Function.GetSoundLog();
    // The table may choose between several voices for an eat, so one of the four is enough.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& s) {
        return s == "sound/chan/an.mp3" || s == "sound/chan/anngon.mp3" || s == "sound/chan/anluon.mp3" ||
               s == "sound/chan/anchoso.mp3";
    }));
    // This throw makes 70 the card on offer. No wait follows the push: the turn pushed next is
    // queued behind it, and the wait after that covers both.
    ObjectPtr other = Turn(1, 5);
    other->PutInt(key::PARS_TURNING_CARD, 70);
    other->PutIntArray(key::PARS_CARD_RIGHT, Codes{70});
    Push(cmd::PLAYER_THROW_CARD, other);

    // The local turn with hints: the card of the thrown card's kind is pre-selected; a refused eat
    // gives "ĂN" and "DƯỚI" back with the server's reason.
    Push(cmd::NEXT_PLAYER, Turn(0, 2));
    ASSERT_TRUE(Ran([this] { return table.btnAn.GetVisible() && table.btnDuoi.GetVisible(); }));
    // Cards of one kind share id / 4: 70 and 71 both give 17, so 71 is the card that can take 70.
    // The test has not clicked it.
    EXPECT_TRUE(Card(71).WasSelected()) << "the hint";
    server.OnExtension(cmd::PLAYER_EAT_CARD, [](const sfstest::ExtensionCall& call) {
        ObjectPtr refused = Params(false);
        refused->PutUtfString(key::PARS_MESSAGE, "Không được ăn");
        call.Reply(refused);
    });
    const size_t eats = Sent(cmd::PLAYER_EAT_CARD);
    TapOn(table.btnAn);
    ASSERT_TRUE(WaitSent(cmd::PLAYER_EAT_CARD, eats));
    ASSERT_TRUE(Until([this] { return table.textNotice.GetText() == "Không được ăn"; }));
    EXPECT_TRUE(table.btnAn.GetVisible());
    // The request carries the card selected by the hint, without a click from the test.
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(cmd::PLAYER_EAT_CARD)->GetInt(key::PARS_MATCHING_CARD)), 71);
    EXPECT_EQ(table.textNotice.GetText(), "Không được ăn");
    EXPECT_TRUE(table.btnDuoi.GetVisible());

    // A pass; then the player draws and eats the drawn card.
    const size_t passes = Sent(cmd::NEXT_PLAYER);
    TapOn(table.btnDuoi);
    ASSERT_TRUE(WaitSent(cmd::NEXT_PLAYER, passes));
    // Checked before another turn is pushed: the button goes away through the tap itself, not
    // through a message about the next player.
    EXPECT_FALSE(table.btnDuoi.GetVisible());
    Push(cmd::NEXT_PLAYER, Turn(0, 1));
    ASSERT_TRUE(Ran([this] { return table.btnBocBai.GetVisible(); }));
    EXPECT_TRUE(table.btnAn.GetVisible());
    EXPECT_FALSE(table.btnXemNoc.GetVisible());
    const size_t draws = Sent(cmd::OPEN_CARD);
    TapOn(table.btnBocBai);
    ASSERT_TRUE(WaitSent(cmd::OPEN_CARD, draws));
    ObjectPtr drawn = Turn(0, 2);
    drawn->PutInt(key::PARS_TURNING_CARD, 80);
    // The whole pile again: the 0 thrown earlier and the 80 just drawn.
    drawn->PutIntArray(key::PARS_CARD_RIGHT, Codes{0, 80});
    drawn->PutInt(key::PARS_CARDS_REMAIN, 21);
    Push(cmd::OPEN_CARD, drawn);
    // Names the draw as the last command. It is queued behind the draw, so the wait below sees the
    // buttons as they are after both messages have run.
    ObjectPtr resumed = Params();
    resumed->PutUtfString(key::PARS_LAST_CMD, cmd::OPEN_CARD);
    resumed->PutInt(key::PARS_CURRENT_PLAYER, 0);
    Push(cmd::GAME_CONTINUE, resumed);
    ASSERT_TRUE(Ran([this] { return table.btnAn.GetVisible() && table.btnDuoi.GetVisible(); }));
    EXPECT_FALSE(table.btnBocBai.GetVisible());
    // 80 and 81 both give 20 when divided by 4, so 81 is the match in the hand.
    EXPECT_TRUE(Card(81).WasSelected()) << "the hint for the drawn card";
    // Replaces the refusing answer installed above; this time the request itself is answered with
    // the result of the eat.
    server.OnExtension(cmd::PLAYER_EAT_CARD, [](const sfstest::ExtensionCall& call) {
        ObjectPtr p = Turn(0, 3);
        p->PutInt(key::PARS_TURNING_CARD, 80);
        p->PutInt(key::PARS_PRE_PLAYER, 0);
        // The starting hand without its first card, the 0 already thrown, and without 81: 19 - 2 =
        // 17. The erase relies on 81 being in kHand, since erasing the end iterator is undefined,
        // so a change to that hand must keep it.
        Codes hand(kHand.begin() + 1, kHand.end());
        hand.erase(std::find(hand.begin(), hand.end(), 81));
        p->PutIntArray(key::PARS_CARD_IN_HAND, hand);
        p->PutIntArray(key::PARS_CARD_LEFT, Codes{81, 80});
        // The list still contains 80, the turning card, although it has just been eaten. The check
        // below expects a drawn pile of 0 alone, so the eaten card must not be shown in both
        // places.
        p->PutIntArray(key::PARS_CARD_RIGHT, Codes{0, 80});
        call.Reply(p);
    });
    TapOn(table.btnAn);
    ASSERT_TRUE(Ran([this] { return Hand().size() == 17; }));
    // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(table.seats[0].Eaten(), (std::vector<int>{81, 80}));
    EXPECT_EQ(table.seats[0].Drawn(), std::vector<int>{0});
    EXPECT_TRUE(table.btnDanhBai.GetVisible());

    // Chíu offered and refused, then offered and taken.
    ObjectPtr offer = Turn(0, 6);
    offer->PutInt(key::PARS_TURNING_CARD, 90);
    Push(cmd::PLAYER_CHO_CHIU, offer);
    ASSERT_TRUE(Ran([this] { return table.btnChiu.GetVisible() && table.btnBoChiu.GetVisible(); }));
    EXPECT_FALSE(table.btnDanhBai.GetVisible());
    // The hint selects the three cards of the hand that share the kind of 90: 88, 89 and 91 all
    // give 22 when divided by 4.
    EXPECT_TRUE(Card(88).WasSelected() && Card(89).WasSelected() && Card(91).WasSelected());
    // The lambda after the check runs only when the check fails; it then lists the clips that did
    // play.
    EXPECT_TRUE(Said("chan/nhoxa.mp3")) << [] {
        std::string all;
        for (const std::string& s : CGlobal::Function.GetSoundLog()) {
            all += s + " ";
        }
        return all;
    }();
    const size_t refusals = Sent(cmd::PLAYER_HUY_CHIU);
    TapOn(table.btnBoChiu);
    ASSERT_TRUE(WaitSent(cmd::PLAYER_HUY_CHIU, refusals));
    EXPECT_FALSE(table.btnChiu.GetVisible());
    EXPECT_FALSE(Card(88).WasSelected());
    // Being unselected is not enough: the cards must also be free to be clicked for the moves that
    // follow.
    EXPECT_TRUE(Card(88).selectable);
    Push(cmd::PLAYER_CHO_CHIU, offer);
    ASSERT_TRUE(Ran([this] { return table.btnChiu.GetVisible(); }));
    const size_t chius = Sent(cmd::PLAYER_CHIU);
    TapOn(table.btnChiu);
    ASSERT_TRUE(WaitSent(cmd::PLAYER_CHIU, chius));
    // One id stands for the whole group: 88, the first of the three in the hand. The server's
    // answer then says which cards lie where.
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(cmd::PLAYER_CHIU)->GetInt(key::PARS_MATCHING_CARD)), 88);
    ObjectPtr taken = Turn(0, 3);
    taken->PutInt(key::PARS_TURNING_CARD, 90);
    taken->PutInt(key::PARS_PRE_PLAYER, 1);
    // Positions 1 to 14 of the starting hand, 4 up to 71. That leaves out the thrown 0, the 81
    // used for eating and the three cards of the chíu.
    Codes rest(kHand.begin() + 1, kHand.begin() + 15);
    taken->PutIntArray(key::PARS_CARD_IN_HAND, rest);
    taken->PutIntArray(key::PARS_CARD_LEFT, Codes{81, 80, 88, 89, 90, 91});
    // Marks 90 as a card taken by chíu. PARS_CARD_LEFT lists the full group, 88 to 91, after the
    // pair eaten earlier.
    taken->PutIntArray(key::PARS_CARD_LEFT_CHIU, Codes{90});
    taken->PutIntArray(key::PARS_CARD_RIGHT, Codes{0});
    Push(cmd::PLAYER_CHIU, taken);
    ASSERT_TRUE(Ran([this] { return Hand().size() == 14; }));
    EXPECT_TRUE(table.btnDanhBai.GetVisible());
    EXPECT_TRUE(Said("chan/chiu.mp3") || Said("chan/chiuchiu.mp3"));
    LetAnimationsEnd();
    // The group of four taken by chíu stands in one column.
    EXPECT_EQ(Card(88).GetX(), Card(91).GetX());
    EXPECT_LT(Card(88).GetY(), Card(91).GetY());

    // An error of the other player marks that seat only.
    ObjectPtr error = Params(false);
    // A server index again, so the mark belongs on seats[2]; the check on seats[0] makes sure the
    // local seat is left alone.
    error->PutInt(key::PARS_ERROR_PLAYER, 1);
    error->PutUtfString(key::PARS_MESSAGE, "Báo sai");
    Push(cmd::PLAYER_ERROR, error);
    ASSERT_TRUE(Until([this] { return table.seats[2].HasError(); }));
    EXPECT_EQ(table.seats[2].GetMessageLabel().GetText(), "Báo sai");
    EXPECT_TRUE(table.seats[2].GetMessageLabel().GetVisible());
    EXPECT_FALSE(table.seats[0].HasError());

    // A leave asked during the hand is only recorded.
    TapOn(table.btnBack);
    ASSERT_TRUE(CGlobal::Gui.windowConfirm.GetVisible());
    EXPECT_EQ(CGlobal::Gui.windowConfirm.GetText().GetText(), "Bạn muốn rời khỏi bàn khi hết ván?");
    const size_t leaves = Sent(cmd::PLAYER_LEAVE);
    Confirm(true);
    ASSERT_TRUE(WaitSent(cmd::PLAYER_LEAVE, leaves));
    // The flag is set by the server's echo of the request, hence a second wait after the one for
    // the request. The stage stays as it is until GAME_FINISH arrives.
    ASSERT_TRUE(Until([this] { return manager().IsLeaveAsked(); }));
    EXPECT_EQ(CGlobal::Client.GetStage(), StageType::Chan);

    // The win offered: "Ù" and "BỎ Ù"; the player declares and the hand is laid down.
    ObjectPtr win = Turn(0, 7);
    win->PutInt(key::PARS_TURNING_CARD, 84);
    // In this message PARS_LIST_PLAYER is an array of plain server indices, while elsewhere the
    // same key holds an array of player entries.
    win->PutIntArray(key::PARS_LIST_PLAYER, Codes{0});
    Push(cmd::PLAYER_CHO_U, win);
    ASSERT_TRUE(Ran([this] { return table.btnU.GetVisible() && table.btnBoU.GetVisible(); }));
    const size_t us = Sent(cmd::PLAYER_U);
    TapOn(table.btnU);
    ASSERT_TRUE(WaitSent(cmd::PLAYER_U, us));
    EXPECT_FALSE(table.btnU.GetVisible());
    ObjectPtr full = Turn(0, 8);
    // The winner's cards come in three lists, and the declare window lays them out in rows: the
    // winning card 84 is looked for in row 2, place 0, after the rows of the first two lists.
    full->PutIntArray(key::PARS_LIST_CHAN, Codes{4, 5, 8, 9});
    full->PutIntArray(key::PARS_LIST_CA, Codes{12, 17});
    full->PutIntArray(key::PARS_LIST_U, Codes{84});
    full->PutIntArray(key::PARS_LIST_NOC, Codes{96, 97});
    Push(cmd::PLAYER_FULL_WIN, full);
    ASSERT_TRUE(Ran([] { return CGlobal::Gui.windowChanXuongU.GetVisible(); }));
    EXPECT_EQ(manager().GetGameStage(), Manager::STATE_DECLARING);
    EXPECT_TRUE(Said("chan/dayroi.mp3") || Said("chan/uroi.mp3") || Said("chan/uluon.mp3"));
    EXPECT_TRUE(Card(4).GetVisible() && Card(84).GetVisible());
    // Card 20 is still in the hand but in none of the lists sent, so it would be visible only if
    // the fan had stayed.
    EXPECT_FALSE(Card(20).GetVisible()) << "the fan is gone";
    CWindowChanXuongU& declare = CGlobal::Gui.windowChanXuongU;
    // The text for a win with no bet chosen; clearing the choice must bring it back.
    EXPECT_EQ(declare.GetSummaryText().GetText(), "Xuông");
    EXPECT_TRUE(declare.HandCard(2, 0).GetVisible());
    EXPECT_EQ(declare.HandCard(2, 0).GetCardId(), 84);

    // Plus, minus and the maximum counts; "Chọn Lại"; "Xướng Ù" sends the choice once.
    ASSERT_EQ(declare.RowCount(), 3u);
    declare.OnClickButton(&declare.Row(1)->plus);
    declare.OnClickButton(&declare.Row(1)->plus);
    EXPECT_EQ(declare.Row(1)->text.GetText(), "Chì - 2");
    // Thông has not been clicked, yet the summary names it: choosing another bet brings it along.
    // The click on row 0 below therefore leaves the text unchanged. The leading space belongs to
    // the text.
    EXPECT_EQ(declare.GetSummaryText().GetText(), " Thông 2-Chì");
    declare.OnClickButton(&declare.Row(0)->plus);
    // The snapshot allows bet id 1 once, so its plus button disappears after one click.
    EXPECT_FALSE(declare.Row(0)->plus.GetVisible()) << "Thông at most once";
    EXPECT_EQ(declare.GetSummaryText().GetText(), " Thông 2-Chì");
    declare.OnClickButton(&declare.Row(1)->minus);
    EXPECT_EQ(declare.GetSummaryText().GetText(), " Thông Chì");
    declare.OnClickButton(&declare.GetClearButton());
    EXPECT_EQ(declare.GetSummaryText().GetText(), "Xuông");
    declare.OnClickButton(&declare.Row(2)->plus);
    const size_t results = Sent(cmd::GAME_RESULT);
    declare.OnClickButton(&declare.GetDeclareButton());
    ASSERT_TRUE(WaitSent(cmd::GAME_RESULT, results));
    EXPECT_FALSE(declare.GetVisible());
    const ObjectPtr sent = LastSent(cmd::GAME_RESULT);
    // After the clear only row 2, bet id 3, was clicked. Id 1 is sent too, because Thông comes
    // with another bet, and both counts are 1.
    EXPECT_EQ(*sent->GetIntArray(key::PARS_LIST_CUOC_ID), (Codes{1, 3}));
    EXPECT_EQ(*sent->GetIntArray(key::PARS_LIST_CUOC_COUNT), (Codes{1, 1}));
    // Gives a second request time to appear before the count is compared.
    test_support::RunFrames(5);
    EXPECT_EQ(Sent(cmd::GAME_RESULT), results + 1);

    // The verdict: the pot paid to the winner, the money changes, the popup for 4 seconds.
    ObjectPtr verdict = Params();
    verdict->PutInt(key::PARS_GAME_FINISH_TYPE, 1);
    verdict->PutBool(key::PARS_AN_GA, true);
    verdict->PutDouble(key::PARS_TIEN_GA, 1000);
    verdict->PutUtfString(key::PARS_MESSAGE, "Toi ù thông, bạch thủ");
    // The two plain names must turn into the clips "chan/thong.mp3" and "chan/bachthu.mp3"; the
    // entry between them must leave no trace in the log and must not stop the one after it.
    verdict->PutUtfStringArray(key::PARS_AUDIO_LIST, {"thong", "../../secret", "bachthu"});
    // The sums follow from the 9500 each player had left after the contribution: 9500 + 2500 =
    // 12000 for the winner and 9500 - 2500 = 7000 for the loser.
    auto winner = Entry(kMe, 0, true, 12000);
    winner->PutDouble(key::PARS_CASH_AFFECT, 2500);
    auto loser = Entry("an", 1, true, 7000);
    loser->PutDouble(key::PARS_CASH_AFFECT, -2500);
    verdict->PutSFSArray(key::PARS_LIST_PLAYER, List({winner, loser}));
    // Read before the verdict, so that verdict and finish together must raise the counter by
    // exactly one.
    const int played = CGlobal::GameUserData.GetInt(ZONE_CHAN);
    Push(cmd::GAME_RESULT, verdict);
    ASSERT_TRUE(Ran([] { return CGlobal::Gui.windowChanResult.GetVisible(); }));
    EXPECT_EQ(CGlobal::Gui.windowChanResult.GetText().GetText(), "Toi ù thông, bạch thủ");
    EXPECT_EQ(table.textPot.GetText(), "$ 0");
    EXPECT_DOUBLE_EQ(table.seats[0].GetUserCash(), 12000);
    EXPECT_DOUBLE_EQ(table.seats[2].GetUserCash(), 7000);
    // The contribution of 500 is cleared along with the pot, on the loser's seat as well.
    EXPECT_DOUBLE_EQ(table.seats[2].GetPotShare(), 0);
    EXPECT_TRUE(Said("chan/thong.mp3") && Said("chan/bachthu.mp3"));
    EXPECT_TRUE(Said("winer.ogg"));
    for (const std::string& s : CGlobal::Function.GetSoundLog()) {
        EXPECT_EQ(s.find(".."), std::string::npos) << "a clip name that is no plain name plays nothing";
    }
    EXPECT_FALSE(table.seats[0].IsReady());
    EXPECT_EQ(table.btnReady.GetText(), "SẴN SÀNG");
    // The two waits, 3.8 and then 0.4 seconds, stand on either side of the popup's 4 seconds; the
    // margin absorbs the frames spent before the first one.
    test_support::RunFor(3.8f);
    EXPECT_TRUE(CGlobal::Gui.windowChanResult.GetVisible());
    test_support::RunFor(0.4f);
    EXPECT_FALSE(CGlobal::Gui.windowChanResult.GetVisible()) << "4 seconds";

    // The finish: the game counted, the table reset, and the leave asked earlier carried out.
    ObjectPtr finish = Params();
    finish->PutSFSArray(key::PARS_LIST_PLAYER, List({Entry(kMe, 0, false), Entry("an", 1, false)}));
    // The leave confirmed during the hand has already sent one request, so the finish has to add
    // another.
    const size_t leavesBefore = Sent(cmd::PLAYER_LEAVE);
    Push(cmd::GAME_FINISH, finish);
    ASSERT_TRUE(Until([] { return CGlobal::Client.GetStage() == StageType::Lobby; }));
    EXPECT_EQ(CGlobal::GameUserData.GetInt(ZONE_CHAN), played + 1);
    EXPECT_GT(Sent(cmd::PLAYER_LEAVE), leavesBefore);
    EXPECT_TRUE(e::GetValueOfSmartPointer(LastSent(cmd::PLAYER_LEAVE)->GetBool(key::PARS_IS_LEAVE)));
    for (int id = 0; id < 100; ++id) {
        EXPECT_FALSE(Card(id).GetVisible()) << id;
    }
}

// Enters in the middle of a hand, which skips the ready button and the deal, and then sends two
// results that must leave the money alone. Both carry the same changed entry for the other player,
// so a table that applied it would show at once.
TEST_F(ChanFlowTest, TheTableDeclaresAHungWinAndADrawPaysNobody) {
    // A hand in play at the snapshot: the local player wins outright and lets the table declare.
    server.OnExtension(PLAYER_ENTER_ROOM, [](const sfstest::ExtensionCall& call) {
        ObjectPtr s = Snapshot(2, List({Entry(kMe, 0, true, 9000, 500), Entry("an", 1, true, 9000, 500)}));
        s->PutInt(key::PARS_CURRENT_PLAYER, 1);
        s->PutInt(key::PARS_PLAYER_STATE, 5);
        s->PutInt(key::PARS_TURNING_CARD, 50);
        s->PutInt(key::PARS_CARDS_REMAIN, 12);
        s->PutFloat(key::PARS_TIME_REMAIN, 9);
        // Replaces the pot of 0 that Snapshot put in. The 1000 matches the shares of 500 in the
        // two entries.
        s->PutDouble(key::PARS_GOP_GA, 1000);
        // The array and its entry are reached through shared pointers, so this adds the hand to
        // the entry already inside the snapshot. Position 0 is the local player.
        s->GetSFSArray(key::PARS_LIST_PLAYER)->GetSFSObject(0)->PutIntArray(key::PARS_CARD_IN_HAND, kHand);
        call.Reply(GAME_STATE, s);
    });
    CGlobal::Client.SetStage(StageType::Chan);
    ASSERT_TRUE(Until([this] { return manager().IsGateOpen(); }));
    EXPECT_EQ(manager().GetGameStage(), Manager::STATE_PLAYING);
    EXPECT_EQ(manager().GetCurrentSeat(), 2);
    EXPECT_EQ(Hand().size(), kHand.size());
    // The window itself is not open yet. The snapshot's USER_VAR_HUONG_DAN flag decides on this
    // button before there is a win to declare.
    EXPECT_TRUE(CGlobal::Gui.windowChanXuongU.GetAutoDeclareButton().GetVisible()) << "hints are on";

    ObjectPtr full = Turn(0, 8);
    full->PutIntArray(key::PARS_LIST_CHAN, Codes{4, 5});
    full->PutIntArray(key::PARS_LIST_U, Codes{84});
    Push(cmd::PLAYER_FULL_WIN, full);
    ASSERT_TRUE(Ran([] { return CGlobal::Gui.windowChanXuongU.GetVisible(); }));
    CWindowChanXuongU& declare = CGlobal::Gui.windowChanXuongU;
    const size_t results = Sent(cmd::GAME_RESULT);
    declare.OnClickButton(&declare.GetAutoDeclareButton());
    ASSERT_TRUE(WaitSent(cmd::GAME_RESULT, results));
    EXPECT_FALSE(declare.GetVisible());
    // Without the list of bets the request leaves the choice to the table; a declaration by hand
    // would contain it.
    EXPECT_FALSE(LastSent(cmd::GAME_RESULT)->ContainsKey(key::PARS_LIST_CUOC_ID)) << "the table declares";

    // A hung win: the verdict and its voices, but no pot paid and no money changed.
    ObjectPtr hung = Params();
    // The same finish type as the ordinary win, and PARS_AN_GA is true as well. PARS_U_TREO_TRANH
    // must outweigh both, so the pot stays at 1000.
    hung->PutInt(key::PARS_GAME_FINISH_TYPE, 1);
    hung->PutBool(key::PARS_U_TREO_TRANH, true);
    hung->PutBool(key::PARS_AN_GA, true);
    hung->PutUtfString(key::PARS_MESSAGE, "Ù treo tranh");
    // The numbers fit the 9000 held before: 9000 - 8999 = 1. Had the change been applied, the seat
    // would show 1.
    auto change = Entry("an", 1, true, 1);
    change->PutDouble(key::PARS_CASH_AFFECT, -8999);
    hung->PutSFSArray(key::PARS_LIST_PLAYER, List({change}));
    Push(cmd::GAME_RESULT, hung);
    ASSERT_TRUE(Ran([] { return CGlobal::Gui.windowChanResult.GetVisible(); }));
    EXPECT_EQ(CGlobal::Gui.windowChanResult.GetText().GetText(), "Ù treo tranh");
    EXPECT_DOUBLE_EQ(table.seats[2].GetUserCash(), 9000);
    EXPECT_DOUBLE_EQ(manager().GetTienGa(), 1000);
    EXPECT_DOUBLE_EQ(table.seats[2].GetPotShare(), 500);
    // Lets the 4 seconds of the verdict popup pass. Otherwise the check that a draw opens no popup
    // would find this one still showing.
    test_support::RunFor(4.1f);

    // A draw for the whole table: only the text effect, no popup and no money.
    ObjectPtr draw = Params();
    draw->PutInt(key::PARS_GAME_FINISH_TYPE, 4);
    draw->PutUtfString(key::PARS_MESSAGE, "Hoà cả làng");
    draw->PutSFSArray(key::PARS_LIST_PLAYER, List({change}));
    Push(cmd::GAME_RESULT, draw);
    ASSERT_TRUE(Ran([this] { return table.textEffect.GetText() == "Hoà cả làng"; }));
    EXPECT_FALSE(CGlobal::Gui.windowChanResult.GetVisible());
    EXPECT_DOUBLE_EQ(table.seats[2].GetUserCash(), 9000);

    // The finish resets the table for the next hand: the ready button, nothing on the board.
    ObjectPtr finish = Params();
    finish->PutSFSArray(key::PARS_LIST_PLAYER, List({Entry(kMe, 0, false), Entry("an", 1, false)}));
    Push(cmd::GAME_FINISH, finish);
    ASSERT_TRUE(Ran([this] { return manager().GetGameStage() == Manager::STATE_WAITING; }));
    EXPECT_TRUE(table.btnReady.GetVisible());
    EXPECT_EQ(table.btnReady.GetText(), "SẴN SÀNG");
    // No leave was asked in this test, so the same message that led to the lobby in the first test
    // keeps the player at the table.
    EXPECT_EQ(CGlobal::Client.GetStage(), StageType::Chan);
}

// The win is pushed straight after the start, so it is handled while the deal still has work
// scheduled. The test then waits for that work to run out and checks that it changed nothing.
TEST_F(ChanFlowTest, AFullWinDuringTheDealKeepsItsState) {
    Sit();
    // The other player is on turn and also wins, which is why the notice expected at the end names
    // "an" as the one to declare.
    ObjectPtr start = Turn(1, 5);
    start->PutSFSArray(key::PARS_LIST_PLAYER, List({Entry(kMe, 0, true), Entry("an", 1, true)}));
    start->PutInt(key::PARS_TURNING_CARD, 40);
    start->PutInt(key::PARS_CARDS_REMAIN, 23);
    start->PutIntArray(key::PARS_CARD_IN_HAND, kHand);
    Push(cmd::GAME_START, start);
    ObjectPtr full = Turn(1, 5);
    // Cards the deal's animation uses too (its widgets 0 to 40).
    full->PutIntArray(key::PARS_LIST_CHAN, Codes{4, 5});
    full->PutIntArray(key::PARS_LIST_U, Codes{12});
    Push(cmd::PLAYER_FULL_WIN, full);
    ASSERT_TRUE(Ran([this] { return manager().GetGameStage() == Manager::STATE_DECLARING; }));
    // The deal's end and the first turn's timer come later; neither lowers the state, hides the
    // laid-down hand nor lays the fan.
    test_support::RunFor(12.0f);
    EXPECT_EQ(manager().GetGameStage(), Manager::STATE_DECLARING);
    EXPECT_TRUE(Card(4).GetVisible() && Card(12).GetVisible());
    // The deal's animation uses this widget too, so being visible is not enough: it must show its
    // own card again.
    EXPECT_EQ(Card(4).GetCardId(), 4);
    // Card 0 is in the dealt hand but not in the laid-down lists, so it would be visible only if
    // the fan had been laid after all.
    EXPECT_FALSE(Card(0).GetVisible());
    EXPECT_EQ(table.textNotice.GetText(), "Chờ an xướng cước ù!");
}

TEST_F(ChanFlowTest, TheGateOpensTwoSecondsAfterTheSnapshot) {
    CGlobal::Client.SetStage(StageType::Chan);
    ASSERT_TRUE(Until([this] { return manager().GetNumberOfActivePlayer() == 2; }));
    ObjectPtr ready = Params();
    ready->PutUtfString(key::PARS_USER_NAME, "an");
    ready->PutBool(key::PARS_IS_READY, true);
    ready->PutInt(key::PARS_PLAYER_INDEX, 1);
    Push(cmd::PLAYER_READY, ready);
    // A queue size of 1 proves that the message has arrived and is being held. Without this wait
    // the seat could look unready merely because nothing had come yet.
    ASSERT_TRUE(Until([this] { return manager().GetQueueSize() == 1; }));
    // 1.5 and 0.6 seconds make 2.1, just past the opening. The first part stays well below 2
    // because the frames already used since the snapshot count too.
    test_support::RunFor(1.5f);
    EXPECT_FALSE(manager().IsGateOpen());
    EXPECT_FALSE(table.seats[2].IsReady()) << "nothing runs before the gate opens";
    test_support::RunFor(0.6f);
    EXPECT_TRUE(manager().IsGateOpen());
    ASSERT_TRUE(Ran([this] { return table.seats[2].IsReady(); }));

    // A player the seats do not know changes no seat, and chat from a stranger goes to the notice.
    ObjectPtr stranger = Params();
    stranger->PutUtfString(key::PARS_USER_NAME, "ghost");
    stranger->PutBool(key::PARS_IS_READY, false);
    stranger->PutInt(key::PARS_PLAYER_INDEX, 7);
    Push(cmd::PLAYER_READY, stranger);
    ObjectPtr cash = Params();
    cash->PutInt(key::PARS_PLAYER_INDEX, 7);
    cash->PutDouble(key::PARS_USER_CASH, 1);
    cash->PutDouble(key::PARS_CASH_AFFECT, -9999);
    Push(cmd::PLAYER_CHANGE_CASH, cash);
    ObjectPtr error = Params(false);
    error->PutInt(key::PARS_ERROR_PLAYER, 7);
    Push(cmd::PLAYER_ERROR, error);
    // A valid change queued behind the three for the unknown index 7. Messages run in order, so
    // once its 4321 is visible the others have been handled, and the checks that nothing changed
    // have a meaning.
    ObjectPtr marker = Params();
    marker->PutInt(key::PARS_PLAYER_INDEX, 1);
    marker->PutDouble(key::PARS_USER_CASH, 4321);
    marker->PutDouble(key::PARS_CASH_AFFECT, 1);
    Push(cmd::PLAYER_CHANGE_CASH, marker);
    ASSERT_TRUE(Ran([this] { return table.seats[2].GetUserCash() == 4321; }));
    EXPECT_TRUE(table.seats[2].IsReady());
    EXPECT_DOUBLE_EQ(table.seats[0].GetUserCash(), 10000);
    EXPECT_FALSE(table.seats[0].HasError());
}

TEST_F(ChanFlowTest, PlayersEnterAndLeaveAndTheConnectionResumes) {
    server.OnExtension(PLAYER_ENTER_ROOM, [](const sfstest::ExtensionCall& call) {
        call.Reply(GAME_STATE, Snapshot(0, List({Entry(kMe, 1, false)})));
    });
    CGlobal::Client.SetStage(StageType::Chan);
    ASSERT_TRUE(Until([this] { return manager().IsGateOpen(); }));
    EXPECT_EQ(table.seats[0].GetServerIndex(), 1);
    EXPECT_FALSE(table.btnReady.GetVisible()) << "alone at the table";
    // Sends a user into the room and waits until the manager knows the name; GetPlayerIndex is
    // negative for a name it does not have. Cash and display name come from the user's variables,
    // which is where the 3000 checked below originates.
    const auto enter = [this](std::int32_t id, const std::string& name) {
        server.UserEnter(kRoom, sfstest::UserSpec{id, name, 1, 2,
                                                  {sfstest::StringVar(Vars::USER_DISPLAY_NAME, name),
                                                   sfstest::DoubleVar(Vars::USER_CASH, 3000)}});
        ASSERT_TRUE(Until([this, name] { return manager().GetPlayerIndex(name) >= 0; })) << name;
    };
    // With the local player at server index 1: the first opposite, the second moves the first left.
    enter(201, "an");
    EXPECT_EQ(table.seats[2]._GetUserName(), "an");
    EXPECT_TRUE(table.btnReady.GetVisible());
    enter(202, "binh");
    EXPECT_EQ(table.seats[3]._GetUserName(), "an");
    EXPECT_EQ(table.seats[1]._GetUserName(), "binh");
    // Seat 2 is emptied when "an" moves to seat 3, and stays free until a third player arrives.
    EXPECT_FALSE(table.seats[2].IsActive());
    enter(203, "chi");
    EXPECT_EQ(table.seats[2]._GetUserName(), "chi");
    // Indices are given in order of arrival after the local player's 1: "an" has 2, "binh" 3 and
    // "chi" 4.
    EXPECT_EQ(table.seats[2].GetServerIndex(), 4);
    EXPECT_DOUBLE_EQ(table.seats[2].GetUserCash(), 3000);

    // binh leaves with no game running: the indices above binh's shift down, the seats close up.
    const int binh = table.seats[1].GetServerIndex();
    // The index was read before this line because the seat is given to another player right
    // afterwards. Removing index 3 moves "chi" from 4 to 3 and leaves "an" at 2.
    server.UserExit(kRoom, 202);
    ASSERT_TRUE(Until([this] { return manager().GetPlayerIndex("binh") < 0; }));
    EXPECT_EQ(binh, 3);
    EXPECT_EQ(table.seats[1]._GetUserName(), "chi") << "the seat on the right filled again";
    EXPECT_EQ(table.seats[1].GetServerIndex(), 3);
    EXPECT_EQ(table.seats[3].GetServerIndex(), 2) << "an's index is below binh's";
    EXPECT_FALSE(table.seats[2].IsActive());
    EXPECT_EQ(manager().GetPlacedPlayers(), 3);

    // A lost connection that comes back asks for the table again with "PLAYER_ENTER_ROOM".
    server.OnExtension(PLAYER_ENTER_ROOM, [](const sfstest::ExtensionCall& call) {
        // Deliberately a different table from the one before the drop: the local player now has
        // index 0 and two of the former seats must be empty, so leftovers of the old seating would
        // be noticed.
        call.Reply(GAME_STATE, Snapshot(0, List({Entry(kMe, 0, false), Entry("an", 1, false)})));
    });
    const size_t entries = Sent(PLAYER_ENTER_ROOM);
    server.DropConnection(myId);
    ASSERT_TRUE(WaitSent(PLAYER_ENTER_ROOM, entries)) << "the resumed connection enters again";
    // The gate was already open before the drop, so it proves little alone. The count does: three
    // were placed before, and two are left only when the new snapshot has been applied.
    ASSERT_TRUE(Until([this] { return manager().IsGateOpen() && manager().GetNumberOfActivePlayer() == 2; }));
    EXPECT_EQ(CGlobal::Client.GetStage(), StageType::Chan);
    EXPECT_EQ(table.seats[2]._GetUserName(), "an");
    EXPECT_FALSE(table.seats[1].IsActive());
    EXPECT_FALSE(table.seats[3].IsActive());
}

TEST_F(ChanFlowTest, ARefusedEntryGoesToTheMainMenu) {
    server.OnExtension(PLAYER_ENTER_ROOM, [](const sfstest::ExtensionCall& call) {
        ObjectPtr refused = Params(false);
        refused->PutUtfString(key::PARS_MESSAGE, "Bàn đã đầy");
        // Replies without naming GAME_STATE, so no snapshot is sent and the table has no players
        // to show; the client has to leave the stage by itself.
        call.Reply(refused);
    });
    CGlobal::Client.SetStage(StageType::Chan);
    ASSERT_TRUE(Until([] { return CGlobal::Client.GetStage() == StageType::MainMenu; }));
}

}  // namespace
