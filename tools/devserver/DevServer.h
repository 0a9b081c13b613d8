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
// Threads: every handler and timer runs on the game server's thread, which owns the world; the web
// answers run on their own threads and share nothing with it.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "devserver/AccountStore.h"
#include "devserver/TableRunner.h"
#include "gameserver/ScriptedGameServer.h"

namespace devserver {

struct DevServerOptions {
    std::string dataFolder;          // holds accounts.db
    unsigned short gamePort = 9933;  // 0: an ephemeral port
    std::string demoName;            // made on the first start when not empty
    std::string demoPassword;
    TableTiming timing;
    std::chrono::milliseconds tick{200};  // how often the tables look at their clocks
    std::uint32_t seed = 0;               // 0: from the clock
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
    sfstest::LoginAnswer Login(const sfstest::LoginCall& call);
    sfstest::LoginAnswer EntryLogin(const sfstest::LoginCall& call, const std::string& type);
    sfstest::LoginAnswer ZoneLogin(const sfstest::LoginCall& call);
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
    void GetEmailList(const Call& call, Session& session);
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
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::map<std::int32_t, Session> sessions_;  // by game-server user id
    struct Room {
        std::string zone;
        std::string group;
        std::string password;
        int shownUsers = -1;
        std::unique_ptr<TableRunner> table;  // empty in zones whose tables this server cannot run
        std::map<std::string, std::int32_t> computers;  // computer players shown in the room, by name
    };
    std::map<std::int32_t, Room> rooms_;
    std::int32_t nextRoomId_ = 1;
    std::int32_t nextUserId_ = 1;
    // Computer players' user ids in the rooms, far above the people's.
    std::int32_t nextComputerUserId_ = 1 << 24;
    std::int32_t nextInvitation_ = 1;
    std::uint32_t nextSeed_ = 1;
    // Last, so that it stops (and no handler runs) before the world above goes.
    sfstest::ScriptedGameServer server_;
};

}  // namespace devserver
