#pragma once
// The development game server: the loopback SFS2X server of the tests, taught the portal's logins,
// main menu, lobby, profile and the tables of the games it runs (TableRunner.h tells how to add one),
// over the account store in its data folder. Every game zone has its lobby: room types, a few tables of
// several stakes, table creation, joins with and without a password, quick play and invitations between
// connected players.
//
// Logins. The entry zone's logins carry "pass", the MD5 digest of the password, which the store checks
// against its salted hash; a registration's "pw" must be made from that digest with the session token
// (the lobby's move back to the entry zone makes "pw" from the password itself). The answer holds the
// login token, the account id and the avatar in the object "data" of the login's data; the login
// screen asks for a new token ("createNewToken"), a registration gets its first one, and the lobby's
// move back keeps the token the client already holds.
// A game zone's login carries the digest too when the lobby makes it; the main menu's does not (its
// "pw" is made from the password itself, which this server never sees). Such a login is provisional:
// it may only ask "GET_USER_INFO", whose "token" (the login token of the entry zone) must be the
// account's, and everything else is refused until it has. No password or digest is ever logged.
//
// Requests: RegisterHandlers lists every zone command with its handler, a member function that gets
// the call and the sender's session (already checked: logged in, and verified unless the row says
// otherwise). A group of answers of its own (mail, leaderboards, the shop) goes into a file of its own,
// DevServer<Group>.cpp, defining its handlers as members declared under their heading below, and adds
// its rows to that list. A table's commands need no row: they reach the table's game by name.
//
// Threads: every handler and timer runs on the game server's thread, which owns the world; the slow
// password hashes run on the worker pool and hand their result back to that thread; the web answers
// run on their own threads and share nothing with it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devserver/AccountStore.h"
#include "devserver/FriendAnswers.h"
#include "devserver/RewardExchange.h"
#include "devserver/SocialAnswers.h"
#include "devserver/TableRunner.h"
#include "devserver/WorkerPool.h"
#include "gameserver/ScriptedGameServer.h"

namespace httplib {
class Server;
}

