// Xoc Dia rounds from the snapshot to the payout, against the scripted server: bets and their refusals,
// repeating and doubling, taking and quitting the bank, the banker's choice phase with purchases and
// additions through the amount picker, the players without a seat, a registered leave and a lost
// connection.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/xocdia/CGameStageXocDia.h"
#include "games/xocdia/CWindowOtherPlayer.h"
#include "games/xocdia/XocDiaCommands.h"
#include "screens/CGui.h"
#include "table/StageFlowTest.h"
#include "util/CAssets.h"

namespace {

using namespace xocdia_test;
using Manager = CGameManagerXocDia;

constexpr std::int16_t kLeaveRoomAction = 14;
// The local player, as TableFlowTest logs in.
constexpr const char* kLocal = "toi";

class XocDiaFlowTest : public StageFlowTest {
protected:
    CGameStageXocDia& table = CGlobal::GameStageXocDia;
    Manager& manager() { return table.manager; }
    CGui& gui = CGlobal::Gui;

    void SetUp() override {
        server.SetReconnectionSeconds(3);
        StageFlowTest::SetUp();
        // The player's "PLAYER_READY" is answered with the snapshot the test holds.
        server.OnExtension(PLAYER_READY,
                           [this](const sfstest::ExtensionCall& call) { call.Reply(GAME_STATE, snapshot); });
        // Bets go on the table as the server broadcasts them.
        server.OnExtension(PLAYER_DAT_CUOC, [](const sfstest::ExtensionCall& call) {
            const int door = e::GetValueOfSmartPointer(call.params->GetInt(Params::KIEU_CUOC));
            const int muc = e::GetValueOfSmartPointer(call.params->GetInt(Params::MUC_CUOC));
            call.Reply(BetBroadcast(kMe, door, muc, muc * 1000.0));
        });
    }

    // The table shown and its snapshot applied; newcomers of a round start take the last free seat.
    void Enter(const ObjectPtr& state) {
        snapshot = state;
        CGlobal::Client.SetStage(StageType::XocDia);
        ASSERT_TRUE(Until([this] { return manager().GetStake() == 1000; }));
        manager().SetSeatDraw([](int n) { return n - 1; });
    }
    // Pushes a command and runs frames until `done`.
    void PushUntil(const std::string& command, const ObjectPtr& params, const std::function<bool()>& done) {
        Push(command, params);
        ASSERT_TRUE(Until(done)) << command;
    }
    // A tap on a widget wherever it lies on the screen.
    static void TapAt(CNode& node) {
        const CVec2 p = node.ConvertToWorldPos(0, 0);
        const engine::Vec2 at = test_support::FromTopLeft(p.x, p.y);
        test_support::Tap(at.x, at.y);
    }
    std::string Toast() { return table.boxToast.GetVisible() ? table.textToast.GetText() : std::string(); }
    int SeatOf(const std::string& name) { return manager().GetMainPlayerIndex(name); }
    std::vector<std::string> Seatless() const {
        std::vector<std::string> names;
        for (const CSeatlessPlayer& p : CGlobal::GameStageXocDia.manager.GetSeatless()) {
            names.push_back(p.userName);
        }
        return names;
    }
    // The amount picker open: `plus` steps up, then OK (once it has opened, as a finger would).
    void Pick(int plus) {
        ASSERT_TRUE(gui.windowSelectBet.GetVisible());
        test_support::RunFor(0.3f);
        for (int i = 0; i < plus; ++i) {
            gui.windowSelectBet.OnClickButton(&gui.windowSelectBet.GetPlusButton());
        }
        gui.windowSelectBet.OnClickButton(&gui.windowSelectBet.GetOkButton());
    }
    static ObjectPtr Named(ObjectPtr params, const std::string& key, const std::string& value) {
        params->PutUtfString(key, value);
        return params;
    }
    static ObjectPtr Refusal(const std::string& message) {
        ObjectPtr p = Object(false);
        p->PutUtfString(Params::MESSAGE, message);
        return p;
    }

