/*
 * Applies JSON settings documents over a store seeded with known old values, then reads chosen
 * keys back as text, so that a written default, an untouched value and a never-written key can be
 * told apart. Table rows carry the documents, while separate tests cover very deep nesting, the
 * reading of numbers and the forming of the two addresses. The store is one shared instance, so
 * tests that write to it create their isolated storage first.
 */
#include "net/CRemoteConfig.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "net/CGameUserData.h"
#include "platform/engine/KeyValueStore.h"
#include "support/EngineDriver.h"
#include "support/IsolatedStorage.h"

namespace {

engine::KeyValueStore& Store() {
    return engine::KeyValueStore::Instance();
}

// One document applied to a store that already holds "old" values; `stored` lists what each key
// holds afterwards ("<missing>" for a key never written).
struct ApplyCase {
    // Becomes part of the test's name, so it must be unique in the suite and hold just letters,
    // digits or underscores, as GoogleTest requires.
    const char* name;
    std::string json;
    // Speaks for the document as a whole: one whose values all have the wrong type is still
    // accepted.
    bool accepted;
    // A partial list: keys left out of a row are not checked. Numbers and switches are compared as
    // text, such as "48" or "1".
    std::vector<std::pair<std::string, std::string>> stored;
};

// Parameters print as their names.
void PrintTo(const ApplyCase& c, std::ostream* os) {
    *os << c.name;
}

// GoogleTest builds a new fixture for each row. Members are constructed in declaration order, so
// `storage` is in place before `data` and before SetUp writes the seeds.
class RemoteConfigApply : public ::testing::TestWithParam<ApplyCase> {
protected:
    void SetUp() override {
        Store().SetString("mavix_quicksmsvt", "old vt");
        Store().SetString("mavix_hotline_version", "old hotline");
        // The seed differs from the default of 48, so reading 20 back means the key was left
        // alone, and 48 means the default was written over it.
        Store().SetInt("mavix_maxroom", 20);
    }

