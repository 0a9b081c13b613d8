// The application in this process against the development server over TCP: a registered player plays
// a Xi To, a Lieng and a Ba Cay hand against the server's computer players, with taps on the table's
// own buttons, cards and windows, and the account store's money is the seat's after each hand.

#include "devserver/TablesEndToEnd.h"
#include "games/betting/CGameStageBaCay.h"
#include "games/betting/CGameStageLieng.h"
#include "games/betting/CGameStageXiTo.h"

namespace {

using e2e::TablesEndToEnd;
using e2e::TapOn;

class BettingEndToEnd : public TablesEndToEnd {
protected:
    // Short betting and reveal phases, so that a hand ends within seconds.
    devserver::DevServerOptions Options() const override {
        devserver::DevServerOptions options = e2e::FastTables(folder.Path());
        options.timing.turnSeconds = 4;
        options.timing.declareSeconds = 3;
        return options;
    }
    // Runs frames while `playing` holds, doing `turn` whenever it is the player's move; false when the
    // hand does not end within a minute.
    static bool PlayWhile(const std::function<bool()>& playing, const std::function<void()>& turn) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (playing()) {
            if (std::chrono::steady_clock::now() > limit) {
                return false;
            }
            turn();
            test_support::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // The stored money is the seat's once the hand's result has reached it.
    template <class Stage>
    void ExpectTheSeatsMoneyStored(Stage& table, double before) {
        const double after = StoredCash();
        EXPECT_NE(after, before) << "the hand moved the account's money";
        EXPECT_TRUE(RunUntil([&] { return table.seats[0].GetUserCash() == after; }))
            << table.seats[0].GetUserCash() << " on the seat, " << after << " stored";
    }
    // The bet picker's OK on its first amount, once it has opened.
    static void PickTheFirstAmount() {
        CWindowSelectBet& picker = CGlobal::Gui.windowSelectBet;
        if (RunUntil([&picker] { return picker.GetVisible(); }, 2)) {
            test_support::RunFrames(2);
            TapOn(picker.GetOkButton());
        }
    }
};

TEST_F(BettingEndToEnd, AXiToALiengAndABaCayHandAgainstTheComputerPlayers) {
    Register();
    double cash = StoredCash();
    ASSERT_GT(cash, 0);

    // Xi To: the choice of the card to show, then a check or a call each turn to the showdown.
    EnterATable(ZONE_XI_TO);
    CGameStageXiTo& xiTo = CGlobal::GameStageXiTo;
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageXiTo(); })) << CGlobal::Gui.GetLastMessage();
    ReadyForTheDeal(xiTo);
    CWindowXiToSelectCard& choice = CGlobal::Gui.windowXiToSelectCard;
    bool chose = false;
    int bets = 0;
    ASSERT_TRUE(PlayWhile([&] { return xiTo.manager.GetState() != CGameManagerXiTo::STATE_FINISHED; }, [&] {
        if (!chose && choice.GetVisible() && choice.HasCards()) {
            test_support::RunFrames(2);
            TapOn(choice.GetCard(1));
            chose = true;
        } else if (xiTo.btnNhuongTo.GetVisible()) {
            TapOn(xiTo.btnNhuongTo);
            ++bets;
        } else if (xiTo.btnTheo.GetVisible()) {
            TapOn(xiTo.btnTheo);
            ++bets;
        }
    })) << "state " << xiTo.manager.GetState();
    EXPECT_TRUE(chose);
    EXPECT_EQ(xiTo.seats[0].Card(1).GetCardNumber(), xiTo.manager.GetOwnHand().size() > 1
                                                          ? xiTo.manager.GetOwnHand()[1]
                                                          : -2)
        << "the shown card is the chosen one";
    ExpectTheSeatsMoneyStored(xiTo, cash);
    cash = StoredCash();
    LeaveToTheMainMenu(xiTo);

    // Lieng: the own cards turned up, then a call each turn to the showdown.
    EnterATable(ZONE_LIENG);
    CGameStageLieng& lieng = CGlobal::GameStageLieng;
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageLieng(); })) << CGlobal::Gui.GetLastMessage();
    ReadyForTheDeal(lieng);
    bool turnedUp = false;
    ASSERT_TRUE(PlayWhile([&] { return lieng.manager.GetState() != CGameManagerLieng::STATE_FINISHED; }, [&] {
        if (!turnedUp && lieng.btnLatBai.GetVisible()) {
            TapOn(lieng.btnLatBai);
            turnedUp = true;
        } else if (lieng.btnTheo.GetVisible()) {
            TapOn(lieng.btnTheo);
        }
    })) << "state " << lieng.manager.GetState();
    EXPECT_TRUE(turnedUp);
    EXPECT_TRUE(lieng.seats[0].Card(0).IsFaceUp());
    ExpectTheSeatsMoneyStored(lieng, cash);
    cash = StoredCash();
    LeaveToTheMainMenu(lieng);

    // Ba Cay: a bet against the dealer (or the draw as the dealer), the reveal, the settlement.
    EnterATable(ZONE_BA_CAY);
    CGameStageBaCay& baCay = CGlobal::GameStageBaCay;
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.IsStageBaCay(); })) << CGlobal::Gui.GetLastMessage();
    ReadyForTheDeal(baCay);
    bool bet = false;
    bool revealed = false;
    ASSERT_TRUE(PlayWhile([&] { return baCay.manager.GetState() != CGameManagerBaCay::STATE_FINISHED; }, [&] {
        if (!bet && baCay.btnDatCuoc.GetVisible()) {
            TapOn(baCay.btnDatCuoc);
            PickTheFirstAmount();
            bet = true;
        } else if (baCay.cardBocCai.GetVisible() && baCay.imgArrow.GetVisible()) {
            TapOn(baCay.cardBocCai);
        } else if (!revealed && baCay.btnNguaBai.GetVisible()) {
            TapOn(baCay.btnNguaBai);
            revealed = true;
        }
    })) << "state " << baCay.manager.GetState();
    EXPECT_TRUE(revealed);
    EXPECT_FALSE(baCay.seats[0].GetActionText().GetText().empty()) << "the own hand is named";
    ExpectTheSeatsMoneyStored(baCay, cash);
}

}  // namespace