    ObjectPtr snapshot;
};

// Nine others at the table, all betting; the local player has a bet of his own.
std::vector<ObjectPtr> NineOthers() {
    std::vector<ObjectPtr> players = {Player(kLocal, 5000, {{0, 1, 1000}})};
    for (const char* name : {"an", "binh", "chi", "dung", "em", "giang", "hoa", "khanh", "lan"}) {
        players.push_back(Player(name, 50000, {{1, 2, 2000}}));
    }
    return players;
}

TEST_F(XocDiaFlowTest, ARoundOfBetsFromTheSnapshotToThePayoutAndTheNextStart) {
    Enter(Snapshot(2, NineOthers(), {0, 1, 1}));
    // The snapshot: six others seated in order, the rest in the list, every bet on the doors, the own
    // bet restored while betting runs.
    EXPECT_EQ(SeatOf("an"), 1);
    EXPECT_EQ(SeatOf("giang"), 6);
    EXPECT_EQ(Seatless(), (std::vector<std::string>{"hoa", "khanh", "lan"}));
    EXPECT_EQ(table.btnNguoiChoi.GetText(), "3");
    ASSERT_EQ(manager().GetOwnBets().size(), 1u);
    EXPECT_EQ(manager().GetOwnDoorTotals()[0], 1000);
    EXPECT_EQ(manager().GetDoorTotals()[1], 18000);
    EXPECT_EQ(table.doors[0].GetOwnText().GetText(), "1000");
    EXPECT_EQ(table.doors[1].GetTotalText().GetText(), "18K");
    EXPECT_EQ(table.chips[4].GetText(), "50K");
    EXPECT_EQ(table.doors[3].GetText(), "1:2.5");
    EXPECT_EQ(manager().GetHistory(), (std::vector<int>{0, 1, 1}));
    EXPECT_TRUE(manager().IsCountdownRunning());

    // Each refusal of a tap on a door shows its toast and sends nothing.
    const size_t sent = Sent(PLAYER_DAT_CUOC);
    TapOn(table.doors[2]);
    EXPECT_EQ(Toast(), "Hệ thống làm cái, chỉ được đặt cược chẵn lẻ!");
    TapOn(table.chips[4]);
    EXPECT_EQ(manager().GetSelectedChip(), 4);
    TapOn(table.doors[0]);
    EXPECT_EQ(Toast(), "Bạn không đủ tiền để đặt cược") << "50K is above the cash";
    EXPECT_EQ(Sent(PLAYER_DAT_CUOC), sent);

    // A bet goes out and lands when the server broadcasts it.
    TapOn(table.chips[0]);
    TapOn(table.doors[1]);
    ASSERT_TRUE(WaitSent(PLAYER_DAT_CUOC, sent));
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_DAT_CUOC)->GetInt(Params::KIEU_CUOC)), 1);
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_DAT_CUOC)->GetInt(Params::MUC_CUOC)), 1);
    ASSERT_TRUE(Until([this] { return manager().GetOwnBets().size() == 2; }));
    EXPECT_EQ(table.seats[0].GetUserCash(), 3000);
    // A refused bet is silent and stakes nothing.
    Push(PLAYER_DAT_CUOC, Refusal("Không được đặt"));
    PushUntil(PLAYER_DAT_CUOC, BetBroadcast("an", 1, 1, 1000),
              [this] { return manager().GetDoorTotals()[1] == 19000; });
    EXPECT_NE(Toast(), "Không được đặt");
    EXPECT_EQ(manager().GetOwnBets().size(), 2u);
    // Up to ten own bets; the eleventh tap only toasts.
    for (int i = 0; i < 8; ++i) {
        Push(PLAYER_DAT_CUOC, BetBroadcast(kMe, 0, 1, 10));
    }
    ASSERT_TRUE(Until([this] { return manager().GetOwnBets().size() == 10; }));
    const size_t tenth = Sent(PLAYER_DAT_CUOC);
    TapOn(table.doors[0]);
    EXPECT_EQ(Toast(), "Tối đa được 10 lần đặt trong 1 ván");
    EXPECT_EQ(Sent(PLAYER_DAT_CUOC), tenth);

    // The round end: four xấp coins light the even door and the four-xấp door, the history grows, and
    // the payouts reach the seats and, 0.5 s apart, the players without a seat.
    PushUntil(GAME_FINISH,
              Finish({0, 0, 0, 0},
                     {{kMe, 9000, 2000}, {"an", 40000, -2000}, {"hoa", 60000, 3000}, {"lan", 55000, 4000}}),
              [this] { return manager().GetState() == Manager::STATE_FINISHED; });
    EXPECT_TRUE(table.glowParity.GetVisible());
    EXPECT_EQ(table.glowParity.GetX(), table.DoorX(0));
    EXPECT_TRUE(table.glowPattern.GetVisible());
    EXPECT_EQ(table.glowPattern.GetX(), table.DoorX(2));
    EXPECT_EQ(manager().GetHistory(), (std::vector<int>{0, 1, 1, 0}));
    EXPECT_EQ(table.textChan.GetText(), "Chẵn 2");
    EXPECT_EQ(table.GetHistoryCoins().size(), 4u);
    for (const CImage& coin : table.plateCoins) {
        EXPECT_TRUE(coin.GetVisible());
    }
    EXPECT_TRUE(table.GetFlyingChips().empty());
    EXPECT_EQ(table.doors[1].GetTotalText().GetText(), "");
    EXPECT_EQ(table.seats[0].GetUserCash(), 9000);
    EXPECT_EQ(table.seats[1].GetUserCash(), 40000);
    EXPECT_EQ(manager().GetPreviousBets().size(), 10u);
    EXPECT_TRUE(manager().GetOwnBets().empty());
    test_support::RunFor(0.1f);
    EXPECT_EQ(table.GetGainEffectCount(), 1) << "hoa's gain first";
    test_support::RunFor(0.5f);
    EXPECT_EQ(table.GetGainEffectCount(), 2) << "lan's 0.5 s later";

    // Waiting, then the next start: the kept seats stay, a missing player's seat goes to a newcomer,
    // the rest of the list fills the list again, and the bowl shakes back onto its place.
    PushUntil(GAME_WAITING, Object(), [this] { return manager().GetState() == Manager::STATE_WAITING; });
    EXPECT_EQ(Toast(), "Chờ chơi");
    PushUntil(GAME_START,
              Start({Player(kMe), Player("binh"), Player("chi"), Player("dung"), Player("em"),
                     Player("giang"), Player("moi"), Player("hoa"), Player("lan")}),
              [this] { return manager().GetState() == Manager::STATE_SHAKING; });
    EXPECT_EQ(SeatOf("an"), -1);
    EXPECT_EQ(SeatOf("binh"), 2);
    EXPECT_EQ(SeatOf("moi"), 1) << "the only free seat";
    EXPECT_EQ(Seatless(), (std::vector<std::string>{"hoa", "lan"}));
    EXPECT_TRUE(table.IsShaking());
    for (const CImage& coin : table.plateCoins) {
        EXPECT_FALSE(coin.GetVisible());
    }
    test_support::RunFor(4.2f);
    EXPECT_FALSE(table.IsShaking());
    EXPECT_EQ(table.imgBowl.GetX(), table.GetBowlHomeX());
    EXPECT_EQ(table.imgPlate.GetY(), table.GetPlateY());

    // Betting opens: the last round's bets may be repeated or doubled.
    PushUntil(GAME_PLAYING, Seconds(12), [this] { return manager().GetState() == Manager::STATE_BETTING; });
    EXPECT_EQ(Toast(), "Bắt đầu đặt cược");
    ASSERT_TRUE(table.btnDatLai.GetVisible() && table.btnDatX2.GetVisible());
    const size_t doubles = Sent(PLAYER_DAT_GAP_DOI);
    TapOn(table.btnDatX2);
    ASSERT_TRUE(WaitSent(PLAYER_DAT_GAP_DOI, doubles));
    EXPECT_FALSE(table.btnDatLai.GetVisible() || table.btnDatX2.GetVisible());
    ObjectPtr doubled = Named(Object(), Params::USER_NAME, kMe);
    doubled->PutSFSArray(Params::PLAYER_BET_LIST, List({Player("x", 0, {{0, 2, 2000}, {1, 2, 2000}})})
                                                      ->GetSFSObject(0)
                                                      ->GetSFSArray(Params::PLAYER_BET_LIST));
    PushUntil(PLAYER_DAT_GAP_DOI, doubled, [this] { return manager().GetOwnBets().size() == 2; });
    EXPECT_EQ(manager().GetOwnDoorTotals()[1], 2000);
    // The countdown runs down to 0 and stops there.
    test_support::RunFor(13);
    EXPECT_EQ(table.textCountdown.GetText(), "0");
    EXPECT_FALSE(manager().IsCountdownRunning());
}

