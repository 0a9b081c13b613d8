#pragma once
// The development server's accounts, kept in one SQLite file (created with mode 0600).
//
// The client never sends a password itself: logins and the profile forms carry the MD5 digest of it
// (32 lower-case hexadecimal digits). The store keeps only a salted PBKDF2 hash of that digest, so
// neither the password nor its digest can be read back from the file; login tokens are kept as their
// SHA-256 hash. Every change is one SQLite transaction: a crash between two writes leaves the file as
// it was after the last commit.
//
// A device account has a public name of its own ("khach." and its id); its device id is its only
// credential, so the file keeps only the id's SHA-256 hash and no client ever sees it. Computer
// players are accounts too (marked, without any password: they never log in), so money they win or
// lose stays in the store. A damaged file is refused when the store opens.
//
// Threads: one store belongs to one thread (the server's); two stores may open the same file, and
// SQLite serialises their writes (each waits for the other's lock for a few seconds). The static
// secret functions (the slow salted hashes) run on any thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace devserver {

struct Account {
    std::int64_t id = 0;
    std::string name;  // as registered; for a device account until it gets a name, "khach.<id>"
    std::string displayName;
    std::string avatar;
    std::string email;
    std::string mobile;
    int sex = 0;
    double cash = 0;
    bool isDevice = false;  // created by a device login, without a name and password of its own
    bool hasTradePassword = false;
    bool isComputer = false;  // a computer player's account: it never logs in
};

// An account with the stored hash of its password, to be checked off the store's thread.
struct PasswordRecord {
    Account account;
    std::string secret;
};

// One line of an account's history, written with the money move it tells of.
struct HistoryEntry {
    static constexpr int kTransfer = 2;
    static constexpr int kGame = 3;

    std::int64_t account = 0;
    int type = kGame;
    double cash = 0;
    std::string reason;
    std::string otherUser;  // a transfer's other side (account id)
    std::string game;       // a game's zone id
    std::int64_t time = 0;  // seconds since the epoch; filled in by the store
};

// An account's results in one game, counted from its history.
struct GameRecord {
    std::string game;
    int games = 0;
    int wins = 0;
};

enum class StoreResult {
    kOk,
    kBadName,        // not 6 to 32 letters, digits, '-' or '_'
    kNameTaken,      // another account has this name, whatever the letter case
    kBadDigest,      // not an MD5 digest, or the digest of an empty password
    kNoAccount,      // no account of that name or id
    kWrongPassword,  // the digest does not match
    kNotEnoughCash,
    kStoreError,  // SQLite refused the change; nothing was written
};

class AccountStore {
public:
    static constexpr double kStartingCash = 100000;
    static constexpr double kComputerCash = 10000000;

    // Opens or creates the file; throws std::runtime_error when it cannot be opened.
    explicit AccountStore(const std::string& path);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    // Registration rules: the name's shape, a name free in any letter case, a real password digest.
    StoreResult Register(const std::string& name, const std::string& digest, Account* created = nullptr);
    // Register in two steps, the slow hash (HashSecret) between them on any thread.
    StoreResult CanRegister(const std::string& name, const std::string& digest) const;
    StoreResult RegisterHashed(const std::string& name, const std::string& secret, Account* created);
    // The account of this name (any letter case) when the digest is its password's.
    StoreResult CheckPassword(const std::string& name, const std::string& digest, Account* found = nullptr);
    // CheckPassword in two steps: the record here, SecretMatches on any thread. None for an account
    // without a password (a device's or a computer player's).
    std::optional<PasswordRecord> PasswordOf(const std::string& name) const;
    static bool SecretMatches(const std::string& secret, const std::string& digest);
    static std::string HashSecret(const std::string& digest);  // empty when no salt could be drawn
    // The device's account, made on its first login with a public name of its own; a device id opens
    // only the account it made.
    StoreResult DeviceLogin(const std::string& deviceId, const std::string& displayName, Account* found);
    // Gives a device account a name and a password of its own.
    StoreResult CreateName(std::int64_t id, const std::string& name, const std::string& digest);

    std::optional<Account> Find(const std::string& name) const;
    // The computer player's account of this number, made on first use; none if the name is taken.
    std::optional<Account> ComputerAccount(int number);
    // Every account's cash together (the check that money is conserved).
    double TotalCash() const;
    std::optional<Account> FindById(std::int64_t id) const;

    // A fresh login token for the account (the previous one stops working); empty on failure.
    std::string NewToken(std::int64_t id);
    bool CheckToken(std::int64_t id, const std::string& token) const;

    StoreResult ChangePassword(std::int64_t id, const std::string& oldDigest, const std::string& newDigest);
    // A trade password needs the login password; changing it needs the old trade password.
    StoreResult CreateTradePassword(std::int64_t id, const std::string& loginDigest,
                                    const std::string& tradeDigest);
    StoreResult ChangeTradePassword(std::int64_t id, const std::string& oldDigest,
                                    const std::string& newDigest);
    StoreResult CheckTradePassword(std::int64_t id, const std::string& digest) const;

    StoreResult UpdateInfo(std::int64_t id, const std::string& displayName, const std::string& mobile,
                           const std::string& email, int sex);
    StoreResult SetAvatar(std::int64_t id, const std::string& avatar);

    // Adds each amount to its account's cash and writes the history lines, all or nothing; no account
    // goes below zero.
    StoreResult MoveMoney(const std::vector<std::pair<std::int64_t, double>>& moves,
                          const std::vector<HistoryEntry>& history = {});
    // The account's latest history lines of one type, newest first.
    std::vector<HistoryEntry> History(std::int64_t id, int type, int limit = 30) const;
    std::vector<GameRecord> GameRecords(std::int64_t id) const;

    // Called between two writes of one change (a test stops the process there).
    void SetBetweenWritesHook(std::function<void()> hook) { betweenWrites_ = std::move(hook); }

    static bool IsDigest(const std::string& text);
    static bool IsAccountName(const std::string& name);

private:
    class Statement;
    class Transaction;

    void Execute(const char* sql) const;
    std::string QuickCheck() const;
    bool HasColumn(const char* column) const;
    void Migrate();
    std::optional<Account> Select(const char* where, const std::function<void(Statement&)>& bind) const;
    bool MatchesSecret(std::int64_t id, const char* column, const std::string& digest) const;
    bool StoreSecret(std::int64_t id, const char* column, const std::string& digest);
    StoreResult ReplaceSecret(std::int64_t id, const char* proofColumn, const std::string& proof,
                              const char* column, const std::string& digest);
    void BetweenWrites() const;

    sqlite3* db_ = nullptr;
    std::function<void()> betweenWrites_;
};

}  // namespace devserver
