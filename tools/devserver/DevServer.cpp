/*
 * Runs a game server in one process: it logs people in, answers the menu, profile, lobby and table
 * commands, and moves money through the account store. A login passes through Login and ends in
 * Finish, which keeps the entry Accept made in sessions_; Dispatch then looks that entry up for a
 * command and hands it to the handler. JoinRoom picks a Room and SeatAt puts the session at its
 * TableRunner, whose messages and payments come back through the callbacks made in AddTable. Tick
 * drives the tables' clocks and re-arms itself. Login hashes run on the worker pool and return
 * through server_.After, so their follow-up touches the shared maps on the server's side, not on a
 * worker. Exit undoes the seat and, at a full disconnect, the session.
 */
#include "DevServer.h"

// Index: the zones and the answer helpers, start-up, logins and sessions, the main menu and profile
// commands, the lobby (room types, joins, table creation, invitations), then the tables and money.

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <boost/make_shared.hpp>
#include <cmath>
#include <ctime>
#include <iostream>
#include <random>
#include <stdexcept>
#include <thread>

#include "devserver/BaCayGame.h"
#include "devserver/ChanGame.h"
#include "devserver/ChessGame.h"
#include "devserver/LiengGame.h"
#include "devserver/MauBinhGame.h"
#include "devserver/Replies.h"
#include "devserver/SheddingGame.h"
#include "devserver/TaLaGame.h"
#include "devserver/XiToGame.h"
#include "devserver/XocDiaGame.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Util/PasswordUtil.h"

namespace devserver {

using replies::Failure;
using replies::Status;
using replies::Text;
using replies::Trim;

using Sfs2X::Entities::Data::SFSArray;
using Sfs2X::Entities::Data::SFSObject;
using sfstest::LoginAnswer;
using sfstest::LoginCall;
using sfstest::VariableSpec;

namespace {

constexpr const char* kEntryZone = "InitZone";
constexpr const char* kCurrency = "QXV";
constexpr const char* kCurrencyName = "Vessa";
constexpr std::int16_t kGenericError = 28;  // the client shows its parameter as the message
// Also a signal: ZoneLogin compares a refusal with this text to tell a full worker pool from a
// wrong password, so CheckPassword must pass exactly this constant when nothing was queued.
constexpr const char* kBusy = "Máy chủ đang bận, bạn vui lòng thử lại";
constexpr const char* kTooManyFailures = "Bạn đăng nhập sai quá nhiều lần, bạn vui lòng thử lại sau ít phút";

// Failure counts of connections and accounts share one table: a connection's key is negative.
std::int64_t ConnectionKey(int session) {
    // Session 0 gives -1 and session 7 gives -8. The extra -1 keeps session 0 off key 0, which
    // Failed reads as "no account known".
    return -static_cast<std::int64_t>(session) - 1;
}

// The game zones of the main menu. A zone whose tables this server runs names its game's factory
// (see TableRunner.h for how to add a game); the others show their lobby without tables.
struct Zone {
    // Used as the login zone's name, as the prefix of the zone's room groups and as the game's
    // name in history entries, so one spelling has to serve all three.
    const char* id;
    const char* name;
    const char* icon;
    // The upper limit for a created table's size, and the size of the tables made at start-up.
    int seats;
    GameFactory game;  // nullptr: this server does not run the zone's tables
};

const Zone kZones[] = {
    {"Mavix_TLMN", "TLMN", "icon_tienlen", 4, &MakeTienLen},
    {"Mavix_SamLoc", "Sâm lốc", "icon_sam", 5, &MakeSam},
    {"Mavix_XiTo", "Xì tố", "icon_xito", 5, &MakeXiTo},
    {"Mavix_Lieng", "Liêng", "icon_lieng", 6, &MakeLieng},
    {"Mavix_BaCay", "Ba cây", "icon_bacay", 6, &MakeBaCay},
    {"Mavix_MauBinh", "Mậu binh", "icon_maubinh", 4, &MakeMauBinh},
    {"Mavix_TaLa", "Phỏm", "icon_tala", 4, &MakeTaLa},
    {"Mavix_Chan", "Chắn", "icon_chan", 4, &MakeChan},
    {"Mavix_CoTuong", "Cờ tướng", "icon_cotuong", 2, &MakeCoTuong},
    {"Mavix_CoUp", "Cờ úp", "icon_coup", 2, &MakeCoUp},
    {"Mavix_XocDiaNew", "Xóc đĩa", "icon_xocdia", 8, &MakeXocDia},
};

// A room group's id is the zone's id followed by the suffix: "Mavix_Chan" and "-2" make
// "Mavix_Chan-2". The stakes are the complete list a created table may choose from, and sitting
// down takes ten times the stake in cash.
struct RoomType {
    const char* suffix;
    const char* name;
    std::vector<double> stakes;
};

const RoomType kRoomTypes[] = {
    {"-1", "Phòng thường", {100, 500, 1000}},
    {"-2", "Phòng VIP", {5000, 10000, 50000}},
};

// A linear search that returns a pointer into the constant table, so the result stays valid for
// the whole run; nullptr means the id names no game zone, which is also the case for the entry
// zone.
const Zone* FindZone(const std::string& id) {
    for (const Zone& zone : kZones) {
        if (id == zone.id) {
            return &zone;
        }
    }
    return nullptr;
}

// Matches the full group id against the given zone, so a group of another zone is not found: with
// zone "Mavix_TLMN", "Mavix_TLMN-1" matches and "Mavix_Chan-1" gives nullptr. Callers pass the
// session's own zone and get that check for free.
const RoomType* FindRoomType(const std::string& zone, const std::string& group) {
    for (const RoomType& type : kRoomTypes) {
        if (group == zone + type.suffix) {
            return &type;
        }
    }
    return nullptr;
}


// A missing parameter gives the fallback. Callers choose one that fails their later checks where
// the value is required, such as -1 for a room id.
int Int(const ObjectPtr& params, const std::string& key, int fallback) {
    const auto value = params->GetInt(key);
    return value ? *value : fallback;
}

// A missing flag counts as false, so clients may leave out the flags they do not set.
bool Flag(const ObjectPtr& params, const std::string& key) {
    const auto value = params->GetBool(key);
    return value && *value;
}

// Goes through unsigned char because std::tolower is undefined for negative values, which the
// bytes of UTF-8 letters are where char is signed.
std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// The message is the first and sole error parameter; CheckPassword's refusals read it back with
// errorParams.front(), so the list must not become empty.
LoginAnswer Refusal(const std::string& message) {
    LoginAnswer answer;
    answer.accept = false;
    answer.errorCode = kGenericError;
    answer.errorParams = {message};
    return answer;
}

// An unknown account and a wrong password share one text, so that refusal does not tell which of
// the two was wrong. A success gives an empty text.
std::string StoreMessage(StoreResult result) {
    switch (result) {
        case StoreResult::kOk:
            return {};
        case StoreResult::kBadName:
            return "Tên đăng nhập phải có 6 đến 32 kí tự chữ, số, dấu - và _";
        case StoreResult::kNameTaken:
            return "Tên đăng nhập đã có người dùng";
        case StoreResult::kBadDigest:
            return "Mật khẩu không hợp lệ";
        case StoreResult::kNoAccount:
        case StoreResult::kWrongPassword:
            return "Sai tên đăng nhập hoặc mật khẩu";
        case StoreResult::kNotEnoughCash:
            return "Bạn không đủ tiền";
        case StoreResult::kStoreError:
            return "Máy chủ đang bận, bạn vui lòng thử lại";
    }
    return {};
}

// At most `bytes` bytes of the text, cut before a character, never inside one.
std::string Clip(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) {
        return text;
    }
    // text[bytes] is the first byte left out. While it is a UTF-8 continuation byte (10xxxxxx),
    // the cut would split a character, so it moves back. "Bàn" is 4 bytes, B, C3, A0, n: clipped
    // to 2, the byte at 2 is A0, so the cut moves to 1, where C3 starts the character, and "B"
    // remains.
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) {
        --bytes;
    }
    return text.substr(0, bytes);
}

// Drops the fraction, so 1500.75 is shown as "1500".
std::string Money(double amount) {
    return std::to_string(static_cast<long long>(amount));
}

}  // namespace

