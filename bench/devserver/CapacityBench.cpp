// The development server program under a crowd: N bare clients (one thread each, started over a
// two-second ramp) each log in to the entry zone, move to the Tien Len zone with a verified login,
// join the lobby and a table (a random one, else one they create), and play one hand, leading their
// lowest card and passing otherwise. The accounts are registered before the clock starts.
//
// Counters: the entry and game-zone logins' percentiles (ms), the clients that got no answer within
// 15 s ("timeouts") or a refusal ("refused"), the clients that finished a hand, hands finished per
// second and the server's peak resident memory (MiB).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Entities/EntityRead.h"
#include "platform/sfs2x/Util/PasswordUtil.h"
#include "support/RawSfsClient.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

namespace {

using Sfs2X::Entities::Data::SFSObject;
using support::ErrorCode;
using support::RawSfsClient;
using ObjectPtr = RawSfsClient::ObjectPtr;
using Clock = std::chrono::steady_clock;

constexpr const char* kZone = "Mavix_TLMN";
constexpr const char* kGroup = "Mavix_TLMN-1";
// Shared by all accounts and handed on only through Digest().
constexpr const char* kPassword = "matkhau24";

std::string Digest(const std::string& text) {
    return Sfs2X::Util::PasswordUtil::MD5Password(text);
}

// The same index names the same account in Register() and RunClient(). The offset keeps the number
// at five digits up to index 89999.
std::string Name(int index) {
    return "khachtai" + std::to_string(10000 + index);
}

// Builds the extra parameters that go with a zone login; the type tells a registration from an
// ordinary login. The token field is left out when not wanted, rather than sent as false.
ObjectPtr Login(const std::string& type, bool newToken) {
    auto p = SFSObject::NewInstance();
    p->PutUtfString("type", type);
    p->PutUtfString("pass", Digest(kPassword));
    if (newToken) {
        p->PutBool("createNewToken", true);
    }
    return p;
}

// Each client thread writes only its own Outcome, and the main thread reads them after joining, so
// no lock is needed. A time of -1 means that login was never reached. A connection or handshake
// that fails counts as timedOut too.
struct Outcome {
    double entryMs = -1;
    double zoneMs = -1;
    bool timedOut = false;
    int stage = 0;  // how far it came: 1 connected, 2 logged in, 3 in the game zone, 4 at a table
    bool refused = false;
    bool played = false;
    double handShare = 0;  // this client's share of the hands it finished (1 / people at the table)
};

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The answer of an extension request, skipping everything else; empty after the time limit.
ObjectPtr Ask(RawSfsClient& client, const std::string& command, ObjectPtr params, std::int32_t room = -1) {
    client.SendExtension(command, params, room);
    return client.WaitFor(1, 13, command, 15000);
}

// A missing answer and an answer without a status both count as a failure; the order of the tests
// keeps the dereference to a value that is there.
bool Ok(const ObjectPtr& answer) {
    return answer && answer->GetBool("status") && *answer->GetBool("status");
}

// Plays one Tien Len hand at the joined table: true once a hand it played in ended.
bool PlayHand(RawSfsClient& client, std::int32_t room, Outcome& outcome, Clock::time_point deadline) {
    std::vector<std::int32_t> hand;
    // These hold until GAME_START brings the real values. A trick is empty when the player on turn
    // may lead, and lastPlayer is the seat that threw last, with 0 for nobody yet.
    int seat = 0, lastPlayer = 0, people = 1;
    bool trickEmpty = true, started = false;
    // Leads the card with the lowest code, or passes; an empty hand turns a lead into a pass. The
    // hand is not changed here, because the server may still refuse the throw.
    auto act = [&](bool lead) {
        auto p = SFSObject::NewInstance();
        if (lead && !hand.empty()) {
            p->PutIntArray("cardThrow", {*std::min_element(hand.begin(), hand.end())});
            client.SendExtension("PLAYER_DANH_BAI", p, room);
        } else {
            client.SendExtension("PLAYER_BO_LUOT", p, room);
        }
    };
    while (Clock::now() < deadline) {
        // Waits at most a second at a time, so the deadline is looked at again even when the table
        // is silent. No packet on an open connection is just silence; on a closed one the hand is
        // given up.
        const ObjectPtr packet = client.Next(1000);
        if (!packet) {
            if (!client.IsOpen()) {
                return false;
            }
            continue;
        }
        std::int32_t c = -1;
        Sfs2X::Entities::ReadInteger(*packet, "c", c);
        const ObjectPtr outer = support::Params(packet);
        const auto command = outer->GetUtfString("c");
        const ObjectPtr p = outer->GetSFSObject("p");
        if (c != 1 || !command || !p) {
            continue;
        }
        // -1 stands for a message that names no next player, so it does not match even the seat's
        // default of 0.
        const std::int32_t current = p->GetInt("curNoPlayer") ? *p->GetInt("curNoPlayer") : -1;
        if (*command == "GAME_WAITING") {
            auto ready = SFSObject::NewInstance();
            ready->PutBool("isReady", true);
            client.SendExtension("PLAYER_READY", ready, room);
        } else if (*command == "GAME_START") {
            // Until this is set, throws, passes and the finish are ignored. A client that sits
            // down during a running hand therefore neither moves in it nor counts its end as a
            // hand played.
            started = true;
            seat = p->GetInt("noPlayer") ? *p->GetInt("noPlayer") : 0;
            const auto cards = p->GetIntArray("cardInHand");
            hand =
                cards ? std::vector<std::int32_t>(cards->begin(), cards->end()) : std::vector<std::int32_t>();
            people = 0;
            const auto list = p->GetSFSArray("noPlayerList");
            for (std::size_t i = 0; list && i < list->Size(); ++i) {
                const auto name = list->GetSFSObject(i)->GetUtfString("userName");
                // rfind with position 0 tests only the start of the name. Entries without a name
                // or starting with "may." are not counted: four entries with one such name give 3
                // people.
                people += name && name->rfind("may.", 0) != 0 ? 1 : 0;
            }
            trickEmpty = true;
            lastPlayer = 0;
            if (current == seat) {
                act(true);
            }
        } else if (*command == "PLAYER_DANH_BAI" && started) {
            if (!Ok(p)) {
                act(!trickEmpty ? true : false);  // refused: the other move
                continue;
            }
            const std::int32_t by = p->GetInt("noPlayer") ? *p->GetInt("noPlayer") : 0;
            const auto cards = p->GetIntArray("cardThrow");
            // The client's own cards leave the hand only here, once the server has announced the
            // throw, so a refused one costs nothing.
            if (by == seat && cards) {
                for (std::int32_t card : *cards) {
                    hand.erase(std::remove(hand.begin(), hand.end(), card), hand.end());
                }
            }
            lastPlayer = by;
            trickEmpty = false;
            if (current == seat) {
                act(false);
            }
        } else if (*command == "PLAYER_BO_LUOT" && started) {
            if (!Ok(p)) {
                act(true);
                continue;
            }
            // When the turn comes back to the seat that threw last, all others have passed. If
            // seat 2 throws and the last pass names 2 as the next player, the trick is empty and
            // seat 2 leads again. The flag then holds until the next throw.
            trickEmpty = trickEmpty || current == lastPlayer;
            if (current == seat) {
                act(trickEmpty);
            }
        } else if (*command == "GAME_FINISH" && started) {
            // Summed over the clients, the shares make one hand: three people add 1/3 each. The
            // lower bound of 1 avoids a division by zero when the player list was missing.
            outcome.handShare = 1.0 / std::max(1, people);
            return true;
        }
    }
    return false;
}

// A join's answer; the server's own room join comes before it and names the room.
bool Join(RawSfsClient& client, ObjectPtr params, std::int32_t& room) {
    client.SendExtension("USER_JOIN_ROOM", params);
    // The 15 seconds apply to each packet, not to the whole join, so other traffic on the
    // connection extends the wait.
    for (ObjectPtr packet = client.Next(15000); packet; packet = client.Next(15000)) {
        std::int32_t c = -1, a = -1;
        Sfs2X::Entities::ReadInteger(*packet, "c", c);
        Sfs2X::Entities::ReadInteger(*packet, "a", a);
        const ObjectPtr p = support::Params(packet);
        if (c == 0 && a == 4 && p->GetSFSArray("r")) {
            Sfs2X::Entities::ReadInteger(*p->GetSFSArray("r"), 0, room);
        } else if (c == 1 && p->GetUtfString("c") && *p->GetUtfString("c") == "USER_JOIN_ROOM") {
            // Success takes both a good answer and a room id seen earlier, so the caller must pass
            // room in as -1.
            return Ok(p->GetSFSObject("p")) && room >= 0;
        }
    }
    return false;
}

// A table of the lobby with room, else one of the client's own.
std::int32_t JoinTable(RawSfsClient& client) {
    // Each attempt asks for a random table first and creates one only when that fails. A refused
    // creation or a failed join starts the next attempt; after three the result is -1.
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto random = SFSObject::NewInstance();
        random->PutBool("isplayrandom", true);
        random->PutUtfString("randomGroupName", kGroup);
        std::int32_t room = -1;
        if (Join(client, random, room)) {
            return room;
        }
        auto create = SFSObject::NewInstance();
        create->PutUtfString("groupid", kGroup);
        create->PutDouble("roomcash", 100);
        create->PutInt("maxuser", 4);
        const ObjectPtr made = Ask(client, "CREATE_TABLE", create);
        if (!Ok(made) || !made->GetInt("roomID")) {
            continue;
        }
        auto join = SFSObject::NewInstance();
        join->PutInt("roomid", *made->GetInt("roomID"));
        // Cleared because the failed random join may have left an id, which Join() would take for
        // this one's.
        room = -1;
        if (Join(client, join, room)) {
            return room;
        }
    }
    return -1;
}

