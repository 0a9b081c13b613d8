// The application in this process against the development server over TCP, from the registration
// form through a Tien Len hand and a Sam hand to a new login: the player's own touches on the screens,
// the lobby's tables, the cards and the table's buttons, and the account store's money after each hand.

#include "devserver/TablesEndToEnd.h"
#include "games/shedding/CGameStageSam.h"
#include "games/shedding/CGameStageTLMN.h"

namespace {

using e2e::kName;
using e2e::TapOn;
using e2e::FastTables;
using e2e::TablesEndToEnd;

TEST_F(TablesEndToEnd, ATienLenHandAndASamHandMoveTheAccountsMoneyThenTheAccountLogsInAgain) {
    Register();
    const double start = StoredCash();
    ASSERT_GT(start, 0);

    // Tien Len: a hand to its result, the seat's cash is the store's.
    EnterATable(ZONE_TLMN);
    CGameStageTLMN& tienLen = CGlobal::GameStageTLMN;
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageTLMN(); })) << CGlobal::Gui.GetLastMessage();
    PlayAHand(tienLen, CGameManagerTLMN::STATE_PLAYING, CGameManagerTLMN::STATE_FINISHED, [] {});
    const double afterTienLen = StoredCash();
    EXPECT_NE(afterTienLen, start);
    ASSERT_TRUE(RunUntil([&] { return tienLen.seats[0].GetUserCash() == afterTienLen; }))
        << tienLen.seats[0].GetUserCash() << " on the seat, " << afterTienLen << " stored";
    LeaveToTheMainMenu(tienLen);
    EXPECT_EQ(CGlobal::Gui.textCash.GetText(), e::GetFrendlyNumber(afterTienLen) + " Lumo");

    // Sam: the player declares no Sam and registers to leave, then the hand is played to its result.
    EnterATable(ZONE_SAM);
    CGameStageSam& sam = CGlobal::GameStageSam;
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageSam(); })) << CGlobal::Gui.GetLastMessage();
    PlayAHand(sam, CGameManagerSam::STATE_PLAYING, CGameManagerSam::STATE_FINISHED, [&sam] {
        ASSERT_TRUE(RunUntil([&sam] { return sam.btnKhongSam.GetVisible(); }));
        TapOn(sam.btnKhongSam);
        ASSERT_TRUE(RunUntil([] { return !CGlobal::Gui.IsLoading(); }));
        // Leaving in the middle of the hand is registered for its end.
        TapOn(sam.btnBack);
        ASSERT_TRUE(CGlobal::Gui.windowConfirm.GetVisible());
        EXPECT_EQ(CGlobal::Gui.windowConfirm.GetText().GetText(), "Bạn đăng ký rời bàn khi hết ván?");
        TapOn(CGlobal::Gui.windowConfirm.GetOkButton());
        EXPECT_EQ(sam.textNotice.GetText(), "Đăng ký rời bàn thành công");
    });
    const double afterSam = StoredCash();
    EXPECT_NE(afterSam, afterTienLen);
    ASSERT_TRUE(RunUntil([&] { return sam.seats[0].GetUserCash() == afterSam; }))
        << sam.seats[0].GetUserCash() << " on the seat, " << afterSam << " stored";
    // The next hand's ready phase carries the registered leave out.
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageLobby(); })) << CGlobal::Gui.GetLastMessage();
    ASSERT_TRUE(RunUntil([] { return !CGlobal::Gui.IsLoading(); }));
    TapOn(CGlobal::Gui.btnBack);
    WaitForTheMainMenu();

    // Logging out keeps the account on the form; its login opens the main menu again.
    TapOn(CGlobal::Gui.btnBack);
    ASSERT_TRUE(CGlobal::Gui.windowConfirm.GetVisible());
    TapOn(CGlobal::Gui.windowConfirm.GetOkButton());
    CFrameLogin& login = CGlobal::Gui.frameLogin;
    ASSERT_TRUE(RunUntil([&login] { return CGlobal::Client.IsStageLogin() && login.btnLogin.GetVisible(); }));
    EXPECT_EQ(login.editUser.GetText(), kName);
    TapOn(login.btnLogin);
    WaitForTheMainMenu();
    EXPECT_EQ(CGlobal::Gui.textCash.GetText(), e::GetFrendlyNumber(afterSam) + " Lumo");
}

TEST_F(TablesEndToEnd, APlayerWhoDeclaresSamLeadsTheSamHand) {
    Register();
    const double start = StoredCash();
    EnterATable(ZONE_SAM);
    CGameStageSam& sam = CGlobal::GameStageSam;
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageSam(); })) << CGlobal::Gui.GetLastMessage();
    CGameManagerSam& manager = sam.manager;
    PlayAHand(sam, CGameManagerSam::STATE_PLAYING, CGameManagerSam::STATE_FINISHED, [&] {
        ASSERT_TRUE(RunUntil([&sam] { return sam.btnSam.GetVisible(); }));
        TapOn(sam.btnSam);
        ASSERT_TRUE(RunUntil([&] { return manager.GetState() == CGameManagerSam::STATE_PLAYING; }));
        EXPECT_TRUE(sam.seats[0].GetConfirm());
        EXPECT_EQ(manager.GetCurrentSeatNumber(), manager.GetLocalSeatNumber());
        EXPECT_FALSE(sam.btnSam.GetVisible());
    });
    EXPECT_NE(StoredCash(), start);
    EXPECT_TRUE(RunUntil([&] { return sam.seats[0].GetUserCash() == StoredCash(); }));
}

// The server never plays for the player here: the hand ends only through what the client's own
// clock sends when the player lets every turn run out.
class TurnClockEndToEnd : public TablesEndToEnd {
protected:
    devserver::DevServerOptions Options() const override {
        devserver::DevServerOptions options = FastTables(folder.Path());
        options.timing.turnSeconds = 1;
        options.timing.grace = 3600;
        return options;
    }
};

TEST_F(TurnClockEndToEnd, TheClientsClockPlaysATienLenHandForThePlayer) {
    Register();
    const double start = StoredCash();
    EnterATable(ZONE_TLMN);
    CGameStageTLMN& table = CGlobal::GameStageTLMN;
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageTLMN(); })) << CGlobal::Gui.GetLastMessage();
    ReadyForTheDeal(table);
    ASSERT_TRUE(
        RunUntil([&table] { return table.manager.GetState() == CGameManagerTLMN::STATE_FINISHED; }, 60))
        << "state " << table.manager.GetState();
    EXPECT_NE(StoredCash(), start);
    EXPECT_TRUE(RunUntil([&] { return table.seats[0].GetUserCash() == StoredCash(); }));
}

}  // namespace