// --- Start-up

DevServer::DevServer(const DevServerOptions& options)
    : options_(options),
      storePath_(options.dataFolder + "/accounts.db"),
      store_(storePath_),
      social_(storePath_, options.dataFolder, options.giftCodes, options.social,
              [this](std::int32_t userId, const std::string& command, ObjectPtr params) {
                  // The lambda reaches server_ when it is called, not when it is made, so social_
                  // must not send anything until server_ has been constructed.
                  server_.SendExtension(userId, command, params);
              }),
      exchange_(storePath_),
      friends_(storePath_),
      nextSeed_(options.seed != 0 ? options.seed : std::random_device()()),
      server_(options.gamePort),
      workers_(std::make_unique<WorkerPool>(options.hashThreads != 0
                                                ? options.hashThreads
                                                : std::max(2u, std::thread::hardware_concurrency() - 2))) {
    server_.SetRecordLimit(64);
    // The demo account is made on the first start with a given data folder and left alone
    // afterwards, so a changed demoPassword does not touch an existing account. Register takes a
    // digest, hence the MD5 step a client would otherwise do.
    if (!options_.demoName.empty() && !store_.Find(options_.demoName)) {
        const StoreResult made =
            store_.Register(options_.demoName, Sfs2X::Util::PasswordUtil::MD5Password(options_.demoPassword));
        if (made != StoreResult::kOk) {
            throw std::runtime_error("cannot make the demo account: " + StoreMessage(made));
        }
    }
    // Eleven zones with two room types of three stakes each make 66 standing tables. They get no
    // creator here, and Tick removes just the rooms that have one, so these stay open while empty.
    for (const Zone& zone : kZones) {
        for (const RoomType& type : kRoomTypes) {
            for (double stake : type.stakes) {
                AddTable(zone.id, zone.id + std::string(type.suffix), stake, zone.seats, "");
            }
        }
    }
    server_.SetConnectionLimits(options_.limits);
    // One handler serves the entry zone and the game zones; Login tells them apart by call.zone. A
    // zone added to kZones is registered by the loop below without further work.
    const auto login = [this](const LoginCall& call, LoginDone done) { Login(call, std::move(done)); };
    server_.SetAsyncLoginHandler(kEntryZone, login);
    for (const Zone& zone : kZones) {
        server_.SetAsyncLoginHandler(zone.id, login);
    }
    server_.OnExit([this](std::int32_t roomId, std::int32_t userId) { Exit(roomId, userId); });
    RegisterHandlers();
    server_.After(options_.tick, [this] { Tick(); });
}

DevServer::~DevServer() = default;

void DevServer::AddWebAnswers(httplib::Server& web) {
    exchange_.Register(web);
    friends_.Register(web);
}

// Seconds since started_ on the steady clock, so a change of the system's time cannot jump the
// tables' clocks or the failure limits. These values compare with each other but are not dates;
// the history's times are calendar times.
double DevServer::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

void DevServer::RegisterHandlers() {
    // GET_USER_INFO alone accepts an unverified session, because it is the command that turns a
    // provisional login into a verified one. Asking for verification there would leave such a
    // session with no way forward.
    const struct {
        const char* command;
        Handler handler;
        bool needsVerified;
    } handlers[] = {
        {"GET_USER_INFO", &DevServer::GetUserInfo, false},
        {"GET_GAME_TYPES", &DevServer::GetGameTypes, true},
        {"CHANGE_PASS", &DevServer::ChangePass, true},
        {"CREATE_TRADE_PASS", &DevServer::CreateTradePass, true},
        {"CHANGE_TRADE_PASS", &DevServer::ChangeTradePass, true},
        {"UPDATE_USER_INFO", &DevServer::UpdateUserInfo, true},
        {"CHANGE_USER_AVATAR", &DevServer::ChangeAvatar, true},
        {"CREATE_USER", &DevServer::CreateUser, true},
        {"TRADE_CASH", &DevServer::TradeCash, true},
        {"GET_GIAO_DICH", &DevServer::GetHistory, true},
        {"GET_USER_GAMES_RECORD", &DevServer::GetGameRecords, true},
        {"GET_ROOM_TYPES", &DevServer::GetRoomTypes, true},
        {"USER_SUBSCRIBE_GROUP_ID", &DevServer::SubscribeGroup, true},
        {"USER_JOIN_ROOM", &DevServer::JoinRoom, true},
        {"CREATE_TABLE_PREPARE", &DevServer::CreateTablePrepare, true},
        {"CREATE_TABLE", &DevServer::CreateTable, true},
        {"GET_INVITE_LIST", &DevServer::GetInviteList, true},
        {"SEND_INVITE_REQUEST", &DevServer::SendInvite, true},
        {"PLAYER_ENTER_ROOM", &DevServer::TableCommand, true},
        {"GAME_STATE", &DevServer::TableCommand, true},
        {"PLAYER_READY", &DevServer::TableCommand, true},
        {"", &DevServer::Other, true},
    };
    for (const std::string& command : SocialAnswers::Commands()) {
        server_.OnExtension(command, [this](const Call& call) { Dispatch(call, &DevServer::Social, true); });
    }
    for (const auto& entry : handlers) {
        // Copied out of the entry because the lambda outlives this function, while the handlers
        // array is local to it; capturing the entry by reference would leave it dangling.
        const Handler handler = entry.handler;
        const bool needsVerified = entry.needsVerified;
        server_.OnExtension(entry.command, [this, handler, needsVerified](const Call& call) {
            Dispatch(call, handler, needsVerified);
        });
    }
}

// Requests from nobody, or from a provisional login, are refused before any handler sees them.
void DevServer::Dispatch(const Call& call, Handler handler, bool needsVerified) {
    // The handler receives a reference into sessions_, so it must not use the session any more
    // once something it called has erased that entry, as Exit does on a full disconnect.
    const auto session = sessions_.find(call.request.userId);
    if (session == sessions_.end()) {
        return;  // not logged in: the request has nobody to answer
    }
    if (needsVerified && !session->second.verified) {
        return call.Reply(Failure("Bạn cần đăng nhập lại"));
    }
    (this->*handler)(call, session->second);
}

// The tables' clocks, then the lobby's counts of the tables that changed (one update a table,
// however many joined it), then created tables nobody sits at.
void DevServer::Tick() {
    // Done before the tables are ticked, so a table learns of cash changed by a web order before
    // it acts on this tick.
    for (std::int64_t account : exchange_.TakeChanged()) {
        CashChanged(account);  // an order on the web port
    }
    const double now = Now();
    // The lobby's counts go out at most once a second, each table's in one update.
    const bool counts = now - countsSent_ >= options_.countsSeconds;
    if (counts) {
        countsSent_ = now;
    }
    std::vector<std::int32_t> empty;
    for (auto& entry : rooms_) {
        Room& room = entry.second;
        if (room.table) {
            room.table->Tick(now);
            // A computer player who sat down is in the room before the deal's cards reach the people.
            ShowComputers(entry.first, room);
            if (counts) {
                RefreshRoom(entry.first);
            }
            // Stays true once a person has been at the table, even after they leave. It tells a
            // used table from one whose creator has not come in yet.
            room.occupied = room.occupied || room.table->People() > 0;
            // A created table goes when no people are left and no hand is running, at once if it
            // was used, otherwise after the grace. With a grace of 30 seconds, a table made at 100
            // and never entered goes on the first tick after 130; one that was entered and left
            // goes on the first tick that finds it empty and idle.
            if (room.creator != 0 && room.table->People() == 0 && !room.table->Playing() &&
                (room.occupied || now - room.created > options_.createdTableGrace)) {
                empty.push_back(entry.first);
            }
        }
    }
    // The rooms are collected first and erased here, because erasing inside the loop above would
    // invalidate the iterator it stands on. The server's room goes before the Room that owns the
    // table.
    for (std::int32_t roomId : empty) {
        server_.RemoveRoom(roomId);
        rooms_.erase(roomId);
    }
    // Armed again at the end, so one tick has finished before the next is scheduled; a slow tick
    // delays the following one instead of overlapping it.
    server_.After(options_.tick, [this] { Tick(); });
}

// --- Logins and sessions