// The whole life of one client on its own thread. Every early return leaves stage at the last step
// reached, which later tells where the client got stuck.
void RunClient(unsigned short port, int index, Outcome& outcome, Clock::time_point deadline) {
    RawSfsClient entry;
    if (!entry.Connect(port) || !entry.Handshake()) {
        outcome.timedOut = true;
        return;
    }
    outcome.stage = 1;
    // Started after the connection and handshake, so the figure is the login exchange alone.
    auto start = Clock::now();
    const ObjectPtr login = entry.Login("InitZone", Name(index), Digest(kPassword), Login("login", true));
    outcome.entryMs = Since(start);
    // No answer counts as a timeout and an error code of 0 or more as a refusal; a negative code
    // means there was no error.
    if (!login || ErrorCode(login) >= 0) {
        (login ? outcome.refused : outcome.timedOut) = true;
        return;
    }
    outcome.stage = 2;
    // Closed before the game connection is opened, so a client does not hold two connections at
    // once.
    entry.Close();
    RawSfsClient game;
    if (!game.Connect(port) || !game.Handshake()) {
        outcome.timedOut = true;
        return;
    }
    start = Clock::now();
    const ObjectPtr zone = game.Login(kZone, Name(index), Digest(kPassword), Login("login", false));
    outcome.zoneMs = Since(start);
    if (!zone || ErrorCode(zone) >= 0) {
        (zone ? outcome.refused : outcome.timedOut) = true;
        return;
    }
    outcome.stage = 3;
    auto lobby = SFSObject::NewInstance();
    lobby->PutBool("islobby", true);
    auto group = SFSObject::NewInstance();
    group->PutUtfString("userSubscribeGroupId", kGroup);
    auto subscribe = SFSObject::NewInstance();
    subscribe->PutUtfString("g", kGroup);
    // The steps run in this order and stop at the first that fails: the lobby, the group through
    // the extension, then the server's own subscription request. Any failure here is booked as a
    // timeout.
    if (!Ok(Ask(game, "USER_JOIN_ROOM", lobby)) || !Ok(Ask(game, "USER_SUBSCRIBE_GROUP_ID", group)) ||
        !game.Send(0, 15, subscribe) || !game.WaitFor(0, 15, "", 15000)) {
        outcome.timedOut = true;
        return;
    }
    const std::int32_t room = JoinTable(game);
    if (room < 0) {
        outcome.refused = true;
        return;
    }
    outcome.stage = 4;
    // The answer is not awaited here; whatever the table sends next is read by PlayHand().
    game.SendExtension("PLAYER_ENTER_ROOM", SFSObject::NewInstance(), room);
    outcome.played = PlayHand(game, room, outcome, deadline);
}

