// The development server program itself, on loopback, against clients that do what no honest client
// does: a replayed session token, a second handshake, a login by somebody else's device id, a process
// out of file descriptors, a damaged accounts file, a flood of wrong passwords, half-sent web
// requests and a restart while old web connections linger.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <thread>

#include "devserver/AccountStore.h"
#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"
#include "platform/sfs2x/Util/PasswordUtil.h"
#include "support/RawSfsClient.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

using Sfs2X::Entities::Data::SFSObject;
using support::ErrorCode;
using support::RawSfsClient;
using support::ServerProcess;
using ObjectPtr = RawSfsClient::ObjectPtr;

namespace {

// Logins carry the MD5 digest of the password, both as the login's password and in its "pass"
// parameter.
std::string Digest(const std::string& password) {
    return Sfs2X::Util::PasswordUtil::MD5Password(password);
}

// A loopback port nobody listens on now.
unsigned short FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // sin_port stays zero, so bind lets the kernel choose an unused port and getsockname reads the
    // choice back. The socket is closed before the return so that the server can bind the port
    // itself.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

// The type, "register" or "login", selects what the server does with the name and password. A
// device login has other parameters and is built in its own test.
ObjectPtr LoginParams(const std::string& type, const std::string& password) {
    auto params = SFSObject::NewInstance();
    params->PutUtfString("type", type);
    params->PutUtfString("pass", Digest(password));
    params->PutBool("createNewToken", true);
    return params;
}

// An entry-zone registration or login as the login screen sends it; the reply's parameters.
ObjectPtr Enter(RawSfsClient& client, unsigned short port, const std::string& type, const std::string& name,
                const std::string& password) {
    // A failed connection gives a null reply, which Accepted counts as a refusal and Refusal turns
    // into an empty text.
    if (!client.Connect(port) || !client.Handshake()) {
        return {};
    }
    return client.Login("InitZone", name, Digest(password), LoginParams(type, password));
}

// Tests that the reply has an "id", not which value it holds. A reply that merely lacks an error
// code is not enough to count as a login.
bool Accepted(const ObjectPtr& reply) {
    return reply && ErrorCode(reply) < 0 && reply->GetInt("id");
}

// The reason shown to the player is the first text of the reply's "ep" array. A missing reply,
// array or text gives an empty string, so a search for a message in it fails instead of crashing.
std::string Refusal(const ObjectPtr& reply) {
    const auto texts = reply ? reply->GetUtfStringArray("ep") : nullptr;
    return texts && !texts->empty() ? texts->front() : std::string();
}

// Each test gets a fresh server process with a data folder of its own, so accounts registered in
// one test are unknown in the next. If the server does not start, the assertion in SetUp skips the
// test body.
struct HostileClients : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(server.Start(folder.Path())) << server.Output(); }
    // Declared before the server and therefore destroyed after it, so the folder outlasts the
    // object that runs the process in it.
    support::TempFolder folder;
    ServerProcess server{LUMO24_DEVSERVER_PROGRAM};
};

TEST_F(HostileClients, ASessionTokenIsRandomAndCannotBeReplayed) {
    RawSfsClient owner, other;
    ASSERT_TRUE(Accepted(Enter(owner, server.Port(), "register", "chuphien1", "matkhau1")));
    ASSERT_TRUE(other.Connect(server.Port()));
    ASSERT_TRUE(other.Handshake());
    // regex_match needs the whole token to fit: at least 32 lowercase hexadecimal digits, which is
    // room for 128 bits.
    EXPECT_TRUE(std::regex_match(owner.Token(), std::regex("[0-9a-f]{32,}"))) << owner.Token();
    EXPECT_NE(owner.Token(), other.Token());

    // This server announces no reconnection: a handshake naming the owner's token is refused, and the
    // owner's session goes on.
    RawSfsClient thief;
    ASSERT_TRUE(thief.Connect(server.Port()));
    const ObjectPtr stolen = thief.Handshake(owner.Token());
    // The refusal has to come as an answer carrying an error, with the close after it; a
    // connection that just drops would fail here.
    ASSERT_TRUE(stolen);
    EXPECT_GE(ErrorCode(stolen), 0);
    EXPECT_TRUE(thief.WaitClosed());
    // Sent after the thief was turned away, so the answer proves that the owner's session survived
    // and still belongs to the same account.
    ASSERT_TRUE(owner.SendExtension("GET_USER_INFO", SFSObject::NewInstance()));
    const ObjectPtr info = owner.WaitFor(1, 13, "GET_USER_INFO");
    ASSERT_TRUE(info);
    EXPECT_EQ(*info->GetUtfString("userName"), "chuphien1");
}

