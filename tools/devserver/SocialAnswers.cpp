/*
 * Turns one client command at a time into one reply, with Answer as the single way in. It picks a
 * handler by command name; the handler reads the parameters, asks the store or the constant tables
 * below, and replies on the same call. Handlers that can credit money return true when they did,
 * and Answer passes that on so that the caller knows the player's cash changed. The chat alone
 * keeps its state in memory: the set of listeners, the last lines of each room and the recent
 * posting times. Opening the chat must come before posting, because a post is accepted only from a
 * listener and reaches the sender through the same push as everyone else.
 */
#include "SocialAnswers.h"

// Index: helpers, construction, dispatch, then mail and news, boards, chat, gift codes, the shop and
// the daily cash.

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>

#include "devserver/Replies.h"
#include "devserver/RewardExchange.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace devserver {

using replies::Failure;
using replies::Status;
using replies::Text;
using replies::Trim;

using Sfs2X::Entities::Data::SFSArray;
using Sfs2X::Entities::Data::SFSObject;

// Stays outside the unnamed namespace because the header declares it extern; that declaration is
// also what gives this const array external linkage.
const TestCard kTestCards[3] = {
    {"111122223333", 10000},
    {"444455556666", 50000},
    {"777788889999", 100000},
};

namespace {

constexpr std::size_t kChatHistory = 50;
constexpr int kBoardRows = 20;
// Together with kMaxNews this bounds the work of one news request, however large the file has
// grown.
constexpr std::size_t kMaxNewsBytes = 64 * 1024;
constexpr std::size_t kMaxNews = 50;
constexpr double kDailyCash = 1000;

// The first text is the id a client sends back as "room_id", the second the name shown for the
// room. The constructor makes its rooms from this list alone, so a post to another id is refused.
const std::pair<const char*, const char*> kChatRooms[] = {
    {"world", "THẾ GIỚI"},
    {"Mavix_TLMN", "TIẾN LÊN MIỀN NAM"},
    {"Mavix_SamLoc", "SÂM LỐC"},
};

// Each row is the code, the amount and the expiry in epoch seconds, where 0 means never.
const GiftCodeSpec kSeededCodes[] = {
    {"LUMO24", 50000, 0},
    {"CHAOMUNG", 20000, 0},
    {"TET2020", 100000, 1580515200},  // ended on 1 February 2020
};

// Serves two handlers: Rates lists every network with every card value, and TopUp refuses a
// network that is not listed here.
const char* kCardNetworks[] = {"MB", "VT", "VN", "BIT"};
const double kCardValues[] = {10000, 20000, 50000, 100000, 200000, 500000};
const double kSmsValues[] = {10000, 20000, 50000};

// Values travel as text, the on and off switches included, because Config answers with two string
// arrays.
const std::pair<const char*, const char*> kSmsFormat[] = {
    {"SMS_MO", "LUMO24 {0} {1} {2}"},
    {"SMS_VI", "LUMO24 {0} {1} {2}"},
    {"SMS_VT", "LUMO24 {0} {1} {2}"},
    {"SMS_NUMBER", "8085"},
    {"CARD_ACTIVE", "1"},
    {"SMS_ACTIVE", "1"},
    {"INAPP_ACTIVE", "0"},
};

// DAILY repeats kDailyCash as text, so a changed payout has to be entered in both places for the
// announced amount to match the paid one.
const std::pair<const char*, const char*> kFreeCash[] = {
    {"DAILY", "1000"},         {"DAILY_3DAYS", "3000"},   {"DAILY_7DAYS", "7000"},
    {"DAILY_15DAYS", "15000"}, {"DAILY_30DAYS", "30000"},
};

// News skips the first line because of its '#', so a fresh file yields exactly one item, split at
// the tab.
const char* kDefaultNews =
    "# One item a line: the title, a tab, the text.\n"
    "Chào mừng đến Lumo 24\tMáy chủ thử đã mở: Tiến Lên Miền Nam và Sâm Lốc đã có bàn chơi.\n";


// Counts UTF-8 characters by leaving out continuation bytes, whose top two bits are 10. "Sâm" has
// four bytes, but the second byte of "â" is not counted, which gives 3. A combining mark stored on
// its own counts as a character.
std::size_t Characters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// "dd/mm/yyyy hh:mm", or "hh:mm" alone.
std::string LocalTime(std::int64_t seconds, bool withDate) {
    // The result follows the time zone of the server, not that of the player.
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&time, &parts);
    char text[32];
    // Both formats fit the buffer easily: the longer one gives 16 characters. strftime returns the
    // length without the final zero, which is what the string constructor needs.
    const std::size_t size = withDate ? std::strftime(text, sizeof text, "%d/%m/%Y %H:%M", &parts)
                                      : std::strftime(text, sizeof text, "%H:%M", &parts);
    return std::string(text, size);
}

