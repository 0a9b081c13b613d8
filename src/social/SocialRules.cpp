/*
 * Turns plain text and numbers into codes, captions, addresses and JSON, and server JSON back into
 * rows. The Json helpers answer a missing or wrongly typed member with "", 0 or a null value, so
 * the Parse functions can chain them without testing each level. Each parser owns its Document for
 * the length of the call and copies what it returns. The functions keep no state between calls;
 * the statics are constant tables and null values.
 */
#include "social/SocialRules.h"

#include <arpa/inet.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "social/SocialAssets.h"
#include "util/CFunction.h"
#include "util/Helpers.h"
#include "util/CAssets.h"

namespace social {
namespace {

using Json = rapidjson::Value;

// A member that is there but not a string also gives "": a number is not converted. The object
// test comes first because rapidjson's FindMember asserts on anything else.
std::string JsonText(const Json& object, const char* key) {
    if (!object.IsObject()) {
        return std::string();
    }
    const auto found = object.FindMember(key);
    if (found == object.MemberEnd()) {
        return std::string();
    }
    if (found->value.IsString()) {
        return std::string(found->value.GetString(), found->value.GetStringLength());
    }
    return std::string();
}

double JsonNumber(const Json& object, const char* key) {
    if (!object.IsObject()) {
        return 0;
    }
    const auto found = object.FindMember(key);
    return found != object.MemberEnd() && found->value.IsNumber() ? found->value.GetDouble() : 0;
}

// Returns a reference into `object`, valid while its document lives, or the static null, which
// must be static to outlive the call. A null passed on to JsonText or JsonNumber gives "" or 0.
const Json& JsonMember(const Json& object, const char* key) {
    static const Json none;
    if (!object.IsObject()) {
        return none;
    }
    const auto found = object.FindMember(key);
    return found != object.MemberEnd() ? found->value : none;
}

// Without a flag to stop early, rapidjson treats text after the first complete value as an error,
// so the whole body has to be JSON.
bool Parse(const std::string& body, rapidjson::Document& doc) {
    doc.Parse(body.data(), body.size());
    return !doc.HasParseError();
}

void WriteString(rapidjson::Writer<rapidjson::StringBuffer>& writer, const char* key,
                 const std::string& value) {
    writer.Key(key);
    writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

// The host part of an address after its scheme, without user information or port.
std::string HostOf(const std::string& rest) {
    // Cutting at the path, query or fragment first keeps an "@" or ":" further on out of the host.
    // "me@host:80/x" becomes "me@host:80", then "host:80", then "host".
    const size_t end = rest.find_first_of("/?#");
    std::string authority = rest.substr(0, end);
    const size_t at = authority.rfind('@');
    if (at != std::string::npos) {
        authority = authority.substr(at + 1);
    }
    // An IPv6 host keeps its brackets, since the cut at the first colon would destroy it:
    // "[::1]:8080" gives "[::1]". Without the closing bracket the result is empty.
    if (!authority.empty() && authority[0] == '[') {
        const size_t close = authority.find(']');
        return close == std::string::npos ? std::string() : authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

}  // namespace

std::map<std::string, std::string> ConfigPairs(const std::vector<std::string>& keys,
                                               const std::vector<std::string>& values) {
    std::map<std::string, std::string> pairs;
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        pairs[keys[i]] = values[i];
    }
    return pairs;
}

int SmsNetworkOfCarrier(const std::string& carrier) {
    const std::string name = e::ToLowerCase(carrier);
    if (name.find("viettel") != std::string::npos) {
        return SMS_VIETTEL;
    }
    if (name.find("vina") != std::string::npos) {
        return SMS_VINAPHONE;
    }
    return SMS_MOBIFONE;
}

std::string SmsCode(int network, const std::string& viettel, const std::string& vinaphone,
                    const std::string& mobifone) {
    switch (network) {
        case SMS_MOBIFONE:
            return mobifone;
        case SMS_VIETTEL:
            return viettel;
        case SMS_VINAPHONE:
            return vinaphone;
        default:
            return std::string();
    }
}

std::string FillTemplate(const std::string& text, const std::vector<std::string>& values) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const size_t close = text[i] == '{' ? text.find('}', i + 1) : std::string::npos;
        // At least one and at most three characters may stand between the braces, which also keeps
        // stoul within range: "{12}" has a distance of 3, "{1234}" of 5 and stays text.
        if (close != std::string::npos && close > i + 1 && close - i <= 4) {
            const std::string digits = text.substr(i + 1, close - i - 1);
            const bool numeric = digits.find_first_not_of("0123456789") == std::string::npos;
            // stoul throws on text without digits, so a non-numeric name gets values.size(), which
            // the next test rejects.
            const size_t index = numeric ? std::stoul(digits) : values.size();
            if (index < values.size()) {
                out += values[index];
                i = close + 1;
                continue;
            }
        }
        // Only this one character is copied, so a placeholder right after a stray brace is still
        // found: "{{0}" gives "{" and then values[0].
        out += text[i];
        ++i;
    }
    return out;
}

std::string CardNetworkCode(int network) {
    switch (network) {
        case 1:
            return "MB";
        case 2:
            return "VT";
        case 3:
            return "VN";
        case 4:
            return "BIT";
        default:
            return std::string();
    }
}

std::string ShopCurrencyWord(const std::string& currency) {
    return currency == "QXV" ? "Lumo" : "Purel";
}

double CashNeeded(double price, double minCash) {
    return price + minCash;
}

bool HasCashFor(double balance, double price, double minCash) {
    // An exact match is enough: with price 50 and minCash 10, a balance of 60 passes and 59 does
    // not.
    return !(CashNeeded(price, minCash) > balance);
}

const char* ProviderPicture(const std::string& provider) {
    if (provider == "VN") {
        return asset::IMG_NET_VINA;
    }
    if (provider == "MB") {
        return asset::IMG_NET_MOBI;
    }
    if (provider == "BIT") {
        return asset::IMG_NET_BIT;
    }
    return asset::IMG_NET_VIETTEL;
}

std::string ProviderNameForConfirm(const std::string& provider) {
    if (provider == "MB") {
        return "Mobilefone";
    }
    // ProviderNameForHistory returns unknown codes unchanged, so only the three codes known here
    // are passed to it.
    return provider == "VT" || provider == "VN" || provider == "BIT" ? ProviderNameForHistory(provider)
                                                                     : std::string();
}

std::string ProviderNameForHistory(const std::string& provider) {
    if (provider == "VT") {
        return "Viettel";
    }
    if (provider == "VN") {
        return "Vinaphone";
    }
    if (provider == "MB") {
        return "Mobifone";
    }
    if (provider == "BIT") {
        return "Bit";
    }
    return provider;
}

bool IsTrustedServiceUrl(const std::string& url) {
    const std::string lower = e::ToLowerCase(url);
    if (e::StringStartWith(lower, "https://")) {
        return !HostOf(lower.substr(8)).empty();
    }
    if (!e::StringStartWith(lower, "http://")) {
        return false;
    }
    const std::string host = HostOf(lower.substr(7));
    in_addr address{};
    const bool loopbackV4 =
        inet_pton(AF_INET, host.c_str(), &address) == 1 && e::StringStartWith(host, "127.");
    return host == "localhost" || host == "[::1]" || loopbackV4;
}

bool IsPictureUrl(const std::string& url) {
    const std::string lower = e::ToLowerCase(url);
    return e::StringStartWith(lower, "https://") || e::StringStartWith(lower, "http://");
}

std::string CardOrderBody(const std::string& commodityCode, const std::string& userId) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    WriteString(writer, "commodityCode", commodityCode);
    writer.Key("quantity");
    writer.Int(1);
    WriteString(writer, "paidCCY", "QXV");
    WriteString(writer, "userId", userId);
    writer.EndObject();
    return buffer.GetString();
}

