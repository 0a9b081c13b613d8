/*
 * Keeps mail, leaderboards, gift codes, daily claims, reward exchanges and friends over one SQLite
 * connection, which the constructor opens and the destructor closes. Each method prepares its SQL
 * in a local Query, binds the values in the order of the placeholders and steps it. Writes that
 * belong together run as a lambda in InTransaction, where returning false rolls them back;
 * AddCash, the step that moves money and writes its history, relies on its callers for that
 * transaction. sqlite3_changes belongs to the connection, not to a statement, so it has to be read
 * before another write runs.
 */
#include "SocialStore.h"

// Index: the schema, the query helper, then mail, boards, gift codes and credits.

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <ctime>
#include <stdexcept>

namespace devserver {

namespace {

// Runs at every start: IF NOT EXISTS leaves present tables and their rows alone, so a column
// changed here does not reach a table that is already there. The accounts and history tables are
// not created here although the last indexes name them; they must exist first or the constructor
// throws. Two composite keys carry rules the code leans on: (code, account) allows one use of a
// code per account, (account, day) one claim per day.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS mail (
    id INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts(id),
    title TEXT NOT NULL,
    content TEXT NOT NULL,
    sender TEXT NOT NULL,
    time INTEGER NOT NULL,
    status INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS mail_of_account ON mail (account, id);
CREATE TABLE IF NOT EXISTS welcomed (account INTEGER PRIMARY KEY);
CREATE TABLE IF NOT EXISTS gift_codes (
    code TEXT PRIMARY KEY,
    amount REAL NOT NULL CHECK (amount > 0),
    expires INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS gift_uses (
    code TEXT NOT NULL,
    account INTEGER NOT NULL,
    time INTEGER NOT NULL,
    PRIMARY KEY (code, account)
);
CREATE TABLE IF NOT EXISTS daily_claims (
    account INTEGER NOT NULL,
    day INTEGER NOT NULL,
    PRIMARY KEY (account, day)
);
CREATE TABLE IF NOT EXISTS trade_tokens (
    hash TEXT PRIMARY KEY,
    account INTEGER NOT NULL,
    action TEXT NOT NULL,
    commodity TEXT NOT NULL,
    expires INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS trades (
    id INTEGER PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts(id),
    commodity TEXT NOT NULL,
    provider TEXT NOT NULL,
    value REAL NOT NULL,
    paid REAL NOT NULL,
    code TEXT NOT NULL,
    serial TEXT NOT NULL,
    expires TEXT NOT NULL,
    time INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS friends (
    requester INTEGER NOT NULL REFERENCES accounts(id),
    partner INTEGER NOT NULL REFERENCES accounts(id),
    accepted INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (requester, partner)
);
CREATE INDEX IF NOT EXISTS friends_of_partner ON friends (partner, requester);
CREATE INDEX IF NOT EXISTS trades_of_account ON trades (account, id);
CREATE INDEX IF NOT EXISTS accounts_by_cash ON accounts (cash);
CREATE INDEX IF NOT EXISTS history_by_time ON history (type, time, account);
CREATE INDEX IF NOT EXISTS history_by_game ON history (type, game, time, account);)";

// The history type the boards filter on. Top-ups (1) and rewards (4) are lines of the same table,
// and without the filter they would count as winnings.
constexpr int kGameHistory = 3;

const char* kWelcomeTitle = "Chào mừng bạn đến với Lumo 24";
const char* kWelcomeText =
    "Cảm ơn bạn đã tham gia Lumo 24. Chúc bạn chơi vui vẻ và may mắn trên mọi bàn chơi!";
const char* kSystem = "Hệ thống";

// Two lower-case digits per byte, the high half first: 0xA7 gives "a7", so 16 bytes become 32
// characters.
std::string Hex(const unsigned char* bytes, std::size_t count) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

// The SHA-256 of a token, which is all the file keeps of it.
std::string TokenHash(const std::string& token) {
    // Room for the longest digest OpenSSL has; EVP_Digest sets size to the bytes really written,
    // 32 for SHA-256, and only those are turned into hex.
    std::array<unsigned char, EVP_MAX_MD_SIZE> out{};
    unsigned int size = 0;
    return EVP_Digest(token.data(), token.size(), out.data(), &size, EVP_sha256(), nullptr) == 1
               ? Hex(out.data(), size)
               : std::string();
}

}  // namespace

// One prepared statement; binds by position from 1.
class SocialStore::Query {
public:
    // A statement that fails to prepare stays null, and Row and Done then answer false, so callers
    // see bad SQL as "no row" or "not written" and need no check of their own.
    Query(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
            statement_ = nullptr;
        }
    }
    ~Query() { sqlite3_finalize(statement_); }
    // The destructor finalizes the statement, so a copy would finalize it a second time.
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // SQLITE_TRANSIENT makes SQLite copy the text at once. Callers bind temporaries such as
    // TokenHash(token), which may be gone when the statement is stepped.
    Query& Bind(const std::string& text) {
        sqlite3_bind_text(statement_, ++bound_, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // Callers cast an int to int64_t before binding: with an int64_t and a double overload side by
    // side, a plain int would be ambiguous.
    Query& Bind(std::int64_t value) {
        sqlite3_bind_int64(statement_, ++bound_, value);
        return *this;
    }
    Query& Bind(double value) {
        sqlite3_bind_double(statement_, ++bound_, value);
        return *this;
    }
    // False stands for the end of the rows as well as for an error, so a read loop simply stops on
    // either. Text, Int and Real have a row to read only after a true.
    bool Row() { return statement_ && sqlite3_step(statement_) == SQLITE_ROW; }
    // Runs a change; true when it went through (changes() tells how many rows it touched).
    bool Done() { return statement_ && sqlite3_step(statement_) == SQLITE_DONE; }
    // A NULL column comes back as a null pointer, which must not reach the std::string
    // constructor; it reads as empty text.
    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(statement_, column);
        return text ? reinterpret_cast<const char*>(text) : std::string();
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
    double Real(int column) const { return sqlite3_column_double(statement_, column); }

private:
    sqlite3_stmt* statement_ = nullptr;
    int bound_ = 0;
};

// No SQLITE_OPEN_CREATE among the flags: a wrong path is an error here, where it would otherwise
// leave a new, empty database.
SocialStore::SocialStore(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
        SQLITE_OK) {
        // SQLite mostly hands out a handle even when opening fails, and it holds the message; a
        // null one means there was no memory for it. The text is copied before the close frees it,
        // and the close is done here because the destructor does not run for a constructor that
        // throws.
        const std::string error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + path + ": " + error);
    }
    // Another connection may hold the file's lock; statements wait up to 5000 ms for it before
    // they fail as busy.
    sqlite3_busy_timeout(db_, 5000);
    // The synchronous setting belongs to the connection and is not stored in the file, so each
    // open has to set it again.
    if (!Run("PRAGMA synchronous = FULL") || !Run(kSchema)) {
        const std::string error = sqlite3_errmsg(db_);
        sqlite3_close(db_);
        throw std::runtime_error("social store: " + error);
    }
}

SocialStore::~SocialStore() {
    sqlite3_close(db_);
}

// For SQL without parameters or result rows. sqlite3_exec runs the statements of a string one
// after another and stops at the first error, which is why the whole schema goes in one call.
bool SocialStore::Run(const char* sql) const {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Runs the writes in one transaction, committed only when they all say true.
bool SocialStore::InTransaction(const std::function<bool()>& writes) {
    // IMMEDIATE takes the write lock now, not at the first write, so what the lambda reads (a
    // balance, a token) cannot be changed by another connection before COMMIT. Transactions do not
    // nest in SQLite: a BEGIN inside a running one fails, so a lambda must not call a method that
    // opens its own, such as Credit.
    if (!Run("BEGIN IMMEDIATE")) {
        return false;
    }
    // The lambda's Query locals are finalized when it returns, so none of its statements is still
    // open at COMMIT. A COMMIT that fails may leave the transaction open; it falls through to
    // ROLLBACK, as the next BEGIN would fail otherwise.
    if (writes() && Run("COMMIT")) {
        return true;
    }
    Run("ROLLBACK");
    return false;
}

// --- Mail

void SocialStore::Welcome(std::int64_t account) {
    InTransaction([&] {
        // The mark and the mail share a transaction: if the mail cannot be written, the mark is
        // rolled back too and the next call tries again.
        Query mark(db_, "INSERT OR IGNORE INTO welcomed (account) VALUES (?)");
        if (!mark.Bind(account).Done()) {
            return false;
        }
        // The ignored insert of a repeated call touches 0 rows; that counts as success and sends
        // nothing.
        return sqlite3_changes(db_) == 0 || SendMail(account, kWelcomeTitle, kWelcomeText, kSystem);
    });
}

bool SocialStore::SendMail(std::int64_t account, const std::string& title, const std::string& content,
                           const std::string& sender) {
    // The status is left to its default of 0, so new mail starts unread.
    Query insert(db_, "INSERT INTO mail (account, title, content, sender, time) VALUES (?, ?, ?, ?, ?)");
    return insert.Bind(account).Bind(title).Bind(content).Bind(sender)
        .Bind(static_cast<std::int64_t>(std::time(nullptr)))
        .Done();
}

std::vector<MailItem> SocialStore::Mail(std::int64_t account, int limit) const {
    // A new row's id is above the largest present, so descending ids give the newest mail first,
    // and the index on (account, id) serves both the filter and the order.
    Query query(db_,
                "SELECT id, title, content, sender, time, status FROM mail WHERE account = ? "
                "ORDER BY id DESC LIMIT ?");
    query.Bind(account).Bind(static_cast<std::int64_t>(limit));
    std::vector<MailItem> items;
    while (query.Row()) {
        items.push_back({query.Int(0), query.Text(1), query.Text(2), query.Text(3), query.Int(4),
                         static_cast<int>(query.Int(5))});
    }
    return items;
}

int SocialStore::Unread(std::int64_t account) const {
    // COUNT gives one row even for an empty box; the 0 after the colon is for a statement that
    // failed.
    Query query(db_, "SELECT COUNT(*) FROM mail WHERE account = ? AND status = 0");
    return query.Bind(account).Row() ? static_cast<int>(query.Int(0)) : 0;
}

// The account in the WHERE clause keeps one account from touching another's mail by its id. SQLite
// counts matched rows, not altered ones, so marking a mail twice is true both times.
bool SocialStore::MarkRead(std::int64_t account, std::int64_t mail) {
    Query update(db_, "UPDATE mail SET status = 1 WHERE id = ? AND account = ?");
    return update.Bind(mail).Bind(account).Done() && sqlite3_changes(db_) == 1;
}

// Unlike MarkRead, a second call is false, since the row is gone.
bool SocialStore::Delete(std::int64_t account, std::int64_t mail) {
    Query remove(db_, "DELETE FROM mail WHERE id = ? AND account = ?");
    return remove.Bind(mail).Bind(account).Done() && sqlite3_changes(db_) == 1;
}

// The row count is not looked at, here or in DeleteAll: an empty box is a success.
bool SocialStore::MarkAllRead(std::int64_t account) {
    Query update(db_, "UPDATE mail SET status = 1 WHERE account = ?");
    return update.Bind(account).Done();
}

bool SocialStore::DeleteAll(std::int64_t account) {
    Query remove(db_, "DELETE FROM mail WHERE account = ?");
    return remove.Bind(account).Done();
}

// --- Boards

std::vector<BoardRow> SocialStore::Rows(Query& query) {
    // The columns are read by position, so each board's SELECT must yield name, avatar, amount,
    // games and wins in that order.
    std::vector<BoardRow> rows;
    while (query.Row()) {
        rows.push_back({query.Text(0), query.Text(1), query.Real(2), static_cast<int>(query.Int(3)),
                        static_cast<int>(query.Int(4))});
    }
    return rows;
}

std::vector<BoardRow> SocialStore::Richest(int limit) const {
    // The two zeros fill the games and wins columns that Rows expects. The id settles equal
    // balances, so the order stays the same from call to call.
    Query query(db_,
                "SELECT display_name, avatar, cash, 0, 0 FROM accounts "
                "WHERE computer = 0 "
                "ORDER BY cash DESC, id LIMIT ?");
    return Rows(query.Bind(static_cast<std::int64_t>(limit)));
}

std::vector<BoardRow> SocialStore::TopWinners(std::int64_t since, int limit) const {
    // A comparison is 1 or 0 in SQLite, so SUM(cash > 0) counts the hands won. Lines of 500, -200
    // and 100 give a total of 400, 3 games and 2 wins. Computer players are dropped before LIMIT
    // applies and so take up no places.
    Query query(db_,
                "SELECT a.display_name, a.avatar, w.total, w.games, w.wins FROM "
                "(SELECT account, SUM(cash) AS total, COUNT(*) AS games, SUM(cash > 0) AS wins FROM history "
                " WHERE type = ? AND time >= ? GROUP BY account HAVING total > 0) AS w "
                "JOIN accounts AS a ON a.id = w.account WHERE a.computer = 0 ORDER BY w.total DESC, a.id LIMIT ?");
    return Rows(query.Bind(static_cast<std::int64_t>(kGameHistory)).Bind(since)
                    .Bind(static_cast<std::int64_t>(limit)));
}

std::vector<BoardRow> SocialStore::MostPlayed(int limit) const {
    // Losses count like winnings here: 500, -200 and 100 add up to 800.
    Query query(db_,
                "SELECT a.display_name, a.avatar, w.total, w.games, w.wins FROM "
                "(SELECT account, SUM(ABS(cash)) AS total, COUNT(*) AS games, SUM(cash > 0) AS wins "
                " FROM history WHERE type = ? GROUP BY account) AS w "
                "JOIN accounts AS a ON a.id = w.account WHERE a.computer = 0 ORDER BY w.total DESC, a.id LIMIT ?");
    return Rows(query.Bind(static_cast<std::int64_t>(kGameHistory)).Bind(static_cast<std::int64_t>(limit)));
}

std::vector<BoardRow> SocialStore::GameWinners(const std::string& game, std::int64_t since, int limit) const {
    // Ranked by wins, then by fewer games: 5 wins in 8 games stand before 5 in 12. The condition
    // is on wins, not on the total, so the amount shown may be negative.
    Query query(db_,
                "SELECT a.display_name, a.avatar, w.total, w.games, w.wins FROM "
                "(SELECT account, SUM(cash) AS total, COUNT(*) AS games, SUM(cash > 0) AS wins FROM history "
                " WHERE type = ? AND game = ? AND time >= ? GROUP BY account HAVING wins > 0) AS w "
                "JOIN accounts AS a ON a.id = w.account WHERE a.computer = 0 ORDER BY w.wins DESC, w.games, a.id LIMIT ?");
    return Rows(query.Bind(static_cast<std::int64_t>(kGameHistory)).Bind(game).Bind(since)
                    .Bind(static_cast<std::int64_t>(limit)));
}

// --- Gift codes and credits

bool SocialStore::AddGiftCode(const std::string& code, double amount, std::int64_t expires) {
    // toupper is undefined for negative values, which a plain char can hold for non-ASCII bytes;
    // hence the unsigned char parameter.
    std::string key = code;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Adding a known code again replaces its amount and expiry but leaves gift_uses alone, so
    // accounts that have used it still count as having done so.
    Query insert(db_, "INSERT OR REPLACE INTO gift_codes (code, amount, expires) VALUES (?, ?, ?)");
    // The checks come before the statement is stepped, so an empty code or an amount of 0 or less
    // writes nothing.
    return !key.empty() && amount > 0 && insert.Bind(key).Bind(amount).Bind(expires).Done();
}

GiftResult SocialStore::Redeem(std::int64_t account, const std::string& code, std::int64_t now,
                               double* amount) {
    // The same folding as in AddGiftCode; without it "abc1" would not find the stored "ABC1".
    std::string key = code;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The lambda replaces this with the exact reason of a refusal; a bare return false leaves it
    // as a store error. kOk comes only from a COMMIT that went through.
    GiftResult result = GiftResult::kStoreError;
    const bool done = InTransaction([&] {
        Query find(db_, "SELECT amount, expires FROM gift_codes WHERE code = ?");
        if (!find.Bind(key).Row()) {
            result = GiftResult::kUnknown;
            return false;
        }
        const double value = find.Real(0);
        // The expiry second itself is already too late: a code that expires at 1000 works up to
        // 999.
        if (find.Int(1) != 0 && find.Int(1) <= now) {
            result = GiftResult::kExpired;
            return false;
        }
        // The primary key decides whether the code was used: a repeat is ignored and touches 0
        // rows. Should AddCash fail afterwards, this row is rolled back with it and the code stays
        // usable.
        Query use(db_, "INSERT OR IGNORE INTO gift_uses (code, account, time) VALUES (?, ?, ?)");
        if (!use.Bind(key).Bind(account).Bind(now).Done()) {
            return false;
        }
        if (sqlite3_changes(db_) == 0) {
            result = GiftResult::kUsed;
            return false;
        }
        // The caller's amount is set only after this succeeds, but COMMIT may still fail, so it
        // means something only together with kOk.
        if (!AddCash(account, value, kHistoryReward, "Mã quà tặng " + key)) {
            return false;
        }
        *amount = value;
        return true;
    });
    return done ? GiftResult::kOk : result;
}

// Inside a transaction: the cash and its history line.
bool SocialStore::AddCash(std::int64_t account, double amount, int historyType, const std::string& reason) {
    // The sum is made in SQL, so no stale balance is written back. The amount may be negative, as
    // Trade passes it, and no lower limit is tested here. An unknown account matches no row, hence
    // the count.
    Query update(db_, "UPDATE accounts SET cash = cash + ? WHERE id = ?");
    if (!update.Bind(amount).Bind(account).Done() || sqlite3_changes(db_) != 1) {
        return false;
    }
    // The line carries the same signed amount as the balance change.
    Query line(db_,
               "INSERT INTO history (account, type, cash, reason, other_user, game, time) "
               "VALUES (?, ?, ?, ?, '', '', ?)");
    return line.Bind(account).Bind(static_cast<std::int64_t>(historyType)).Bind(amount).Bind(reason)
        .Bind(static_cast<std::int64_t>(std::time(nullptr)))
        .Done();
}

// --- Reward-exchange tokens and orders

std::string SocialStore::IssueTradeToken(std::int64_t account, const std::string& action,
                                         const std::string& commodity, std::int64_t now, std::int64_t lifetime) {
    // 16 random bytes make a token of 32 hex digits; when the generator fails, the answer is an
    // empty token and nothing is written.
    std::array<unsigned char, 16> random{};
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) {
        return {};
    }
    const std::string token = Hex(random.data(), random.size());
    // Expired tokens go, and so does the account's earlier token for the same action: one live token
    // per account and action, however often it is asked for.
    Query forget(db_, "DELETE FROM trade_tokens WHERE expires <= ? OR (account = ? AND action = ?)");
    forget.Bind(now).Bind(account).Bind(action).Done();
    Query insert(db_, "INSERT INTO trade_tokens (hash, account, action, commodity, expires) VALUES (?, ?, ?, ?, ?)");
    // Only the hash goes into the table, so the token cannot be read back later. Issued at 1000
    // with a lifetime of 600 it expires at 1600, and Authorize, which wants expires > now, takes
    // it up to 1599.
    return insert.Bind(TokenHash(token)).Bind(account).Bind(action).Bind(commodity).Bind(now + lifetime).Done()
               ? token
               : std::string();
}

// Only reads: the token stays valid for further calls until it expires, whereas Trade uses it up.
// The commodity is not compared.
std::int64_t SocialStore::Authorize(const std::string& token, const std::string& action, std::int64_t now) const {
    Query find(db_, "SELECT account FROM trade_tokens WHERE hash = ? AND action = ? AND expires > ?");
    return !token.empty() && find.Bind(TokenHash(token)).Bind(action).Bind(now).Row() ? find.Int(0) : 0;
}

TradeResult SocialStore::Trade(const std::string& token, const std::string& action, const TradeRecord& record,
                               double keep, std::int64_t now, std::int64_t* account) {
    TradeResult result = TradeResult::kStoreError;
    const bool done = InTransaction([&] {
        // The commodity must match as well, so a token issued for one item cannot order another.
        Query find(db_,
                   "SELECT account FROM trade_tokens WHERE hash = ? AND action = ? AND commodity = ? AND expires > ?");
        if (token.empty() || !find.Bind(TokenHash(token)).Bind(action).Bind(record.commodity).Bind(now).Row()) {
            result = TradeResult::kBadToken;
            return false;
        }
        *account = find.Int(0);
        Query spend(db_, "DELETE FROM trade_tokens WHERE hash = ?");
        Query cash(db_, "SELECT cash FROM accounts WHERE id = ?");
        // The token is deleted before the balance is tested; any later failure rolls this back
        // together with the rest.
        if (!spend.Bind(TokenHash(token)).Done() || !cash.Bind(*account).Row()) {
            return false;
        }
        // With a price of 800 and keep at 200, a balance of 1000 passes and is left with exactly
        // 200; 999 is refused.
        if (cash.Real(0) < record.paid + keep) {
            result = TradeResult::kNotEnoughCash;
            return false;
        }
        Query row(db_,
                  "INSERT INTO trades (account, commodity, provider, value, paid, code, serial, expires, time) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        // Query counts its positions itself, so the second chain goes on at the sixth placeholder.
        // The time column takes now; record.time is not read.
        row.Bind(*account).Bind(record.commodity).Bind(record.provider).Bind(record.value).Bind(record.paid);
        row.Bind(record.code).Bind(record.serial).Bind(record.expires).Bind(now);
        return row.Done() && AddCash(*account, -record.paid, kHistoryReward, "Đổi thưởng " + record.commodity);
    });
    if (done) {
        return TradeResult::kOk;
    }
    // A refused order still uses up its token.
    if (result == TradeResult::kNotEnoughCash) {
        // The rollback brought the token back, so it is deleted once more, outside the
        // transaction. After a store error it is kept.
        Query spend(db_, "DELETE FROM trade_tokens WHERE hash = ?");
        spend.Bind(TokenHash(token)).Done();
    }
    return result;
}

std::vector<TradeRecord> SocialStore::Trades(std::int64_t account, bool cards, int limit) const {
    // An empty provider is what tells an item from a card. Both variants select the columns in the
    // order of TradeRecord's fields.
    Query query(db_,
                cards ? "SELECT commodity, provider, value, paid, code, serial, expires, time FROM trades "
                        "WHERE account = ? AND provider != '' ORDER BY id DESC LIMIT ?"
                      : "SELECT commodity, provider, value, paid, code, serial, expires, time FROM trades "
                        "WHERE account = ? AND provider = '' ORDER BY id DESC LIMIT ?");
    query.Bind(account).Bind(static_cast<std::int64_t>(limit));
    std::vector<TradeRecord> records;
    while (query.Row()) {
        records.push_back({query.Text(0), query.Text(1), query.Real(2), query.Real(3), query.Text(4),
                           query.Text(5), query.Text(6), query.Int(7)});
    }
    return records;
}

// --- Friends

bool SocialStore::RequestFriend(std::int64_t from, std::int64_t to) {
    // Refused before a transaction takes the write lock.
    if (from == to) {
        return false;
    }
    return InTransaction([&] {
        // SQLite enforces REFERENCES only when foreign keys are switched on for the connection,
        // which this class does not do, so the accounts are counted here.
        Query both(db_, "SELECT COUNT(*) FROM accounts WHERE id IN (?, ?)");
        if (!both.Bind(from).Bind(to).Row() || both.Int(0) != 2) {
            return false;
        }
        // Both directions are searched because the key treats (7, 9) and (9, 7) as different rows.
        // A request that answers a waiting one therefore adds nothing and accepts nothing; that
        // takes AcceptFriend.
        Query known(db_,
                    "SELECT 1 FROM friends WHERE (requester = ? AND partner = ?) OR (requester = ? AND partner = ?)");
        if (known.Bind(from).Bind(to).Bind(to).Bind(from).Row()) {
            return true;  // already asked, or already friends
        }
        Query insert(db_, "INSERT INTO friends (requester, partner) VALUES (?, ?)");
        return insert.Bind(from).Bind(to).Done();
    });
}

bool SocialStore::AcceptFriend(std::int64_t account, std::int64_t requester) {
    // The row must name this account as partner, so nobody can accept a request they sent
    // themselves.
    Query accept(db_, "UPDATE friends SET accepted = 1 WHERE requester = ? AND partner = ?");
    return accept.Bind(requester).Bind(account).Done() && sqlite3_changes(db_) == 1;
}

bool SocialStore::RemoveFriend(std::int64_t account, std::int64_t other) {
    Query remove(db_,
                 "DELETE FROM friends WHERE (requester = ? AND partner = ?) OR (requester = ? AND partner = ?)");
    return remove.Bind(account).Bind(other).Bind(other).Bind(account).Done() && sqlite3_changes(db_) > 0;
}

std::vector<FriendRow> SocialStore::Friends(std::int64_t account, int limit) const {
    // Numbered placeholders let one bound account serve four places. The join picks whichever side
    // of the row is the other person. For an open request from 7 to 9, account 7 sees 9 with
    // relation 1 and account 9 sees 7 with 2; once accepted, both see 0. An account without a
    // password is listed with an empty name.
    Query query(db_,
                "SELECT a.id, CASE WHEN a.password IS NULL THEN '' ELSE a.name END, a.display_name, a.avatar, a.cash, "
                "CASE WHEN f.accepted = 1 THEN 0 WHEN f.requester = ?1 THEN 1 ELSE 2 END "
                "FROM friends AS f JOIN accounts AS a "
                "ON a.id = CASE WHEN f.requester = ?1 THEN f.partner ELSE f.requester END "
                "WHERE f.requester = ?1 OR f.partner = ?1 ORDER BY a.id LIMIT ?2");
    query.Bind(account).Bind(static_cast<std::int64_t>(limit));
    std::vector<FriendRow> rows;
    while (query.Row()) {
        rows.push_back({query.Int(0), query.Text(1), query.Text(2), query.Text(3), query.Real(4),
                        static_cast<int>(query.Int(5))});
    }
    return rows;
}

bool SocialStore::Credit(std::int64_t account, double amount, int historyType, const std::string& reason) {
    // AddCash needs a surrounding transaction; if the history line fails, the cash change is
    // undone as well.
    return InTransaction([&] { return AddCash(account, amount, historyType, reason); });
}

bool SocialStore::ClaimDaily(std::int64_t account, std::int64_t day, double amount, const std::string& reason) {
    return InTransaction([&] {
        // The day is only compared for equality, so callers must number days the same way each
        // time. A second claim touches 0 rows and ends as false; if the credit fails, the claim is
        // rolled back and the day stays open.
        Query claim(db_, "INSERT OR IGNORE INTO daily_claims (account, day) VALUES (?, ?)");
        return claim.Bind(account).Bind(day).Done() && sqlite3_changes(db_) == 1 &&
               AddCash(account, amount, kHistoryReward, reason);
    });
}

}  // namespace devserver
