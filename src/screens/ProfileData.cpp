/*
 * Turns the profile's answers into rows and labels, and checks its forms before they are sent.
 * Nothing is remembered between calls apart from two constant tables, so the functions can be
 * called in any order. ParseGameRecords leaves the counts as text, the form WinRateText takes, and
 * a row's zone is what RecordIcon and ShowsElo look up. The form checks test their fields in a
 * fixed order and stop at the first failure, so the player sees one message at a time.
 */
#include "screens/ProfileData.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "net/ConstantCommon.h"
#include "screens/LobbyAssets.h"
#include "util/Helpers.h"

namespace profile {
namespace {

// Gives "" both for an absent key and for a value of another type: a level sent as the number 5,
// not as "5", reads as empty. The end test must come before the value is touched.
std::string MemberText(const rapidjson::Value& object, const char* key) {
    const auto member = object.FindMember(key);
    return member != object.MemberEnd() && member->value.IsString() ? member->value.GetString() : "";
}

constexpr size_t kMinPasswordBytes = 6;
// The largest count accepted. Times 100 it is 10^17, well below the 64-bit limit of about 9.2 *
// 10^18.
constexpr long long kMaxCount = 1000000000000000LL;

}  // namespace

std::vector<GameRecord> ParseGameRecords(const std::string& result, size_t maxRows) {
    std::vector<GameRecord> records;
    rapidjson::Document document;
    document.Parse(result.c_str(), result.size());
    // Text that is empty or cut off fails to parse and gives no rows. The array test has to
    // precede GetArray, which requires an array.
    if (document.HasParseError() || !document.IsArray()) {
        return records;
    }
    for (const rapidjson::Value& item : document.GetArray()) {
        // The cap counts rows kept, not items read: items that are not objects are skipped below
        // and use up none of it.
        if (records.size() >= maxRows) {
            break;
        }
        if (!item.IsObject()) {
            continue;
        }
        // The values are matched to GameRecord by position, so this order must follow the order of
        // its fields.
        records.push_back({MemberText(item, "level"), MemberText(item, "zone_name"),
                           MemberText(item, "total_win"), MemberText(item, "total_exp"),
                           MemberText(item, "game_name"), MemberText(item, "total_game")});
    }
    return records;
}

std::string WinRateText(const std::string& wins, const std::string& games) {
    // A count that is not finite or that no integer holds ("1e30", "inf", "nan") reads as 0.
    const double count = std::strtod(games.c_str(), nullptr);
    // The range is tested before the cast, because converting a double that long long cannot hold
    // is undefined. A fraction is cut off, so "0.5" becomes 0 and shows "---".
    const long long played =
        std::isfinite(count) && count > 0 && count <= static_cast<double>(kMaxCount) ? static_cast<long long>(count) : 0;
    // Besides giving the text for no games, this keeps the division below from dividing by zero.
    if (played <= 0) {
        return "---";
    }
    // Held well inside the range where times 100 cannot overflow.
    const long long won = std::clamp(std::strtoll(wins.c_str(), nullptr, 10), -kMaxCount, kMaxCount);
    // Multiplying first keeps the percentage in whole numbers: 3 wins of 7 give 300 / 7 = 42,
    // while 3 / 7 would already be 0. The division drops the remainder and does not round.
    return std::to_string(won * 100 / played);
}

const char* RecordIcon(const std::string& zone) {
    // The table is built once and holds pointers to constant strings, so the returned icon path
    // stays valid after the call. Both Xoc Dia zones share one icon.
    static const struct {
        const char* zone;
        const char* icon;
    } kIcons[] = {
        {ZONE_BA_CAY, asset::ICON_GAME_BACAY},     {ZONE_CHAN, asset::ICON_GAME_CHAN},
        {ZONE_CO_TUONG, asset::ICON_GAME_COTUONG}, {ZONE_CO_UP, asset::ICON_GAME_COUP},
        {ZONE_LIENG, asset::ICON_GAME_LIENG},      {ZONE_MAU_BINH, asset::ICON_GAME_MAUBINH},
        {ZONE_SAM, asset::ICON_GAME_SAM},          {ZONE_TA_LA, asset::ICON_GAME_TALA},
        {ZONE_TLMN, asset::ICON_GAME_TIENLEN},     {ZONE_XI_TO, asset::ICON_GAME_XITO},
        {ZONE_XOC_DIA, asset::ICON_GAME_XOCDIA},   {ZONE_XOC_DIA_NEW, asset::ICON_GAME_XOCDIA},
    };
    for (const auto& entry : kIcons) {
        // The match is exact, case included, unlike HistoryGameName below.
        if (zone == entry.zone) {
            return entry.icon;
        }
    }
    return "";
}

bool ShowsElo(const std::string& zone) {
    return zone == ZONE_CO_TUONG || zone == ZONE_CO_UP;
}

std::string HistoryGameName(const std::string& zone) {
    static const struct {
        const char* zone;
        const char* name;
    } kNames[] = {
        {ZONE_BA_CAY, "Ba cây"}, {ZONE_CHAN, "Chắn"},       {ZONE_CO_TUONG, "Cờ tướng"},
        {ZONE_CO_UP, "Cờ úp"},   {ZONE_LIENG, "Liêng"},     {ZONE_MAU_BINH, "Mậu binh"},
        {ZONE_SAM, "Sâm lốc"},   {ZONE_TA_LA, "Phỏm"},      {ZONE_TLMN, "TLMN"},
        {ZONE_XI_TO, "Xì tố"},   {ZONE_XOC_DIA, "Xóc đĩa"}, {ZONE_XOC_DIA_NEW, "Xóc đĩa"},
    };
    // Both sides are lowered, so the case used in the zone constants does not matter either. A
    // zone that matches no entry gets the fixed name after the loop.
    const std::string lower = e::ToLowerCase(zone);
    for (const auto& entry : kNames) {
        if (lower == e::ToLowerCase(entry.zone)) {
            return entry.name;
        }
    }
    return "Peltra 5";
}

std::string CheckCreateAccount(const std::string& name, const std::string& password,
                               const std::string& confirm) {
    if (name.empty()) {
        return "Chưa chọn tên đăng nhập!";
    }
    // The length is tested before the confirmation, so two equal passwords of five bytes get the
    // length message.
    if (password.size() < kMinPasswordBytes) {
        return "Mật khẩu phải tối thiểu 6 ký tự!";
    }
    if (confirm != password) {
        return "Mật khẩu xác nhận không khớp!";
    }
    return "";
}

std::string CheckPasswordForm(int mode, const std::string& first, const std::string& second,
                              const std::string& confirm) {
    if (first.empty()) {
        // Mode 2 has no old trade password to ask for, so its first field is the login password.
        // The other modes take the old password there, which is why the wording differs.
        return mode == 2 ? "Chưa nhập mật khẩu đăng nhập!" : "Chưa nhập mật khẩu cũ!";
    }
    if (second.size() < kMinPasswordBytes) {
        return "Mật khẩu phải có tối thiểu 6 ký tự!";
    }
    if (confirm != second) {
        return mode == 2 ? "Mật khẩu xác nhận không khớp với mật khẩu giao dịch!"
                         : "Mật khẩu xác nhận không khớp với mật khẩu mới!";
    }
    return "";
}

// Tests only that each field is filled: whether the amount is a number is not looked at here.
std::string CheckTransfer(const std::string& recipient, const std::string& amount,
                          const std::string& tradePass) {
    if (recipient.empty()) {
        return "Chưa nhập ID người cần chuyển!";
    }
    if (amount.empty()) {
        return "Chưa nhập số tiền chuyển!";
    }
    if (tradePass.empty()) {
        return "Chưa nhập mật khẩu giao dịch!";
    }
    return "";
}

}  // namespace profile
