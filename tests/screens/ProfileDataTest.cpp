// What the own profile reads and checks: the records answer read as a JSON array and cut to the
// page, the win rate in whole percent, the history's game names, and the forms' checks in order.

#include "screens/ProfileData.h"

#include <gtest/gtest.h>

#include "net/ConstantCommon.h"
#include "screens/LobbyAssets.h"

namespace {

TEST(ProfileDataTest, RecordsAreTheObjectsOfTheResultArray) {
    const struct {
        const char* name;
        std::string result;
        std::vector<std::string> zones;
    } cases[] = {
        {"one object", R"([{"zone_name":"Mavix_TLMN","level":"3"}])", {"Mavix_TLMN"}},
        {"two objects",
         R"([{"zone_name":"Mavix_TLMN"},{"zone_name":"Mavix_CoUp"}])",
         {"Mavix_TLMN", "Mavix_CoUp"}},
        {"a slash inside a value keeps the row whole",
         R"([{"zone_name":"Mavix_Chan","game_name":"A/B"}])",
         {"Mavix_Chan"}},
        {"empty text", "", {}},
        {"empty array", "[]", {}},
        {"not an array", R"({"zone_name":"Mavix_TLMN"})", {}},
        {"broken text", R"([{"zone_name":"Mavix_TLMN")", {}},
        {"non-objects skipped", R"([1,"x",{"zone_name":"Mavix_TaLa"}])", {"Mavix_TaLa"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto records = profile::ParseGameRecords(c.result);
        ASSERT_EQ(records.size(), c.zones.size());
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].zone, c.zones[i]);
        }
    }
    const auto row = profile::ParseGameRecords(
        R"([{"level":"3","zone_name":"Mavix_TLMN","total_win":"4","total_exp":"9","game_name":"TLMN","total_game":7,"x":1}])");
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0].level, "3");
    EXPECT_EQ(row[0].totalWin, "4");
    EXPECT_EQ(row[0].totalExp, "9");
    EXPECT_EQ(row[0].gameName, "TLMN");
    EXPECT_EQ(row[0].totalGame, "") << "a number where a string belongs reads as empty";
}

TEST(ProfileDataTest, RecordsBeyondThePageAreCut) {
    std::string result = "[";
    for (int i = 0; i < 20; ++i) {
        result += (i ? "," : "") + std::string(R"({"level":")") + std::to_string(i) + "\"}";
    }
    result += "]";
    const auto records = profile::ParseGameRecords(result);
    ASSERT_EQ(records.size(), profile::MAX_RECORDS);
    EXPECT_EQ(records.back().level, "11");
}

TEST(ProfileDataTest, WinRateInWholePercent) {
    const struct {
        const char* wins;
        const char* games;
        const char* rate;
    } cases[] = {{"3", "7", "42"},   {"7", "7", "100"},
                 {"0", "5", "0"},    {"0", "0", "---"},
                 {"", "", "---"},    {"2", "4.9", "50"},
                 {"5", "-1", "---"}, {"99999999999999999999", "1", "100000000000000000"},
                 // Counts no integer holds read as no games.
                 {"1", "1e30", "---"}, {"1", "inf", "---"}, {"1", "nan", "---"}, {"1", "-inf", "---"}};
    for (const auto& c : cases) {
        EXPECT_EQ(profile::WinRateText(c.wins, c.games), c.rate) << c.wins << " of " << c.games;
    }
}

TEST(ProfileDataTest, GameNamesAndIconsByZone) {
    EXPECT_EQ(profile::HistoryGameName("mavix_tala"), "Phỏm") << "compared without regard to case";
    EXPECT_EQ(profile::HistoryGameName(ZONE_XOC_DIA_NEW), "Xóc đĩa");
    EXPECT_EQ(profile::HistoryGameName("Mavix_Poker"), "Peltra 5");
    EXPECT_STREQ(profile::RecordIcon(ZONE_SAM), asset::ICON_GAME_SAM);
    EXPECT_STREQ(profile::RecordIcon(ZONE_TLMN), asset::ICON_GAME_TIENLEN);
    EXPECT_STREQ(profile::RecordIcon(ZONE_XOC_DIA_NEW), asset::ICON_GAME_XOCDIA);
    EXPECT_STREQ(profile::RecordIcon("Mavix_Poker"), "");
    EXPECT_TRUE(profile::ShowsElo(ZONE_CO_TUONG));
    EXPECT_FALSE(profile::ShowsElo(ZONE_CHAN));
}

TEST(ProfileDataTest, FormChecksInTheirOrder) {
    const std::string five = "abcde", six = "abcdef";
    const std::string fiveVietnamese = "ăăăăă";  // two bytes each: ten bytes pass
    EXPECT_EQ(profile::CheckCreateAccount("", six, six), "Chưa chọn tên đăng nhập!");
    EXPECT_EQ(profile::CheckCreateAccount("an", five, five), "Mật khẩu phải tối thiểu 6 ký tự!");
    EXPECT_EQ(profile::CheckCreateAccount("an", six, "abcdeg"), "Mật khẩu xác nhận không khớp!");
    EXPECT_EQ(profile::CheckCreateAccount("an", fiveVietnamese, fiveVietnamese), "");

    const struct {
        int mode;
        std::string first, second, confirm, message;
    } cases[] = {
        {1, "", six, six, "Chưa nhập mật khẩu cũ!"},
        {2, "", six, six, "Chưa nhập mật khẩu đăng nhập!"},
        {3, "", six, six, "Chưa nhập mật khẩu cũ!"},
        {1, "old", five, five, "Mật khẩu phải có tối thiểu 6 ký tự!"},
        {1, "old", six, "x", "Mật khẩu xác nhận không khớp với mật khẩu mới!"},
        {2, "old", six, "x", "Mật khẩu xác nhận không khớp với mật khẩu giao dịch!"},
        {1, "old", six, six, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(profile::CheckPasswordForm(c.mode, c.first, c.second, c.confirm), c.message) << c.mode;
    }
    EXPECT_EQ(profile::CheckTransfer("", "1", "p"), "Chưa nhập ID người cần chuyển!");
    EXPECT_EQ(profile::CheckTransfer("9", "", "p"), "Chưa nhập số tiền chuyển!");
    EXPECT_EQ(profile::CheckTransfer("9", "1", ""), "Chưa nhập mật khẩu giao dịch!");
    EXPECT_EQ(profile::CheckTransfer("9", "1", "p"), "");
}

}  // namespace