    support::IsolatedStorage storage;
    CGameUserData data;
};

TEST_P(RemoteConfigApply, StoresTheValuesInTheirForms) {
    const ApplyCase& c = GetParam();
    // Must be in scope before Apply runs, because the refusal is logged during that call.
    test_support::LogCapture log;
    EXPECT_EQ(CRemoteConfig::Apply(c.json, data), c.accepted);
    if (!c.accepted) {
        EXPECT_FALSE(log.Lines().empty()) << "a refused document is logged";
    }
    for (const auto& [key, value] : c.stored) {
        // An absent key yields the fallback argument, while a stored empty text comes back as "",
        // so the two stay distinct.
        EXPECT_EQ(Store().GetString(key, "<missing>"), value) << key;
    }
}

// Numbers arrive as text: "12 tables" reads as 12, while "x5" and "2147483648" read as 0, and 0 is
// stored as 48 for maxroom and as 2 for register_limit_account. An absent maxroom also stores 48,
// but an unquoted 30 keeps the old 20. A switch such as mini_enable is on when its leading number
// is 1, so "01" counts as on. Quote marks are dropped before the emptiness check, so a
// quick_sms_vt of two quote marks leaves the old text. A refused document changes nothing, even if
// a valid maxroom precedes the error.
INSTANTIATE_TEST_SUITE_P(
    Documents, RemoteConfigApply,
    ::testing::Values(
        ApplyCase{"EmptyObjectStores48ForMaxRoomOnly",
                  "{}",
                  true,
                  {{"mavix_maxroom", "48"},
                   {"mavix_quicksmsvt", "old vt"},
                   {"mavix_appreviewfinished", "<missing>"}}},
        ApplyCase{"QuotedNumberIsReadWithoutItsQuotes",
                  R"({"maxroom": "\"30\""})",
                  true,
                  {{"mavix_maxroom", "30"}}},
        ApplyCase{"LeadingDigitsOnly",
                  R"({"maxroom": "12 tables", "register_limit_account": "x5"})",
                  true,
                  {{"mavix_maxroom", "12"}, {"mavix_maxregiseteraccountperday", "2"}}},
        ApplyCase{"NumbersOutOfRangeReadAsZero",
                  R"({"maxroom": "99999999999999999999999", "register_limit_account": "2147483648"})",
                  true,
                  {{"mavix_maxroom", "48"}, {"mavix_maxregiseteraccountperday", "2"}}},
        ApplyCase{
            "LargestIntStillFits", R"({"maxroom": "2147483647"})", true, {{"mavix_maxroom", "2147483647"}}},
        ApplyCase{"NegativeNumberStartsWithNoDigit", R"({"maxroom": "-5"})", true, {{"mavix_maxroom", "48"}}},
        ApplyCase{
            "MaxRoomOfAnotherTypeKeepsTheStoredValue", R"({"maxroom": 30})", true, {{"mavix_maxroom", "20"}}},
        ApplyCase{"EmptyNonEmptyTextLeavesTheTemplateButEmptyTextIsStored",
                  R"({"quick_sms_vt": "", "hotline": ""})",
                  true,
                  {{"mavix_quicksmsvt", "old vt"}, {"mavix_hotline_version", ""}}},
        ApplyCase{"QuotesAreRemovedFromTexts",
                  R"({"hotline": "say \"1900\" now", "quick_sms_vt": "\"\""})",
                  true,
                  {{"mavix_hotline_version", "say 1900 now"}, {"mavix_quicksmsvt", "old vt"}}},
        ApplyCase{"ReviewSwitchIsOnWhateverTheText",
                  R"({"app_review_finished": "0"})",
                  true,
                  {{"mavix_appreviewfinished", "1"}}},
        ApplyCase{"ReviewSwitchOfAnotherTypeWritesNothing",
                  R"({"app_review_finished": 1})",
                  true,
                  {{"mavix_appreviewfinished", "<missing>"}}},
        ApplyCase{"SwitchIsOnOnlyForOne",
                  R"({"online_gift_enable": "2", "fb_like_enable": "1", "mini_enable": "01",
                      "quick_sms_active": "1abc", "popup_chat_enable": ""})",
                  true,
                  {{"mavix_online_gift_enable", "0"},
                   {"mavix_fb_like_enable", "1"},
                   {"mavix_game_mini_enable", "1"},
                   {"mavix_quicksmsactive", "1"},
                   {"mavix_game_mini_thecao_enable", "0"}}},
        ApplyCase{"CarrierTemplatesAreIndependent",
                  R"({"quick_sms_mb": "MB X", "quick_sms_vn": "VN Y"})",
                  true,
                  {{"mavix_quicksmsmb", "MB X"}, {"mavix_quicksmsvn", "VN Y"}}},
        ApplyCase{"RegisterLimitOfZeroStoresTwo",
                  R"({"register_limit_account": "0", "register_limit_message": "Hết lượt"})",
                  true,
                  {{"mavix_maxregiseteraccountperday", "2"}, {"mavix_registerlimitmessage", "Hết lượt"}}},
        ApplyCase{"EveryTextKeyReachesItsSetting",
                  R"({"confirm_ios_get_device": "a", "fanpage": "b", "quick_sms_default": "c",
                      "quick_sms_number": "d", "sms_forgot_password_number": "e",
                      "sms_forgot_password_content": "f", "cskh_number": "g", "forgot_password_guide": "h",
                      "mavix_notification_screen_game_list": "i", "web_doi_thuong": "j",
                      "inactive_nap_purel_msg": "k", "server_ping": "l", "fb_invite_title": "m",
                      "fb_invite_message": "n", "fb_share_link": "o", "fb_icon": "p",
                      "age_icon_text": "q", "google_project_code": "r"})",
                  true,
                  {{"mavix_confirmgetuuidmessage", "a"},
                   {"mavix_fanpage", "b"},
                   {"mavix_quicksmsdefault", "c"},
                   {"mavix_quicksmsnumber", "d"},
                   {"mavix_smsForgotPasswordNumber", "e"},
                   {"mavix_smsForgotPasswordContent", "f"},
                   {"mavix_cskhNumber", "g"},
                   {"mavix_forgotpasswordguide", "h"},
                   {"mavix_notificationscreengamelist", "i"},
                   {"mavix_webdoithuong", "j"},
                   {"mavix_activenaptien_purel", "k"},
                   {"mavix_serverping", "l"},
                   {"mavix_fb_invite_title", "m"},
                   {"mavix_fb_invite_message", "n"},
                   {"mavix_fbsharelink", "o"},
                   {"mavix_fbicon", "p"},
                   {"mavix_age_icon_text", "q"},
                   {"mavix_google_project_code", "r"}}},
        ApplyCase{"EverySwitchKeyReachesItsSetting",
                  R"({"active_naptien_sms": "1", "active_naptien_card": "1", "active_naptien_inapp": "1",
                      "fb_invite_enable": "1", "fb_share_enable": "1", "mini_taixiu_enable": "1",
                      "mini_quayso_enable": "1", "mini_thecao_enable": "1", "menu_free_gift_enable": "1"})",
                  true,
                  {{"mavix_activenaptiensms", "1"},
                   {"mavix_activenaptiencard", "1"},
                   {"mavix_activenaptieninapp", "1"},
                   {"mavix_fb_invite_enable", "1"},
                   {"mavix_fb_share_enable", "1"},
                   {"mavix_game_mini_taixiu_enable", "1"},
                   {"mavix_game_mini_quayso_enable", "1"},
                   {"mavix_chatpopup_enable", "1"},
                   {"mavix_menu_free_giftcode_enable", "1"}}},
        ApplyCase{"WrongTypesWriteNothingForTheirKeys",
                  R"({"hotline": null, "fanpage": ["x"], "cskh_number": {"a": "1"}, "mini_enable": true,
                      "quick_sms_vt": 5, "age_icon_text": "ok"})",
                  true,
                  {{"mavix_hotline_version", "old hotline"},
                   {"mavix_fanpage", "<missing>"},
                   {"mavix_cskhNumber", "<missing>"},
                   {"mavix_game_mini_enable", "<missing>"},
                   {"mavix_quicksmsvt", "old vt"},
                   {"mavix_age_icon_text", "ok"}}},
        ApplyCase{"UnknownKeysAreIgnored",
                  R"({"mavix_password": "x", "maxroom": "7"})",
                  true,
                  {{"mavix_password", "<missing>"}, {"mavix_maxroom", "7"}}},
        ApplyCase{"MalformedTextStoresNothing",
                  R"({"maxroom": "30", "hotline": )",
                  false,
                  {{"mavix_maxroom", "20"}, {"mavix_hotline_version", "old hotline"}}},
        ApplyCase{"ArrayStoresNothing", R"([{"maxroom": "30"}])", false, {{"mavix_maxroom", "20"}}},
        ApplyCase{"StringStoresNothing", R"("maxroom")", false, {{"mavix_maxroom", "20"}}},
        ApplyCase{"EmptyTextStoresNothing", "", false, {{"mavix_maxroom", "20"}}},
        ApplyCase{"HtmlErrorPageStoresNothing", "<html>502</html>", false, {{"mavix_maxroom", "20"}}},
        ApplyCase{
            "TrailingGarbageStoresNothing", R"({"maxroom": "30"} x)", false, {{"mavix_maxroom", "20"}}}),
    [](const ::testing::TestParamInfo<ApplyCase>& info) { return std::string(info.param.name); });

