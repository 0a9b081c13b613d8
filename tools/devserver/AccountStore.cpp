/*
 * Keeps accounts, their cash and a history of money moves in one SQLite database. The constructor
 * creates, checks and upgrades the file and throws when it cannot; later operations report through
 * a StoreResult, an empty optional or an empty string. An operation prepares a Statement, binds
 * its values and steps it, and writes that must stand or fall together share a Transaction.
 * Passwords come in as hexadecimal digests and are kept as salted PBKDF2 hashes, while tokens and
 * device ids are kept as plain SHA-256 hashes.
 */
#include "AccountStore.h"

// Index: secrets (salted hashes, tokens), the SQLite helpers (Statement, Transaction), then the
// operations in the order of the header.

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <ctime>
#include <stdexcept>

namespace devserver {

namespace {

// The count is not stored beside a secret, so changing it makes every secret already in the file
// stop matching. The same holds for the hash length below.
constexpr int kHashRounds = 20000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
constexpr const char* kEmptyPasswordDigest = "d47674ac2c7e54972b55dccb0338e717";

// Two lower-case digits a byte, high half first: 0xAF becomes "af". The case matters, since hashes
// are later compared as text.
std::string Hex(const unsigned char* bytes, std::size_t count) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which bytes
    // above 127 can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// An empty result means the random generator failed; callers test for it before they store
// anything.
std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1) {
        return {};
    }
    return Hex(buffer.data(), buffer.size());
}

// The salt goes in as its hexadecimal text, not as the bytes it stands for. HashSecret and
// SecretMatches both rely on this, so it cannot change on one side alone.
std::string Pbkdf2(const std::string& digest, const std::string& salt) {
    std::array<unsigned char, kHashBytes> out{};
    if (PKCS5_PBKDF2_HMAC(digest.data(), static_cast<int>(digest.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          kHashRounds, EVP_sha256(), static_cast<int>(out.size()), out.data()) != 1) {
        return {};
    }
    return Hex(out.data(), out.size());
}

// The lengths are compared first because CRYPTO_memcmp reads a.size() bytes from both. Its running
// time does not depend on where the texts differ.
bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

// "salt$hash", both hexadecimal; empty when no random salt could be drawn.
std::string AccountStore::HashSecret(const std::string& digest) {
    // A new salt each time, so one digest gives a different text on every call and secrets can
    // only be compared through SecretMatches.
    const std::string salt = RandomHex(kSaltBytes);
    const std::string hash = salt.empty() ? std::string() : Pbkdf2(digest, salt);
    return hash.empty() ? std::string() : salt + "$" + hash;
}

// Hashes `digest` again with the salt in front of the '$' and compares the results. Text without a
// '$' matches nothing, which covers a NULL column, read as an empty string.
bool AccountStore::SecretMatches(const std::string& stored, const std::string& digest) {
    const auto dollar = stored.find('$');
    if (dollar == std::string::npos) {
        return false;
    }
    return SameText(stored.substr(dollar + 1), Pbkdf2(digest, stored.substr(0, dollar)));
}

namespace {

// Without a salt equal inputs give equal hashes, which is what lets DeviceLogin find an account by
// the hash of its device id.
std::string Sha256(const std::string& text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> out{};
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), out.data(), &size, EVP_sha256(), nullptr) != 1) {
        return {};
    }
    return Hex(out.data(), size);
}

// Creates the file with mode 0600 before SQLite opens it; SQLite gives its journal the same mode.
void CreatePrivateFile(const std::string& path) {
    // Without O_TRUNC an existing database keeps its content. The mode given here applies only to
    // a new file, so the fchmod below sets it on one that was already there.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw std::runtime_error("cannot create " + path);
    }
    ::fchmod(fd, 0600);
    ::close(fd);
}

