/*
 * Turns the text of a downloaded JSON document into calls on the setters of CGameUserData. A table
 * pairs each key with a setter and with the form in which its value is read, and Apply walks that
 * table in order, not the document, so unknown keys in the document are ignored. For each row it
 * looks up the member, checks that it is a string, strips the quotes and lets ApplyKey pick the
 * setter. Parsing is finished before the first setter runs, so malformed text changes nothing. The
 * address helpers only build strings; no request is sent here.
 */
#include "net/CRemoteConfig.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <limits>

#include "net/CGameUserData.h"
#include "net/ConstantCommon.h"
#include "platform/engine/Log.h"

namespace {

// Decides how ApplyKey reads a value and which setter pointer of a row it calls. A new form needs
// a case there and a builder function below.
enum class Form { kText, kNonEmptyText, kNumber, kSwitch, kPresence };

// One row of the table. Only the setter pointer that matches the form is filled; the others stay
// null, and calling through a null member pointer is undefined behaviour, so rows are built with
// the functions below, which keep form and pointer in step.
struct ConfigKey {
    const char* key;
    Form form;
    void (CGameUserData::*setText)(std::string) = nullptr;
    void (CGameUserData::*setNumber)(int) = nullptr;
    void (CGameUserData::*setFlag)(bool) = nullptr;
};

// The parameter type of each of these builders lets the compiler refuse a setter that does not fit
// the form, for example an int setter in a Text row.
ConfigKey Text(const char* key, void (CGameUserData::*set)(std::string)) {
    return {key, Form::kText, set};
}
ConfigKey NonEmptyText(const char* key, void (CGameUserData::*set)(std::string)) {
    return {key, Form::kNonEmptyText, set};
}
ConfigKey Number(const char* key, void (CGameUserData::*set)(int)) {
    return {key, Form::kNumber, nullptr, set};
}
ConfigKey Switch(const char* key, void (CGameUserData::*set)(bool)) {
    return {key, Form::kSwitch, nullptr, nullptr, set};
}
// The content of the value is never read: "0" or an empty string sets the flag just as "1" does.
// No row of this form ever passes false, so an absent key leaves the flag alone.
ConfigKey Presence(const char* key, void (CGameUserData::*set)(bool)) {
    return {key, Form::kPresence, nullptr, nullptr, set};
}

// The keys in the order in which they are applied.
const ConfigKey kKeys[] = {
    Text("hotline", &CGameUserData::SetHotlineAndVersion),
    Text("confirm_ios_get_device", &CGameUserData::SetConfirmUUIDMessage),
    Text("fanpage", &CGameUserData::SetFanPage),
    Number("maxroom", &CGameUserData::SetMaxRoom),
    NonEmptyText("quick_sms_vt", &CGameUserData::SetQuickSmsVT),
    NonEmptyText("quick_sms_vn", &CGameUserData::SetQuickSmsVN),
    NonEmptyText("quick_sms_mb", &CGameUserData::SetQuickSmsMB),
    NonEmptyText("quick_sms_default", &CGameUserData::SetQuickSmsDefault),
    NonEmptyText("quick_sms_number", &CGameUserData::SetQuickSmsNumber),
    Switch("quick_sms_active", &CGameUserData::SetQuickSmsActive),
    Text("sms_forgot_password_number", &CGameUserData::SetSmsForgotPasswordNumber),
    Text("sms_forgot_password_content", &CGameUserData::SetSmsForgotPasswordContent),
    Text("cskh_number", &CGameUserData::SetCSKHNumber),
    Text("forgot_password_guide", &CGameUserData::SetForgotPasswordGuide),
    Presence("app_review_finished", &CGameUserData::SetAppInReviewStatus),
    Number("register_limit_account", &CGameUserData::SetMaxRegisterAccountPerDay),
    Text("register_limit_message", &CGameUserData::SetRegisterLimitMessage),
    Text("mavix_notification_screen_game_list", &CGameUserData::SetNotificationScreenGameList),
    Text("web_doi_thuong", &CGameUserData::SetWebDoiThuongUrl),
    Switch("active_naptien_sms", &CGameUserData::SetActiveNapTienSms),
    Switch("active_naptien_card", &CGameUserData::SetActiveNapTienCard),
    Switch("active_naptien_inapp", &CGameUserData::SetActiveNapTienInApp),
    Text("inactive_nap_purel_msg", &CGameUserData::SetActiveNapPurel),
    Text("server_ping", &CGameUserData::SetServerPing),
    Text("fb_invite_title", &CGameUserData::SetFBInviteTitle),
    Text("fb_invite_message", &CGameUserData::SetFBInviteMessage),
    Text("fb_share_link", &CGameUserData::SetFBShareLink),
    Text("fb_icon", &CGameUserData::SetFBIcon),
    Switch("fb_invite_enable", &CGameUserData::SetFBInviteEnable),
    Switch("fb_like_enable", &CGameUserData::SetFBLikeEnable),
    Switch("fb_share_enable", &CGameUserData::SetFBShareEnable),
    Switch("mini_enable", &CGameUserData::SetGameMiniEnable),
    Switch("mini_taixiu_enable", &CGameUserData::SetGameMiniTaiXiuEnable),
    Switch("mini_quayso_enable", &CGameUserData::SetGameMiniQuaySoEnable),
    Switch("mini_thecao_enable", &CGameUserData::SetGameMiniTheCaoEnable),
    Switch("popup_chat_enable", &CGameUserData::SetChatPopupEnable),
    Switch("online_gift_enable", &CGameUserData::SetOnlineGiftEnable),
    Switch("menu_free_gift_enable", &CGameUserData::SetMenuFreeGiftEnable),
    Text("age_icon_text", &CGameUserData::SetAgeIconText),
    Text("google_project_code", &CGameUserData::SetGoogleProjectCode),
};

// Must match the spelling of the key in the table, since Apply compares the two to find the one
// row that has a default.
constexpr const char* kMaxRoomKey = "maxroom";

// The value must already be known to be a string, because GetString requires it. Copying by length
// keeps text after an embedded zero character. Quotes are dropped wherever they stand, so a value
// of two quote characters becomes empty.
std::string WithoutQuotes(const rapidjson::Value& value) {
    std::string text(value.GetString(), value.GetStringLength());
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    return text;
}

// Expects the value with its quotes already removed, so the emptiness test and the number reading
// see the bare text.
void ApplyKey(const ConfigKey& row, const std::string& value, CGameUserData& data) {
    switch (row.form) {
        case Form::kText:
            (data.*row.setText)(value);
            break;
        case Form::kNonEmptyText:
            if (!value.empty()) {
                (data.*row.setText)(value);
            }
            break;
        case Form::kNumber:
            (data.*row.setNumber)(CRemoteConfig::ToNumber(value));
            break;
        // Only the number 1 switches on: "1" and "01" give true, while "0", "2", "true" and an
        // empty text give false. A present key therefore always writes the flag, one way or the
        // other.
        case Form::kSwitch:
            (data.*row.setFlag)(CRemoteConfig::ToNumber(value) == 1);
            break;
        case Form::kPresence:
            (data.*row.setFlag)(true);
            break;
    }
}

}  // namespace

