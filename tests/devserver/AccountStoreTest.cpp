// The development server's account store: registration rules, password and token checks, the file's
// secrecy, money moves that are all or nothing, and a process that dies between two writes.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <thread>

#include <sqlite3.h>

#include "devserver/AccountStore.h"
#include "platform/sfs2x/Util/PasswordUtil.h"
#include "support/TempFolder.h"

using devserver::Account;
using devserver::AccountStore;
using devserver::StoreResult;

namespace {

// The store is given digests and not passwords, so the tests hash on the caller's side as a client
// would.
std::string Digest(const std::string& password) {
    return Sfs2X::Util::PasswordUtil::MD5Password(password);
}

// A history row to go with a money move. The reason and the game are fixed, since the tests vary
// just the account and the amount.
devserver::HistoryEntry Game(std::int64_t account, double cash) {
    devserver::HistoryEntry entry;
    entry.account = account;
    entry.cash = cash;
    entry.reason = "Thua ván TLMN";
    entry.game = "Mavix_TLMN";
    return entry;
}

struct AccountStoreTest : ::testing::Test {
    // Must be declared before `path`, whose initialiser asks it for a file name. Each test gets
    // its own folder and so starts without accounts.
    support::TempFolder folder;
    std::string path = folder.File("accounts.db");
};

TEST_F(AccountStoreTest, RegistrationFollowsTheNameAndPasswordRules) {
    AccountStore store(path);
    ASSERT_EQ(store.Register("Alice_01", Digest("secret1")), StoreResult::kOk);
    // The cases run in order on one store, so earlier results matter: "carol1" succeeds at the end
    // because the refusals before it did not reserve the name. Length alone does not make a digest
    // valid, as the 32 capital letters show.
    const struct {
        // The accented name is written as two literals because the letters b after \xa9 would
        // otherwise be read as more digits of the hex escape.
        std::string name;
        std::string digest;
        StoreResult expected;
    } cases[] = {
        {"bob", Digest("secret1"), StoreResult::kBadName},     // shorter than 6
        {"bobby1", Digest("secret1"), StoreResult::kOk},       // exactly 6
        {"bob by", Digest("secret1"), StoreResult::kBadName},  // a blank
        {"bob'--", Digest("secret1"), StoreResult::kBadName},  // a quote
        {"b\xc3\xa9"
         "bbbb",
         Digest("secret1"), StoreResult::kBadName},  // a Vietnamese letter
        {std::string(33, 'a'), Digest("secret1"), StoreResult::kBadName},
        {"ALICE_01", Digest("other12"), StoreResult::kNameTaken},  // any letter case
        {"carol1", "secret1", StoreResult::kBadDigest},            // a password, not its digest
        {"carol1", Digest(""), StoreResult::kBadDigest},           // the empty password
        {"carol1", std::string(32, 'A'), StoreResult::kBadDigest},
        {"carol1", Digest("secret1"), StoreResult::kOk},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store.Register(c.name, c.digest), c.expected) << c.name << " " << c.digest;
    }
    // Lookup ignores letter case: the account registered as "Alice_01" is found in lower case.
    const auto alice = store.Find("alice_01");
    ASSERT_TRUE(alice);
    EXPECT_EQ(alice->name, "Alice_01");  // kept as typed
    EXPECT_EQ(alice->cash, AccountStore::kStartingCash);
}