TEST_F(XocDiaFlowTest, TheLocalPlayerTakesTheBankChoosesAndQuits) {
    Enter(Snapshot(0, {Player(kMe, 5000), Player("an"), Player("binh")}));
    ASSERT_TRUE(table.btnLamCai.GetVisible());
    TapOn(table.btnLamCai);
    EXPECT_EQ(Toast(), "Bạn cần tối thiểu 50K để làm cái!");
    EXPECT_EQ(Sent(PLAYER_LAM_CAI), 0u);

    // With a lower minimum the request goes out; a refusal shows its message as a toast.
    ObjectPtr lower = Snapshot(0, {Player(kMe, 5000), Player("an"), Player("binh")});
    lower->PutDouble(Params::MIN_CASH_TO_HOST, 1000);
    PushUntil(GAME_STATE, lower, [this] { return table.btnLamCai.touchEnabled; });
    TapOn(table.btnLamCai);
    ASSERT_TRUE(WaitSent(PLAYER_LAM_CAI, 0));
    PushUntil(PLAYER_LAM_CAI, Refusal("Bàn đã có người làm cái"),
              [this] { return Toast() == "Bàn đã có người làm cái"; });
    EXPECT_TRUE(manager().GetBankerName().empty());
    PushUntil(PLAYER_LAM_CAI, Named(Object(), Params::PLAYER_LAM_CAI_NAME, kMe),
              [this] { return manager().IsLocalBanker(); });
    EXPECT_TRUE(table.seats[0].IsLamCai());
    EXPECT_TRUE(table.btnHuyLamCai.GetVisible());
    EXPECT_FALSE(table.btnLamCai.GetVisible());

    // A round with bets of the others; the banker's doors take no touches.
    PushUntil(GAME_START, Start({Player(kMe), Player("an"), Player("binh")}),
              [this] { return manager().GetState() == Manager::STATE_SHAKING; });
    EXPECT_TRUE(table.seats[0].IsLamCai()) << "the banker keeps the badge";
    PushUntil(GAME_PLAYING, Seconds(10), [this] { return manager().GetState() == Manager::STATE_BETTING; });
    EXPECT_FALSE(table.doors[0].touchEnabled);
    Push(PLAYER_DAT_CUOC, BetBroadcast("an", 0, 5, 5000));
    PushUntil(PLAYER_DAT_CUOC, BetBroadcast("binh", 1, 2, 2000),
              [this] { return manager().GetDoorTotals()[1] == 2000; });
    ObjectPtr choice = Seconds(8);
    choice->PutDouble(Params::CHAN_COULD_SOLD_CASH, 3000);
    choice->PutDouble(Params::LE_COULD_SOLD_CASH, 0);
    choice->PutBool(Params::CO_THE_CAN_CUA, true);
    PushUntil(GAME_CAI_LUA_CHON, choice, [this] { return manager().GetState() == Manager::STATE_CHOOSING; });
    EXPECT_TRUE(table.btnBanChan.GetVisible());
    EXPECT_FALSE(table.btnBanLe.GetVisible());
    EXPECT_TRUE(table.btnCanCua.GetVisible() && table.btnMoBat.GetVisible());

    // A refused sale is a toast and no choice.
    PushUntil(CAI_BAN_CUA, Refusal("Không thể bán cửa"), [this] { return Toast() == "Không thể bán cửa"; });
    EXPECT_FALSE(manager().HasBankerChosen());
    // The sale through the picker: 1000, 2000 or the 3000 on offer.
    TapOn(table.btnBanChan);
    EXPECT_FALSE(table.btnMoBat.GetVisible());
    Pick(2);
    ASSERT_TRUE(WaitSent(CAI_BAN_CUA, 0));
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(CAI_BAN_CUA)->GetInt(Params::CUA_CAN_BAN)), 0);
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(CAI_BAN_CUA)->GetDouble(Params::CASH)), 3000);
    ObjectPtr sold = Seconds(6);
    sold->PutInt(Params::CUA_CAN_BAN, 0);
    sold->PutDouble(Params::CASH, 3000);
    sold->PutInt(Params::CUA_CAN_THUA, 1);
    sold->PutDouble(Params::CASH_CO_THE_THUA, 2000);
    PushUntil(CAI_BAN_CUA, sold, [this] { return manager().HasBankerChosen(); });
    EXPECT_EQ(Toast(), "Cái bán chẵn");
    EXPECT_FALSE(table.btnMuaChan.GetVisible()) << "the banker buys nothing of his own";
    EXPECT_TRUE(table.btnThuaLe.GetVisible());
    // Giving up the odd surplus: 1000 or 2000.
    TapOn(table.btnThuaLe);
    Pick(0);
    ASSERT_TRUE(WaitSent(CAI_THUA_CUA, 0));
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(CAI_THUA_CUA)->GetInt(Params::CUA_CAN_THUA)), 1);
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(CAI_THUA_CUA)->GetDouble(Params::CASH)), 1000);

    PushUntil(GAME_FINISH, Finish({1, 0, 0, 0}, {{kMe, 6000, 1000}}),
              [this] { return manager().GetState() == Manager::STATE_FINISHED; });
    EXPECT_FALSE(manager().HasBankerChosen());
    EXPECT_EQ(manager().GetChoiceAmounts().onOffer[0], 0);
    for (CButton* b : {&table.btnBanChan, &table.btnThuaLe, &table.btnMoBat, &table.btnCanCua}) {
        EXPECT_FALSE(b->GetVisible());
    }

    // Balancing and opening the bowl: each goes out and takes the banker's buttons away.
    for (CButton* choose : {&table.btnCanCua, &table.btnMoBat}) {
        PushUntil(GAME_CAI_LUA_CHON, choice, [this] { return table.btnMoBat.GetVisible(); });
        const char* command = choose == &table.btnCanCua ? CAI_CAN_CUA : CAI_MO_BAT;
        const size_t before = Sent(command);
        TapOn(*choose);
        ASSERT_TRUE(WaitSent(command, before)) << command;
        for (CButton* b : {&table.btnBanChan, &table.btnThuaLe, &table.btnMoBat, &table.btnCanCua}) {
            EXPECT_FALSE(b->GetVisible()) << command;
        }
    }

    // Quitting the bank between rounds.
    PushUntil(GAME_WAITING, Object(), [this] { return table.btnHuyLamCai.touchEnabled; });
    TapOn(table.btnHuyLamCai);
    ASSERT_TRUE(WaitSent(PLAYER_HUY_LAM_CAI, 0));
    PushUntil(PLAYER_HUY_LAM_CAI, Object(), [this] { return manager().GetBankerName().empty(); });
    EXPECT_FALSE(table.seats[0].IsLamCai());
    EXPECT_TRUE(table.btnLamCai.GetVisible());
    EXPECT_FALSE(table.btnHuyLamCai.GetVisible());
}

