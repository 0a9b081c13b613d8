#pragma once
// One Tien Len or Sam table of the development server: seats, the deal, turns with their time limits,
// the Sam declaration, trick ends, results with money moves and the next hand. Computer players fill
// the seats people leave free and play through the project's rule cores; the same cores judge every
// play a person sends, so nothing illegal ever reaches the table.
//
// The table knows no sockets and no clock of its own: the owner calls Tick with the time, hands it what
// the clients sent, and receives every message through the sink (user 0: the whole room), in the
// order the clients must see them. Money moves go to the owner's payer, all of one hand at once.
//
// Seat numbers follow what the clients expect: the players of a hand hold 1 to the player count, people
// waiting for the next hand the numbers after them; a new hand numbers everyone again from 1.

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "games/shedding/rules/ShedCard.h"
#include "platform/sfs2x/Entities/Data/ISFSObject.h"

namespace devserver {

using shedding::CardList;
using ObjectPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;

enum class SheddingGame { kTienLen, kSam };

// A person at the table, as the owner knows them.
struct TablePerson {
    std::int32_t userId = 0;  // the game server's user id
    std::int64_t accountId = 0;
    std::string userName;
    std::string displayName;
    std::string avatar;
    double cash = 0;
};

struct SheddingTiming {
    double turnSeconds = 20;
    double declareSeconds = 10;
    double readySeconds = 5;
    double resultSeconds = 5;
    double botDelay = 1.2;
    double grace = 2;  // a person's turn is played for them this long after their clock ran out
};

class SheddingTable {
public:
    using Timing = SheddingTiming;

    // State numbers as the clients read them ("gameState").
    static constexpr int kWaitingForPlayers = 0;
    static constexpr int kReadyPhase = 1;

    using Sink = std::function<void(std::int32_t userId, const std::string& command, ObjectPtr params)>;
    // Applies one hand's money moves (account id, amount); false leaves every cash as it was.
    using Payer = std::function<bool(const std::vector<std::pair<std::int64_t, double>>& moves)>;

    SheddingTable(SheddingGame game, std::int32_t roomId, double stake, int seats, std::uint32_t seed,
                  Sink sink, Payer payer, Timing timing = Timing());

    SheddingGame Game() const { return game_; }
    std::int32_t RoomId() const { return roomId_; }
    double Stake() const { return stake_; }
    int Seats() const { return seats_; }
    // People at the table, and seats taken (people and computer players).
    int People() const;
    int TakenSeats() const;
    bool HasRoom() const { return People() < seats_; }
    bool Playing() const;

    // --- From the owner
    // A person sat down (after the game server placed them in the room).
    void Join(const TablePerson& person, double now);
    // A person left the room or lost the connection; in a running hand a computer player finishes it.
    void Leave(std::int32_t userId, double now);
    void CashChanged(std::int32_t userId, double cash);
    // "PLAYER_ENTER_ROOM" and "GAME_STATE": the snapshot for this person.
    void SendSnapshot(std::int32_t userId);
    void Ready(std::int32_t userId, bool ready, double now);
    // A play or a pass; an illegal one is refused to the sender alone ("status" false).
    void Play(std::int32_t userId, const CardList& cards, double now);
    void Pass(std::int32_t userId, double now);
    void Declare(std::int32_t userId, bool sam, double now);
    void Tick(double now);

    // The hands of the running game in seat order (for checks).
    std::vector<CardList> Hands() const;

private:
    struct Seat {
        TablePerson person;   // userId 0: a computer player
        bool present = true;  // false once the person left in the middle of a hand
        int number = 0;       // the seat number clients see
        bool playing = false;
        bool ready = false;
        bool passed = false;
        bool declared = false;
        bool declaredSam = false;
        bool oneCard = false;
        CardList hand;
        bool IsBot() const { return person.userId == 0 || !present; }
    };
    enum class Phase { kIdle, kReady, kDeclare, kPlay, kResult };
    struct Debt {
        std::size_t from = 0;
        std::size_t to = 0;
        double amount = 0;
    };

    void Send(std::int32_t userId, const std::string& command, ObjectPtr params);
    void Refuse(std::int32_t userId, const std::string& command, const std::string& message);
    ObjectPtr Answer() const;
    ObjectPtr PersonObject(const Seat& seat, bool withState) const;
    int StateNumber() const;
    Seat* SeatOfUser(std::int32_t userId);
    Seat* SeatOfNumber(int number);
    int PlayerCount() const;
    bool LegalPlay(const Seat& seat, const CardList& cards) const;

    void StartReadyPhase(double now);
    void Deal(double now);
    void StartPlay(int leader, double now);
    void ApplyPlay(Seat& seat, CardList cards, double now);
    void ApplyPass(Seat& seat, double now);
    int NextInTrick(int from) const;
    void BeginTurn(int number, double now);
    std::size_t IndexOfNumber(int number) const;
    std::vector<Debt> Debts(std::size_t winner) const;
    void Finish(int winner, double now);
    void ActForBots(double now);
    CardList BotPlay(const Seat& seat) const;
    void FillWithComputerPlayers();
    void DropAbsent();

    SheddingGame game_;
    std::int32_t roomId_;
    double stake_;
    int seats_;
    std::mt19937 random_;
    Sink sink_;
    Payer payer_;
    Timing timing_;

    std::vector<Seat> table_;  // players of the hand first, in seat number order, then the waiters
    Phase phase_ = Phase::kIdle;
    double now_ = 0;       // the time of the last call
    double deadline_ = 0;  // the running phase or turn ends then
    double botAt_ = 0;     // a computer player whose turn it is acts then
    int current_ = 0;      // seat number whose turn it is
    int leader_ = 0;       // seat number that leads the first trick of the hand
    std::string lastWinnerName_;
    std::vector<CardList> trick_;
    int lastPlayer_ = 0;  // seat number of the trick's last play
    int passes_ = 0;
    int samCaller_ = 0;  // seat number of a Sam declaration in this hand
    int nextBotName_ = 1;
};

}  // namespace devserver