TEST_F(AccountStoreTest, PasswordsAreCheckedAndNeverStoredInTheClear) {
    {
        // The inner block closes the store before the file's mode and bytes are examined.
        AccountStore store(path);
        ASSERT_EQ(store.Register("dungvu", Digest("matkhau1")), StoreResult::kOk);
        Account found;
        EXPECT_EQ(store.CheckPassword("DungVu", Digest("matkhau1"), &found), StoreResult::kOk);
        EXPECT_EQ(found.name, "dungvu");
        EXPECT_EQ(store.CheckPassword("dungvu", Digest("matkhau2")), StoreResult::kWrongPassword);
        EXPECT_EQ(store.CheckPassword("nobody1", Digest("matkhau1")), StoreResult::kNoAccount);

        // A change needs the digest of the current password; the refused attempt leaves the old
        // one in force, which the next call relies on.
        EXPECT_EQ(store.ChangePassword(found.id, Digest("wrong12"), Digest("moi12345")),
                  StoreResult::kWrongPassword);
        EXPECT_EQ(store.ChangePassword(found.id, Digest("matkhau1"), Digest("moi12345")), StoreResult::kOk);
        EXPECT_EQ(store.CheckPassword("dungvu", Digest("matkhau1")), StoreResult::kWrongPassword);
        EXPECT_EQ(store.CheckPassword("dungvu", Digest("moi12345")), StoreResult::kOk);

        // The trade password is authorised by the current login password. "matkhau1" was replaced
        // just above, so it no longer counts.
        EXPECT_EQ(store.CreateTradePassword(found.id, Digest("matkhau1"), Digest("giaodich")),
                  StoreResult::kWrongPassword);
        EXPECT_EQ(store.CreateTradePassword(found.id, Digest("moi12345"), Digest("giaodich")),
                  StoreResult::kOk);
        EXPECT_TRUE(store.FindById(found.id)->hasTradePassword);
        // Once it exists, the trade password is changed with its own old value; the login password
        // is refused here.
        EXPECT_EQ(store.ChangeTradePassword(found.id, Digest("moi12345"), Digest("khac1234")),
                  StoreResult::kWrongPassword);
        EXPECT_EQ(store.ChangeTradePassword(found.id, Digest("giaodich"), Digest("khac1234")),
                  StoreResult::kOk);
        EXPECT_EQ(store.CheckTradePassword(found.id, Digest("khac1234")), StoreResult::kOk);

        const std::string token = store.NewToken(found.id);
        EXPECT_TRUE(store.CheckToken(found.id, token));
        EXPECT_FALSE(store.CheckToken(found.id, ""));
        // A token belongs to one account: the same string under another id is refused.
        EXPECT_FALSE(store.CheckToken(found.id + 1, token));
        const std::string newer = store.NewToken(found.id);
        EXPECT_TRUE(store.CheckToken(found.id, newer));
        EXPECT_FALSE(store.CheckToken(found.id, token));  // a new login ends the old token
    }
    // The keyword `struct` is needed because a function named stat exists as well.
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits, leaving read and write for the owner and nothing for
    // anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Digests are searched for as well as passwords, because a digest is what CheckPassword
    // accepts: anyone reading one from the file could log in with it. Replaced secrets must be
    // absent too.
    for (const std::string& secret : {std::string("matkhau1"), std::string("moi12345"), Digest("moi12345"),
                                      Digest("matkhau1"), Digest("khac1234")}) {
        EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;
    }
}

// Reads the whole file unchanged. A file that cannot be opened gives an empty string and no error.
std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The device id is a device account's only credential: it is never its name, never found as a name,
// and the file keeps only its hash.
TEST_F(AccountStoreTest, ADeviceAccountHasAPublicNameAndItsIdStaysSecret) {
    {
        AccountStore store(path);
        ASSERT_EQ(store.Register("phone123", Digest("secret1")), StoreResult::kOk);
        Account device;
        // Same text as the registered name apart from letter case, to show that names and device
        // ids are looked up separately.
        ASSERT_EQ(store.DeviceLogin("PHONE123", "", &device), StoreResult::kOk);
        EXPECT_NE(device.id, store.Find("phone123")->id);  // a device id never opens a registered account
        EXPECT_TRUE(device.isDevice);
        // The public name is built from the account's number, so it gives nothing away about the
        // device id.
        EXPECT_EQ(device.name, "khach." + std::to_string(device.id));
        EXPECT_EQ(device.displayName, "Khách " + std::to_string(device.id));
        Account other;
        ASSERT_EQ(store.DeviceLogin("a1b2-c3d4", "Pixel", &other), StoreResult::kOk);
        EXPECT_EQ(other.displayName, "Pixel");
        Account again;
        // The device id is matched without regard to letter case, so this opens the account made
        // with the lower-case form.
        ASSERT_EQ(store.DeviceLogin("A1B2-C3D4", "Pixel", &again), StoreResult::kOk);
        EXPECT_EQ(again.id, other.id);
        EXPECT_FALSE(store.Find("a1b2-c3d4"));
        EXPECT_EQ(store.CheckPassword(other.name, Digest("")), StoreResult::kNoAccount);
        // A device account has no password until it takes a name of its own.
        EXPECT_EQ(store.CreateName(other.id, "phone123", Digest("secret2")), StoreResult::kNameTaken);
        ASSERT_EQ(store.CreateName(other.id, "myphone", Digest("secret2")), StoreResult::kOk);
        EXPECT_EQ(store.CheckPassword("myphone", Digest("secret2")), StoreResult::kOk);
        // Taking a name adds a password login and keeps the device login: both lead to the same
        // account.
        ASSERT_EQ(store.DeviceLogin("a1b2-c3d4", "Pixel", &again), StoreResult::kOk);
        EXPECT_EQ(again.id, other.id);
    }
    // Searched after the block has closed the store.
    EXPECT_EQ(FileBytes(path).find("a1b2-c3d4"), std::string::npos);
}