std::string ItemOrderBody(const std::string& commodityCode, const std::string& userId) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    WriteString(writer, "commodityCode", commodityCode);
    WriteString(writer, "payingCCY", "QXV");
    WriteString(writer, "userId", userId);
    writer.EndObject();
    return buffer.GetString();
}

std::vector<RewardCard> ParseCardList(const std::string& body) {
    std::vector<RewardCard> cards;
    rapidjson::Document doc;
    if (!Parse(body, doc) || !doc.IsArray()) {
        return cards;
    }
    for (const Json& card : doc.GetArray()) {
        // RewardCard is filled by position, so the values must follow the order of its fields. An
        // element that is not an object still adds a row, of empty and zero fields.
        cards.push_back(
            RewardCard{JsonText(card, "commodityCode"), JsonText(JsonMember(card, "description"), "provider"),
                       JsonNumber(card, "oriValue"), JsonNumber(JsonMember(card, "prices"), "QXV")});
    }
    return cards;
}

std::vector<RewardItem> ParseItemList(const std::string& body) {
    std::vector<RewardItem> items;
    rapidjson::Document doc;
    if (!Parse(body, doc) || !doc.IsArray()) {
        return items;
    }
    for (const Json& item : doc.GetArray()) {
        const Json& description = JsonMember(item, "description");
        items.push_back(RewardItem{JsonText(item, "commodityCode"), JsonText(description, "title"),
                                   JsonText(description, "url"),
                                   JsonNumber(JsonMember(item, "prices"), "QXV")});
    }
    return items;
}