namespace devserver {

struct DevServerOptions {
    std::string dataFolder;          // holds accounts.db
    unsigned short gamePort = 9933;  // 0: an ephemeral port
    std::string demoName;            // made on the first start when not empty
    std::string demoPassword;
    TableTiming timing;
    std::chrono::milliseconds tick{200};  // how often the tables look at their clocks
    double countsSeconds = 1;             // how often the lobby's counts of players go out
    std::uint32_t seed = 0;               // 0: from the clock
    std::vector<GiftCodeSpec> giftCodes;  // beside the seeded ones
    SocialLimits social;
    // Failed logins allowed within the window, per connection and per account; more are refused.
    int failuresPerConnection = 5;
    int failuresPerAccount = 10;
    double failureWindow = 300;
    std::size_t hashThreads = 0;         // 0: all the machine's cores but two
    std::size_t maxQueuedHashes = 1024;  // more logins at once are refused as "busy"
    int createdTablesPerUser = 3;
    double createdTableGrace = 60;  // a created table nobody joined goes after this many seconds
    sfstest::ConnectionLimits limits{4096, 600, 4 << 20};
};

// Failures counted per key within a window (a connection's key is negative, an account's its id).
class FailureCounter {
public:
    FailureCounter(int connectionLimit, int accountLimit, double window)
        : connectionLimit_(connectionLimit), accountLimit_(accountLimit), window_(window) {}
    bool TooMany(std::int64_t key, double now) const {
        const auto found = entries_.find(key);
        return found != entries_.end() && now - found->second.since < window_ &&
               found->second.count >= (key < 0 ? connectionLimit_ : accountLimit_);
    }
    void Add(std::int64_t key, double now) {
        if (entries_.size() > 100000) {
            entries_.clear();  // a flood of names: forget rather than grow
        }
        Entry& entry = entries_[key];
        if (now - entry.since >= window_) {
            entry = Entry{0, now};
        }
        ++entry.count;
    }

private:
    struct Entry {
        int count = 0;
        double since = 0;
    };
    int connectionLimit_;
    int accountLimit_;
    double window_;
    std::map<std::int64_t, Entry> entries_;
};

class DevServer {
public:
    explicit DevServer(const DevServerOptions& options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    unsigned short GamePort() const { return server_.Port(); }
    // The account store's file (for tests that look at it after the server).
    std::string StorePath() const { return storePath_; }
    // The web answers kept in the store (the reward exchange, the friend calls), for the web answers
    // to serve on `webPort`.
    void AddWebAnswers(httplib::Server& web);
    void UseWebPort(unsigned short webPort) { social_.SetWebPort(webPort); }

private:
    struct Session {
        std::int64_t accountId = 0;
        std::string zone;
        bool verified = false;
        std::int32_t roomId = -1;  // the table the user sits at
        int connection = 0;        // the game server's session of the login
    };

    using Call = sfstest::ExtensionCall;
    using Handler = void (DevServer::*)(const Call&, Session&);

    void RegisterHandlers();
    using LoginDone = sfstest::ScriptedGameServer::LoginDone;
    using PasswordChecked = std::function<void(const Account* account, const std::string& refusal)>;
    void Login(const sfstest::LoginCall& call, LoginDone done);
    void EntryLogin(const sfstest::LoginCall& call, const std::string& type, const LoginDone& done);
    void ZoneLogin(const sfstest::LoginCall& call, const LoginDone& done);
    void Finish(const sfstest::LoginCall& call, const sfstest::LoginAnswer& answer, const LoginDone& done);
    sfstest::LoginAnswer Failed(const sfstest::LoginCall& call, std::int64_t accountId, StoreResult result);
    void CheckPassword(const sfstest::LoginCall& call, const std::string& name, const std::string& digest,
                       PasswordChecked then);
    bool Offload(std::function<std::string()> slow, std::function<void(const std::string&)> then);
    sfstest::LoginAnswer Welcome(const sfstest::LoginCall& call, const Account& account, bool newToken);
    sfstest::LoginAnswer Accept(const Account& account, bool verified, const std::string& zone,
                                const std::string& token);
    void Dispatch(const Call& call, Handler handler, bool needsVerified);
    void Exit(std::int32_t roomId, std::int32_t userId);
    void Verified(std::int32_t userId, Session& session);
    std::vector<sfstest::VariableSpec> UserVariables(const Account& account) const;
    void Tick();

    // Main menu and profile
    void GetUserInfo(const Call& call, Session& session);
    void GetGameTypes(const Call& call, Session& session);
    void Social(const Call& call, Session& session);
    using SecretChange = StoreResult (AccountStore::*)(std::int64_t, const std::string&, const std::string&);
    void SecretForm(const Call& call, Session& session, SecretChange change, const char* mismatch);
    void ChangePass(const Call& call, Session& session);
    void CreateTradePass(const Call& call, Session& session);
    void ChangeTradePass(const Call& call, Session& session);
    void UpdateUserInfo(const Call& call, Session& session);
    void ChangeAvatar(const Call& call, Session& session);
    void CreateUser(const Call& call, Session& session);
    void TradeCash(const Call& call, Session& session);
    void GetHistory(const Call& call, Session& session);
    void GetGameRecords(const Call& call, Session& session);
    void Other(const Call& call, Session& session);
    void Unknown(const Call& call, Session& session);

    // Lobby
    void GetRoomTypes(const Call& call, Session& session);
    void SubscribeGroup(const Call& call, Session& session);
    void JoinRoom(const Call& call, Session& session);
    void CreateTablePrepare(const Call& call, Session& session);
    void CreateTable(const Call& call, Session& session);
    void GetInviteList(const Call& call, Session& session);
    void SendInvite(const Call& call, Session& session);

    // Tables
    void TableCommand(const Call& call, Session& session);
    TableRunner* TableOf(const Session& session);
    // The table of a running hand where the account plays under another session than `userId`, or
    // where its seat is kept since its session ended; -1 for none.
    std::int32_t KeptTable(std::int64_t accountId, std::int32_t userId) const;
    std::optional<TablePerson> BorrowComputer();
    std::int32_t AddTable(const std::string& zone, const std::string& group, double stake, int seats,
                          const std::string& password);
    void SeatAt(std::int32_t userId, Session& session, std::int32_t roomId);
    void RefreshRoom(std::int32_t roomId);
    struct Room;
    void ShowComputers(std::int32_t roomId, Room& room);
    bool PayHand(const std::string& zone, const std::vector<std::pair<std::int64_t, double>>& moves);
    void CashChanged(std::int64_t accountId, bool updateTable = true);

    double Now() const;

    DevServerOptions options_;
    std::string storePath_;
    AccountStore store_;
    SocialAnswers social_;
    RewardExchange exchange_;
    FriendAnswers friends_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::map<std::int32_t, Session> sessions_;  // by game-server user id
    std::map<int, std::int32_t> loginOf_;       // the user id of a connection's login
    double countsSent_ = 0;
    FailureCounter failures_{options_.failuresPerConnection, options_.failuresPerAccount,
                             options_.failureWindow};
    struct Room {
        std::string zone;
        std::string group;
        std::string password;
        int shownUsers = -1;
        std::int64_t creator = 0;  // the account that created the table; 0 for the lobby's own
        double created = 0;
        bool occupied = false;               // somebody sat at it once
        std::unique_ptr<TableRunner> table;  // empty in zones whose tables this server cannot run
        std::map<std::string, std::int32_t> computers;  // computer players shown in the room, by name
    };
    std::vector<std::int64_t> computers_;   // computer players' accounts, in the order of their numbers
    std::set<std::int64_t> lentComputers_;  // those at a table now (declared before the tables)
    std::map<std::int32_t, Room> rooms_;
    std::int32_t nextRoomId_ = 1;
    std::int32_t nextUserId_ = 1;
    // Computer players' user ids in the rooms, far above the people's.
    std::int32_t nextComputerUserId_ = 1 << 24;
    std::int32_t nextInvitation_ = 1;
    std::uint32_t nextSeed_ = 1;
    // After the world, so that it stops (and no handler runs) before the world above goes.
    sfstest::ScriptedGameServer server_;
    // Last: its running jobs finish and hand their results to the server before it stops.
    std::unique_ptr<WorkerPool> workers_;
};

}  // namespace devserver
