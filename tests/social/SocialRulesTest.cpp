// The rules of the social windows, each as a table of cases: SMS templates, networks, the balance
// check, leaderboard types, the mail preview, the reward service's addresses, bodies and answers.

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include "social/SocialRules.h"
#include "util/Helpers.h"

namespace {

using namespace social;

// A placeholder is replaced only when it is a closed pair of braces around an index the list has.
// With three values, {3}, {x}, {} and an unclosed {0 stay as written, and an index may be used
// twice. Percent signs are plain text, so a template must not be handed to a printf-style
// function.
TEST(SocialRules, TemplatesAreFilledByIndexInAnyOrder) {
    const std::vector<std::string> values = {"NAP10", "77", "10000"};
    const struct {
        const char* text;
        const char* filled;
    } cases[] = {
        {"MW {0} {1} {2}", "MW NAP10 77 10000"},
        {"MW {1} {0} {2}", "MW 77 NAP10 10000"},
        {"{2}-{2} {0}", "10000-10000 NAP10"},
        {"MW TP6 NAP", "MW TP6 NAP"},
        {"100% {0} %s %d %n", "100% NAP10 %s %d %n"},
        {"{3} {x} {} {0", "{3} {x} {} {0"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FillTemplate(c.text, values), c.filled) << c.text;
    }
    // An inserted value is never searched again, whatever it holds.
    EXPECT_EQ(FillTemplate("{0}{1}", {"{1}", "%s"}), "{1}%s");
}

// Letter case is ignored, and an empty or unlisted carrier falls back to SMS_MOBIFONE.
// Vietnamobile shares its first four letters with Viettel, so matching on "Viet" alone would
// choose the wrong network.
TEST(SocialRules, CarrierNameChoosesTheSmsNetworkAndItsCode) {
    const struct {
        const char* carrier;
        int network;
        const char* code;
    } cases[] = {
        {"Viettel Telecom", SMS_VIETTEL, "VT1"},
        {"VIETTEL", SMS_VIETTEL, "VT1"},
        {"Vinaphone", SMS_VINAPHONE, "VI1"},
        {"MobiFone", SMS_MOBIFONE, "MO1"},
        {"", SMS_MOBIFONE, "MO1"},
        {"Vietnamobile", SMS_MOBIFONE, "MO1"},
    };
    for (const auto& c : cases) {
        const int network = SmsNetworkOfCarrier(c.carrier);
        EXPECT_EQ(network, c.network) << c.carrier;
        // The three codes are passed in the order Viettel, Vinaphone, MobiFone.
        EXPECT_EQ(SmsCode(network, "VT1", "VI1", "MO1"), c.code) << c.carrier;
    }
    // Unlike an unknown carrier name, a number that is no network gets no fallback, only an empty
    // code.
    EXPECT_EQ(SmsCode(0, "VT1", "VI1", "MO1"), "");
    EXPECT_EQ(SmsCode(100, "VT1", "VI1", "MO1"), "");
}

// The limit is inclusive: with price 50000 and minimum 10000, a balance of 60000 passes and 59999
// doesn't. A negative balance fails even when both are 0.
TEST(SocialRules, TheBalanceCheckPassesFromPricePlusMinimum) {
    const struct {
        double balance;
        double price;
        double minCash;
        bool enough;
    } cases[] = {
        {60000, 50000, 10000, true},
        {59999, 50000, 10000, false},
        {60000.5, 50000, 10000, true},
        {50000, 50000, 0, true},
        {0, 0, 0, true},
        {-1, 0, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasCashFor(c.balance, c.price, c.minCash), c.enough) << c.balance << " " << c.price;
    }
    // This is the same sum HasCashFor compares with, so the amount named as needed is exactly the
    // one that passes.
    EXPECT_EQ(CashNeeded(50000, 10000), 60000);
}

// The first two boards ignore the period. The winners' tab and the game tabs from FIRST_GAME_TAB
// upwards map periods 0 to 3 to day, week, month and mavix; a period outside that range gives an
// empty type.
TEST(SocialRules, LeaderboardTypePerTabAndPeriod) {
    const struct {
        int tab;
        int period;
        const char* type;
    } cases[] = {
        {TAB_DAI_GIA, 0, "daigia"}, {TAB_DAI_GIA, 3, "daigia"}, {TAB_DANH_VONG, 2, "topvip"},
        {TAB_THAN_TAI, 0, "day"},   {TAB_THAN_TAI, 1, "week"},  {TAB_THAN_TAI, 2, "month"},
        {TAB_THAN_TAI, 3, "mavix"}, {FIRST_GAME_TAB, 0, "day"}, {FIRST_GAME_TAB + 5, 3, "mavix"},
        {TAB_THAN_TAI, 4, ""},      {FIRST_GAME_TAB, -1, ""},
    };
    for (const auto& c : cases) {
        const std::string type = LeaderboardType(c.tab, c.period);
        EXPECT_EQ(type, c.type) << c.tab << "/" << c.period;
        // Only types chosen by period can be turned back. "daigia" with period 3 would come back
        // as -1, and so would the empty type.
        if (c.tab != TAB_DAI_GIA && c.tab != TAB_DANH_VONG && !type.empty()) {
            EXPECT_EQ(PeriodOfType(type), c.period);
        }
    }
    EXPECT_EQ(PeriodOfType("daigia"), -1);
    EXPECT_EQ(PeriodOfType(""), -1);
    // Type and game together make the key, so the daily boards of two games stay apart.
    EXPECT_EQ(LeaderboardKey("day", "Mavix_XiTo"), "day|Mavix_XiTo");
}

// The cut falls at the first space at or after the limit, so no word is split. The digit cases fix
// the edge: a space after 27 characters is passed over, one after 28 is cut at. Length is counted
// in characters, not bytes; counting the bytes of the accented letters would end the first title
// after "nhận" instead of "quà". With no space left after the limit, the title stays whole and
// gets no dots.
TEST(SocialRules, MailPreviewIsCutAtTheNextSpaceAfterTheLimit) {
    const struct {
        const char* title;
        int limit;
        const char* shown;
    } cases[] = {
        {"Chúc mừng bạn đã nhận được quà tặng", MAIL_PREVIEW, "Chúc mừng bạn đã nhận được quà..."},
        {"Thư ngắn", MAIL_PREVIEW, "Thư ngắn"},
        {"Một tiêu đề dài không có khoảng_trắng_nào_ở_cuối_cả", MAIL_PREVIEW,
         "Một tiêu đề dài không có khoảng_trắng_nào_ở_cuối_cả"},
        {"123456789012345678901234567 8", MAIL_PREVIEW, "123456789012345678901234567 8"},
        {"1234567890123456789012345678 9", MAIL_PREVIEW, "1234567890123456789012345678..."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(e::GetPreview(c.title, c.limit), c.shown) << c.title;
    }
}

// Any https address with a host passes, whatever the case of the scheme; plain http passes only
// for a loopback host, with or without a port. The host is compared as a whole, so a longer name
// that merely begins with "localhost" is refused, as is a loopback host under another scheme.
TEST(SocialRules, OnlyHttpsOrLoopbackMayCarryTheToken) {
    const struct {
        const char* url;
        bool trusted;
    } cases[] = {
        {"https://doithuong.vn/api", true},
        {"HTTPS://doithuong.vn", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://localhost/x", true},
        {"http://[::1]:80/x", true},
        {"http://doithuong.vn/api", false},
        {"http://127.0.0.1.evil.vn/", false},
        {"http://localhost.evil.vn/", false},
        {"http://u@evil.vn/", false},
        {"ftp://127.0.0.1/", false},
        {"", false},
        {"https://", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsTrustedServiceUrl(c.url), c.trusted) << c.url;
    }
    // The rule for pictures is looser: plain http to an outside host is accepted, while a file
    // address or a relative path is not.
    EXPECT_TRUE(IsPictureUrl("http://cdn.vn/a.jpg"));
    EXPECT_TRUE(IsPictureUrl("https://cdn.vn/a.jpg"));
    EXPECT_FALSE(IsPictureUrl("file:///etc/passwd"));
    EXPECT_FALSE(IsPictureUrl("../item.jpg"));
}

// The third case puts quotes and JSON members inside the values. Without escaping, the body would
// gain a member or fail to parse; with it, the text comes back unchanged. User "77" must stay a
// string although it is all digits.
TEST(SocialRules, OrderBodiesKeepEveryValueAString) {
    const struct {
        const char* code;
        const char* user;
    } cases[] = {{"VT50", "77"}, {"1", "1"}, {"X\",\"quantity\":9,\"a\":\"", "7\"}"}, {"Thẻ", ""}};
    for (const auto& c : cases) {
        rapidjson::Document card;
        card.Parse(CardOrderBody(c.code, c.user).c_str());
        // Fatal, because rapidjson's member access below requires an object.
        ASSERT_TRUE(card.IsObject()) << c.code;
        EXPECT_EQ(card.MemberCount(), 4u);
        EXPECT_STREQ(card["commodityCode"].GetString(), c.code);
        ASSERT_TRUE(card["quantity"].IsInt());
        EXPECT_EQ(card["quantity"].GetInt(), 1);
        EXPECT_STREQ(card["paidCCY"].GetString(), "QXV");
        EXPECT_STREQ(card["userId"].GetString(), c.user);
        rapidjson::Document item;
        item.Parse(ItemOrderBody(c.code, c.user).c_str());
        ASSERT_TRUE(item.IsObject());
        // An item order has no quantity, and it names its currency member payingCCY where a card
        // order says paidCCY.
        EXPECT_EQ(item.MemberCount(), 3u);
        EXPECT_STREQ(item["commodityCode"].GetString(), c.code);
        EXPECT_STREQ(item["payingCCY"].GetString(), "QXV");
        EXPECT_STREQ(item["userId"].GetString(), c.user);
    }
}

TEST(SocialRules, ServiceAnswersReadLenientlyAndRefuseTheUnexpected) {
    const auto cards = ParseCardList(
        R"([{"description":{"provider":"VN"},"oriValue":50000,"prices":{"QXV":60000},"commodityCode":"VN50"},
            {"oriValue":"x"}, 7])");
    // Each array element yields an entry, so positions are kept: a face value of the wrong type
    // reads as 0, and the bare 7 becomes an entry with empty fields.
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0].provider, "VN");
    EXPECT_EQ(cards[0].faceValue, 50000);
    EXPECT_EQ(cards[0].price, 60000);
    EXPECT_EQ(cards[0].commodityCode, "VN50");
    EXPECT_EQ(cards[1].faceValue, 0);
    EXPECT_EQ(cards[2].commodityCode, "");
    // Empty text, cut-off JSON, an empty object, null and a string that merely looks like an array
    // all give an empty list or false.
    for (const char* bad : {"", "{", "{}", "null", "\"[]\""}) {
        EXPECT_TRUE(ParseCardList(bad).empty()) << bad;
        EXPECT_TRUE(ParseItemList(bad).empty()) << bad;
        EXPECT_TRUE(ParseTradeList(bad).empty()) << bad;
        CardDelivery card;
        std::string code;
        EXPECT_FALSE(ParseCardDelivery(bad, card)) << bad;
        EXPECT_FALSE(ParseItemDelivery(bad, code)) << bad;
    }
    CardDelivery card;
    // A delivery needs at least one card, but a card without a code is still accepted and leaves
    // the code empty.
    EXPECT_FALSE(ParseCardDelivery(R"({"cards":[]})", card));
    EXPECT_TRUE(ParseCardDelivery(R"({"cards":[{"amount":50000,"serial":"S1","provider":"BIT"}]})", card));
    EXPECT_EQ(card.serial, "S1");
    EXPECT_EQ(card.code, "");
    std::string code;
    // The delivery code is read strictly: a number is refused, not turned into text.
    EXPECT_FALSE(ParseItemDelivery(R"({"deliveryCode":12})", code));
    EXPECT_TRUE(ParseItemDelivery(R"({"deliveryCode":"D-9"})", code));
    EXPECT_EQ(code, "D-9");
    const auto trades = ParseTradeList(R"({"items":[{"time":"t","paidAmt":50000,"cards":[]}]})");
    ASSERT_EQ(trades.size(), 1u);
    // A trade without cards stays in the list, with value 0.
    EXPECT_EQ(trades[0].cardValue, 0);
    // The paid amount is shown as a deduction in thousands: 50000 becomes -50K.
    EXPECT_EQ(PaidText(50000), "-50K");
}