// Runs at each start, hence IF NOT EXISTS. name_key holds the lower-case name, so names are unique
// regardless of case. The CHECK on cash is what stops an overdraft in MoveMoney. SQLite lets a
// UNIQUE column hold many NULLs, so accounts without a device do not collide.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    name_key TEXT NOT NULL UNIQUE,
    device_id TEXT UNIQUE,
    device_key TEXT,
    computer INTEGER NOT NULL DEFAULT 0,
    display_name TEXT NOT NULL DEFAULT '',
    avatar TEXT NOT NULL DEFAULT '1',
    email TEXT NOT NULL DEFAULT '',
    mobile TEXT NOT NULL DEFAULT '',
    sex INTEGER NOT NULL DEFAULT 0,
    cash REAL NOT NULL CHECK (cash >= 0),
    password TEXT,
    trade_password TEXT,
    token TEXT
);
CREATE TABLE IF NOT EXISTS history (
    id INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts(id),
    type INTEGER NOT NULL,
    cash REAL NOT NULL,
    reason TEXT NOT NULL,
    other_user TEXT NOT NULL,
    game TEXT NOT NULL,
    time INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS history_of_account ON history (account, type, id);)";

// Files made before device accounts got names of their own lack two columns.
constexpr const char* kDeviceKeyIndex =
    "CREATE UNIQUE INDEX IF NOT EXISTS accounts_device_key ON accounts (device_key)";

// A device account's public name: never a registrable one (a dot), never its device id.
std::string DeviceName(std::int64_t id) {
    return "khach." + std::to_string(id);
}

// Has a dot as well, which IsAccountName refuses, so nobody can register a computer player's name.
std::string ComputerName(int number) {
    return "may." + std::to_string(number);
}

// Select reads these by position, 0 to 10, so both must change together. Position 8 is worked out,
// not stored: an account with no password that is not a computer's counts as a device account.
constexpr const char* kColumns =
    "id, name, display_name, avatar, email, mobile, sex, cash, password IS NULL AND computer = 0, "
    "trade_password IS NOT NULL, computer";

}  // namespace

// --- SQLite helpers