TEST_F(XocDiaFlowTest, OthersBuyAndAddInTheChoicePhaseOfAnotherBanker) {
    Enter(Snapshot(2, {Player(kMe, 5000), Player("an"), Player("binh")}, {}, "an"));
    EXPECT_TRUE(table.seats[1].IsLamCai());
    PushUntil(GAME_CAI_LUA_CHON, Seconds(8),
              [this] { return manager().GetState() == Manager::STATE_CHOOSING; });
    EXPECT_FALSE(table.btnMoBat.GetVisible());

    ObjectPtr balance = Seconds(8);
    balance->PutInt(Params::CUA_CAN_BAN, 1);
    balance->PutDouble(Params::CASH, 4000);
    PushUntil(CAI_CAN_CUA, balance, [this] { return table.btnMuaLe.GetVisible(); });
    EXPECT_EQ(Toast(), "Cái cân cửa, cho phép mua lẻ");
    // The purchase through the picker: a quarter, a half, three quarters of the 4000 on offer.
    TapOn(table.btnMuaLe);
    EXPECT_FALSE(table.btnMuaLe.GetVisible());
    Pick(1);
    ASSERT_TRUE(WaitSent(PLAYER_MUA_CUA, 0));
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_MUA_CUA)->GetDouble(Params::CASH)), 2000);
    ObjectPtr bought = Named(Object(), Params::USER_NAME, kMe);
    bought->PutDouble(Params::CASH, 2000);
    bought->PutInt(Params::CUA_CAN_BAN, 1);
    bought->PutDouble(Params::CASH_CO_THE_MUA, 2000);
    PushUntil(PLAYER_MUA_CUA, bought, [this] { return Toast() == "Bạn đã mua 2000"; });
    EXPECT_TRUE(table.btnMuaLe.GetVisible());
    EXPECT_EQ(manager().GetChoiceAmounts().onOffer[1], 2000);
    ObjectPtr rest = Named(Object(), Params::USER_NAME, "binh");
    rest->PutDouble(Params::CASH, 2000);
    PushUntil(PLAYER_MUA_CUA, rest, [this] { return Toast() == "Người binh đã mua 2000"; });
    EXPECT_FALSE(table.btnMuaLe.GetVisible()) << "nothing left on offer";

    // A surplus to add to; the refused addition opens the message box.
    ObjectPtr surplus = Object();
    surplus->PutInt(Params::CUA_CAN_THUA, 0);
    surplus->PutDouble(Params::CASH, 3000);
    PushUntil(CAI_THUA_CUA, surplus, [this] { return table.btnThemChan.GetVisible(); });
    EXPECT_EQ(Toast(), "Cái thừa chẵn");
    TapOn(table.btnThemChan);
    Pick(3);
    ASSERT_TRUE(WaitSent(PLAYER_THEM_CUA, 0));
    EXPECT_EQ(e::GetValueOfSmartPointer(LastSent(PLAYER_THEM_CUA)->GetDouble(Params::CASH)), 3000);
    PushUntil(PLAYER_THEM_CUA, Refusal("Hết cửa để thêm"), [this] { return gui.windowMessage.GetVisible(); });
    EXPECT_EQ(gui.windowMessage.GetText().GetText(), "Hết cửa để thêm");
    EXPECT_EQ(manager().GetChoiceAmounts().surplus[0], 3000) << "a refusal changes no amount";
}