// No separator is added after the base, so the base has to end with its own slash.
std::string CRemoteConfig::ConfigAddress() {
    return ConstantCommon::StaticServiceBase() + "config/info_android_" + PARTNER_ID + "_" + CLIENT_VERSION +
           ".json";
}

// The address must not have a query of its own, because the question mark is added
// unconditionally.
std::string CRemoteConfig::RequestAddress(const std::string& address, int64_t secondsSinceEpoch) {
    return address + "?v=" + std::to_string(secondsSinceEpoch);
}

// Stops at the first character that is not a digit: "48 rooms" gives 48, while "-5" and " 7" give
// 0 because a sign or a space already ends the reading.
int CRemoteConfig::ToNumber(const std::string& value) {
    int64_t number = 0;
    for (char c : value) {
        if (c < '0' || c > '9') {
            break;
        }
        number = number * 10 + (c - '0');
        // Testing after every digit keeps the 64-bit sum far from overflow however long the text
        // is. "2147483647" passes, and "2147483648" returns 0 instead of a wrapped number.
        if (number > std::numeric_limits<int>::max()) {
            return 0;
        }
    }
    return static_cast<int>(number);
}

bool CRemoteConfig::Apply(const std::string& text, CGameUserData& data) {
    rapidjson::Document document;
    // The iterative parser keeps a deeply nested answer from exhausting the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        engine::Log("remote configuration: not JSON (%s at %zu); nothing stored",
                    rapidjson::GetParseError_En(document.GetParseError()), document.GetErrorOffset());
        return false;
    }
    // FindMember may only be called on an object, so an array or a bare value that parsed well has
    // to be turned away here.
    if (!document.IsObject()) {
        engine::Log("remote configuration: the document is not an object; nothing stored");
        return false;
    }
    try {
        for (const ConfigKey& row : kKeys) {
            // The lookup is case-sensitive, and when the document repeats a key the first
            // occurrence is used.
            const auto member = document.FindMember(row.key);
            if (member == document.MemberEnd()) {
                // Wrapping the key in std::string compares the characters; comparing the two
                // pointers would depend on where the literals are stored.
                if (std::string(row.key) == kMaxRoomKey) {
                    data.SetMaxRoom(CGameUserData::DEFAULT_MAX_ROOM);
                }
                continue;
            }
            // The key exists in this case, so even "maxroom" keeps its earlier value here: a bare
            // 48 without quotes is ignored and the default is not applied either.
            if (!member->value.IsString()) {
                engine::Log("remote configuration: \"%s\" is not a string; ignored", row.key);
                continue;
            }
            ApplyKey(row, WithoutQuotes(member->value), data);
        }
    } catch (const std::exception& error) {
        // What was written before stays written.
        engine::Log("remote configuration: applying stopped: %s", error.what());
    }
    // True means that the document was a JSON object. It is returned even when keys were ignored
    // or an exception ended the loop early.
    return true;
}
