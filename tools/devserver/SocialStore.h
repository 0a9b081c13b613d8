#pragma once
// The portal's mail, leaderboards, gift codes and credits of the development server, kept in the
// accounts file beside the accounts (its own connection and its own tables). Boards are computed by
// SQL over indexes of the accounts and their history; every credit is one transaction with its
// history line, and a gift code's use is written in the same transaction, so a code pays once per
// account whatever happens between the writes.
//
// Threads: like AccountStore, one store belongs to the server's thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;

namespace devserver {

struct MailItem {
    std::int64_t id = 0;
    std::string title;
    std::string content;
    std::string sender;
    std::int64_t time = 0;  // seconds since the epoch
    int status = 0;         // 0 unread, 1 read
};

struct BoardRow {
    std::string name;  // display name
    std::string avatar;
    double amount = 0;  // cash, winnings or money played
    int games = 0;
    int wins = 0;
};

enum class GiftResult { kOk, kUnknown, kUsed, kExpired, kStoreError };

// One exchange of the reward shop as its history shows it.
struct TradeRecord {
    std::string commodity;
    std::string provider;  // a card's network; empty for an item
    double value = 0;      // a card's face value
    double paid = 0;
    std::string code;  // a card's code, or an item's delivery code
    std::string serial;
    std::string expires;
    std::int64_t time = 0;
};

enum class TradeResult { kOk, kBadToken, kNotEnoughCash, kStoreError };

// One entry of an account's friend list.
struct FriendRow {
    std::int64_t account = 0;
    std::string name;
    std::string displayName;
    std::string avatar;
    double cash = 0;
    int relation = 0;  // 0 friends, 1 a request the account sent, 2 a request it received
};

// History types that a credit can carry (the profile's history tabs).
constexpr int kHistoryTopUp = 1;
constexpr int kHistoryReward = 4;

class SocialStore {
public:
    // Opens the accounts file that AccountStore made and adds the tables and indexes it needs; throws
    // std::runtime_error when it cannot.
    explicit SocialStore(const std::string& path);
    ~SocialStore();
    SocialStore(const SocialStore&) = delete;
    SocialStore& operator=(const SocialStore&) = delete;

    // Mail. An account's first call of Welcome puts the welcome mail into its box.
    void Welcome(std::int64_t account);
    bool SendMail(std::int64_t account, const std::string& title, const std::string& content,
                  const std::string& sender);
    std::vector<MailItem> Mail(std::int64_t account, int limit = 50) const;
    int Unread(std::int64_t account) const;
    // False when the mail is not the account's (or no longer exists).
    bool MarkRead(std::int64_t account, std::int64_t mail);
    bool Delete(std::int64_t account, std::int64_t mail);
    bool MarkAllRead(std::int64_t account);
    bool DeleteAll(std::int64_t account);

    // Boards of people (never computer players), best first, at most `limit` rows. `since` is in
    // seconds since the epoch (0: all time).
    std::vector<BoardRow> Richest(int limit) const;
    std::vector<BoardRow> TopWinners(std::int64_t since, int limit) const;  // net winnings of hands
    std::vector<BoardRow> MostPlayed(int limit) const;                      // money played in hands
    std::vector<BoardRow> GameWinners(const std::string& game, std::int64_t since, int limit) const;

    // Gift codes, kept upper-case. `expires` 0: never.
    bool AddGiftCode(const std::string& code, double amount, std::int64_t expires);
    GiftResult Redeem(std::int64_t account, const std::string& code, std::int64_t now, double* amount);

    // Reward-exchange tokens: random, kept only as their hash, valid for `lifetime` seconds and for
    // one action on one commodity (empty for the history); a new token replaces the account's earlier
    // one of the same action. Issue returns the token (empty on failure).
    std::string IssueTradeToken(std::int64_t account, const std::string& action, const std::string& commodity,
                                std::int64_t now, std::int64_t lifetime);
    // The account a history token belongs to (0: none).
    std::int64_t Authorize(const std::string& token, const std::string& action, std::int64_t now) const;
    // An order: the token (used up by it), the debit of the price with its history line and the
    // exchange's row, in one transaction; refused when the cash would fall below `keep`.
    TradeResult Trade(const std::string& token, const std::string& action, const TradeRecord& record,
                      double keep, std::int64_t now, std::int64_t* account);
    std::vector<TradeRecord> Trades(std::int64_t account, bool cards, int limit = 30) const;

    // Friends. A request goes from one account to another (false when either is missing or they are
    // the same); accepting needs the other's request; removing drops a friendship or a request.
    bool RequestFriend(std::int64_t from, std::int64_t to);
    bool AcceptFriend(std::int64_t account, std::int64_t requester);
    bool RemoveFriend(std::int64_t account, std::int64_t other);
    std::vector<FriendRow> Friends(std::int64_t account, int limit = 100) const;

    // Adds the amount to the account's cash with its history line, in one transaction.
    bool Credit(std::int64_t account, double amount, int historyType, const std::string& reason);
    // The daily free cash: true (and credited) on the account's first claim of that day.
    bool ClaimDaily(std::int64_t account, std::int64_t day, double amount, const std::string& reason);

private:
    class Query;
    static std::vector<BoardRow> Rows(Query& query);
    bool Run(const char* sql) const;
    bool AddCash(std::int64_t account, double amount, int historyType, const std::string& reason);
    bool InTransaction(const std::function<bool()>& writes);

    sqlite3* db_ = nullptr;
};

}  // namespace devserver