// Every login is answered through `done`: at once, or once its password hash was checked on the
// worker pool. Failed logins count against the connection and the account; past the limit a login is
// refused before any hash is computed.
void DevServer::Login(const LoginCall& call, LoginDone done) {
    // A login without parameters gets an empty object, so reading a field from it finds nothing
    // instead of dereferencing null.
    const ObjectPtr params = call.params ? call.params : ObjectPtr(SFSObject::NewInstance());
    if (loginOf_.count(call.session)) {
        return Finish(call, Refusal("Bạn đã đăng nhập rồi"), done);  // one login a connection
    }
    // Stands before the zone is looked at, so failures in the entry zone and in the game zones
    // count towards the same limit of the connection.
    if (failures_.TooMany(ConnectionKey(call.session), Now())) {
        return Finish(call, Refusal(kTooManyFailures), done);
    }
    if (call.zone != kEntryZone) {
        return ZoneLogin(call, done);
    }
    const std::string type = Text(params, "type");
    if (type == "facebook") {
        return Finish(call, Refusal("Máy chủ thử không có đăng nhập Facebook"), done);
    }
    EntryLogin(call, type, done);
}

void DevServer::Finish(const LoginCall& call, const LoginAnswer& answer, const LoginDone& done) {
    // The call to done delivers the answer and tells whether the connection was still there; it
    // must run for refusals too, so it stands first in the condition. The two maps are filled in
    // both directions because Login looks up by connection and Exit by user.
    if (done(answer) && answer.accept) {
        sessions_[answer.userId].connection = call.session;
        loginOf_[call.session] = answer.userId;
    } else if (answer.accept) {
        // Accept had already put the session into sessions_. With the connection gone no exit will
        // follow to clean it up, so the entry is taken out here.
        sessions_.erase(answer.userId);  // the connection went while the login was checked
    }
}

// A failed check of a password counts against the connection and, when known, the account.
LoginAnswer DevServer::Failed(const LoginCall& call, std::int64_t accountId, StoreResult result) {
    const double now = Now();
    failures_.Add(ConnectionKey(call.session), now);
    // Account 0 means the name was not found or the account was never looked up; then the failure
    // counts against the connection alone.
    if (accountId != 0) {
        failures_.Add(accountId, now);
    }
    // The name comes from the client as it was typed, so it is cut to 64 bytes to keep the log
    // line short.
    std::cerr << "devserver: login refused for '" << Clip(call.userName, 64) << "'\n";
    return Refusal(StoreMessage(result));
}

// False, and nothing queued, while the pool has its fill of work: the login is refused at once
// rather than left waiting.
bool DevServer::Offload(std::function<std::string()> slow, std::function<void(const std::string&)> then) {
    // A full queue is reported to the caller, who must then answer the login itself; neither
    // function is called in that case.
    if (workers_->Pending() >= options_.maxQueuedHashes) {
        return false;
    }
    // The slow part runs on a worker thread and must work on copies alone, not on the store, the
    // sessions or the tables. Its result is a string because that is the one type this helper
    // carries. Everything captured is held by value, since the caller's variables are gone by the
    // time it runs.
    workers_->Submit([this, slow = std::move(slow), then = std::move(then)] {
        std::string result = slow();
        // A zero delay hands the result back to the server's own queue, so the follow-up runs in
        // turn with the commands and ticks and needs no lock for the maps it changes.
        server_.After(std::chrono::milliseconds(0), [then, result] { then(result); });
    });
    return true;
}

void DevServer::EntryLogin(const LoginCall& call, const std::string& type, const LoginDone& done) {
    const ObjectPtr params = call.params ? call.params : ObjectPtr(SFSObject::NewInstance());
    const std::string digest = Text(params, "pass");
    // A registration gets a token in any case, a device or password login when it asks for one.
    // Without it Welcome sends no token and the client keeps the one it holds.
    const bool newToken = type == "register" || Flag(params, "createNewToken");
    // A device login has no password to hash, so it is answered within this call. Its refusals are
    // not counted as failures, unlike those of the other types.
    if (type == "device") {
        Account account;
        const StoreResult result =
            store_.DeviceLogin(Text(params, "socialID"), Trim(Text(params, "displayName")), &account);
        return Finish(
            call,
            result == StoreResult::kOk ? Welcome(call, account, newToken) : Refusal(StoreMessage(result)),
            done);
    }
    if (type == "register") {
        // "pw" must have been made from this "pass"
        const std::string name = Trim(call.userName);
        // The cheap checks come first, so a bad name or an unusable digest is refused without
        // spending a place in the worker queue.
        const StoreResult allowed =
            call.PasswordIs(digest) ? store_.CanRegister(name, digest) : StoreResult::kWrongPassword;
        if (allowed != StoreResult::kOk) {
            return Finish(call, Failed(call, 0, allowed), done);
        }
        const bool queued = Offload(
            [digest] { return AccountStore::HashSecret(digest); },
            [this, call, name, done](const std::string& secret) {
                Account account;
                // CanRegister's answer may be out of date by now, because somebody else can take
                // the name while the hash is computed. The store therefore decides again, and its
                // result is the one that counts.
                const StoreResult made = store_.RegisterHashed(name, secret, &account);
                Finish(call,
                       made == StoreResult::kOk ? Welcome(call, account, true) : Refusal(StoreMessage(made)),
                       done);
            });
        // When the work was queued nothing is answered yet; the callback above does it later. The
        // void() merely gives both branches of the conditional the same type.
        return queued ? void() : Finish(call, Refusal(kBusy), done);
    }
    if (type != "login") {
        return Finish(call, Failed(call, 0, StoreResult::kWrongPassword), done);
    }
    // The login screen makes "pw" from the digest, the lobby's move back to this zone from the
    // password itself; "pass" is checked against the store either way.
    CheckPassword(call, Lower(Trim(call.userName)), digest,
                  [this, call, newToken, done](const Account* account, const std::string& refusal) {
                      // The account pointer is good for the length of this callback; Welcome
                      // copies what it needs into the answer before the callback ends.
                      Finish(call, account ? Welcome(call, *account, newToken) : Refusal(refusal), done);
                  });
}

// Checks the digest against the account's stored hash off the game thread; `then` gets the account,
// or nullptr and the refusal's message (a wrong password, an unknown name, an account over its
// failure limit).
void DevServer::CheckPassword(const LoginCall& call, const std::string& name, const std::string& digest,
                              PasswordChecked then) {
    // On each path `then` is called exactly once: within this call for an unknown name, an account
    // over its limit or a full pool, and later from the worker's follow-up otherwise. Callers must
    // therefore be ready for it before this function returns.
    const auto record = store_.PasswordOf(name);
    if (!record) {
        return then(nullptr, Failed(call, 0, StoreResult::kNoAccount).errorParams.front());
    }
    const std::int64_t id = record->account.id;
    // Checked before the hash is queued, and not counted as a further failure: requests made
    // during the lockout do not lengthen it.
    if (failures_.TooMany(id, Now())) {
        std::cerr << "devserver: login refused, too many failures for account " << id << "\n";
        return then(nullptr, kTooManyFailures);
    }
    const std::string secret = record->secret;
    const bool queued = Offload(
        [secret, digest] { return AccountStore::SecretMatches(secret, digest) ? "1" : ""; },
        [this, call, id, then](const std::string& matched) {
            // The account is read again after the check, since its cash or profile may have
            // changed while the hash waited its turn. An account that can no longer be found is
            // treated like a wrong password.
            const auto account = matched.empty() ? std::nullopt : store_.FindById(id);
            if (!account) {
                return then(nullptr, Failed(call, id, StoreResult::kWrongPassword).errorParams.front());
            }
            // Points at a local that ends with this lambda, so the receiver must copy whatever it
            // wants to keep.
            then(&*account, "");
        });
    if (!queued) {
        then(nullptr, kBusy);
    }
}

// The entry zone's welcome: the login screen asks for a fresh token and a registration gets its first
// one; the lobby's move back keeps the token the client holds, which the next game zone's login shows
// again.
LoginAnswer DevServer::Welcome(const LoginCall& call, const Account& account, bool newToken) {
    std::string token;
    if (newToken) {
        token = store_.NewToken(account.id);
        // An empty token means the store could not save one. The refusal comes before Accept, so
        // no session has been made that would have to be removed again.
        if (token.empty()) {
            return Refusal(StoreMessage(StoreResult::kStoreError));
        }
    }
    return Accept(account, true, call.zone, token);
}