// A file of the earlier layout named device accounts after their id and kept the id in the clear.
TEST_F(AccountStoreTest, AnEarlierFilesDeviceAccountsGetPublicNames) {
    std::int64_t id = 0;
    {
        // The store first creates a file in today's layout; one row is then rewritten by hand into
        // the earlier form.
        AccountStore store(path);
        Account device;
        ASSERT_EQ(store.DeviceLogin("placeholder", "", &device), StoreResult::kOk);
        id = device.id;
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The id goes back in the clear into four columns and the hashed key is emptied, leaving `id`
    // as the one link to the account.
    const std::string old =
        "UPDATE accounts SET name = 'dev-0042', name_key = 'dev-0042', device_id = "
        "'dev-0042', device_key = NULL, display_name = 'dev-0042' WHERE id = " +
        std::to_string(id);
    ASSERT_EQ(sqlite3_exec(db, old.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    {
        // Opening the store is what converts the row: the very next call no longer finds the old
        // name.
        AccountStore store(path);
        EXPECT_FALSE(store.Find("dev-0042"));
        Account device;
        ASSERT_EQ(store.DeviceLogin("dev-0042", "", &device), StoreResult::kOk);
        // The device keeps its account, and with it its money, through the conversion.
        EXPECT_EQ(device.id, id);
        EXPECT_EQ(device.name, "khach." + std::to_string(id));
        EXPECT_NE(device.displayName.find("Khách"), std::string::npos);
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // SQLite can leave old values in unused parts of its pages. VACUUM rebuilds the file
        // without them, so the byte search below tests what is really kept.
        ASSERT_EQ(sqlite3_exec(db, "VACUUM", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    EXPECT_EQ(FileBytes(path).find("dev-0042"), std::string::npos);
}

TEST_F(AccountStoreTest, ComputerPlayersAreAccountsThatCannotLogIn) {
    AccountStore store(path);
    const auto computer = store.ComputerAccount(1);
    ASSERT_TRUE(computer);
    EXPECT_TRUE(computer->isComputer);
    EXPECT_FALSE(computer->isDevice);
    // Asking again for the same number returns the existing account and does not make a second
    // one.
    EXPECT_EQ(store.ComputerAccount(1)->id, computer->id);
    EXPECT_EQ(store.CheckPassword(computer->name, Digest("")), StoreResult::kNoAccount);
    EXPECT_FALSE(store.PasswordOf(computer->name));
    // Refused although no account here is called "robot12": a computer player cannot be given a
    // login through this call.
    EXPECT_EQ(store.CreateName(computer->id, "robot12", Digest("secret1")), StoreResult::kNameTaken);
    // The answer is a bad name and not a taken one, so the name's form alone keeps players from
    // registering it.
    EXPECT_EQ(store.Register(computer->name, Digest("secret1")), StoreResult::kBadName);
}

// A damaged file is refused when the store opens, with a message that names the file.
TEST_F(AccountStoreTest, ADamagedFileIsRefusedAtStart) {
    {
        AccountStore store(path);
        // Forty accounts make the file larger than 8192 bytes, so the damage from offset 4096 to
        // 4695 lies wholly inside it.
        for (int i = 0; i < 40; ++i) {
            ASSERT_EQ(store.Register("player" + std::to_string(100 + i), Digest("secret1")),
                      StoreResult::kOk);
        }
    }
    const std::string bytes = FileBytes(path);
    ASSERT_GT(bytes.size(), 8192u);
    const struct {
        const char* what;
        std::size_t offset;
    } cases[] = {
        {"a page of the accounts", 4096},
        {"the header", 16},
    };
    for (const auto& c : cases) {
        // Each case starts from the intact copy, so the damage of one does not carry over to the
        // next.
        std::string damaged = bytes;
        for (std::size_t i = c.offset; i < c.offset + 600 && i < damaged.size(); ++i) {
            // The pattern changes with the offset and is cut to one byte: offset 16 gets 0x5a ^
            // 0x10 = 0x4a. Starting there leaves SQLite's 16-byte signature whole, so the file
            // still looks like a database at first sight.
            damaged[i] = static_cast<char>(0x5a ^ i);
        }
        // The temporary stream is flushed and closed at the end of this statement, before the
        // store opens the file.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
        try {
            AccountStore store(path);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("damaged"), std::string::npos) << c.what << error.what();
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << c.what;
        }
    }
}

TEST_F(AccountStoreTest, MoneyMovesAreAllOrNothing) {
    AccountStore store(path);
    Account a, b;
    ASSERT_EQ(store.Register("player1", Digest("secret1"), &a), StoreResult::kOk);
    ASSERT_EQ(store.Register("player2", Digest("secret1"), &b), StoreResult::kOk);
    // The amounts need not add up to zero: here 25 leaves the two accounts.
    EXPECT_EQ(store.MoveMoney({{a.id, -500}, {b.id, 475}}), StoreResult::kOk);
    // The second move would take b below zero: the first is not kept either.
    EXPECT_EQ(store.MoveMoney({{a.id, 1000}, {b.id, -1e9}}), StoreResult::kNotEnoughCash);
    // The unknown account comes second, so the first move must be undone as well.
    EXPECT_EQ(store.MoveMoney({{a.id, 1000}, {b.id + 100, 5}}), StoreResult::kNoAccount);
    // Of the three calls just the first counts: a is down 500 and shows neither of the two refused
    // gains of 1000.
    EXPECT_EQ(store.FindById(a.id)->cash, AccountStore::kStartingCash - 500);
    EXPECT_EQ(store.FindById(b.id)->cash, AccountStore::kStartingCash + 475);
}

TEST_F(AccountStoreTest, AProcessDyingBetweenTwoWritesLosesNothingCommitted) {
    std::int64_t a = 0, b = 0;
    {
        // Closed before the fork, since an SQLite connection must not be carried into a child
        // process.
        AccountStore store(path);
        Account first, second;
        ASSERT_EQ(store.Register("player1", Digest("secret1"), &first), StoreResult::kOk);
        ASSERT_EQ(store.Register("player2", Digest("secret1"), &second), StoreResult::kOk);
        ASSERT_EQ(store.MoveMoney({{first.id, -100}, {second.id, 100}}, {Game(first.id, -100)}),
                  StoreResult::kOk);
        a = first.id;
        b = second.id;
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AccountStore store(path);
        // Ends the child inside the money move, after one write and before the next. _exit runs no
        // destructors, so nothing gets a chance to tidy up or roll back.
        store.SetBetweenWritesHook([] { _exit(3); });
        store.Register("player3", Digest("secret1"));
        store.MoveMoney({{a, -2000}, {b, 2000}}, {Game(a, -2000), Game(b, 2000)});
        // Reached if the hook never fired; the parent expects status 3 and would then fail.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 3);

    AccountStore store(path);
    // The first move of 100 stands and no part of the interrupted 2000 shows on either side.
    EXPECT_EQ(store.FindById(a)->cash, AccountStore::kStartingCash - 100);
    EXPECT_EQ(store.FindById(b)->cash, AccountStore::kStartingCash + 100);
    EXPECT_TRUE(store.Find("player3"));                               // committed before the crash
    EXPECT_EQ(store.MoveMoney({{a, -1}, {b, 1}}), StoreResult::kOk);  // and the file still takes writes
}

TEST_F(AccountStoreTest, TwoStoresOnOneFileKeepEveryMove) {
    Account a;
    {
        AccountStore store(path);
        ASSERT_EQ(store.Register("player1", Digest("secret1"), &a), StoreResult::kOk);
    }
    // Each thread opens its own store, as two server processes would. A move must wait for the
    // other's lock and still return kOk, since a busy error would fail the assertion.
    auto pay = [&] {
        AccountStore store(path);
        for (int i = 0; i < 50; ++i) {
            ASSERT_EQ(store.MoveMoney({{a.id, 1}}), StoreResult::kOk);
        }
    };
    std::thread one(pay), two(pay);
    one.join();
    two.join();
    // Two threads with 50 moves of 1 each make 100; a lost update would leave less.
    EXPECT_EQ(AccountStore(path).FindById(a.id)->cash, AccountStore::kStartingCash + 100);
}

}  // namespace