// Rounds to the nearest whole number first, since std::to_string on a double would add six
// decimals: 10000.0 becomes "10000", not "10000.000000".
std::string Amount(double value) {
    return std::to_string(static_cast<long long>(std::llround(value)));
}

// The first second of today, of this week (from Monday) and of this month, local time.
std::int64_t PeriodStart(const std::string& period, std::int64_t now) {
    const std::time_t time = static_cast<std::time_t>(now);
    std::tm parts{};
    localtime_r(&time, &parts);
    // Moves the broken-down time back to midnight; the branches below then change only the day of
    // the month.
    parts.tm_hour = parts.tm_min = parts.tm_sec = 0;
    if (period == "week") {
        // tm_wday counts from Sunday as 0, so this is the number of days since Monday: Monday
        // gives 0, Wednesday 2, Sunday 6. The day may drop to zero or below, as on a Wednesday the
        // 1st, where 1 - 2 = -1; mktime carries that into the previous month.
        parts.tm_mday -= (parts.tm_wday + 6) % 7;
    } else if (period == "month") {
        parts.tm_mday = 1;
    } else if (period != "day") {
        // Any other period name ends here, "mavix" from Board among them; counting from 0 takes in
        // everything since the epoch.
        return 0;  // the overall board
    }
    // Midnight may fall on the other side of a daylight saving change than the current time, so
    // mktime has to work out the flag again instead of using the one localtime_r set.
    parts.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&parts));
}

}  // namespace

SocialAnswers::SocialAnswers(const std::string& storePath, const std::string& dataFolder,
                             const std::vector<GiftCodeSpec>& extraCodes, const SocialLimits& limits,
                             Push push)
    : store_(storePath), newsPath_(dataFolder + "/news.txt"), limits_(limits), push_(std::move(push)) {
    struct stat info {};
    // The default text is written only when the file cannot be found, because opening the stream
    // for writing would empty a news file someone has edited.
    if (::stat(newsPath_.c_str(), &info) != 0) {
        std::ofstream(newsPath_) << kDefaultNews;
    }
    // The result is not checked here, so a built-in code that is not added does not stop the
    // start, unlike a configured one below.
    for (const GiftCodeSpec& code : kSeededCodes) {
        store_.AddGiftCode(code.code, code.amount, code.expires);
    }
    for (const GiftCodeSpec& code : extraCodes) {
        if (!store_.AddGiftCode(code.code, code.amount, code.expires)) {
            // Thrown from the constructor, so no SocialAnswers exists with only part of its
            // configured codes.
            throw std::runtime_error("cannot add the gift code " + code.code);
        }
    }
    for (const auto& room : kChatRooms) {
        rooms_.push_back({room.first, room.second, {}});
    }
}

// Keep this list in step with the chain in Answer: a name listed here without a branch there would
// get no reply at all. The vector is built once, on the first call, and the returned reference
// stays valid until the program ends.
const std::vector<std::string>& SocialAnswers::Commands() {
    static const std::vector<std::string> commands = {
        "GET_EMAIL_LIST", "GET_THONG_BAO",     "GET_LEADER_BOARD",   "CHAT_ACTIVED",
        "CHAT_DEACTIVED", "CHAT_SEND_MSG",     "RECEIVE_GIFT_CODE",  "GET_TY_GIA_QUY_DOI",
        "GET_CONFIG",     "NAP_TIEN_THE_CAO",  "RECEIVE_GIFT_LIST",  "GET_TRADE_CARD_TOKEN",
    };
    return commands;
}

