#pragma once
// One Xoc Dia table of the development server: the round (waiting, four coins shaken at random, bets,
// the player banker's choice, payment by doors and rates), the banker's place, the history, and
// computer players who bet on every round and now and then take the bank. The server banks unless a
// player (a person or a computer player) takes the place.
//
// Like SheddingTable it knows no sockets and no clock: the owner hands it what the clients sent and the
// time, and receives every message through the sink (user 0: the whole room). Money moves go to the
// owner's payer, all of one round at once; a person's cash here follows their bets as they are placed.
//
// The banker's choice, simplified: after the bets the banker sees the difference between the even and
// the odd door as an amount to sell or to balance. A purchase of that door counts as a bet on the other
// parity door (it takes the banker's side); giving up a surplus lets players add that much to its door.

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "SheddingTable.h"
#include "platform/sfs2x/Entities/Data/ISFSObject.h"

namespace devserver {

struct XocDiaTiming {
    double waitSeconds = 3;
    double shakeSeconds = 4;
    double betSeconds = 12;
    double choiceSeconds = 8;
    double resultSeconds = 4;
    double botStep = 1.0;  // computer players act this often
};

class XocDiaTable {
public:
    using Timing = XocDiaTiming;
    using Sink = SheddingTable::Sink;
    using Payer = SheddingTable::Payer;

    // State numbers as the clients read them ("gameState").
    static constexpr int kWaiting = 0;
    static constexpr int kShaking = 1;
    static constexpr int kBetting = 2;
    static constexpr int kChoosing = 3;
    static constexpr int kFinished = 4;
    static constexpr int kComputerPlayers = 4;

    XocDiaTable(std::int32_t roomId, double stake, std::uint32_t seed, Sink sink, Payer payer,
                Timing timing = Timing());

    std::int32_t RoomId() const { return roomId_; }
    double Stake() const { return stake_; }
    int State() const { return state_; }
    int People() const;
    const std::string& BankerName() const { return bankerName_; }
    const std::vector<int>& History() const { return history_; }
    // The coins of the last round (four faces, 1 ngửa).
    const std::vector<int>& LastResult() const { return result_; }
    // A seeded draw for the coins, replaceable by the tests (four faces).
    void SetCoinDraw(std::function<std::vector<int>()> draw) { coinDraw_ = std::move(draw); }
    // Computer players take the bank only when allowed (on by default).
    void SetBotsBank(bool allowed) { botsBank_ = allowed; }

    // --- From the owner
    void Join(const TablePerson& person, double now);
    void Leave(std::int32_t userId, double now);
    void CashChanged(std::int32_t userId, double cash);
    // "PLAYER_READY" and "GAME_STATE": the snapshot for this person.
    void SendSnapshot(std::int32_t userId);
    void Bet(std::int32_t userId, int door, int mucCuoc);
    void RepeatBets(std::int32_t userId, bool doubled);
    void TakeBank(std::int32_t userId);
    void QuitBank(std::int32_t userId);
    void OpenBowl(std::int32_t userId, double now);
    void Balance(std::int32_t userId);
    void Sell(std::int32_t userId, int door, double cash);
    void GiveUp(std::int32_t userId, int door, double cash);
    void Buy(std::int32_t userId, double cash);
    void Add(std::int32_t userId, double cash);
    void Tick(double now);

private:
    struct Player {
        TablePerson person;  // userId 0: a computer player
        std::vector<std::pair<int, double>> bets;          // door, amount of this round
        std::vector<std::pair<int, int>> lastBets;         // door, mucCuoc of the last round
        std::vector<std::pair<int, int>> roundBets;        // door, mucCuoc of this round
        bool IsBot() const { return person.userId == 0; }
    };

    void Send(std::int32_t userId, const std::string& command, ObjectPtr params);
    void Refuse(std::int32_t userId, const std::string& command, const std::string& message);
    ObjectPtr PlayerObject(const Player& player, bool withBets) const;
    Player* PlayerOf(std::int32_t userId);
    Player* PlayerNamed(const std::string& name);
    bool IsBanker(const Player& player) const { return !bankerName_.empty() && player.person.userName == bankerName_; }
    double DoorTotal(int door) const;
    // Checks and applies one bet; the refusal's message, or empty when it went on the door.
    std::string PlaceBet(Player& player, int door, int mucCuoc, double amount, bool broadcast);

    void StartRound(double now);
    void OpenBetting(double now);
    void CloseBetting(double now);
    void Finish(double now);
    void Wait(double now);
    void ActForBots(double now);
    void BankerAnnounced(const std::string& name);
    void BankerQuit();

    std::int32_t roomId_;
    double stake_;
    std::mt19937 random_;
    Sink sink_;
    Payer payer_;
    Timing timing_;
    std::function<std::vector<int>()> coinDraw_;
    bool botsBank_ = true;

    std::vector<Player> players_;
    std::vector<int> chips_ = {1, 2, 5, 10, 50};
    std::vector<float> rates_ = {1, 1, 12, 2.5f, 2.5f, 12};
    double bankerMinimum_;
    std::string bankerName_;
    int bankerRounds_ = 0;  // rounds a computer banker has held the bank
    int state_ = kWaiting;
    double now_ = 0;
    double deadline_ = 0;
    double botAt_ = 0;
    std::vector<int> history_;
    int evenRounds_ = 0;
    int oddRounds_ = 0;
    std::vector<int> result_;
    double onOffer_[2] = {0, 0};
    double surplus_[2] = {0, 0};
    bool chosen_ = false;
};

}  // namespace devserver