// The two name functions aren't interchangeable: MB is spelled differently in each, and the
// unknown ZZ gives an empty name for the confirm box but its raw code in the history. Its picture
// falls back to the Viettel one.
TEST(SocialRules, ProviderNamesPicturesAndRoomTitles) {
    const struct {
        const char* provider;
        const char* confirm;
        const char* history;
        const char* picture;
    } cases[] = {
        {"VT", "Viettel", "Viettel", "gui/image_viettel.png"},
        {"VN", "Vinaphone", "Vinaphone", "gui/image_vina.png"},
        {"MB", "Mobilefone", "Mobifone", "gui/image_mobi.png"},
        {"BIT", "Bit", "Bit", "gui/image_bit.png"},
        {"ZZ", "", "ZZ", "gui/image_viettel.png"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProviderNameForConfirm(c.provider), c.confirm);
        EXPECT_EQ(ProviderNameForHistory(c.provider), c.history);
        EXPECT_STREQ(ProviderPicture(c.provider), c.picture);
    }
    EXPECT_EQ(ChatRoomTitle("TIẾN LÊN MIỀN NAM"), "TLMN");
    EXPECT_EQ(ChatRoomTitle("Phỏm"), "Phỏm");
    // A number gets the "avatar" prefix, a name is used as it is, and a value with path characters
    // gives no picture.
    EXPECT_EQ(AvatarPicture("3"), "gui/avatar/avatar3.png");
    EXPECT_EQ(AvatarPicture("girl_1"), "gui/avatar/girl_1.png");
    EXPECT_EQ(AvatarPicture("../x"), "");
    // Keys and values pair up by index. The later "A" replaces the first, and "C", the fourth key
    // against three values, is left out.
    const auto config = ConfigPairs({"A", "B", "A", "C"}, {"1", "2", "3"});
    EXPECT_EQ(config.at("A"), "3");
    EXPECT_EQ(config.count("C"), 0u);
}

}  // namespace