TEST_F(HostileClients, ASecondHandshakeOnAConnectionClosesIt) {
    RawSfsClient client;
    ASSERT_TRUE(Accepted(Enter(client, server.Port(), "register", "haibatay1", "matkhau1")));
    // Sent raw as controller 0, action 0, since the connection has already been through its one
    // permitted handshake inside Enter.
    auto handshake = SFSObject::NewInstance();
    handshake->PutUtfString("api", "1.8.0");
    ASSERT_TRUE(client.Send(0, 0, handshake));
    EXPECT_TRUE(client.WaitClosed());
    // The account is free again for a login of its own.
    RawSfsClient again;
    EXPECT_TRUE(Accepted(Enter(again, server.Port(), "login", "haibatay1", "matkhau1")));
}

TEST_F(HostileClients, ADeviceIdNeverReachesAnotherClientNorOpensItsAccount) {
    const std::string deviceId = "thiet-bi-bi-mat-7781";
    RawSfsClient device, other;
    ASSERT_TRUE(device.Connect(server.Port()));
    ASSERT_TRUE(device.Handshake());
    auto params = SFSObject::NewInstance();
    // The name and password stay empty and the device id travels in "socialID" alone. The server
    // therefore has to make up the user name, which the reply returns in "un" and which must not
    // be the id.
    params->PutUtfString("type", "device");
    params->PutUtfString("socialID", deviceId);
    const ObjectPtr login = device.Login("InitZone", "", "", params);
    ASSERT_TRUE(Accepted(login));
    EXPECT_NE(*login->GetUtfString("un"), deviceId);

    ASSERT_TRUE(Accepted(Enter(other, server.Port(), "register", "tomonguoi1", "matkhau1")));
    ASSERT_TRUE(other.SendExtension("GET_INVITE_LIST", SFSObject::NewInstance()));
    const ObjectPtr list = other.WaitFor(1, 13, "GET_INVITE_LIST");
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->GetSFSArray("inviteList"));
    // At least one entry is required, because an empty list would make the search for the device
    // id below pass without showing anything. The device's client is still in scope while the list
    // is requested.
    EXPECT_GE(list->GetSFSArray("inviteList")->Size(), 1u);
    // The search covers what this client has received so far, including its login reply, and not
    // just the invite list.
    EXPECT_EQ(other.Received().find(deviceId), std::string::npos);

    // Nobody logs in by naming the device id, in any zone.
    for (const char* zone : {"InitZone", "Mavix_TLMN"}) {
        RawSfsClient thief;
        ASSERT_TRUE(thief.Connect(server.Port()));
        ASSERT_TRUE(thief.Handshake());
        // The device id is used as a plain user name with the digest of an empty password, which
        // would match an account stored under its device id without a password.
        const ObjectPtr refused = thief.Login(zone, deviceId, Digest(""), LoginParams("login", ""));
        EXPECT_FALSE(Accepted(refused)) << zone;
    }
}