void DevServer::ZoneLogin(const LoginCall& call, const LoginDone& done) {
    // A game zone's login ends in one of three ways: refused (unknown zone, unknown name, computer
    // account, full pool), verified by password, or provisional. A provisional session exists but
    // can do nothing except GET_USER_INFO, where it shows its token.
    if (!FindZone(call.zone)) {
        return Finish(call, Refusal("Game chưa mở"), done);
    }
    const std::string name = Trim(call.userName);
    const auto account = store_.Find(name);
    // Computer players have accounts in the same store, so their names would be found here; they
    // are refused like names that do not exist.
    if (!account || account->isComputer) {
        return Finish(call, Failed(call, 0, StoreResult::kNoAccount), done);
    }
    const ObjectPtr params = call.params ? call.params : ObjectPtr(SFSObject::NewInstance());
    const std::string digest = Text(params, "pass");
    if (digest.empty() || !call.PasswordIs(digest)) {
        return Finish(call, Accept(*account, false, call.zone, ""), done);  // provisional
    }
    CheckPassword(
        call, name, digest,
        [this, call, done, fallback = *account](const Account* checked, const std::string& refusal) {
            // A full pool says nothing about the password, so the client is told to try again. The
            // other refusals fall through to a provisional login with the account copied before
            // the check, because the client may still prove itself with its token.
            if (!checked && refusal == kBusy) {
                return Finish(call, Refusal(kBusy), done);
            }
            Finish(call, Accept(checked ? *checked : fallback, checked != nullptr, call.zone, ""), done);
        });
}

LoginAnswer DevServer::Accept(const Account& account, bool verified, const std::string& zone,
                              const std::string& token) {
    LoginAnswer answer;
    answer.userName = account.name;
    // The user id belongs to this login, not to the account: account 7 may be user 12 now and user
    // 13 after logging in again. The account's own id travels separately as text.
    answer.userId = nextUserId_++;
    // The client reads the entry zone's answer from the "data" object inside the login's data.
    ObjectPtr data = SFSObject::NewInstance();
    if (zone == kEntryZone) {
        if (!token.empty()) {
            data->PutUtfString("token", token);
        }
        data->PutUtfString("userID", std::to_string(account.id));
        data->PutUtfString("userAvatar", account.avatar);
        data->PutInt("loginDailyCount", 1);
        // A hand the account left unfinished (its client died, or it logs in from elsewhere): the
        // client goes back to that table.
        const std::int32_t kept = KeptTable(account.id, answer.userId);
        // Index rooms_ only when kept is not negative: operator[] would insert an empty room under
        // -1.
        data->PutUtfString("zone_name", kept >= 0 ? rooms_[kept].zone : std::string());
        data->PutInt("room_id", kept);
        data->PutUtfString("taixiuAdminId", "");
    }
    answer.data = SFSObject::NewInstance();
    answer.data->PutSFSObject("data", data);
    Session& session = sessions_[answer.userId];
    session.accountId = account.id;
    session.zone = zone;
    // An unverified login gets no user variables; GetUserInfo sends them once the token has been
    // accepted.
    if (verified) {
        answer.variables = UserVariables(account);
        Verified(answer.userId, session);
    }
    return answer;
}

// The account's older sessions end: one account plays from one place at a time.
void DevServer::Verified(std::int32_t userId, Session& session) {
    session.verified = true;
    social_.LoggedIn(session.accountId);
    // Collected first and kicked afterwards, because the end of a session runs through Exit, which
    // erases from sessions_. Provisional sessions of the account are ended as well, but a
    // provisional login ends nobody: this runs on verification alone.
    std::vector<std::int32_t> older;
    for (const auto& entry : sessions_) {
        if (entry.first != userId && entry.second.accountId == session.accountId) {
            older.push_back(entry.first);
        }
    }
    for (std::int32_t id : older) {
        server_.Kick(id, 1);
    }
}

// UpdateUserInfo, ChangeAvatar and CashChanged later update single variables from this list by the
// same names; a name changed here must change there too.
std::vector<VariableSpec> DevServer::UserVariables(const Account& account) const {
    return {
        sfstest::StringVar("UserID", std::to_string(account.id)),
        sfstest::StringVar("DisplayName", account.displayName),
        sfstest::DoubleVar("UserCash", account.cash),
        sfstest::DoubleVar("UserCash_S", 0),
        sfstest::StringVar("UserAvatar", account.avatar),
        sfstest::IntVar("Sex", account.sex),
        sfstest::IntVar("UserVipID", 0),
        sfstest::StringVar("UserVipName", ""),
        sfstest::DoubleVar("Star", 0),
    };
}

void DevServer::Exit(std::int32_t roomId, std::int32_t userId) {
    const auto session = sessions_.find(userId);
    if (session == sessions_.end()) {
        return;
    }
    const std::int32_t table = session->second.roomId;
    // A roomId of -1 means the user is gone altogether and counts as leaving the table as well. A
    // notice about a room other than the session's table changes nothing, so a late notice cannot
    // take away a newer seat.
    if (table >= 0 && (roomId == -1 || roomId == table)) {
        // Cleared before Leave, so whatever the table calls back meanwhile already finds this
        // session at no table.
        session->second.roomId = -1;
        const auto room = rooms_.find(table);
        if (room != rooms_.end() && room->second.table) {
            room->second.table->Leave(userId, Now());
        }
    }
    // The session is erased last: the steps above still read the table and the connection from it.
    if (roomId == -1) {
        social_.Gone(userId);
        loginOf_.erase(session->second.connection);
        sessions_.erase(session);
    }
}

// --- Main menu and profile

void DevServer::GetUserInfo(const Call& call, Session& session) {
    if (!session.verified) {
        // A provisional game-zone login proves itself with the entry zone's login token.
        if (!store_.CheckToken(session.accountId, Text(call.params, "token"))) {
            call.Reply(Failure("Phiên đăng nhập đã hết, bạn vui lòng đăng nhập lại"));
            return server_.Kick(call.request.userId, 1);
        }
        // The order matters for the client: the older sessions are ended and this one is marked
        // verified, then the variables the provisional login held back are sent, then the answer
        // below.
        Verified(call.request.userId, session);
        if (const auto account = store_.FindById(session.accountId)) {
            server_.SetUserVariables(call.request.userId, UserVariables(*account));
        }
    }
    const auto account = store_.FindById(session.accountId);
    if (!account) {
        return call.Reply(Failure(StoreMessage(StoreResult::kNoAccount)));
    }
    ObjectPtr answer = Status(true);
    // A device account's name is withheld and sent as empty text; the other accounts get their
    // login name.
    answer->PutUtfString("userName", account->isDevice ? std::string() : account->name);
    answer->PutUtfString("userID", std::to_string(account->id));
    answer->PutUtfString("displayName", account->displayName);
    answer->PutDouble("userCash", account->cash);
    answer->PutDouble("userCash_S", 0);
    answer->PutUtfString("vipName", "");
    answer->PutInt("sex", account->sex);
    answer->PutUtfString("mobile", account->mobile);
    answer->PutUtfString("email", account->email);
    answer->PutBool("hasTradePass", account->hasTradePassword);
    call.Reply(answer);
}

void DevServer::GetGameTypes(const Call& call, Session&) {
    // The arrays run in parallel: entry i of each describes the same zone, so one loop fills them
    // together. The games share one address and port because this one server holds all the zones.
    std::vector<std::string> ids, names, icons, servers, hosts;
    std::vector<std::int32_t> ports;
    for (const Zone& zone : kZones) {
        ids.push_back(zone.id);
        names.push_back(zone.name);
        icons.push_back(zone.icon);
        servers.push_back("127.0.0.1");
        hosts.push_back("127.0.0.1");
        ports.push_back(server_.Port());
    }
    ObjectPtr answer = Status(true);
    answer->PutUtfStringArray("gameTypeID", ids);
    answer->PutUtfStringArray("gameTypeName", names);
    answer->PutUtfStringArray("gameTypeIcon", icons);
    answer->PutUtfStringArray("gameServerId", servers);
    answer->PutUtfStringArray("gameHost", hosts);
    answer->PutIntArray("gamePort", ports);
    call.Reply(answer);
}

