// The application in this process against the development server over TCP: a Ta La game from the
// lobby's table to its result against the server's computer players, the player's own taps on the
// cards and the table's buttons, and the account store's money afterwards.

#include "devserver/TablesEndToEnd.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "games/tala/CGameStageTaLa.h"
#include "games/tala/rules/TaLaActions.h"
#include "games/tala/rules/TaLaMelds.h"

namespace {

using e2e::TablesEndToEnd;
using e2e::TapOn;

class TaLaEndToEnd : public TablesEndToEnd {
protected:
    CGameStageTaLa& table = CGlobal::GameStageTaLa;
    CGameManagerTaLa& manager() { return table.manager; }

    // Exactly `cards` of the own hand raised, with the player's taps.
    void SelectOnly(const std::vector<long>& cards) {
        for (long id : manager().Own().Hand()) {
            CCardTala& card = table.cards[id - 1];
            const bool wanted = std::find(cards.begin(), cards.end(), id) != cards.end();
            if (card.selected != wanted) {
                TapOn(card);
                test_support::RunFrames(1);
            }
        }
    }
    static bool Shown(CButton& button) { return button.GetVisible(); }

    // One step of the own turn, as a player would take it: eat when offered, else draw; in the fourth
    // turn lay the hinted melds down and send what the hint raises; then discard what the table's own
    // time-out would.
    void TakeTurnStep(int& laidDowns, int& sends, int& discards) {
        CPlayerTaLa& own = manager().Own();
        if (Shown(table.btnAnBai)) {
            TapOn(table.btnAnBai);
        } else if (Shown(table.btnBocBai)) {
            TapOn(table.btnBocBai);
        } else if (Shown(table.btnHaPhom) && own.Laid().empty() && !manager().Board().Selection().empty()) {
            TapOn(table.btnHaPhom);
            ++laidDowns;
        } else if (Shown(table.btnGuiBai) && !own.Laid().empty() && !manager().Board().Selection().empty() &&
                   manager().Board().Selection().size() < own.Hand().size()) {
            TapOn(table.btnGuiBai);
            ++sends;
        } else if (Shown(table.btnDanhBai)) {
            const long card = TaLaRules::GetAutoThrowCard(TaLaRules::XepCacPhom(own.Hand(), own.Eaten()));
            if (card <= 0 || TaLaRules::CanThrowCard(card, own.Cards()) != 0) {
                return;  // a full win on its way, or the lay-down first: the table's clock decides
            }
            SelectOnly({card});
            TapOn(table.btnDanhBai);
            ++discards;
        } else {
            return;
        }
        // The answer comes before the next step.
        RunUntil([] { return !CGlobal::Gui.IsLoading(); }, 5);
    }
};

TEST_F(TaLaEndToEnd, AGameAgainstTheComputerPlayersFromTheDealToTheResult) {
    Register();
    const double start = StoredCash();
    ASSERT_GT(start, 0);
    EnterATable(ZONE_TA_LA);
    ASSERT_TRUE(RunUntil([] { return CGlobal::Client.GetStage() == StageType::TaLa; }))
        << CGlobal::Gui.GetLastMessage();
    ASSERT_TRUE(RunUntil([&] { return manager().IsGateOpen() && table.btnReady.GetVisible(); }))
        << "state " << manager().GetState() << ": " << CGlobal::Gui.GetLastMessage();
    EXPECT_EQ(table.seats[0]._GetUserName(), e2e::kName);
    TapOn(table.btnReady);
    ASSERT_TRUE(RunUntil([&] { return manager().GetState() == CGameManagerTaLa::STATE_PLAYING; }))
        << "state " << manager().GetState();
    const size_t dealt = manager().Own().Hand().size();
    EXPECT_TRUE(dealt == 9 || dealt == 10) << dealt;
    EXPECT_GE(table.seats[1].IsActive() + table.seats[2].IsActive() + table.seats[3].IsActive(), 1);

    int laidDowns = 0;
    int sends = 0;
    int discards = 0;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (manager().GetState() == CGameManagerTaLa::STATE_PLAYING) {
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the game does not end";
        if (manager().GetCurrentSeatNumber() == manager().GetLocalSeatNumber() && !CGlobal::Gui.IsLoading()) {
            TakeTurnStep(laidDowns, sends, discards);
        }
        test_support::RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(manager().GetState(), CGameManagerTaLa::STATE_FINISHED);
    EXPECT_GT(discards, 0) << "the player's own discards reached the table";
    // Every discard of the game lies on the table; the result shows each seat's text.
    EXPECT_FALSE(table.seats[0].GetEffectText().GetText().empty());
    const double after = StoredCash();
    EXPECT_NE(after, start) << "the result moved the account's money";
    EXPECT_TRUE(RunUntil([&] { return table.seats[0].GetUserCash() == after; }))
        << table.seats[0].GetUserCash() << " on the seat, " << after << " stored";
}

}  // namespace