// Only the gift code, top-up and daily cash branches can return true; the others fall through to
// the false at the end. Each handler sends its own reply, so nothing may be replied here after
// calling one.
bool SocialAnswers::Answer(const sfstest::ExtensionCall& call, const Player& player) {
    const std::string& command = call.command;
    if (command == "GET_EMAIL_LIST") {
        Mail(call, player);
    } else if (command == "GET_THONG_BAO") {
        News(call);
    } else if (command == "GET_LEADER_BOARD") {
        Board(call);
    } else if (command == "CHAT_ACTIVED") {
        // The user joins the listeners before the state goes out. Opening the chat twice is
        // harmless, since the set keeps one entry per user and the state is simply sent again.
        listeners_.insert(player.userId);
        ChatState(call, player);
    } else if (command == "CHAT_DEACTIVED") {
        // Erasing a user who is not listening does nothing, so closing a closed chat also
        // succeeds.
        listeners_.erase(player.userId);
        call.Reply(Status(true));
    } else if (command == "CHAT_SEND_MSG") {
        ChatPost(call, player);
    } else if (command == "RECEIVE_GIFT_CODE") {
        return Gift(call, player);
    } else if (command == "GET_TY_GIA_QUY_DOI") {
        Rates(call);
    } else if (command == "GET_CONFIG") {
        Config(call);
    } else if (command == "NAP_TIEN_THE_CAO") {
        return TopUp(call, player);
    } else if (command == "RECEIVE_GIFT_LIST") {
        return DailyCash(call, player);
    } else if (command == "GET_TRADE_CARD_TOKEN") {
        TradeToken(call, player);
    }
    return false;
}

// Does what CHAT_DEACTIVED does, without a reply. The posting times stay, and they are kept by
// account, so logging in again does not reset the limit on fast posting.
void SocialAnswers::Gone(std::int32_t userId) {
    listeners_.erase(userId);
}

// --- Mail and news

void SocialAnswers::Mail(const sfstest::ExtensionCall& call, const Player& player) {
    const std::string action = Text(call.params, "emailAction");
    const auto id = call.params->GetInt("id");
    // One row for each action that changes the mailbox. needsId decides which member pointer is
    // called: change for a single mail, changeAll for the whole box. The other pointer is null, so
    // a new row must set the one that matches its flag.
    const struct {
        const char* action;
        const char* answer;
        bool needsId;
        bool (SocialStore::*change)(std::int64_t, std::int64_t);
        bool (SocialStore::*changeAll)(std::int64_t);
    } changes[] = {
        {"read", "POST_EMAIL_READ", true, &SocialStore::MarkRead, nullptr},
        {"delete", "POST_EMAIL_DELETE", true, &SocialStore::Delete, nullptr},
        {"readAll", "POST_EMAIL_READ_ALL", false, nullptr, &SocialStore::MarkAllRead},
        {"deleteAll", "POST_EMAIL_DELETE_ALL", false, nullptr, &SocialStore::DeleteAll},
    };
    for (const auto& change : changes) {
        if (action != change.action) {
            continue;
        }
        // A missing id counts as a failure before it is dereferenced; the account id goes along so
        // that the store can tie the change to this player's mail.
        const bool done = change.needsId ? id && (store_.*change.change)(player.accountId, *id)
                                         : (store_.*change.changeAll)(player.accountId);
        // The reply goes out under the row's own command name, not under the GET_EMAIL_LIST that
        // was asked.
        return call.Reply(change.answer, done ? Status(true) : Failure("Thư không còn trong hòm thư"));
    }
    if (action == "countunread") {
        ObjectPtr answer = Status(true);
        answer->PutInt("countEmailUnread", store_.Unread(player.accountId));
        return call.Reply("GET_COUNT_EMAIL_UNREAD", answer);
    }
    // Has to stay behind the table and the unread count, which have already returned for their own
    // actions; whatever is left and is not "list" is refused.
    if (action != "list") {
        return call.Reply(Failure("Yêu cầu hòm thư không hợp lệ"));
    }
    // Parallel arrays: the same index in each describes the same mail, so every pass of the loop
    // must add one element to all eight. An empty mailbox sends eight empty arrays with a true
    // status.
    std::vector<std::string> titles, contents, senders, times, relates;
    std::vector<std::int32_t> ids, statuses, fromIds;
    for (const MailItem& item : store_.Mail(player.accountId)) {
        titles.push_back(item.title);
        contents.push_back(item.content);
        senders.push_back(item.sender);
        times.push_back(LocalTime(item.time, true));
        // An empty text and, below, a sender id of 0 keep these two arrays as long as the others.
        relates.emplace_back();
        ids.push_back(static_cast<std::int32_t>(item.id));
        statuses.push_back(item.status);
        fromIds.push_back(0);
    }
    ObjectPtr answer = Status(true);
    answer->PutUtfStringArray("arrTitle", titles);
    answer->PutUtfStringArray("arrContent", contents);
    answer->PutUtfStringArray("arrFromUserName", senders);
    answer->PutUtfStringArray("arrCreatedTime", times);
    answer->PutUtfStringArray("arrEmailRelateID", relates);
    answer->PutIntArray("arrEmailID", ids);
    answer->PutIntArray("arrEmailStatus", statuses);
    answer->PutIntArray("arrFromUserID", fromIds);
    call.Reply(answer);
}