void DevServer::Social(const Call& call, Session& session) {
    const auto account = store_.FindById(session.accountId);
    if (!account) {
        return call.Reply(Failure(StoreMessage(StoreResult::kNoAccount)));
    }
    // A true result means the command changed the account's cash, so the sessions and the table
    // are brought up to date afterwards.
    if (social_.Answer(call, {call.request.userId, account->id, account->displayName})) {
        CashChanged(account->id);
    }
}

// The three digests of a password form: the proof (old or login password), the new secret and its
// confirmation, which must match.
void DevServer::SecretForm(const Call& call, Session& session, SecretChange change, const char* mismatch) {
    const std::string proof = Text(call.params, "oldPass");
    const std::string digest = Text(call.params, "newPass");
    // The store receives one new digest and cannot notice a mistyped confirmation, so the two are
    // compared here, before anything is changed. The member pointer `change` picks the store's
    // operation, which checks the proof itself.
    if (digest != Text(call.params, "newPassConfirm")) {
        return call.Reply(Failure(mismatch));
    }
    const StoreResult result = (store_.*change)(session.accountId, proof, digest);
    call.Reply(result == StoreResult::kOk ? Status(true) : Failure(StoreMessage(result)));
}

void DevServer::ChangePass(const Call& call, Session& session) {
    SecretForm(call, session, &AccountStore::ChangePassword,
               "Mật khẩu xác nhận không khớp với mật khẩu mới!");
}

void DevServer::CreateTradePass(const Call& call, Session& session) {
    SecretForm(call, session, &AccountStore::CreateTradePassword,
               "Mật khẩu xác nhận không khớp với mật khẩu giao dịch!");
}

void DevServer::ChangeTradePass(const Call& call, Session& session) {
    SecretForm(call, session, &AccountStore::ChangeTradePassword,
               "Mật khẩu xác nhận không khớp với mật khẩu mới!");
}

void DevServer::UpdateUserInfo(const Call& call, Session& session) {
    const std::string name = Trim(Text(call.params, "displayName"));
    const std::string mobile = Trim(Text(call.params, "mobile"));
    const std::string email = Trim(Text(call.params, "email"));
    const int sex = Int(call.params, "sex", 0);
    // The limits count bytes, not letters: a name of 64 bytes holds 64 plain letters but just 32
    // like "à", which takes two bytes in UTF-8. A missing sex parameter is read as 0 and passes.
    if (name.empty() || name.size() > 64 || mobile.size() > 20 || email.size() > 100 || sex < 0 || sex > 2) {
        return call.Reply(Failure("Thông tin không hợp lệ"));
    }
    const StoreResult result = store_.UpdateInfo(session.accountId, name, mobile, email, sex);
    if (result != StoreResult::kOk) {
        return call.Reply(Failure(StoreMessage(result)));
    }
    // Sent after the store accepted the change, so the variables others see never show a name that
    // was not saved.
    server_.SetUserVariables(call.request.userId,
                             {sfstest::StringVar("DisplayName", name), sfstest::IntVar("Sex", sex)});
    call.Reply(Status(true));
}

void DevServer::ChangeAvatar(const Call& call, Session& session) {
    const std::string avatar = Text(call.params, "userAvatar");
    // Letters, digits, "_" and "-" are allowed, up to 32 of them, so a path or an address cannot
    // be stored as an avatar. The store is asked only when this holds.
    const bool plain =
        !avatar.empty() && avatar.size() <= 32 && std::all_of(avatar.begin(), avatar.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
        });
    if (!plain || store_.SetAvatar(session.accountId, avatar) != StoreResult::kOk) {
        return call.Reply(Failure("Ảnh đại diện không hợp lệ"));
    }
    server_.SetUserVariables(call.request.userId, {sfstest::StringVar("UserAvatar", avatar)});
    call.Reply(Status(true));
}

void DevServer::CreateUser(const Call& call, Session& session) {
    const std::string digest = Text(call.params, "newPass");
    if (digest != Text(call.params, "newPassConfirm")) {
        return call.Reply(Failure("Mật khẩu xác nhận không khớp!"));
    }
    const StoreResult result =
        store_.CreateName(session.accountId, Trim(Text(call.params, "userName")), digest);
    call.Reply(result == StoreResult::kOk ? Status(true) : Failure(StoreMessage(result)));
}

void DevServer::TradeCash(const Call& call, Session& session) {
    const auto amount = call.params->GetDouble("tradeCash");
    const std::string to = Trim(Text(call.params, "userID"));
    std::int64_t recipient = 0;
    // Reads the id digit by digit: "120" passes through 1 and 12 to 120, while "12a" turns to -1
    // at the letter and stops. The bound is tested before multiplying, so the value stays under
    // about 1.1e13 and cannot overflow. An empty text leaves 0, which is refused below like -1.
    for (char c : to) {
        recipient = std::isdigit(static_cast<unsigned char>(c)) && recipient < (1LL << 40)
                        ? recipient * 10 + (c - '0')
                        : -1;
        if (recipient < 0) {
            break;
        }
    }
    // Tests for presence first, then for NaN and infinity, which would slip through or break the
    // comparisons and sums that follow. A transfer to oneself is refused, since its two halves
    // would cancel out.
    if (!amount || !std::isfinite(*amount) || *amount < 1 || recipient <= 0 ||
        recipient == session.accountId || !store_.FindById(recipient)) {
        return call.Reply(Failure("Thông tin chuyển tiền không hợp lệ"));
    }
    if (store_.CheckTradePassword(session.accountId, Text(call.params, "tradePass")) != StoreResult::kOk) {
        return call.Reply(Failure("Sai mật khẩu giao dịch"));
    }
    // Whole units move: 1500.75 becomes 1500. The amount was at least 1, so the floor cannot make
    // it 0.
    const double sum = std::floor(*amount);
    const std::string reason = Clip(Trim(Text(call.params, "tradeReason")), 200);
    HistoryEntry sent;
    sent.account = session.accountId;
    sent.type = HistoryEntry::kTransfer;
    sent.cash = -sum;
    sent.reason = reason;
    sent.otherUser = std::to_string(recipient);
    // Starts as a copy so both sides carry the same type and reason; account, sign and other party
    // are then turned round.
    HistoryEntry received = sent;
    received.account = recipient;
    received.cash = sum;
    received.otherUser = std::to_string(session.accountId);
    // Both halves and both history entries go to the store in one call. With 500 sent the moves
    // are -500 and +500 and add up to 0, and nobody is told anything unless the store reports
    // success.
    const StoreResult result =
        store_.MoveMoney({{session.accountId, -sum}, {recipient, sum}}, {sent, received});
    if (result != StoreResult::kOk) {
        return call.Reply(Failure(StoreMessage(result)));
    }
    CashChanged(session.accountId);
    CashChanged(recipient);
    ObjectPtr answer = Status(true);
    answer->PutUtfString("message", "Chuyển tiền thành công: " + Money(sum) + " Lumo");
    call.Reply(answer);
}

void DevServer::GetHistory(const Call& call, Session& session) {
    const int type = Int(call.params, "transType", 0);
    auto list = SFSArray::NewInstance();
    for (const HistoryEntry& entry : store_.History(session.accountId, type)) {
        char date[32] = "";
        const std::time_t time = static_cast<std::time_t>(entry.time);
        std::tm local{};
        // When the time cannot be converted the date stays an empty text and the row is sent all
        // the same. The dates are in the server's local time.
        if (localtime_r(&time, &local)) {
            std::strftime(date, sizeof date, "%d/%m/%Y %H:%M", &local);
        }
        ObjectPtr row = SFSObject::NewInstance();
        row->PutUtfString("transDate", date);
        row->PutDouble("transCash", entry.cash);
        row->PutUtfString("transCC", kCurrency);
        row->PutUtfString("transReason", entry.reason);
        row->PutUtfString("transUserID", entry.otherUser);
        row->PutUtfString("transGame", entry.game);
        list->AddSFSObject(row);
    }
    ObjectPtr answer = Status(true);
    answer->PutSFSArray("transList", list);
    call.Reply(answer);
}