TEST_F(XocDiaFlowTest, PlayersComeAndGoWithAndWithoutSeatsAndASeatlessBankerTakesTheSeatOfThePoorest) {
    std::vector<ObjectPtr> players = {Player(kMe, 5000)};
    const char* names[] = {"an", "binh", "chi", "dung", "em", "giang", "hoa"};
    for (int i = 0; i < 7; ++i) {
        players.push_back(Player(names[i], 10000 + 1000 * i));
    }
    Enter(Snapshot(0, players));
    ASSERT_EQ(Seatless(), (std::vector<std::string>{"hoa"}));
    const auto Variables = [](const std::string& name) {
        return std::vector<sfstest::VariableSpec>{
            sfstest::StringVar(Vars::USER_ID, "id-" + name),
            sfstest::StringVar(Vars::USER_DISPLAY_NAME, "Người " + name),
            sfstest::DoubleVar(Vars::USER_CASH, 20000), sfstest::StringVar(Vars::USER_AVATAR, "boy_01")};
    };
    // A newcomer with every seat taken joins the list; its row shows the avatar by the seats' rule.
    server.UserEnter(kRoom, sfstest::UserSpec(201, "moi", 1, 1, Variables("moi")));
    ASSERT_TRUE(Until([this] { return Seatless().size() == 2; }));
    CFrameSinglePlayer& row = gui.windowOtherPlayer.GetRow(1);
    EXPECT_EQ(row.GetNameText().GetText(), "Người moi");
    EXPECT_EQ(row.GetAvatarPath(), CBasePlayer::AvatarPicture("boy_01"));
    EXPECT_EQ(table.btnNguoiChoi.GetText(), "2");
    // A seated player leaves: the first of the list takes the seat; the list closes up.
    server.UserEnter(kRoom, sfstest::UserSpec(202, "an", 1, 1, Variables("an")));
    server.UserExit(kRoom, 202);
    ASSERT_TRUE(Until([this] { return SeatOf("hoa") == 1; }));
    EXPECT_EQ(Seatless(), (std::vector<std::string>{"moi"}));
    EXPECT_EQ(gui.windowOtherPlayer.GetRow(0).GetNameText().GetText(), "Người moi");
    EXPECT_FALSE(gui.windowOtherPlayer.IsRowShown(1));
    // A player without a seat leaves: the list empties; a seated one leaves an empty seat.
    server.UserExit(kRoom, 201);
    ASSERT_TRUE(Until([this] { return Seatless().empty(); }));
    EXPECT_EQ(table.btnNguoiChoi.GetText(), "0");
    server.UserEnter(kRoom, sfstest::UserSpec(203, "chi", 1, 1, Variables("chi")));
    server.UserExit(kRoom, 203);
    ASSERT_TRUE(Until([this] { return SeatOf("chi") < 0; }));
    EXPECT_FALSE(table.seats[3].IsActive());
    // A newcomer takes the free seat.
    server.UserEnter(kRoom, sfstest::UserSpec(204, "nam", 1, 1, Variables("nam")));
    ASSERT_TRUE(Until([this] { return SeatOf("nam") == 3; }));
    // Chat shows at a seat; a player without a seat shows none.
    server.UserEnter(kRoom, sfstest::UserSpec(205, "lan", 1, 1, Variables("lan")));
    ASSERT_TRUE(Until([this] { return Seatless().size() == 1; }));
    server.SendPublicMessage(kRoom, 205, "xin chào");
    server.SendPublicMessage(kRoom, 204, "chẵn!");
    ASSERT_TRUE(Until([this] { return table.seats[3].GetChatBox().GetVisible(); }));
    EXPECT_NE(Toast(), "xin chào");

    // lan takes the bank without a seat: the poorest seat (binh's, seat 2, 11000) goes to lan with the
    // badge, and binh takes lan's place in the list.
    PushUntil(PLAYER_LAM_CAI, Named(Object(), Params::PLAYER_LAM_CAI_NAME, "lan"),
              [this] { return SeatOf("lan") >= 1; });
    EXPECT_EQ(SeatOf("lan"), 2);
    EXPECT_TRUE(table.seats[2].IsLamCai());
    EXPECT_EQ(Seatless(), (std::vector<std::string>{"binh"}));
    EXPECT_EQ(gui.windowOtherPlayer.GetRow(0).GetNameText().GetText(), "Người binh");
    PushUntil(PLAYER_HUY_LAM_CAI, Object(), [this] { return manager().GetBankerName().empty(); });
    for (const CPlayerXocDia& seat : table.seats) {
        EXPECT_FALSE(seat.IsLamCai());
    }
}