// Two accounts are needed: one takes the flood, while the other shows that the limit does not
// spread to accounts that are not under it.
TEST_F(HostileClients, AFloodOfWrongPasswordsIsLimitedAndLocksNobodyElseOut) {
    {
        RawSfsClient a, b;
        ASSERT_TRUE(Accepted(Enter(a, server.Port(), "register", "nannhan1", "dung1234")));
        ASSERT_TRUE(Accepted(Enter(b, server.Port(), "register", "nguoikhac1", "dung5678")));
    }
    // Every flooding connection tries wrong passwords until it is refused without a check.
    std::vector<std::unique_ptr<RawSfsClient>> flood;
    std::vector<std::string> last;
    // Sixteen connections with seven attempts each make 112 wrong passwords for one account.
    for (int i = 0; i < 16; ++i) {
        flood.push_back(std::make_unique<RawSfsClient>());
        ASSERT_TRUE(flood.back()->Connect(server.Port()));
        ASSERT_TRUE(flood.back()->Handshake());
    }
    std::vector<std::thread> threads;
    // Sized before the first thread starts. Each thread then writes its own element and the vector
    // never reallocates, so no lock is needed.
    last.resize(flood.size());
    for (std::size_t i = 0; i < flood.size(); ++i) {
        // The index is captured by value, since the loop goes on changing i while the thread runs;
        // the vectors are shared by reference.
        threads.emplace_back([&, i] {
            for (int attempt = 0; attempt < 7; ++attempt) {
                // Gives each attempt a different password: attempt 2 on connection 5 sends
                // "sai2x5".
                const std::string wrong = "sai" + std::to_string(attempt) + "x" + std::to_string(i);
                // Later refusals overwrite earlier ones, so what remains is the answer to the
                // seventh attempt. Earlier ones may still be ordinary wrong-password answers.
                last[i] = Refusal(
                    flood[i]->Login("InitZone", "nannhan1", Digest(wrong), LoginParams("login", wrong)));
            }
        });
    }
    // Meanwhile another account logs in as usual.
    RawSfsClient honest;
    // Must stay an EXPECT while the threads run: a failed ASSERT would return from the test, and
    // destroying a thread that was not joined ends the whole program.
    EXPECT_TRUE(Accepted(Enter(honest, server.Port(), "login", "nguoikhac1", "dung5678")));
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Read after the joins, when no thread writes to the texts any more.
    for (const std::string& message : last) {
        EXPECT_NE(message.find("quá nhiều lần"), std::string::npos) << message;
    }
    // The flooded account waits out its window, even with the right password.
    RawSfsClient owner;
    // A new connection with the correct password meets the same refusal, so the limit follows the
    // account and not the connection that made the attempts.
    const ObjectPtr locked = Enter(owner, server.Port(), "login", "nannhan1", "dung1234");
    EXPECT_FALSE(Accepted(locked));
    EXPECT_NE(Refusal(locked).find("quá nhiều lần"), std::string::npos);
}

TEST_F(HostileClients, HalfSentWebRequestsLeaveTheWebPortAnswering) {
    std::vector<int> slow;
    // The sockets stay open until the end of the test, so all 64 unfinished requests are pending
    // when the complete one is sent.
    for (int i = 0; i < 64; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(server.WebPort());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // The blank line that ends an HTTP header block is left out, so the server has to go on
        // waiting for the rest of the request.
        const std::string half = "GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        // MSG_NOSIGNAL turns a write to a connection the server has closed into an error return;
        // without it, SIGPIPE could end the test program.
        ASSERT_GT(::send(fd, half.data(), half.size(), MSG_NOSIGNAL), 0);
        slow.push_back(fd);
    }
    httplib::Client web("127.0.0.1", server.WebPort());
    // Bounds the wait, so a web port that is fully occupied fails the test after seconds instead
    // of hanging it.
    web.set_connection_timeout(10);
    web.set_read_timeout(10);
    const auto answer = web.Get("/ping");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "ok");
    for (int fd : slow) {
        ::close(fd);
    }
}

TEST(HostileClientsRestart, BothPortsBindAgainRightAfterAStop) {
    support::TempFolder folder;
    // Chosen once, outside the loop, because each of the three runs has to bind the very ports the
    // previous one has just left.
    const unsigned short port = FreePort(), webPort = FreePort();
    for (int run = 0; run < 3; ++run) {
        ServerProcess server{LUMO24_DEVSERVER_PROGRAM};
        ASSERT_TRUE(server.Start(folder.Path(), port, webPort)) << "run " << run << ": " << server.Output();
        // Connections the server closes itself stay in TIME-WAIT on its ports.
        httplib::Client web("127.0.0.1", webPort);
        web.set_keep_alive(false);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(web.Get("/ping", {{"Connection", "close"}}));
        }
        RawSfsClient client;
        ASSERT_TRUE(client.Connect(port));
        ASSERT_TRUE(client.Handshake());
        auto twice = SFSObject::NewInstance();
        ASSERT_TRUE(client.Send(0, 0, twice));  // the server closes this one
        EXPECT_TRUE(client.WaitClosed());
        // Stop comes before the next pass starts its server on the same ports, and exit code 0
        // shows the process ended in an orderly way.
        EXPECT_EQ(server.Stop(), 0);
    }
}