// The records travel as a JSON text: an array of flat objects of strings.
void DevServer::GetGameRecords(const Call& call, Session& session) {
    std::int64_t account = session.accountId;
    const std::string asked = Text(call.params, "userID");
    // Digits only and at most 15 of them, so std::stoll can neither throw nor overflow: the
    // largest possible value is 999999999999999. Anything else falls back to the asker's own
    // records.
    if (!asked.empty() && asked.size() < 16 && asked.find_first_not_of("0123456789") == std::string::npos) {
        account = std::stoll(asked);
    }
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> json(text);
    json.StartArray();
    for (const GameRecord& record : store_.GameRecords(account)) {
        // A record may name a game that is not in the zone table; its raw id then serves as the
        // display name.
        const Zone* zone = FindZone(record.game);
        const std::pair<const char*, std::string> members[] = {
            {"level", "1"},
            {"zone_name", record.game},
            {"total_win", std::to_string(record.wins)},
            {"total_exp", "0"},
            {"game_name", zone ? zone->name : record.game},
            {"total_game", std::to_string(record.games)},
        };
        json.StartObject();
        for (const auto& member : members) {
            json.Key(member.first);
            json.String(member.second.c_str(), static_cast<rapidjson::SizeType>(member.second.size()));
        }
        json.EndObject();
    }
    json.EndArray();
    ObjectPtr answer = Status(true);
    answer->PutUtfString("result", text.GetString());
    call.Reply(answer);
}

// A command without a handler of its own: a table's, when it comes from the sender's table (a game's
// moves reach its game this way), else unknown.
void DevServer::Other(const Call& call, Session& session) {
    if (call.roomId >= 0 && call.roomId == session.roomId && TableOf(session)) {
        return TableCommand(call, session);
    }
    Unknown(call, session);
}

void DevServer::Unknown(const Call& call, Session&) {
    call.Reply(Failure("Chức năng này chưa có trên máy chủ thử"));
}

// --- Lobby

void DevServer::GetRoomTypes(const Call& call, Session& session) {
    // The ids are built for the session's zone: in "Mavix_CoUp" they are "Mavix_CoUp-1" and
    // "Mavix_CoUp-2", the form FindRoomType accepts when the client sends one back.
    std::vector<std::string> ids, names, currencies;
    for (const RoomType& type : kRoomTypes) {
        ids.push_back(session.zone + type.suffix);
        names.push_back(type.name);
        currencies.push_back(kCurrencyName);
    }
    ObjectPtr answer = Status(true);
    answer->PutUtfStringArray("roomTypeID", ids);
    answer->PutUtfStringArray("roomTypeName", names);
    answer->PutUtfStringArray("roomTypeCurrency", currencies);
    call.Reply(answer);
}

void DevServer::SubscribeGroup(const Call& call, Session& session) {
    const std::string group = Text(call.params, "userSubscribeGroupId");
    if (!FindRoomType(session.zone, group)) {
        return call.Reply(Failure("Loại phòng không có"));
    }
    server_.SetUserVariables(call.request.userId, {sfstest::StringVar("UserSubscribeGroupId", group)});
    call.Reply(Status(true));
}

void DevServer::JoinRoom(const Call& call, Session& session) {
    const ObjectPtr& p = call.params;
    if (Flag(p, "islobby")) {
        ObjectPtr answer = Status(true);
        answer->PutBool("islobby", true);
        return call.Reply(answer);
    }
    if (p->ContainsKey("taiXiuRoomName")) {
        return call.Reply(Failure("Game chưa mở"));
    }
    // Finds a running hand this account still has a seat in under another user id. The seat of the
    // present session is not reported, so an ordinary request from the table itself is not taken
    // for a reconnect.
    const std::int32_t kept = KeptTable(session.accountId, call.request.userId);
    if (Flag(p, "isreconnect")) {
        // Back to the seat of an unfinished hand, with the login token of the entry zone.
        const std::int32_t roomId = Int(p, "roomid", -1);
        // The test for a negative value must stay first: it keeps rooms_[kept] from inserting a
        // room under -1. The room, the zone and the token must all fit before the seat is handed
        // over.
        if (kept < 0 || roomId != kept || rooms_[kept].zone != session.zone ||
            !store_.CheckToken(session.accountId, Text(p, "usertoken"))) {
            return call.Reply(Failure("Ván chơi đã kết thúc"));
        }
        SeatAt(call.request.userId, session, kept);
        return call.Reply(Status(true));
    }
    // While a hand is unfinished the account may go back to that one table but not to another, and
    // not to a random one, which could be any table.
    if (kept >= 0 && (Flag(p, "isplayrandom") || Int(p, "roomid", -1) != kept)) {
        return call.Reply(Failure("Bạn đang có một ván chơi chưa kết thúc ở bàn " + std::to_string(kept)));
    }
    const auto account = store_.FindById(session.accountId);
    if (!account) {
        return call.Reply(Failure(StoreMessage(StoreResult::kNoAccount)));
    }
    if (Flag(p, "isplayrandom")) {
        std::string group = Text(p, "randomGroupName");
        if (!FindRoomType(session.zone, group)) {
            // An unknown or missing group falls back to the zone's first room type instead of
            // failing.
            group = session.zone + kRoomTypes[0].suffix;
        }
        std::int32_t chosen = -1;
        for (const auto& entry : rooms_) {
            const Room& room = entry.second;
            // The first fitting table is taken, and a later one replaces it only if people are
            // there. With fitting tables 1 (empty), 4 (people) and 6 (empty), visited in that
            // order, the choice goes from 1 to 4 and stays; with nobody anywhere it stays at 1.
            // Tables with a password are passed over.
            if (room.group == group && room.table && room.password.empty() && room.table->HasRoom() &&
                account->cash >= room.table->Stake() * 10 && (chosen < 0 || room.table->People() > 0)) {
                chosen = entry.first;
            }
        }
        if (chosen < 0) {
            ObjectPtr answer = Failure(FindZone(session.zone) && FindZone(session.zone)->game
                                           ? "Không có bàn chơi phù hợp với số tiền của bạn"
                                           : "Bàn chơi của game này chưa có trên máy chủ thử");
            answer->PutBool("isplayrandom", true);
            return call.Reply(answer);
        }
        return SeatAt(call.request.userId, session, chosen), call.Reply(Status(true));
    }
    const std::int32_t roomId = Int(p, "roomid", -1);
    const auto room = rooms_.find(roomId);
    if (room == rooms_.end() || room->second.zone != session.zone) {
        return call.Reply(Failure("Bàn chơi không có"));
    }
    Room& target = room->second;
    if (!target.table) {
        return call.Reply(Failure("Bàn chơi của game này chưa có trên máy chủ thử"));
    }
    // passwordrequire tells the client which case it has: true when no password was sent, so it
    // should ask for one, and false when the one it sent was wrong.
    if (!target.password.empty() && !p->ContainsKey("password")) {
        ObjectPtr answer = Failure("Bàn chơi có mật khẩu");
        answer->PutBool("passwordrequire", true);
        answer->PutInt("roomID", roomId);
        return call.Reply(answer);
    }
    if (!target.password.empty() && Text(p, "password") != target.password) {
        ObjectPtr answer = Failure("Sai mật khẩu bàn chơi");
        answer->PutBool("passwordrequire", false);
        return call.Reply(answer);
    }
    // Somebody already at this table passes even when it is full, because SeatAt then returns
    // without taking another seat.
    if (!target.table->HasRoom() && session.roomId != roomId) {
        return call.Reply(Failure("Bàn chơi đã đủ người"));
    }
    // At a stake of 500 the account needs 5000. The random choice above uses the same factor, so
    // both ways in have to change together.
    if (account->cash < target.table->Stake() * 10) {
        ObjectPtr answer =
            Failure("Bạn cần ít nhất " + Money(target.table->Stake() * 10) + " Lumo để vào bàn này");
        answer->PutInt("statusCode", 1);
        return call.Reply(answer);
    }
    SeatAt(call.request.userId, session, roomId);
    call.Reply(Status(true));
}