class AccountStore::Statement {
public:
    // A statement that fails to compile leaves a null handle, which Step reports as SQLITE_ERROR,
    // so callers need to check only the result of stepping.
    Statement(sqlite3* db, const std::string& sql) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK) {
            statement_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, matching ?1 in the SQL. SQLITE_TRANSIENT makes SQLite copy the
    // text, so a temporary such as Lower(name) may be passed.
    Statement& Bind(int index, const std::string& text) {
        sqlite3_bind_text(statement_, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // A plain int fits this overload and the double one equally well and would not compile, hence
    // the casts to int64 at the calls.
    Statement& Bind(int index, std::int64_t value) {
        sqlite3_bind_int64(statement_, index, value);
        return *this;
    }
    Statement& Bind(int index, double value) {
        sqlite3_bind_double(statement_, index, value);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return statement_ ? sqlite3_step(statement_) : SQLITE_ERROR; }
    // For writes: true once the statement has run to its end.
    bool Done() { return Step() == SQLITE_DONE; }
    // Columns count from 0, unlike parameters, and need a row from Step. NULL reads as an empty
    // string.
    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(statement_, column);
        return text ? reinterpret_cast<const char*>(text) : std::string();
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
    double Real(int column) const { return sqlite3_column_double(statement_, column); }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// Rolls back unless committed.
class AccountStore::Transaction {
public:
    explicit Transaction(sqlite3* db) : db_(db) {
        // IMMEDIATE takes the write lock at once, so a busy database shows up here and not halfway
        // through the writes. It also fails inside a transaction already open on this connection.
        began_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Lets the operations simply return on an error: whatever they wrote so far is undone here.
    ~Transaction() {
        if (began_ && !committed_) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool Began() const { return began_; }
    // A failed COMMIT leaves committed_ false, so the destructor still rolls back.
    bool Commit() {
        committed_ = began_ && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        return committed_;
    }

private:
    sqlite3* db_;
    bool began_ = false;
    bool committed_ = false;
};

AccountStore::AccountStore(const std::string& path) {
    CreatePrivateFile(path);
    // The file exists by now, so SQLITE_OPEN_CREATE is not needed. FULLMUTEX makes SQLite
    // serialise calls on this connection when several threads share it.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails; it holds the message, so
        // that is copied before the handle is closed.
        const std::string error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + path + ": " + error);
    }
    // Waits up to 5 seconds for another connection's lock before giving up as busy.
    sqlite3_busy_timeout(db_, 5000);
    // A damaged file is refused here, before anything reads or writes it.
    std::string check;
    try {
        check = QuickCheck();
    } catch (const std::exception& error) {
        check = error.what();
    }
    if (check != "ok") {
        // The destructor does not run when a constructor throws, so the connection has to be
        // closed here.
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("the accounts file " + path + " is damaged (" + check +
                                 "); move it away or restore a copy, and start again");
    }
    // A commit survives the process (a kill -9) at once; the write-ahead log makes it cheap enough
    // for a crowd's logins and hands.
    Execute("PRAGMA journal_mode = WAL");
    // With the write-ahead log, NORMAL syncs at checkpoints and not at each commit: a power cut
    // may lose the latest commits but does not corrupt the file.
    Execute("PRAGMA synchronous = NORMAL");
    // Comes before Migrate, which expects the accounts table to exist. On an older file this
    // leaves that table as it is, and Migrate adds the missing columns.
    Execute(kSchema);
    Migrate();
}

// SQLite answers with the single row "ok" or with a row for each problem; several are joined with
// "; ".
std::string AccountStore::QuickCheck() const {
    Statement query(db_, "PRAGMA quick_check");
    std::string result;
    int step = query.Step();
    while (step == SQLITE_ROW) {
        result += (result.empty() ? "" : "; ") + query.Text(0);
        step = query.Step();
    }
    // An error while stepping returns its message, which is not "ok", so the constructor treats it
    // as damage too.
    if (step != SQLITE_DONE) {
        return sqlite3_errmsg(db_);
    }
    return result;
}

bool AccountStore::HasColumn(const char* column) const {
    Statement query(db_, "PRAGMA table_info(accounts)");
    while (query.Step() == SQLITE_ROW) {
        // Column 1 of table_info is the column's name.
        if (query.Text(1) == column) {
            return true;
        }
    }
    return false;
}

// Device accounts of older files were named after their device id, kept in the clear: they get a
// public name, and the id only its hash.
void AccountStore::Migrate() {
    // SQLite cannot add a column that is UNIQUE, so uniqueness comes from the index made below.
    // That index cannot be part of kSchema, which runs before an older file has the column.
    if (!HasColumn("device_key")) {
        Execute("ALTER TABLE accounts ADD COLUMN device_key TEXT");
    }
    if (!HasColumn("computer")) {
        Execute("ALTER TABLE accounts ADD COLUMN computer INTEGER NOT NULL DEFAULT 0");
    }
    Execute(kDeviceKeyIndex);
    // The rows are collected first, and the inner block ends the query, so no read is open on the
    // table while it is rewritten.
    std::vector<std::pair<std::int64_t, std::string>> old;
    {
        Statement query(db_, "SELECT id, device_id FROM accounts WHERE device_id IS NOT NULL");
        while (query.Step() == SQLITE_ROW) {
            old.emplace_back(query.Int(0), query.Text(1));
        }
    }
    if (old.empty()) {
        return;
    }
    Transaction transaction(db_);
    for (const auto& entry : old) {
        // Only names that still equal the device id are replaced; an account that has since chosen
        // a name keeps it. SQLite works out all right-hand sides from the old row, so both tests
        // of name_key see the old value.
        Statement update(db_,
                         "UPDATE accounts SET device_key = ?1, device_id = NULL, "
                         "name = CASE WHEN name_key = ?2 THEN ?3 ELSE name END, "
                         "name_key = CASE WHEN name_key = ?2 THEN ?3 ELSE name_key END, "
                         "display_name = CASE WHEN lower(display_name) = ?2 THEN ?4 ELSE display_name END "
                         "WHERE id = ?5");
        update.Bind(1, Sha256(entry.second)).Bind(2, entry.second).Bind(3, DeviceName(entry.first));
        update.Bind(4, "Khách " + std::to_string(entry.first)).Bind(5, entry.first);
        if (!update.Done()) {
            throw std::runtime_error(std::string("account store: ") + sqlite3_errmsg(db_));
        }
    }
    // All rows change or none. A converted row has a NULL device_id, so the next start finds
    // nothing left to convert.
    if (!transaction.Commit()) {
        throw std::runtime_error(std::string("account store: ") + sqlite3_errmsg(db_));
    }
}

AccountStore::~AccountStore() {
    sqlite3_close(db_);
}

void AccountStore::Execute(const char* sql) const {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied before sqlite3_free, because SQLite owns the message's memory.
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("account store: " + message);
    }
}

// Called by MoveMoney between two balance updates, inside the open transaction; does nothing when
// no function is set.
void AccountStore::BetweenWrites() const {
    if (betweenWrites_) {
        betweenWrites_();
    }
}

// Accepts 32 lower-case hexadecimal digits other than the digest set apart for an empty password.
// Upper case is refused because the digest is hashed as text, so "AB" and "ab" would make
// different secrets.
bool AccountStore::IsDigest(const std::string& text) {
    return text.size() == 32 && text != kEmptyPasswordDigest &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Besides setting the length, this keeps out '.' and '~', which mark the names the store makes up
// itself.
bool AccountStore::IsAccountName(const std::string& name) {
    return name.size() >= 6 && name.size() <= 32 && std::all_of(name.begin(), name.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
           });
}

// `where` becomes part of the SQL and must be fixed text from this code; values go in through
// `bind`. No match and a failed query both give an empty result.
std::optional<Account> AccountStore::Select(const char* where,
                                            const std::function<void(Statement&)>& bind) const {
    Statement query(db_, std::string("SELECT ") + kColumns + " FROM accounts WHERE " + where);
    bind(query);
    if (query.Step() != SQLITE_ROW) {
        return std::nullopt;
    }
    Account account;
    account.id = query.Int(0);
    account.name = query.Text(1);
    account.displayName = query.Text(2);
    account.avatar = query.Text(3);
    account.email = query.Text(4);
    account.mobile = query.Text(5);
    account.sex = static_cast<int>(query.Int(6));
    account.cash = query.Real(7);
    account.isDevice = query.Int(8) != 0;
    account.hasTradePassword = query.Int(9) != 0;
    account.isComputer = query.Int(10) != 0;
    return account;
}

// Ignores case, because both the stored key and the one looked up are in lower case.
std::optional<Account> AccountStore::Find(const std::string& name) const {
    const std::string key = Lower(name);
    return Select("name_key = ?1", [&](Statement& s) { s.Bind(1, key); });
}

std::optional<Account> AccountStore::FindById(std::int64_t id) const {
    return Select("id = ?1", [&](Statement& s) { s.Bind(1, id); });
}

// --- Accounts

StoreResult AccountStore::Register(const std::string& name, const std::string& digest, Account* created) {
    const StoreResult allowed = CanRegister(name, digest);
    // The costly hash is computed only once the cheap checks have passed.
    return allowed != StoreResult::kOk ? allowed : RegisterHashed(name, HashSecret(digest), created);
}

// Only reads and reserves nothing: the name may be gone by the time it is inserted, which is why
// RegisterHashed looks again.
StoreResult AccountStore::CanRegister(const std::string& name, const std::string& digest) const {
    if (!IsAccountName(name)) {
        return StoreResult::kBadName;
    }
    if (!IsDigest(digest)) {
        return StoreResult::kBadDigest;
    }
    return Find(name) ? StoreResult::kNameTaken : StoreResult::kOk;
}

// Takes a finished secret from HashSecret, so that a caller can do the slow hashing apart from the
// database work.
StoreResult AccountStore::RegisterHashed(const std::string& name, const std::string& secret,
                                         Account* created) {
    if (!IsAccountName(name)) {
        return StoreResult::kBadName;
    }
    if (Find(name)) {
        return StoreResult::kNameTaken;
    }
    Statement insert(db_,
                     "INSERT INTO accounts (name, name_key, display_name, cash, password) "
                     "VALUES (?1, ?2, ?1, ?3, ?4)");
    insert.Bind(1, name).Bind(2, Lower(name)).Bind(3, kStartingCash).Bind(4, secret);
    // An empty secret means hashing failed, and the insert is then not run. If the insert itself
    // fails, another connection may have taken the name since the check above; the second Find
    // tells that from a real storage error.
    if (secret.empty() || !insert.Done()) {
        return Find(name) ? StoreResult::kNameTaken : StoreResult::kStoreError;
    }
    const auto account = Find(name);
    if (!account) {
        return StoreResult::kStoreError;  // written but not read back
    }
    if (created) {
        *created = *account;
    }
    return StoreResult::kOk;
}

StoreResult AccountStore::CheckPassword(const std::string& name, const std::string& digest, Account* found) {
    const auto record = PasswordOf(name);
    if (!record) {
        return StoreResult::kNoAccount;
    }
    if (!SecretMatches(record->secret, digest)) {
        return StoreResult::kWrongPassword;
    }
    if (found) {
        *found = record->account;
    }
    return StoreResult::kOk;
}

// Hands out the stored secret so that the slow comparison can be done elsewhere. Device and
// computer accounts have no password to log in with and are reported as not found.
std::optional<PasswordRecord> AccountStore::PasswordOf(const std::string& name) const {
    const auto account = Find(name);
    if (!account || account->isDevice || account->isComputer) {
        return std::nullopt;
    }
    Statement query(db_, "SELECT password FROM accounts WHERE id = ?1");
    query.Bind(1, account->id);
    if (query.Step() != SQLITE_ROW) {
        return std::nullopt;
    }
    return PasswordRecord{*account, query.Text(0)};
}

// Finds the account of a device, or creates it on the first login. Ids are compared in lower case
// and must be 1 to 64 bytes long; `displayName` is used only for a new account.
StoreResult AccountStore::DeviceLogin(const std::string& deviceId, const std::string& displayName,
                                      Account* found) {
    const std::string id = Lower(deviceId);
    if (id.empty() || id.size() > 64) {
        return StoreResult::kBadName;
    }
    const std::string key = Sha256(id);
    auto account = Select("device_key = ?1", [&](Statement& s) { s.Bind(1, key); });
    if (!account) {
        // A placeholder name first: the public one is made from the new row's id.
        Transaction transaction(db_);
        // name_key must be filled and unique before the id is known, so 32 random digits stand in.
        // If RandomHex fails only "~" remains, which the size test below catches.
        const std::string placeholder = "~" + RandomHex(16);
        Statement insert(db_,
                         "INSERT INTO accounts (name, name_key, device_key, display_name, cash) "
                         "VALUES (?1, ?1, ?2, '', ?3)");
        insert.Bind(1, placeholder).Bind(2, key).Bind(3, kStartingCash);
        if (!transaction.Began() || placeholder.size() < 2 || !insert.Done()) {
            return StoreResult::kStoreError;
        }
        // The id column is the table's rowid, so this is the new account's id. It must be read
        // before another insert on this connection.
        const std::int64_t row = sqlite3_last_insert_rowid(db_);
        Statement name(db_, "UPDATE accounts SET name = ?1, name_key = ?1, display_name = ?2 WHERE id = ?3");
        name.Bind(1, DeviceName(row))
            .Bind(2, displayName.empty() ? "Khách " + std::to_string(row) : displayName)
            .Bind(3, row);
        // Returning here rolls back the insert as well, so no account is left under its
        // placeholder name.
        if (!name.Done() || !transaction.Commit()) {
            return StoreResult::kStoreError;
        }
        account = Select("device_key = ?1", [&](Statement& s) { s.Bind(1, key); });
    }
    if (!account) {
        return StoreResult::kStoreError;
    }
    if (found) {
        *found = *account;
    }
    return StoreResult::kOk;
}

// Creates the account on first use and finds it again by name later. An account that has the name
// but is not marked as a computer's is not handed out.
std::optional<Account> AccountStore::ComputerAccount(int number) {
    const std::string name = ComputerName(number);
    auto account = Find(name);
    if (account) {
        return account->isComputer ? account : std::nullopt;
    }
    Statement insert(db_,
                     "INSERT INTO accounts (name, name_key, display_name, avatar, cash, computer) "
                     "VALUES (?1, ?1, ?2, ?3, ?4, 1)");
    // The avatar runs through "1" to "9" as the number grows: 8 gives "9", 9 gives "1" and 13
    // gives "5".
    insert.Bind(1, name)
        .Bind(2, "Máy " + std::to_string(number))
        .Bind(3, std::to_string(1 + number % 9))
        .Bind(4, kComputerCash);
    if (!insert.Done()) {
        return std::nullopt;
    }
    return Find(name);
}

// TOTAL gives 0 for an empty table where SUM would give NULL. A failed query returns -1, which no
// real total can be since cash cannot go below 0.
double AccountStore::TotalCash() const {
    Statement query(db_, "SELECT TOTAL(cash) FROM accounts");
    return query.Step() == SQLITE_ROW ? query.Real(0) : -1;
}

// Turns a device account into a named one. Once the password is set the account no longer counts
// as a device account, so PasswordOf finds it; device_key stays, so DeviceLogin still does too.
StoreResult AccountStore::CreateName(std::int64_t id, const std::string& name, const std::string& digest) {
    const auto account = FindById(id);
    if (!account) {
        return StoreResult::kNoAccount;
    }
    if (!IsAccountName(name)) {
        return StoreResult::kBadName;
    }
    if (!IsDigest(digest)) {
        return StoreResult::kBadDigest;
    }
    const auto holder = Find(name);
    // An account that already has a name of its own gets kNameTaken as well, whatever name it asks
    // for.
    if (!account->isDevice || account->isComputer || (holder && holder->id != id)) {
        return StoreResult::kNameTaken;
    }
    const std::string secret = HashSecret(digest);
    Statement update(db_, "UPDATE accounts SET name = ?1, name_key = ?2, password = ?3 WHERE id = ?4");
    update.Bind(1, name).Bind(2, Lower(name)).Bind(3, secret).Bind(4, id);
    return !secret.empty() && update.Done() ? StoreResult::kOk : StoreResult::kStoreError;
}

// --- Secrets

bool AccountStore::MatchesSecret(std::int64_t id, const char* column, const std::string& digest) const {
    // `column` is pasted into the SQL, so it must be a fixed column name and not input.
    Statement query(db_, std::string("SELECT ") + column + " FROM accounts WHERE id = ?1");
    query.Bind(1, id);
    return query.Step() == SQLITE_ROW && SecretMatches(query.Text(0), digest);
}

bool AccountStore::StoreSecret(std::int64_t id, const char* column, const std::string& digest) {
    const std::string secret = HashSecret(digest);
    Statement update(db_, std::string("UPDATE accounts SET ") + column + " = ?1 WHERE id = ?2");
    update.Bind(1, secret).Bind(2, id);
    // An UPDATE that matches no row also counts as done, so the caller has to know that the id
    // exists; ReplaceSecret checks it first.
    return !secret.empty() && update.Done();
}

// Returns 48 random digits and stores only their hash, so the token cannot be read back later. It
// replaces the previous one, which leaves one valid token per account.
std::string AccountStore::NewToken(std::int64_t id) {
    const std::string token = RandomHex(24);
    Statement update(db_, "UPDATE accounts SET token = ?1 WHERE id = ?2");
    update.Bind(1, Sha256(token)).Bind(2, id);
    // The count of changed rows catches an unknown id, for which the UPDATE succeeds without
    // storing anything.
    return !token.empty() && update.Done() && sqlite3_changes(db_) == 1 ? token : std::string();
}

bool AccountStore::CheckToken(std::int64_t id, const std::string& token) const {
    Statement query(db_, "SELECT token FROM accounts WHERE id = ?1");
    query.Bind(1, id);
    // An account without a token reads as an empty string, which cannot equal a 64-digit hash.
    return !token.empty() && query.Step() == SQLITE_ROW && SameText(query.Text(0), Sha256(token));
}

// Stores `digest` in `column` when `proof` matches the secret in `proofColumn`.
StoreResult AccountStore::ReplaceSecret(std::int64_t id, const char* proofColumn, const std::string& proof,
                                        const char* column, const std::string& digest) {
    if (!FindById(id)) {
        return StoreResult::kNoAccount;
    }
    if (!IsDigest(digest)) {
        return StoreResult::kBadDigest;
    }
    // Comes last because it runs the slow hash; an unknown id or a malformed digest is turned away
    // before that.
    if (!MatchesSecret(id, proofColumn, proof)) {
        return StoreResult::kWrongPassword;
    }
    return StoreSecret(id, column, digest) ? StoreResult::kOk : StoreResult::kStoreError;
}

StoreResult AccountStore::ChangePassword(std::int64_t id, const std::string& oldDigest,
                                         const std::string& newDigest) {
    return ReplaceSecret(id, "password", oldDigest, "password", newDigest);
}

// The proof is the login password, so a device account gets kWrongPassword here until CreateName
// has given it one.
StoreResult AccountStore::CreateTradePassword(std::int64_t id, const std::string& loginDigest,
                                              const std::string& tradeDigest) {
    const auto account = FindById(id);
    if (account && account->hasTradePassword) {
        return StoreResult::kWrongPassword;  // changing it needs the old trade password
    }
    return ReplaceSecret(id, "password", loginDigest, "trade_password", tradeDigest);
}

// An account that has no trade password yet also gets kWrongPassword, since a NULL secret matches
// nothing.
StoreResult AccountStore::ChangeTradePassword(std::int64_t id, const std::string& oldDigest,
                                              const std::string& newDigest) {
    return ReplaceSecret(id, "trade_password", oldDigest, "trade_password", newDigest);
}

StoreResult AccountStore::CheckTradePassword(std::int64_t id, const std::string& digest) const {
    if (!FindById(id)) {
        return StoreResult::kNoAccount;
    }
    return MatchesSecret(id, "trade_password", digest) ? StoreResult::kOk : StoreResult::kWrongPassword;
}

// --- Profile and money

StoreResult AccountStore::UpdateInfo(std::int64_t id, const std::string& displayName,
                                     const std::string& mobile, const std::string& email, int sex) {
    // Overwrites all four fields, so the caller must pass the current value of any it wants to
    // keep.
    Statement update(
        db_, "UPDATE accounts SET display_name = ?1, mobile = ?2, email = ?3, sex = ?4 WHERE id = ?5");
    update.Bind(1, displayName)
        .Bind(2, mobile)
        .Bind(3, email)
        .Bind(4, static_cast<std::int64_t>(sex))
        .Bind(5, id);
    if (!update.Done()) {
        return StoreResult::kStoreError;
    }
    // SQLite counts matched rows even when the values stay the same, so 0 means that the id does
    // not exist.
    return sqlite3_changes(db_) == 1 ? StoreResult::kOk : StoreResult::kNoAccount;
}

StoreResult AccountStore::SetAvatar(std::int64_t id, const std::string& avatar) {
    Statement update(db_, "UPDATE accounts SET avatar = ?1 WHERE id = ?2");
    update.Bind(1, avatar).Bind(2, id);
    if (!update.Done()) {
        return StoreResult::kStoreError;
    }
    return sqlite3_changes(db_) == 1 ? StoreResult::kOk : StoreResult::kNoAccount;
}

// Adds each amount to its account, negative amounts taking money away, and records the history in
// the same transaction. Any early return undoes both, so balances and history cannot drift apart.
// The amounts are not required to add up to zero.
StoreResult AccountStore::MoveMoney(const std::vector<std::pair<std::int64_t, double>>& moves,
                                    const std::vector<HistoryEntry>& history) {
    Transaction transaction(db_);
    if (!transaction.Began()) {
        return StoreResult::kStoreError;
    }
    // Read once, so that all entries of one move carry the same time.
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    for (const HistoryEntry& entry : history) {
        Statement insert(db_,
                         "INSERT INTO history (account, type, cash, reason, other_user, game, time) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
        insert.Bind(1, entry.account).Bind(2, static_cast<std::int64_t>(entry.type)).Bind(3, entry.cash);
        insert.Bind(4, entry.reason).Bind(5, entry.otherUser).Bind(6, entry.game).Bind(7, now);
        if (!insert.Done()) {
            return StoreResult::kStoreError;
        }
    }
    bool first = true;
    for (const auto& move : moves) {
        if (!first) {
            BetweenWrites();
        }
        first = false;
        Statement update(db_, "UPDATE accounts SET cash = cash + ?1 WHERE id = ?2");
        update.Bind(1, move.second).Bind(2, move.first);
        const int step = update.Step();
        // The CHECK on cash refused the update: 50 with a move of -80 would leave -30. It applies
        // to each update by itself, so with 10 in cash the moves -20 and then +30 fail, while +30
        // and then -20 pass.
        if (step == SQLITE_CONSTRAINT) {
            return StoreResult::kNotEnoughCash;
        }
        if (step != SQLITE_DONE) {
            return StoreResult::kStoreError;
        }
        // The account does not exist; the moves already made to the others are rolled back too.
        if (sqlite3_changes(db_) != 1) {
            return StoreResult::kNoAccount;
        }
    }
    return transaction.Commit() ? StoreResult::kOk : StoreResult::kStoreError;
}

// Newest first, going by id and not by time, since entries of one move share their time. The index
// on account, type and id serves both the filter and the order.
std::vector<HistoryEntry> AccountStore::History(std::int64_t id, int type, int limit) const {
    Statement query(
        db_,
        "SELECT cash, reason, other_user, game, time FROM history WHERE account = ?1 AND type = ?2 "
        "ORDER BY id DESC LIMIT ?3");
    query.Bind(1, id).Bind(2, static_cast<std::int64_t>(type)).Bind(3, static_cast<std::int64_t>(limit));
    std::vector<HistoryEntry> entries;
    while (query.Step() == SQLITE_ROW) {
        HistoryEntry entry;
        entry.account = id;
        entry.type = type;
        entry.cash = query.Real(0);
        entry.reason = query.Text(1);
        entry.otherUser = query.Text(2);
        entry.game = query.Text(3);
        entry.time = query.Int(4);
        entries.push_back(entry);
    }
    return entries;
}

std::vector<GameRecord> AccountStore::GameRecords(std::int64_t id) const {
    // `cash > 0` is 1 or 0 in SQLite, so the sum counts the entries that brought money in: 50, -20
    // and 0 give a count of 3 and a sum of 1.
    Statement query(db_,
                    "SELECT game, COUNT(*), SUM(cash > 0) FROM history WHERE account = ?1 AND type = ?2 "
                    "GROUP BY game ORDER BY game");
    query.Bind(1, id).Bind(2, static_cast<std::int64_t>(HistoryEntry::kGame));
    std::vector<GameRecord> records;
    while (query.Step() == SQLITE_ROW) {
        records.push_back({query.Text(0), static_cast<int>(query.Int(1)), static_cast<int>(query.Int(2))});
    }
    return records;
}

}  // namespace devserver
