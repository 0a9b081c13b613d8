// The Xoc Dia widgets on their own: the doors' faces and sizes, and the list of players without a seat
// with its 25 rows, its caption and its avatars.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/xocdia/CButtonDatCuoc.h"
#include "games/xocdia/CWindowOtherPlayer.h"
#include "games/xocdia/XocDiaAssets.h"
#include "table/CBasePlayer.h"
#include "table/TableWidgetTest.h"

namespace {

using XocDiaWidgetsTest = TableWidgetTest;

TEST_F(XocDiaWidgetsTest, EachPatternDoorShowsItsCoinsXapAboveNgua) {
    const char* X = asset::XD_COIN_XAP;
    const char* N = asset::XD_COIN_NGUA;
    // The row is the door's kind and the column the coin's slot, with the xấp coins first: kind 1
    // is three xấp and then one ngửa. No row has two of each, because such a result lights no
    // pattern door.
    const std::vector<std::vector<std::string>> faces = {
        {X, X, X, X}, {X, X, X, N}, {X, N, N, N}, {N, N, N, N}};
    for (int kind = 0; kind < 4; ++kind) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(CButtonDatCuoc::CoinPicture(kind, i), faces[kind][i]) << kind << " " << i;
        }
    }
    // The parity kind, an unknown kind and a fifth slot all fall outside the table above, so the
    // lookup has to check both of its arguments before it indexes anything.
    EXPECT_STREQ(CButtonDatCuoc::CoinPicture(CButtonDatCuoc::KIND_CHAN, 0), "");
    EXPECT_STREQ(CButtonDatCuoc::CoinPicture(9, 0), "");
    EXPECT_STREQ(CButtonDatCuoc::CoinPicture(0, 4), "");

    // At the design width the parity doors are 350 by 180, the pattern doors 180 by 180.
    c::SetWindowSize(1920, 1080);
    CButtonDatCuoc even, pattern;
    // The pixel sizes below hold only for scale 1.0 together with the 1920 by 1080 window set just
    // before.
    even.Load(CButtonDatCuoc::KIND_CHAN, 1.0f);
    pattern.Load(1, 1.0f);
    EXPECT_EQ(even.GetWidth(), 350);
    EXPECT_EQ(even.GetHeight(), 180);
    EXPECT_EQ(pattern.GetWidth(), 180);
    EXPECT_EQ(even.GetLabelText().GetText(), "CHẴN");
    // The last coin's centre comes to y = 40. The -90 is half the door's height of 180, up from
    // its centre to its top edge, and the rest leads back down.
    EXPECT_EQ(pattern.GetCoin(3).GetY(), -90 + 10 + 120);
}

// The three name fields all differ, so a row that shows "Người p24" must have taken displayName
// and not userName or userId.
CSeatlessPlayer Listed(const std::string& name, const std::string& avatar = "3") {
    CSeatlessPlayer p;
    p.userId = "id-" + name;
    p.userName = name;
    p.displayName = "Người " + name;
    p.cash = 1500;
    p.avatar = avatar;
    return p;
}

TEST_F(XocDiaWidgetsTest, TheListShowsPlayerKInRowKAndCountsEveryPlayer) {
    CWindowOtherPlayer window;
    window.Create();
    CButton count;
    count.Load(asset::XD_BTN_SEATLESS, 40, 1.0f);
    // The window writes its caption into a button that the test owns, so the button is loaded and
    // handed over before the first ShowPlayers.
    window.SetCountButton(&count);
    window.SetCurrencyCode("QXV");

    std::vector<CSeatlessPlayer> players;
    // 27 players are two more than the rows, which separates the caption's count from the number
    // of rows.
    for (int i = 0; i < 27; ++i) {
        players.push_back(Listed("p" + std::to_string(i)));
    }
    window.ShowPlayers(players);
    EXPECT_EQ(count.GetText(), "27") << "the caption counts the players beyond the rows too";
    EXPECT_EQ(window.GetRowCount(), CWindowOtherPlayer::ROWS);
    EXPECT_EQ(window.GetRow(24).GetNameText().GetText(), "Người p24");
    EXPECT_EQ(window.GetRow(3).GetCashText().GetText(), "1500");
    EXPECT_EQ(window.GetRow(3).GetCurrency(), "QXV");
    EXPECT_TRUE(window.GetRow(1).GetShade().IsCreated()) << "odd rows are shaded";
    EXPECT_FALSE(window.GetRow(2).GetShade().IsCreated());

    // Removing the second player moves every later one up a row; the 26th now has a row.
    players.erase(players.begin() + 1);
    // In both calls with a second argument, it is the first index where the list differs from the
    // one shown before: 1 after entry 1 is erased, 2 after the cut to two players.
    window.ShowPlayers(players, 1);
    EXPECT_EQ(window.GetRow(1).GetNameText().GetText(), "Người p2");
    // After the erase, row k holds p(k+1) from row 1 on, so the last row, 24, goes from p24 to
    // p25.
    EXPECT_EQ(window.GetRow(24).GetNameText().GetText(), "Người p25");
    EXPECT_EQ(count.GetText(), "26");
    players.resize(2);
    window.ShowPlayers(players, 2);
    EXPECT_EQ(window.GetRowCount(), 2);
    EXPECT_TRUE(window.IsRowShown(1));
    EXPECT_FALSE(window.IsRowShown(2));
    window.ResetList();
    EXPECT_EQ(count.GetText(), "0");
    EXPECT_FALSE(window.IsRowShown(0));

    // The rows' avatars follow the seats' rule for avatar values.
    const std::vector<std::pair<std::string, std::string>> avatars = {
        {"5", "gui/avatar/avatar5.png"},
        {"boy_01", "gui/avatar/boy_01.png"},
        {"http://127.0.0.1/a.png", ""},  // downloaded
        {"../../etc/passwd", CBasePlayer::AvatarPicture("../../etc/passwd")},
    };
    std::vector<CSeatlessPlayer> faces;
    for (const auto& a : avatars) {
        // The vector's size is read before the push, so the names run f0, f1 and so on, and row i
        // matches avatars[i].
        faces.push_back(Listed("f" + std::to_string(faces.size()), a.first));
    }
    window.ShowPlayers(faces);
    for (size_t i = 0; i < avatars.size(); ++i) {
        EXPECT_EQ(window.GetRow(static_cast<int>(i)).GetAvatarPath(), avatars[i].second) << avatars[i].first;
    }
    // The table's last row takes its expected value from AvatarPicture itself, so this line checks
    // that function separately. The raw value does not contain "avatar", so finding the word shows
    // that it was not handed back unchanged.
    EXPECT_NE(CBasePlayer::AvatarPicture("../../etc/passwd").find("avatar"), std::string::npos);
}

}  // namespace