void DevServer::CreateTablePrepare(const Call& call, Session& session) {
    const Zone* zone = FindZone(session.zone);
    // The stakes and the seat limit sent from here are what CreateTable checks against, since the
    // client's form may send back something else.
    const RoomType* type = FindRoomType(session.zone, Text(call.params, "groupid"));
    if (!zone || !type) {
        return call.Reply(Failure("Loại phòng không có"));
    }
    ObjectPtr answer = Status(true);
    answer->PutInt("roomMaxUser", zone->seats);
    answer->PutUtfStringArray("roomParaExtName", {});
    answer->PutUtfStringArray("roomParaExtKey", {});
    answer->PutDoubleArray("roomMoneyCash", type->stakes);
    call.Reply(answer);
}

void DevServer::CreateTable(const Call& call, Session& session) {
    const Zone* zone = FindZone(session.zone);
    const std::string group = Text(call.params, "groupid");
    const RoomType* type = FindRoomType(session.zone, group);
    const auto stake = call.params->GetDouble("roomcash");
    const std::string password = Trim(Text(call.params, "password"));
    if (!zone || !type || !stake ||
        std::find(type->stakes.begin(), type->stakes.end(), *stake) == type->stakes.end() ||
        password.size() > 16) {
        return call.Reply(Failure("Thông tin bàn chơi không hợp lệ"));
    }
    // Counts the tables that are open now, not those ever made; the number falls when Tick closes
    // an empty one.
    const auto created = std::count_if(rooms_.begin(), rooms_.end(), [&](const auto& entry) {
        return entry.second.creator == session.accountId;
    });
    if (created >= options_.createdTablesPerUser) {
        return call.Reply(Failure("Bạn đã tạo " + std::to_string(created) +
                                  " bàn chơi đang mở; bàn trống sẽ tự đóng, bạn vui lòng thử lại sau"));
    }
    // Clamped to between 2 and the zone's seats: in a zone of 4, a request for 1 gives 2, a
    // request for 9 gives 4, and a missing one gives 4.
    const int seats = std::max(2, std::min(zone->seats, Int(call.params, "maxuser", zone->seats)));
    const std::int32_t roomId = AddTable(session.zone, group, *stake, seats, password);
    // Set after AddTable, since the tables made at start-up share that function and have no
    // creator. These two fields let Tick close the table later. The creator is not seated here;
    // the client joins with the room id and password in the answer.
    rooms_[roomId].creator = session.accountId;
    rooms_[roomId].created = Now();
    ObjectPtr answer = Status(true);
    answer->PutInt("roomID", roomId);
    answer->PutUtfString("password", password);
    call.Reply(answer);
}

void DevServer::GetInviteList(const Call& call, Session& session) {
    auto list = SFSArray::NewInstance();
    for (const auto& entry : sessions_) {
        const Session& other = entry.second;
        // Lists verified people who sit at no table, leaving out the asker's own account, and
        // stops adding rows at 20 to keep the answer small.
        if (entry.first == call.request.userId || !other.verified || other.roomId >= 0 ||
            other.accountId == session.accountId || list->Size() >= 20) {
            continue;
        }
        if (const auto account = store_.FindById(other.accountId)) {
            ObjectPtr row = SFSObject::NewInstance();
            row->PutUtfString("userAvatar", account->avatar);
            row->PutUtfString("displayName", account->displayName);
            row->PutUtfString("zone_name", other.zone);
            row->PutUtfString("userName", account->name);
            list->AddSFSObject(row);
        }
    }
    ObjectPtr answer = Status(true);
    answer->PutSFSArray("inviteList", list);
    call.Reply(answer);
}

// An invitation goes only from somebody sitting at the table it names, to a connected player; the
// table's password travels with it (the inviter may share it), never as a room variable.
void DevServer::SendInvite(const Call& call, Session& session) {
    const auto param = call.params->GetSFSObject("inviteParam");
    const std::string invitee = Lower(Text(call.params, "userName"));
    const auto room = rooms_.find(session.roomId);
    // The room id in the request must be the one the session sits at, which is also what makes it
    // right to pass on that room's password below.
    if (!param || room == rooms_.end() || Int(param, "roomID", -1) != session.roomId) {
        return call.Reply(Failure("Bạn chỉ mời được vào bàn bạn đang ngồi"));
    }
    std::int32_t target = 0;
    for (const auto& entry : sessions_) {
        const auto account = entry.second.verified ? store_.FindById(entry.second.accountId) : std::nullopt;
        // Compares both names in lower case, so the spelling in the request does not matter. A
        // target of 0 after the loop means nobody suitable is connected.
        if (account && Lower(account->name) == invitee && entry.second.accountId != session.accountId) {
            target = entry.first;
        }
    }
    const auto inviter = store_.FindById(session.accountId);
    if (target == 0 || !inviter) {
        return call.Reply(Failure("Người chơi không còn trực tuyến"));
    }
    const Zone* zone = FindZone(room->second.zone);
    ObjectPtr invitation = SFSObject::NewInstance();
    invitation->PutUtfString("msg", Clip(Text(param, "msg"), 300));
    invitation->PutUtfString("zone_name", room->second.zone);
    invitation->PutUtfString("gameName", zone ? zone->name : "");
    invitation->PutUtfString("host", "127.0.0.1");
    invitation->PutInt("port", server_.Port());
    invitation->PutInt("roomID", session.roomId);
    invitation->PutUtfString("password", room->second.password);
    server_.Invite(target, sfstest::UserSpec(call.request.userId, inviter->name), 30, invitation,
                   nextInvitation_++);
    call.Reply(Status(true));
}

// --- Tables

std::int32_t DevServer::AddTable(const std::string& zoneId, const std::string& group, double stake, int seats,
                                 const std::string& password) {
    // The Room entry and its table are made before the server announces the room at the end, so
    // the room can already be found in rooms_ when clients first see it.
    const std::int32_t roomId = nextRoomId_++;
    const Zone* zone = FindZone(zoneId);
    Room& room = rooms_[roomId];
    room.zone = zoneId;
    room.group = group;
    room.password = password;
    if (zone && zone->game) {
        TableSetup setup;
        setup.zone = zoneId;
        setup.stake = stake;
        setup.seats = seats;
        setup.timing = options_.timing;
        // Tables get consecutive seeds: a start seed of 100 gives 100, 101 and so on, so a fixed
        // seed repeats the same seeds in the same order of creation. The callbacks capture the
        // room's id and zone by value instead of a reference to the Room.
        room.table = std::make_unique<TableRunner>(
            zone->game(setup), setup, roomId, nextSeed_++,
            [this, roomId](std::int32_t userId, const std::string& command, ObjectPtr params) {
                // User 0 stands for the whole room. A message for one person still names the room,
                // so the client can tell which table it belongs to.
                if (userId == 0) {
                    server_.SendExtensionToRoom(roomId, command, params);
                } else {
                    server_.SendExtension(userId, command, params, roomId);
                }
            },
            [this, zoneId](const std::vector<std::pair<std::int64_t, double>>& moves) {
                return PayHand(zoneId, moves);
            },
            TableRunner::Computers{[this] { return BorrowComputer(); },
                                   [this](std::int64_t accountId) { lentComputers_.erase(accountId); }});
    }
    sfstest::RoomSpec spec;
    spec.id = roomId;
    spec.name = "Bàn " + std::to_string(roomId);
    spec.group = group;
    spec.isGame = true;
    spec.isPasswordProtected = !password.empty();
    spec.maxUsers = static_cast<std::int16_t>(seats);
    // totalUser starts at 0 and is kept up to date by RefreshRoom; the other variables are not
    // changed after this.
    spec.variables = {sfstest::StringVar("currencyCode", kCurrency), sfstest::IntVar("totalUser", 0),
                      sfstest::DoubleVar("cash", stake), sfstest::StringVar("roomname", spec.name),
                      sfstest::BoolVar("DemLa", false)};
    server_.AddRoom(spec);
    return roomId;
}

std::int32_t DevServer::KeptTable(std::int64_t accountId, std::int32_t userId) const {
    for (const auto& entry : rooms_) {
        const TableRunner* table = entry.second.table.get();
        // Three things must hold: a hand is running, the account is playing in it, and its seat is
        // under a user id other than the given one. A watcher, or a seat between hands, does not
        // count as kept.
        const TableMember* member = table && table->Playing() ? table->MemberOfAccount(accountId) : nullptr;
        if (member && member->playing && member->person.userId != userId) {
            return entry.first;
        }
    }
    return -1;
}