// Registers the accounts, a few at a time, before the measured run.
bool Register(unsigned short port, int count) {
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 32; ++t) {
        threads.emplace_back([&] {
            // The shared counter hands each index to exactly one of the 32 threads, so no account
            // is registered twice.
            for (int i = next++; i < count && !failed; i = next++) {
                RawSfsClient client;
                const bool ok = client.Connect(port) && client.Handshake() &&
                                ErrorCode(client.Login("InitZone", Name(i), Digest(kPassword),
                                                       Login("register", false))) < 0;
                failed = failed || !ok;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    return !failed;
}

// Takes a copy, so sorting leaves the caller's list as it was. An empty list gives -1.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return -1;
    }
    std::sort(values.begin(), values.end());
    // Of 1000 sorted values, 0.5 picks index 500 and 0.99 index 990. A fraction of 1.0 would give
    // 1000, one past the end, and is held at 999, the maximum.
    return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * values.size()))];
}

// Linux keeps the peak resident size in the VmHWM line in kB: 204800 there becomes 200 MiB. The
// result is -1 when the file or the line cannot be read.
double PeakMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return -1;
}

void BM_DevServerCrowd(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    // Each client needs a socket, and 3000 of them exceed a common soft limit of 1024, so it is
    // raised to the hard limit. Done before the server starts, as child processes inherit the
    // limits.
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
    for (auto _ : state) {
        state.PauseTiming();
        support::TempFolder folder;
        support::ServerProcess server(LUMO24_DEVSERVER_PROGRAM);
        if (!server.Start(folder.Path()) || !Register(server.Port(), clients)) {
            state.SkipWithError("the server did not start or register the accounts");
            return;
        }
        state.ResumeTiming();
        // Sized once and never grown, since the threads hold references to its elements.
        std::vector<Outcome> outcomes(static_cast<std::size_t>(clients));
        std::vector<std::thread> threads;
        const auto begin = Clock::now();
        // One moment for all clients, counted from the start of the ramp; only PlayHand() checks
        // it.
        const auto deadline = begin + std::chrono::seconds(240);
        for (int i = 0; i < clients; ++i) {
            threads.emplace_back(RunClient, server.Port(), i, std::ref(outcomes[static_cast<std::size_t>(i)]),
                                 deadline);
            // Spreads the starts over two seconds, 2 ms apart for 1000 clients. Sleeping until an
            // absolute time keeps the delays of thread creation from adding up.
            std::this_thread::sleep_until(begin + std::chrono::milliseconds(2000LL * (i + 1) / clients));
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        std::vector<double> entry, zone;
        double hands = 0;
        int timeouts = 0, refused = 0, played = 0;
        // One slot for each stage, 0 to 4. No timeout is set after a client has reached a table,
        // so the last slot stays 0 and is not reported.
        int stuck[5] = {0, 0, 0, 0, 0};
        for (const Outcome& o : outcomes) {
            // Refused logins stay in the percentiles, since they were answered. A client that
            // timed out at any step is left out, even if this login had succeeded.
            if (o.entryMs >= 0 && !o.timedOut) {
                entry.push_back(o.entryMs);
            }
            if (o.zoneMs >= 0 && !o.timedOut) {
                zone.push_back(o.zoneMs);
            }
            timeouts += o.timedOut ? 1 : 0;
            stuck[o.stage] += o.timedOut ? 1 : 0;
            refused += o.refused ? 1 : 0;
            played += o.played ? 1 : 0;
            hands += o.handShare;
        }
        state.counters["login_p50_ms"] = Percentile(entry, 0.5);
        state.counters["login_p99_ms"] = Percentile(entry, 0.99);
        state.counters["login_max_ms"] = Percentile(entry, 1.0);
        state.counters["zone_login_p50_ms"] = Percentile(zone, 0.5);
        state.counters["zone_login_p99_ms"] = Percentile(zone, 0.99);
        state.counters["timeouts"] = timeouts;
        state.counters["timeouts_connecting"] = stuck[0];
        state.counters["timeouts_logging_in"] = stuck[1] + stuck[2];
        state.counters["timeouts_in_the_lobby"] = stuck[3];
        state.counters["refused"] = refused;
        state.counters["played_a_hand"] = played;
        state.counters["hands_per_s"] = hands / seconds;
        // Read before Stop(), because the process entry disappears with the server.
        state.counters["server_peak_MiB"] = PeakMegabytes(server.Pid());
        state.PauseTiming();
        server.Stop();
        state.ResumeTiming();
    }
}

// One iteration is a whole crowd, so it is not repeated. Real time is used because the work
// happens in other threads and in the server process, which the main thread's CPU time would not
// show.
BENCHMARK(BM_DevServerCrowd)->Arg(1000)->Arg(3000)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