void SocialAnswers::News(const sfstest::ExtensionCall& call) {
    std::vector<std::string> titles, texts, times;
    // Opened anew for each request, so an edited file shows up without a restart. A file that
    // cannot be opened gives an empty list, not a failure.
    std::ifstream file(newsPath_);
    struct stat info {};
    // Items carry no date of their own; all of them get the time the file was last changed.
    const std::string time =
        ::stat(newsPath_.c_str(), &info) == 0 ? LocalTime(info.st_mtime, true) : std::string();
    std::string line;
    std::size_t read = 0;
    // The limits are checked before a line is read, so a line begun below the byte limit is still
    // taken whole. Comments and malformed lines use up bytes but do not count towards kMaxNews.
    while (titles.size() < kMaxNews && read < kMaxNewsBytes && std::getline(file, line)) {
        read += line.size() + 1;
        // Only the first tab separates; later ones stay part of the text. A line without a tab is
        // skipped.
        const auto tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos) {
            continue;
        }
        titles.push_back(Trim(line.substr(0, tab)));
        texts.push_back(Trim(line.substr(tab + 1)));
        times.push_back(time);
    }
    ObjectPtr answer = Status(true);
    answer->PutUtfStringArray("arrNewsTitle", titles);
    answer->PutUtfStringArray("arrNewsDes", texts);
    answer->PutUtfStringArray("arrCreatedTime", times);
    call.Reply(answer);
}

// --- Boards

void SocialAnswers::Board(const sfstest::ExtensionCall& call) {
    const std::string type = Text(call.params, "type");
    const std::string game = Text(call.params, "game_type");
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    // "mavix" counts as a period here, but PeriodStart has no branch for it and returns 0, which
    // makes it the board over all time.
    const bool period = type == "day" || type == "week" || type == "month" || type == "mavix";
    std::vector<BoardRow> rows;
    // A board for one game exists only for the periods; "daigia" or "topvip" together with a game
    // name falls through to the refusal.
    if (!game.empty() && period) {
        rows = store_.GameWinners(game, PeriodStart(type, now), kBoardRows);
    } else if (game.empty() && period) {
        rows = store_.TopWinners(PeriodStart(type, now), kBoardRows);
    } else if (game.empty() && type == "daigia") {
        rows = store_.Richest(kBoardRows);
    } else if (game.empty() && type == "topvip") {
        rows = store_.MostPlayed(kBoardRows);
    } else {
        return call.Reply(Failure("Bảng xếp hạng này không có"));
    }
    std::vector<std::string> names, vips, avatars;
    std::vector<double> amounts, zeros;
    std::vector<std::int32_t> games, wins;
    // Fills the columns of both layouts; whether a game was named decides below which of them are
    // sent. The empty VIP names and the zeros stand in for columns that have no value here but
    // must match the others in length.
    for (const BoardRow& row : rows) {
        names.push_back(row.name);
        vips.emplace_back();
        avatars.push_back(row.avatar);
        amounts.push_back(row.amount);
        zeros.push_back(0);
        games.push_back(row.games);
        wins.push_back(row.wins);
    }
    ObjectPtr answer = Status(true);
    answer->PutUtfString("leaderboardType", type);
    answer->PutUtfString("leaderboardGame", game);
    answer->PutUtfStringArray("leaderboardUserName", names);
    answer->PutUtfStringArray("leaderboardAvatar", avatars);
    if (game.empty()) {
        answer->PutUtfStringArray("leaderboardVipName", vips);
        answer->PutDoubleArray("leaderboardAmt_K", amounts);
        answer->PutDoubleArray("leaderboardAmt_S", zeros);
        answer->PutDoubleArray("leaderboardStar", zeros);
    } else {
        answer->PutIntArray("leaderboardTotalGame", games);
        answer->PutIntArray("leaderboardWinGame", wins);
    }
    call.Reply(answer);
}

// --- World chat