// A computer player's account no table holds now; a new one when every known one is in use.
std::optional<TablePerson> DevServer::BorrowComputer() {
    std::optional<Account> account;
    for (std::int64_t id : computers_) {
        if (!lentComputers_.count(id)) {
            account = store_.FindById(id);
            break;
        }
    }
    if (!account) {
        // Numbers the new account by how many are known: with three known and all lent, number 4
        // is asked for. Accounts handed back are found by the loop above and used again, so the
        // list grows no further than the most lent at once, barring one the store cannot find.
        account = store_.ComputerAccount(static_cast<int>(computers_.size()) + 1);
        if (!account) {
            return std::nullopt;  // the store refused: no more computer players for now
        }
        computers_.push_back(account->id);
    }
    // Marked as lent before it is handed out, so the next table that asks does not get the same
    // account. The release callback given to the table's runner takes the mark away.
    lentComputers_.insert(account->id);
    TablePerson person;
    person.accountId = account->id;
    person.userName = account->name;
    person.displayName = account->displayName;
    person.avatar = account->avatar;
    person.cash = account->cash;
    return person;
}

// A session at no table has room id -1, which is not found and gives nullptr, as does a room
// without a table. Callers must test the result.
TableRunner* DevServer::TableOf(const Session& session) {
    const auto room = rooms_.find(session.roomId);
    return room == rooms_.end() ? nullptr : room->second.table.get();
}

void DevServer::SeatAt(std::int32_t userId, Session& session, std::int32_t roomId) {
    if (session.roomId == roomId) {
        return;  // already there: the snapshot follows the table's own start
    }
    if (session.roomId >= 0) {
        server_.UserExit(session.roomId, userId);  // leaves the old table through Exit
    }
    const auto account = store_.FindById(session.accountId);
    // The room is joined before the table, so messages the table sends to the whole room while
    // seating this person reach them too.
    server_.JoinRoom(userId, roomId);
    session.roomId = roomId;
    for (auto& other : sessions_) {
        if (other.first != userId && other.second.accountId == session.accountId && other.second.roomId == roomId) {
            // Without this, the later exit of the older session would call Leave on a table where
            // its seat now belongs to this session.
            other.second.roomId = -1;  // its seat goes over to this session below
        }
    }
    TablePerson person;
    person.userId = userId;
    person.accountId = session.accountId;
    person.userName = account ? account->name : std::string();
    person.displayName = account ? account->displayName : std::string();
    person.avatar = account ? account->avatar : std::string();
    person.cash = account ? account->cash : 0;
    // One account, one seat: a seat the account holds here (kept since its session ended, or held by
    // its older session) becomes this session's.
    TableRunner& table = *rooms_[roomId].table;
    // Return reports whether the account had a seat to take back; Join is the way in for everyone
    // else, so the order keeps one account from getting two seats.
    if (!table.Return(person, Now())) {
        table.Join(person, Now());
    }
}

void DevServer::RefreshRoom(std::int32_t roomId) {
    Room& room = rooms_.at(roomId);
    const int shown = room.table ? room.table->TakenSeats() : 0;
    // Sends the variable just when the number changed, which keeps the regular refresh of idle
    // tables silent.
    if (shown != room.shownUsers) {
        room.shownUsers = shown;
        server_.SetRoomVariables(roomId, {sfstest::IntVar("totalUser", shown)});
    }
}

// The seated computer players are users of the room, as people are: they enter when they sit down and
// leave when they give the seat up, so the room's user list (which a table seating by user name reads)
// holds everyone at the table.
void DevServer::ShowComputers(std::int32_t roomId, Room& room) {
    // Brings the room's shown computer players in line with the table: first those who gave up
    // their seat leave, then new ones enter. The two lists are matched by user name.
    std::map<std::string, const TablePerson*> seated;
    if (room.table) {
        for (const TableMember& member : room.table->Members()) {
            if (member.person.userId == 0 && member.seat != 0) {
                seated[member.person.userName] = &member.person;
            }
        }
    }
    for (auto shownComputer = room.computers.begin(); shownComputer != room.computers.end();) {
        if (seated.count(shownComputer->first) == 0) {
            server_.UserExit(roomId, shownComputer->second);
            // erase returns the next element, so the iterator is advanced in one of the two
            // branches and not in the loop's head.
            shownComputer = room.computers.erase(shownComputer);
        } else {
            ++shownComputer;
        }
    }
    for (const auto& entry : seated) {
        if (room.computers.count(entry.first) != 0) {
            continue;
        }
        // At the table a computer player has user id 0, which cannot tell several apart in a user
        // list, so the room gets an id from a counter of its own. One who sits down again later
        // gets a new id.
        const std::int32_t id = nextComputerUserId_++;
        room.computers[entry.first] = id;
        const TablePerson& person = *entry.second;
        server_.UserEnter(roomId, sfstest::UserSpec(id, person.userName, 1, 1,
                                                    {sfstest::StringVar("DisplayName", person.displayName),
                                                     sfstest::DoubleVar("UserCash", person.cash),
                                                     sfstest::StringVar("UserAvatar", person.avatar)}));
    }
}

// Every command of a table goes to its runner, which hands the game's own ones to the game.
void DevServer::TableCommand(const Call& call, Session& session) {
    TableRunner* table = TableOf(session);
    if (!table || call.roomId != session.roomId) {
        return call.Reply(Failure("Bạn không ngồi ở bàn này"));
    }
    // Copied before the command runs, because a leave goes through Exit, which sets the session's
    // room to -1 while the loop below still needs the id.
    const std::int32_t roomId = session.roomId;
    if (!table->Command(call.request.userId, call.command, call.params, Now())) {
        Unknown(call, session);
    }
    // A leave the game answered itself: the person goes out of the room (and so from the table).
    for (std::int32_t userId : table->TakeDismissed()) {
        server_.UserExit(roomId, userId);
    }
}

bool DevServer::PayHand(const std::string& zoneId,
                        const std::vector<std::pair<std::int64_t, double>>& moves) {
    const Zone* zone = FindZone(zoneId);
    std::vector<HistoryEntry> history;
    for (const auto& move : moves) {
        HistoryEntry entry;
        entry.account = move.first;
        entry.type = HistoryEntry::kGame;
        entry.cash = move.second;
        // The sign of the amount picks the wording: +500 is recorded as a won hand, -500 as a lost
        // one.
        entry.reason = std::string(move.second > 0 ? "Thắng ván " : "Thua ván ") + (zone ? zone->name : "");
        entry.game = zoneId;
        history.push_back(entry);
    }
    // The whole hand goes to the store in one call with its history. On failure nobody is told of
    // new cash and the table gets false, so it knows the payment did not happen.
    const StoreResult result = store_.MoveMoney(moves, history);
    if (result != StoreResult::kOk) {
        std::cerr << "devserver: a hand's money was not moved: " << StoreMessage(result) << "\n";
        return false;
    }
    for (const auto& move : moves) {
        CashChanged(move.first, false);
    }
    return true;
}

// Tells the account's sessions (and, unless the table moved it itself, its table) the new cash.
void DevServer::CashChanged(std::int64_t accountId, bool updateTable) {
    // The amount is read back from the store instead of being worked out from the move, so what
    // clients see is what is saved.
    const auto account = store_.FindById(accountId);
    if (!account) {
        return;
    }
    for (auto& entry : sessions_) {
        if (entry.second.accountId != accountId || !entry.second.verified) {
            continue;
        }
        server_.SetUserVariables(entry.first, {sfstest::DoubleVar("UserCash", account->cash)});
        // There are three cases. A session at a table has its table told; one elsewhere gets the
        // notice; and with updateTable false, as PayHand calls it, the user variable above is the
        // sole update, because the table made the payment itself.
        if (TableRunner* table = updateTable ? TableOf(entry.second) : nullptr) {
            table->CashChanged(entry.first, account->cash);
        } else if (updateTable) {
            // The main menu and the lobby show the new amount on this notice.
            ObjectPtr notice = Status(true);
            notice->PutDouble("userCash", account->cash);
            server_.SendExtension(entry.first, "GET_USER_CASH", notice);
        }
    }
}

}  // namespace devserver