TEST(HostileClientsFiles, TheGamePortAcceptsAgainAfterRunningOutOfFiles) {
    support::TempFolder folder;
    ServerProcess server{LUMO24_DEVSERVER_PROGRAM};
    // The last argument is the process's limit on open files. The ports are given as 0, and the
    // actual ones are read from Port and WebPort.
    ASSERT_TRUE(server.Start(folder.Path(), 0, 0, 128)) << server.Output();
    EXPECT_TRUE(server.Printed("up to 128 open files"));
    // Web connections that send nothing take the process's descriptors until their read times out.
    std::vector<int> hogs;
    // 160 connections against a limit of 128 files, so the web side alone can use up the table.
    for (int i = 0; i < 160; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(server.WebPort());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A failed connect is no error here: it means the server is already short of room. Just
        // the open sockets are kept, to be closed together later.
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            hogs.push_back(fd);
        } else {
            ::close(fd);
        }
    }
    // Gives the server time to accept the waiting web connections before the game connections
    // arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Game connections in the meantime meet a full descriptor table or the connection cap...
    std::vector<std::unique_ptr<RawSfsClient>> early;
    for (int i = 0; i < 96; ++i) {
        early.push_back(std::make_unique<RawSfsClient>());
        // The result is ignored on purpose, since either outcome is possible while the server is
        // out of descriptors.
        early.back()->Connect(server.Port());
    }
    // Waits up to 200 times 10 ms, two seconds, for one of the two messages. Which one appears
    // depends on whether the table or the cap fills first.
    for (int i = 0; i < 200 && !server.Printed("accept failed") && !server.Printed("connection refused");
         ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(server.Printed("accept failed") || server.Printed("connection refused")) << server.Output();
    for (int fd : hogs) {
        ::close(fd);
    }
    early.clear();
    // ...and once descriptors are free again (and the server saw the others go), the port serves new
    // connections.
    ObjectPtr reply;
    // Connect must succeed each time, which shows the port is still listening, while a missing
    // handshake reply may be retried. Twenty attempts with 100 ms pauses allow the server about
    // two seconds to notice the closed connections.
    for (int attempt = 0; attempt < 20 && !reply; ++attempt) {
        RawSfsClient later;
        ASSERT_TRUE(later.Connect(server.Port()));
        reply = later.Handshake();
        if (!reply) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    ASSERT_TRUE(reply) << server.Output();
    EXPECT_TRUE(reply->GetUtfString("tk"));
}

TEST(HostileClientsFiles, ADamagedAccountsFileStopsTheStartWithAClearMessage) {
    support::TempFolder folder;
    const std::string path = folder.File("accounts.db");
    {
        // The store lives in a block of its own, so its object is gone before the file is
        // overwritten.
        devserver::AccountStore store(path);
        for (int i = 0; i < 40; ++i) {
            ASSERT_EQ(store.Register("player" + std::to_string(100 + i), Digest("secret1")),
                      devserver::StoreResult::kOk);
        }
    }
    // Opening for both reading and writing keeps the existing content; opening for output alone
    // would empty the file and leave nothing to damage.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // Bytes 4096 to 4607 are overwritten and the beginning of the file stays as it was, so the
    // damage is not in the first bytes read.
    file.seekp(4096);
    file << std::string(512, '\x5a');
    // Closing writes the buffered bytes out, so the server starts on the damaged file and not on
    // the earlier one.
    file.close();
    ServerProcess server{LUMO24_DEVSERVER_PROGRAM};
    EXPECT_FALSE(server.Start(folder.Path()));
    // Besides not starting, the process has to end by itself with code 1; a server that kept
    // running on a damaged file would fail here.
    EXPECT_EQ(server.Wait(), 1);
    EXPECT_TRUE(server.Printed("damaged")) << server.Output();
}

}  // namespace