void SocialAnswers::ChatState(const sfstest::ExtensionCall& call, const Player&) {
    // Sends every room with its kept lines, oldest first, so that a client opening the chat can
    // show it at once. These lines go without their time, which only the live push carries.
    auto list = SFSArray::NewInstance();
    for (const ChatRoom& room : rooms_) {
        ObjectPtr entry = SFSObject::NewInstance();
        entry->PutUtfString("room_id", room.id);
        entry->PutUtfString("room_name", room.name);
        auto lines = SFSArray::NewInstance();
        for (const ChatLine& line : room.lines) {
            ObjectPtr item = SFSObject::NewInstance();
            item->PutUtfString("displayName", line.name);
            item->PutUtfString("message", line.message);
            lines->AddSFSObject(item);
        }
        entry->PutSFSArray("message_list", lines);
        list->AddSFSObject(entry);
    }
    ObjectPtr answer = Status(true);
    answer->PutSFSArray("room_list", list);
    call.Reply("CHAT_ROOM_STATE", answer);
}

// The checks run from membership through text and length to speed, and only a line that passes
// them all is recorded, so a refused post never counts against the player.
void SocialAnswers::ChatPost(const sfstest::ExtensionCall& call, const Player& player) {
    const std::string roomId = Text(call.params, "room_id");
    const std::string message = Trim(Text(call.params, "message"));
    const auto room = std::find_if(rooms_.begin(), rooms_.end(), [&](const ChatRoom& r) { return r.id == roomId; });
    if (listeners_.count(player.userId) == 0 || room == rooms_.end()) {
        return call.Reply(Failure("Bạn chưa vào phòng tán gẫu này"));
    }
    if (message.empty()) {
        return call.Reply(Failure("Tin nhắn trống"));
    }
    // Measured in characters, not bytes, so that accented Vietnamese letters, which take two or
    // three bytes in UTF-8, do not shorten the allowed line.
    if (Characters(message) > limits_.chatLength) {
        return call.Reply(
            Failure("Tin nhắn dài quá " + std::to_string(limits_.chatLength) + " kí tự, bạn vui lòng viết ngắn hơn"));
    }
    // The first post of an account creates its empty queue here. Times come from the steady clock,
    // so setting the system clock neither opens nor blocks the window.
    auto& recent = posts_[player.accountId];
    const Clock::time_point now = Clock::now();
    // Drops the times that have left the window; the oldest is in front, so the loop can stop at
    // the first recent one. With 5 lines in 30 seconds and posts at 0, 1, 2, 3 and 4, a sixth at
    // 20 is refused, while at 30 the first one drops out and the post passes.
    while (!recent.empty() && now - recent.front() >= limits_.chatWindow) {
        recent.pop_front();
    }
    if (static_cast<int>(recent.size()) >= limits_.chatBurst) {
        return call.Reply(Failure("Bạn gửi tin nhắn quá nhanh, bạn vui lòng chờ một lát"));
    }
    recent.push_back(now);
    ChatLine line{player.displayName, message,
                  LocalTime(static_cast<std::int64_t>(std::time(nullptr)), false)};
    room->lines.push_back(line);
    // Each post adds one line, so removing one is enough to hold the limit.
    if (room->lines.size() > kChatHistory) {
        room->lines.pop_front();
    }
    ObjectPtr push = Status(true);
    push->PutUtfString("room_id", room->id);
    push->PutUtfString("displayName", line.name);
    push->PutUtfString("message", line.message);
    push->PutUtfString("thoiGian", line.time);
    // Every listener gets the line whatever room they look at; "room_id" tells the client where it
    // belongs. The sender has no separate reply and sees the line through this push. push_ must
    // not lead back into Gone or a chat close while the loop runs, because erasing the current
    // listener would invalidate the iterator.
    for (std::int32_t listener : listeners_) {
        push_(listener, "CHAT_SEND_MSG", push);
    }
}

// --- Gift codes