// Parsing that used a stack frame per level would need 200000 of them here, so returning from both
// calls at all is part of the check.
TEST(RemoteConfig, DeeplyNestedInputIsRefusedWithoutExhaustingTheStack) {
    support::IsolatedStorage storage;
    CGameUserData data;
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    EXPECT_FALSE(CRemoteConfig::Apply(deep, data));
    // The same nesting under an unknown key of an object is accepted; the bare form above has an
    // array at its root, which is refused at any depth.
    EXPECT_TRUE(CRemoteConfig::Apply(R"({"x": )" + deep + "}", data));
    // The object has no maxroom, so the default applies.
    EXPECT_EQ(data.GetMaxRoom(), 48);
}

// Reading starts at the first character and stops at the first non-digit: "5.9" gives 5 and "1e3"
// gives 1, while " 5" and "+5" give 0 because no digit comes first. Values above INT_MAX also give
// 0; "4294967297" is 2^32 + 1 and would show up as 1 if it wrapped around in 32 bits.
TEST(RemoteConfig, NumberForm) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"0", 0},          {"1", 1},          {"30", 30},
        {"007", 7},        {" 5", 0},         {"+5", 0},
        {"5.9", 5},        {"", 0},           {"2147483647", INT_MAX},
        {"2147483648", 0}, {"4294967297", 0}, {"1e3", 1},
    };
    for (const auto& [text, number] : cases) {
        // The quotes in the message make the empty text and the leading space visible on failure.
        EXPECT_EQ(CRemoteConfig::ToNumber(text), number) << '"' << text << '"';
    }
}

TEST(RemoteConfig, Addresses) {
    const std::string address = CRemoteConfig::ConfigAddress();
    const std::string tail = "config/info_android_LUMO24_v1.0.json";
    // Has to stop the test on failure: with an address shorter than the 36 characters of the tail,
    // the unsigned subtraction below would wrap around and substr would throw.
    ASSERT_GE(address.size(), tail.size());
    // Just the end is compared, so the base address may change without touching this test.
    EXPECT_EQ(address.substr(address.size() - tail.size()), tail);
    // The second argument lands in the query as plain decimal digits, and the rest of the address
    // is kept as given.
    EXPECT_EQ(CRemoteConfig::RequestAddress("http://h/c.json", 1717171717), "http://h/c.json?v=1717171717");
}

}  // namespace