std::vector<TradeRecord> ParseTradeList(const std::string& body) {
    std::vector<TradeRecord> records;
    rapidjson::Document doc;
    if (!Parse(body, doc)) {
        return records;
    }
    const Json& list = JsonMember(doc, "items");
    if (!list.IsArray()) {
        return records;
    }
    for (const Json& trade : list.GetArray()) {
        const Json& cards = JsonMember(trade, "cards");
        static const Json none;
        // Only the first card of a trade is read. Empty() must be tested before indexing, and both
        // arms are existing values because a rapidjson Value cannot be copied.
        const Json& card = cards.IsArray() && !cards.Empty() ? cards[0] : none;
        records.push_back(TradeRecord{JsonText(trade, "time"), JsonNumber(trade, "paidAmt"),
                                      JsonNumber(card, "cardValue"), JsonText(card, "provider"),
                                      JsonText(card, "code"), JsonText(card, "serial")});
    }
    return records;
}

bool ParseCardDelivery(const std::string& body, CardDelivery& out) {
    rapidjson::Document doc;
    if (!Parse(body, doc)) {
        return false;
    }
    const Json& cards = JsonMember(doc, "cards");
    if (!cards.IsArray() || cards.Empty()) {
        return false;
    }
    const Json& card = cards[0];
    // `out` is written only here, so it keeps its old content on every false return.
    out = CardDelivery{JsonNumber(card, "amount"), JsonText(card, "serial"), JsonText(card, "code"),
                       JsonText(card, "expired"), JsonText(card, "provider")};
    return true;
}

bool ParseItemDelivery(const std::string& body, std::string& deliveryCode) {
    rapidjson::Document doc;
    // The member must be a string but may be empty, so true does not promise a usable code.
    if (!Parse(body, doc) || !JsonMember(doc, "deliveryCode").IsString()) {
        return false;
    }
    deliveryCode = JsonText(doc, "deliveryCode");
    return true;
}

std::string PaidText(double paid) {
    return "-" + e::GetFrendlyNumber(paid);
}

namespace {

// The index is the period number; LeaderboardType and PeriodOfType both read this table, so they
// stay inverse to each other.
const char* const kPeriods[PERIOD_COUNT] = {"day", "week", "month", "mavix"};

}  // namespace

// The first two tests ignore the period. Any other tab, game tabs included, uses it: TAB_THAN_TAI
// with period 2 gives "month".
std::string LeaderboardType(int tab, int period) {
    if (tab == TAB_DAI_GIA) {
        return "daigia";
    }
    if (tab == TAB_DANH_VONG) {
        return "topvip";
    }
    return period >= 0 && period < PERIOD_COUNT ? kPeriods[period] : std::string();
}

int PeriodOfType(const std::string& type) {
    for (int i = 0; i < PERIOD_COUNT; ++i) {
        if (type == kPeriods[i]) {
            return i;
        }
    }
    return -1;
}

std::string LeaderboardKey(const std::string& type, const std::string& game) {
    return type + "|" + game;
}

std::string ChatRoomTitle(const std::string& name) {
    // Compares bytes exactly, so another letter case or Unicode form of the name is shown as sent.
    return name == "TIẾN LÊN MIỀN NAM" ? "TLMN" : name;
}

std::string AvatarPicture(const std::string& reference) {
    // The check precedes the call so that a refused reference never becomes part of a path.
    if (!CFunction::IsSafeFileName(reference)) {
        return std::string();
    }
    return assets::AvatarReferencePicture(reference);
}

}  // namespace social