bool SocialAnswers::Gift(const sfstest::ExtensionCall& call, const Player& player) {
    const std::string code = Trim(Text(call.params, "giftCode"));
    // This limit is in bytes, unlike the chat's, and keeps empty or overlong input away from the
    // store.
    if (code.empty() || code.size() > 50) {
        call.Reply(Failure("Mã quà tặng không đúng"));
        return false;
    }
    double amount = 0;
    const GiftResult result =
        store_.Redeem(player.accountId, code, static_cast<std::int64_t>(std::time(nullptr)), &amount);
    // Without a default branch, a compiler that checks enum switches can point out a new
    // GiftResult that has no answer yet. Only kOk returns true; the other results break out to the
    // false below.
    switch (result) {
        case GiftResult::kOk: {
            ObjectPtr answer = Status(true);
            answer->PutDouble("cash", amount);
            answer->PutUtfString("message", "Bạn đã nhận " + Amount(amount) + " Lumo từ mã quà tặng");
            call.Reply(answer);
            return true;
        }
        case GiftResult::kUnknown:
            call.Reply(Failure("Mã quà tặng không đúng"));
            break;
        case GiftResult::kUsed:
            call.Reply(Failure("Bạn đã dùng mã quà tặng này rồi"));
            break;
        case GiftResult::kExpired:
            call.Reply(Failure("Mã quà tặng đã hết hạn"));
            break;
        case GiftResult::kStoreError:
            call.Reply(Failure("Máy chủ đang bận, bạn vui lòng thử lại"));
            break;
    }
    return false;
}

// --- Shop and daily cash

void SocialAnswers::Rates(const sfstest::ExtensionCall& call) {
    const std::string type = Text(call.params, "tyGiaType");
    ObjectPtr answer = Status(true);
    answer->PutUtfString("tyGiaType", type);
    // Arrays of one reply again run in parallel, one index for each offer. A type that is neither
    // PP-CARD nor SMS still gets a true status, with empty rates, values and units.
    std::vector<double> rates, faces;
    std::vector<std::string> units, networks, smsAmounts, vt, vi, mo;
    if (type == "PP-CARD") {
        // Lists every pair, 4 networks by 6 values, so 24 rows; the rate equals the face value, so
        // a card pays in full.
        for (const char* network : kCardNetworks) {
            for (double value : kCardValues) {
                networks.push_back(network);
                faces.push_back(value);
                rates.push_back(value);
                units.push_back("VNĐ");
            }
        }
        answer->PutUtfStringArray("arrLoaiThe", networks);
    } else if (type == "SMS") {
        for (double value : kSmsValues) {
            faces.push_back(value);
            // An SMS is listed at 80 percent of its price: 10000 gives 8000, 50000 gives 40000.
            rates.push_back(value * 0.8);
            units.push_back("VNĐ");
            smsAmounts.push_back(Amount(value));
            // The code carries the price in thousands, so 20000 becomes "NAP20"; the three
            // networks' arrays get the same text.
            vt.push_back("NAP" + Amount(value / 1000));
            vi.push_back("NAP" + Amount(value / 1000));
            mo.push_back("NAP" + Amount(value / 1000));
        }
        answer->PutUtfStringArray("arrDonViTienGame", smsAmounts);
        answer->PutUtfStringArray("arrMaCodeVT", vt);
        answer->PutUtfStringArray("arrMaCodeVI", vi);
        answer->PutUtfStringArray("arrMaCodeMO", mo);
    }
    answer->PutDoubleArray("arrTyGia", rates);
    answer->PutDoubleArray("arrMenhGiaThe", faces);
    answer->PutUtfStringArray("arrDonViTien", units);
    call.Reply(answer);
}

void SocialAnswers::Config(const sfstest::ExtensionCall& call) {
    const std::string group = Text(call.params, "configGroupKey");
    std::vector<std::string> keys, values;
    if (group == "SMS_FORMAT") {
        for (const auto& entry : kSmsFormat) {
            keys.push_back(entry.first);
            values.push_back(entry.second);
        }
    } else if (group == "FREE_CASH") {
        for (const auto& entry : kFreeCash) {
            keys.push_back(entry.first);
            values.push_back(entry.second);
        }
    } else if (group == "DOI_THUONG") {
        // Built on each request because the port is set from outside through SetWebPort and is 0
        // until then. BASE_URL holds the full address, the other entries only the paths below it.
        const std::string base = "http://127.0.0.1:" + std::to_string(webPort_.load()) + RewardExchange::kPath;
        const std::pair<const char*, std::string> exchange[] = {
            {"BASE_URL", base},           {"CARD_LIST_URL", "/cards"},      {"TRADE_CARD_URL", "/card-order"},
            {"TRADE_LIST_URL", "/history"}, {"PRODUCT_LIST_URL", "/items"}, {"TRADE_PRODUCT_URL", "/item-order"},
            {"MIN_CASH", Amount(RewardExchange::kMinimumCash)},
        };
        for (const auto& entry : exchange) {
            keys.push_back(entry.first);
            values.push_back(entry.second);
        }
    } else {
        return call.Reply(Failure("Cấu hình không có"));
    }
    ObjectPtr answer = Status(true);
    answer->PutUtfString("configGroupKey", group);
    answer->PutUtfString("message", group);
    answer->PutUtfStringArray("arrConfigKey", keys);
    answer->PutUtfStringArray("arrConfigValue", values);
    call.Reply(answer);
}

