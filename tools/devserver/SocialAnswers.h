#pragma once
// The development server's answers to the portal's social and shop windows: mail and news, the
// leaderboards, the world chat, gift codes, the shop's rates and phone-card top-ups, and the daily
// free cash. Everything kept comes from SocialStore; the world chat's rooms keep their last lines in
// memory. The news items come from the file news.txt in the data folder (made with one item on the
// first start): one item a line, its title and its text separated by a tab; lines starting with '#'
// are comments.
//
// A phone card pays only when it is one of the test cards below (any network, any serial): no other
// card number ever credits money. SMS top-ups are composed and sent by the phone and credit nothing.
//
// Threads: the game server's thread only.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "devserver/SocialStore.h"
#include "gameserver/ScriptedGameServer.h"

namespace devserver {

using ObjectPtr = sfstest::ObjectPtr;

struct GiftCodeSpec {
    std::string code;
    double amount = 0;
    std::int64_t expires = 0;  // seconds since the epoch; 0: never
};

// The test phone cards: their code pays their face value, once per request.
struct TestCard {
    const char* code;
    double value;
};
extern const TestCard kTestCards[3];

struct SocialLimits {
    std::size_t chatLength = 200;  // characters of one line
    int chatBurst = 5;             // lines a player may post within chatWindow
    std::chrono::seconds chatWindow{30};
};

class SocialAnswers {
public:
    using Push = std::function<void(std::int32_t userId, const std::string& command, ObjectPtr params)>;
    struct Player {
        std::int32_t userId = 0;
        std::int64_t accountId = 0;
        std::string displayName;
    };

    SocialAnswers(const std::string& storePath, const std::string& dataFolder,
                  const std::vector<GiftCodeSpec>& extraCodes, const SocialLimits& limits, Push push);

    static const std::vector<std::string>& Commands();
    // Answers one of Commands(); true when the player's cash changed.
    bool Answer(const sfstest::ExtensionCall& call, const Player& player);
    // An account logged in (its first login finds the welcome mail).
    void LoggedIn(std::int64_t accountId) { store_.Welcome(accountId); }
    // The user's session ended: it leaves the chat.
    void Gone(std::int32_t userId);
    // The web port, for the reward exchange's addresses.
    void SetWebPort(unsigned short port) { webPort_ = port; }

private:
    using Clock = std::chrono::steady_clock;
    struct ChatLine {
        std::string name;
        std::string message;
        std::string time;
    };
    struct ChatRoom {
        std::string id;
        std::string name;
        std::deque<ChatLine> lines;  // the last 50, oldest first
    };

    void Mail(const sfstest::ExtensionCall& call, const Player& player);
    void News(const sfstest::ExtensionCall& call);
    void Board(const sfstest::ExtensionCall& call);
    void ChatState(const sfstest::ExtensionCall& call, const Player& player);
    void ChatPost(const sfstest::ExtensionCall& call, const Player& player);
    bool Gift(const sfstest::ExtensionCall& call, const Player& player);
    void Rates(const sfstest::ExtensionCall& call);
    void Config(const sfstest::ExtensionCall& call);
    bool TopUp(const sfstest::ExtensionCall& call, const Player& player);
    bool DailyCash(const sfstest::ExtensionCall& call, const Player& player);
    void TradeToken(const sfstest::ExtensionCall& call, const Player& player);

    SocialStore store_;
    std::atomic<unsigned short> webPort_{0};
    std::string newsPath_;
    SocialLimits limits_;
    Push push_;
    std::vector<ChatRoom> rooms_;
    std::set<std::int32_t> listeners_;                       // users with the chat open
    std::map<std::int64_t, std::deque<Clock::time_point>> posts_;  // recent lines, by account
};

}  // namespace devserver
