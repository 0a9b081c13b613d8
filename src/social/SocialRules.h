#pragma once
// The rules of the social and commerce windows as plain functions over plain data: SMS templates,
// phone networks, the balance check of an exchange, leaderboard types and pages, the reward
// service's addresses, order bodies and answers. The windows and controllers call them; nothing here
// touches a widget, the connection or the engine.

#include <map>
#include <string>
#include <vector>

namespace social {

// Element i of a list the server sent, or the empty value when the list is shorter: the parallel
// lists of one answer may differ in length.
template <typename T>
T At(const std::vector<T>& list, size_t i) {
    return i < list.size() ? list[i] : T();
}

// ---- configuration groups
// Pairs the parallel key and value lists of a "GET_CONFIG" answer; a key without a value is dropped,
// and a key given twice keeps its last value.
std::map<std::string, std::string> ConfigPairs(const std::vector<std::string>& keys,
                                               const std::vector<std::string>& values);

// ---- SMS top-up
enum SmsNetwork { SMS_MOBIFONE = 1, SMS_VIETTEL = 2, SMS_VINAPHONE = 3 };
// The network of the phone's carrier name: "viettel" (any case) 2, else "vina" 3, else 1.
int SmsNetworkOfCarrier(const std::string& carrier);
// The offer's code for the network (1 Mobifone, 2 Viettel, 3 Vinaphone); empty for any other.
std::string SmsCode(int network, const std::string& viettel, const std::string& vinaphone,
                    const std::string& mobifone);
// Replaces every "{i}" of the template by values[i], whatever their order, in one pass: inserted
// values are never searched again, and "%" or a "{n}" without a value stay as they are.
std::string FillTemplate(const std::string& text, const std::vector<std::string>& values);
// The card network code of a card-tab network (1 "MB", 2 "VT", 3 "VN", 4 "BIT"); empty otherwise.
std::string CardNetworkCode(int network);
// The currency word of the shop's captions: "Lumo" for "QXV", "Purel" otherwise.
std::string ShopCurrencyWord(const std::string& currency);

// ---- reward exchange
// What a player needs to hold to exchange something of `price`, and whether `balance` is enough.
double CashNeeded(double price, double minCash);
bool HasCashFor(double balance, double price, double minCash);
// The provider's picture ("VT", "VN", "MB", "BIT"); the Viettel picture for anything else.
const char* ProviderPicture(const std::string& provider);
// The provider's name in the confirm question ("Mobilefone" for "MB") and in the history
// ("Mobifone"); the history shows an unknown provider's text unchanged, the question "".
std::string ProviderNameForConfirm(const std::string& provider);
std::string ProviderNameForHistory(const std::string& provider);
// Whether the service's token and the user id may be sent to `url`: https, or http to a loopback
// host (development and tests).
bool IsTrustedServiceUrl(const std::string& url);
// Whether an item picture may be fetched from `url`: http or https.
bool IsPictureUrl(const std::string& url);
// The order bodies, written by a JSON writer: every value a string, "quantity" the number 1.
std::string CardOrderBody(const std::string& commodityCode, const std::string& userId);
std::string ItemOrderBody(const std::string& commodityCode, const std::string& userId);

struct RewardCard {
    std::string commodityCode;
    std::string provider;
    double faceValue = 0;
    double price = 0;
};
struct RewardItem {
    std::string commodityCode;
    std::string title;
    std::string pictureUrl;
    double price = 0;
};
struct TradeRecord {
    std::string time;
    double paid = 0;
    double cardValue = 0;
    std::string provider;
    std::string code;
    std::string serial;
};
struct CardDelivery {
    double amount = 0;
    std::string serial;
    std::string code;
    std::string expired;
    std::string provider;
};
// The service's answers; anything that is not the expected JSON gives an empty list or false.
// Missing members read as "" or 0.
std::vector<RewardCard> ParseCardList(const std::string& body);
std::vector<RewardItem> ParseItemList(const std::string& body);
std::vector<TradeRecord> ParseTradeList(const std::string& body);
bool ParseCardDelivery(const std::string& body, CardDelivery& out);
bool ParseItemDelivery(const std::string& body, std::string& deliveryCode);
// The history's amount paid: a minus sign before the friendly amount ("-50K").
std::string PaidText(double paid);

// ---- leaderboards
enum LeaderboardTab { TAB_DAI_GIA = 0, TAB_THAN_TAI = 1, TAB_DANH_VONG = 2, FIRST_GAME_TAB = 3 };
constexpr int PERIOD_COUNT = 4;
// The board type a main tab and a period ask for: "daigia", "topvip", or by period "day", "week",
// "month", "mavix"; "" for a period outside 0 to 3 on a tab that has periods.
std::string LeaderboardType(int tab, int period);
// The period page of a board type (0 to 3), or -1 for the boards of a tab's own page.
int PeriodOfType(const std::string& type);
// The cache key of a board.
std::string LeaderboardKey(const std::string& type, const std::string& game);

// ---- mail
constexpr int NEWS_PREVIEW = 40;
constexpr int MAIL_PREVIEW = 27;

// ---- world chat
constexpr size_t CHAT_LINES = 50;
// The tab caption of a chat room: "TLMN" for "TIẾN LÊN MIỀN NAM", else the name.
std::string ChatRoomTitle(const std::string& name);

// ---- avatars of rows
// The picture of a built-in avatar reference: "gui/avatar/avatar<r>.png" below 4 characters, else
// "gui/avatar/<r>.png"; "" for a reference that is no safe file name.
std::string AvatarPicture(const std::string& reference);

}  // namespace social