bool SocialAnswers::TopUp(const sfstest::ExtensionCall& call, const Player& player) {
    const std::string code = Trim(Text(call.params, "maTheCao"));
    const std::string serial = Trim(Text(call.params, "serialTheCao"));
    const std::string network = Text(call.params, "nhaMang");
    const bool knownNetwork = std::find(std::begin(kCardNetworks), std::end(kCardNetworks), network) !=
                              std::end(kCardNetworks);
    // The serial and the network only have to be well formed; neither affects the amount, which
    // depends on the code alone.
    if (code.empty() || serial.empty() || serial.size() > 20 || !knownNetwork) {
        call.Reply(Failure("Thông tin thẻ không hợp lệ"));
        return false;
    }
    const auto card = std::find_if(std::begin(kTestCards), std::end(kTestCards),
                                   [&](const TestCard& c) { return code == c.code; });
    if (card == std::end(kTestCards)) {
        call.Reply(Failure("Thẻ không hợp lệ hoặc đã được sử dụng"));
        return false;
    }
    // The credit comes before the success reply, so the player is never told of money the store
    // did not book. The network appears only in the history text.
    if (!store_.Credit(player.accountId, card->value, kHistoryTopUp, "Nạp thẻ " + network)) {
        call.Reply(Failure("Máy chủ đang bận, bạn vui lòng thử lại"));
        return false;
    }
    ObjectPtr answer = Status(true);
    answer->PutUtfString("message", "Nạp thẻ thành công, bạn nhận được " + Amount(card->value) + " Lumo");
    call.Reply(answer);
    return true;
}

bool SocialAnswers::DailyCash(const sfstest::ExtensionCall& call, const Player& player) {
    // Local midnight serves as the key of the day: claims at 08:00 and 23:00 produce the same
    // number, so the store can recognise the second one, while 00:05 the next day produces a new
    // number.
    const std::int64_t day = PeriodStart("day", static_cast<std::int64_t>(std::time(nullptr)));
    if (!store_.ClaimDaily(player.accountId, day, kDailyCash, "Thưởng đăng nhập hằng ngày")) {
        call.Reply(Failure("Hôm nay bạn đã nhận thưởng đăng nhập rồi"));
        return false;
    }
    ObjectPtr answer = Status(true);
    answer->PutDouble("cash", kDailyCash);
    call.Reply(answer);
    return true;
}

// --- Reward exchange

void SocialAnswers::TradeToken(const sfstest::ExtensionCall& call, const Player& player) {
    const std::string action = Text(call.params, "actionType");
    const std::string commodity = Text(call.params, "id");
    const Reward* reward = RewardExchange::Find(commodity);
    // The id must suit the action: TradeList takes none, Trade needs a reward with a provider,
    // Trade_Product one without. An unknown id leaves reward null, which the tests catch before
    // reading the provider.
    const bool fits = action == "TradeList" ? commodity.empty()
                      : action == "Trade"   ? reward && !reward->provider.empty()
                      : action == "Trade_Product" && reward && reward->provider.empty();
    // An empty token stands for both kinds of refusal, a request that does not fit and a store
    // that issued nothing, so one check below covers them.
    const std::string token =
        fits ? store_.IssueTradeToken(player.accountId, action, commodity,
                                      static_cast<std::int64_t>(std::time(nullptr)), RewardExchange::kTokenSeconds)
             : std::string();
    ObjectPtr answer = token.empty() ? Failure("Có lỗi xảy ra. Mời bạn thử lại sau!!!") : Status(true);
    // The action and id go back on failure too, so the client can tell which request the answer
    // belongs to; the token itself travels in "message".
    answer->PutUtfString("actionType", action);
    answer->PutUtfString("id", commodity);
    if (!token.empty()) {
        answer->PutUtfString("message", token);
    }
    call.Reply(answer);
}

}  // namespace devserver