TEST_F(XocDiaFlowTest, ALeaveRegisteredInARoundHappensAtWaitingAndALostConnectionResumesTheRound) {
    Enter(Snapshot(0, {Player(kMe, 5000), Player("an"), Player("binh")}));
    PushUntil(GAME_START, Start({Player(kMe), Player("an"), Player("binh")}),
              [this] { return manager().GetState() == Manager::STATE_SHAKING; });
    PushUntil(GAME_PLAYING, Seconds(10), [this] { return manager().GetState() == Manager::STATE_BETTING; });
    TapOn(table.doors[0]);
    ASSERT_TRUE(Until([this] { return manager().GetOwnBets().size() == 1; }));

    // The connection drops in the middle of the round and comes back: the table asks for the round
    // again and draws it from nothing, the own bet restored once.
    server.OnExtension(GAME_STATE, [](const sfstest::ExtensionCall& call) {
        call.Reply(
            Snapshot(2, {Player(kLocal, 4000, {{0, 1, 1000}}), Player("an"), Player("binh"), Player("chi")}));
    });
    const size_t asked = Sent(GAME_STATE);
    server.DropConnection(myId);
    ASSERT_TRUE(WaitSent(GAME_STATE, asked));
    ASSERT_TRUE(Until([this] { return SeatOf("chi") == 3 && !CGlobal::Gui.IsLoading(); }));
    EXPECT_EQ(CGlobal::Client.GetStage(), StageType::XocDia);
    EXPECT_EQ(manager().GetOwnBets().size(), 1u);
    EXPECT_EQ(manager().GetDoorTotals()[0], 1000);

    // Backing out during the round registers a leave, carried out by the next "GAME_WAITING".
    const size_t leaves = RequestCount(kLeaveRoomAction);
    TapOn(table.btnBack);
    ASSERT_TRUE(gui.windowConfirm.GetVisible());
    EXPECT_EQ(gui.windowConfirm.GetText().GetText(), "Bạn đăng ký rời bàn khi hết ván?");
    gui.windowConfirm.OnClickButton(&gui.windowConfirm.GetOkButton());
    EXPECT_EQ(Toast(), "Đăng ký rời bàn thành công");
    PushUntil(GAME_FINISH, Finish({1, 1, 0, 0}, {{kMe, 5000, 1000}}),
              [this] { return manager().GetState() == Manager::STATE_FINISHED; });
    EXPECT_EQ(RequestCount(kLeaveRoomAction), leaves);
    Push(GAME_WAITING, Object());
    ASSERT_TRUE(Until([] { return CGlobal::Client.GetStage() == StageType::Lobby; }));
    EXPECT_TRUE(WaitForMore(kLeaveRoomAction, leaves));
    for (const CPlayerXocDia& seat : table.seats) {
        EXPECT_FALSE(seat.IsActive());
    }
    EXPECT_EQ(gui.windowOtherPlayer.GetPlayerCount(), 0u);
}

}  // namespace
