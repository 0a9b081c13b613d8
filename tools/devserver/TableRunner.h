#pragma once
// One table of the development server, for every game: its members (people and computer players),
// seats and their numbers, the ready phase, the clock of a turn or a phase, the computer players'
// turns, the result pause and the settlement of a hand in one transaction. What is particular to a
// game (the deal, its moves and their checks, its scoring, its part of the snapshot) lives in one
// TableGame per game, which the runner calls.
//
// The runner knows no sockets and no clock of its own: the owner calls Tick with the time, hands it
// what the clients sent, and receives every message through the sink (user 0: the whole room), in the
// order the clients must see them. Money moves go to the owner's payer, all of one hand at once.
//
// How to add a game
// -----------------
// 1. Write one file pair tools/devserver/<Game>Game.{h,cpp} with a class deriving from TableGame and a
//    factory `std::unique_ptr<TableGame> Make<Game>(const TableSetup&)`. Judge every move with the
//    game's rule core (src/games/<game>/rules); computer players choose through the same core.
// 2. Name the factory in the zone's row of kZones in DevServer.cpp: that one line makes the zone's
//    lobby tables run the game. Nothing else in DevServer changes: every command the zone's table sends
//    that the runner does not take ("PLAYER_ENTER_ROOM", "GAME_STATE", "PLAYER_READY") reaches
//    TableGame::Command with the sender's Member.
// 3. Test the game on a runner with a sink and a payer of the test's own (tests/devserver/
//    SheddingTableTest.cpp shows the fixture), and end to end as tests/devserver/TablesEndToEndTest.cpp.
//
// The shape (TableGame::Shape) says how the runner seats people:
//   - `seats`: seats at the table (the room's capacity); `minPlayers`: a hand starts with this many;
//   - `computers`: kFillAllButOne (computer players fill every seat but one, so a newcomer finds a seat
//     during a hand; a person alone always gets company), kFillToMinimum, or kNoComputers;
//   - `renumber`: true when the players of each hand hold the numbers 1 to their count and people
//     waiting for the next hand the numbers after them (Tien Len, Sam, betting games, Ta La, Mau Binh,
//     Chan); false when a seat keeps its number between hands (the two sides of a chess board);
//   - `watchers`: people the room takes beyond the seats; they hold seat 0, receive the room's messages
//     and the snapshot, and send commands like anyone (spectators of a chess table, the many seatless
//     players of Xoc Dia); `watchersPlay` puts them into each hand (`playing` set) so they can bet;
//   - `readyPhase`: false when a round starts by itself after the result pause (Xoc Dia): the first
//     person starts the first round, and a person's "PLAYER_READY" asks for the snapshot.
// Nobody takes a seat beyond `seats`, in a hand or between hands: a newcomer replaces a computer player
// only between hands. A person who un-readies in the ready phase sits the next hand out. Computer
// players are accounts the owner lends (Computers), so what they win or lose is settled like a
// person's.
//
// What the runner sends (the game writes none of it):
//   - (a game adds its keys to a "PLAYER_READY" notice with ReadyState, and may send its own list of the
//     seats when the ready phase begins, ReadyPhaseStarted; a leave the game answers itself takes the
//     person out of the room through Dismiss)
//   - the ready phase: "GAME_WAITING" to each person {noPlayer, noPlayerList: the seated members, each
//     {noPlayer, userID, userName, displayName, userCash, userAvatar, sex, vipID, star} and the game's
//     MemberState} with the game's Waiting keys for that person, then
//     "PLAYER_READY" {userName, isReady true} to the room for each computer player; a person's tap
//     "PLAYER_READY" {isReady} goes to the room as {userName, isReady}; everyone ready deals at once,
//     else the ready clock deals those present;
//   - "GAME_STATE", the snapshot (also the answer to "PLAYER_ENTER_ROOM"): {status, gameCash,
//     timeWaiting (the turn's seconds), gameState (0 waiting, 1 ready phase, else the game's
//     StateNumber), quickChatList, noPlayer (the viewer's seat), totalPlayer (players of the hand),
//     totalWaiter, playerInGame (the seated members as above plus isReady and the game's
//     MemberState), timeRemain (the running clock), curNoPlayer (the seat whose turn runs, 0 for
//     none)}, then TableGame::Snapshot adds the game's own keys for this viewer;
//   - refusals ({status false, message}) of a command from somebody not at the table.
// What the game writes: the deal ("GAME_START" to each player, SendToEachPlayer, with their own cards), its
// moves and their echoes, and the result ("GAME_FINISH") with the changes Settle returned.
//
// The game's calls into the runner, in the order of a hand:
//   Deal(runner)        the runner has marked the hand's members `playing` and numbered them;
//                       deal, send the start, then StartTurn or StartPhase;
//   StartTurn(seat, s)  one seat's clock: a computer player's ComputerTurn comes after botDelay, a
//                       person gets `grace` seconds beyond s before Clock() plays for them; a chess
//                       side's clock is a turn of that side's remaining seconds;
//   StartPhase(s)       a clock for everyone (a declaration, bets): each playing computer player's
//                       ComputerTurn comes once after botDelay, Clock() when it runs out (with the
//                       grace beyond s while a person plays, as a person's turn);
//   StartWait(s)        the game's own pause (a comparison shown row by row): Clock() after exactly
//                       s, no computer player's turn and no grace;
//   Settle(debts)       what members owe one another (or the house, kHouse, which always pays),
//                       each paid up to the cash the payer holds:
//                       one transaction through the payer, the members' cash updated; the changes
//                       by member id (all zero when the payer refused);
//   Finish()            the hand is over: the result pause, then the next ready phase or round.
// Members are found by id (stable while they sit at this table, never reused), user id or seat.
// A person who leaves during a hand stays as a member with `present` false: IsComputer() is then true
// and the game's ComputerTurn plays for them; they still pay or win at the settlement. The game's
// state per member is best kept by member id.

#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/sfs2x/Entities/Data/ISFSObject.h"

namespace devserver {

using ObjectPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;

// A person at the table, as the owner knows them.
struct TablePerson {
    std::int32_t userId = 0;  // the game server's user id; 0 for a computer player
    std::int64_t accountId = 0;
    std::string userName;
    std::string displayName;
    std::string avatar;
    double cash = 0;
};

struct TableTiming {
    double turnSeconds = 20;
    double declareSeconds = 10;  // a game's own phase (Sam's declaration)
    double readySeconds = 5;
    double resultSeconds = 5;
    double botDelay = 1.2;
    double grace = 2;  // a person's turn is played for them this long after their clock ran out
};

struct TableMember {
    int id = 0;  // unique at this table
    TablePerson person;
    int seat = 0;          // the seat number clients see; 0: a watcher without a seat
    bool present = true;   // false once the person left during a hand
    bool playing = false;  // takes part in the running hand
    bool ready = false;
    bool sitsOut = false;  // un-readied in the ready phase: waits for the next hand
    bool IsComputer() const { return person.userId == 0 || !present; }
    bool IsPerson() const { return person.userId != 0 && present; }
};

struct TableShape {
    enum Computers { kNoComputers, kFillToMinimum, kFillAllButOne };
    int seats = 4;
    int minPlayers = 2;
    Computers computers = kFillAllButOne;
    bool renumber = true;
    int watchers = 0;
    bool watchersPlay = false;
    bool readyPhase = true;
};

// What the owner gives a game when the table is made.
struct TableSetup {
    std::string zone;
    double stake = 0;
    int seats = 4;  // as the table was created (at most the zone's seats)
    TableTiming timing;
};

class TableRunner;

class TableGame {
public:
    virtual ~TableGame() = default;
    virtual TableShape Shape() const = 0;
    // The "gameState" of a running hand (> 1) and of its result pause.
    virtual int StateNumber(bool result) const = 0;
    // A hand starts: the players are marked and numbered.
    virtual void Deal(TableRunner& table) = 0;
    // A command of a member; false when the game has no such command.
    virtual bool Command(TableRunner& table, TableMember& member, const std::string& command,
                         const ObjectPtr& params) = 0;
    // The running clock ran out (a person's turn after its grace, or the phase's clock).
    virtual void Clock(TableRunner& table) = 0;
    // A computer player (or a person who left) acts: its turn, or its part of a phase.
    virtual void ComputerTurn(TableRunner& table, TableMember& member) = 0;
    // A player of the running hand left; the runner keeps the member, the game may act on it.
    virtual void Left(TableRunner&, TableMember&) {}
    // The game's keys of a member in the snapshot's "playerInGame" and the ready phase's list.
    virtual void MemberState(const TableMember&, Sfs2X::Entities::Data::ISFSObject&) const {}
    // The game's keys of the ready phase's "GAME_WAITING" for this viewer (after the runner's).
    virtual void Waiting(const TableMember&, Sfs2X::Entities::Data::ISFSObject&) const {}
    // The game's keys of a member's "PLAYER_READY" notice (a person's tap, a computer player).
    virtual void ReadyState(const TableMember&, Sfs2X::Entities::Data::ISFSObject&) const {}
    // The ready phase began (after "GAME_WAITING" and before the computer players' notices).
    virtual void ReadyPhaseStarted(TableRunner&) {}
    // The game's keys of the snapshot for this viewer.
    virtual void Snapshot(const TableRunner& table, const TableMember& viewer,
                          Sfs2X::Entities::Data::ISFSObject& state) const = 0;
};

using GameFactory = std::unique_ptr<TableGame> (*)(const TableSetup&);

class TableRunner {
public:
    using Sink = std::function<void(std::int32_t userId, const std::string& command, ObjectPtr params)>;
    // Applies one hand's money moves (account id, amount); false leaves every cash as it was.
    using Payer = std::function<bool(const std::vector<std::pair<std::int64_t, double>>& moves)>;
    // Where computer players come from: accounts of their own (the owner's), lent to one table at a
    // time and given back when the player leaves the table. Without one, computer players have no
    // account and their money is not settled.
    struct Computers {
        std::function<std::optional<TablePerson>()> borrow;
        std::function<void(std::int64_t accountId)> giveBack;
    };

    static constexpr int kWaitingForPlayers = 0;
    static constexpr int kReadyPhase = 1;

    // The member id of the house: the bank of a table where the server banks (Xoc Dia).
    static constexpr int kHouse = 0;
    struct Debt {
        int from = 0;  // member ids, or kHouse
        int to = 0;
        double amount = 0;
    };

    TableRunner(std::unique_ptr<TableGame> game, const TableSetup& setup, std::int32_t roomId,
                std::uint32_t seed, Sink sink, Payer payer, Computers computers = {});
    ~TableRunner();
    TableRunner(const TableRunner&) = delete;
    TableRunner& operator=(const TableRunner&) = delete;

    // --- For the owner
    std::int32_t RoomId() const { return roomId_; }
    double Stake() const { return setup_.stake; }
    int Seats() const { return shape_.seats; }
    const TableTiming& Timing() const { return setup_.timing; }
    // People at the table, and seats taken (people and computer players).
    int People() const;
    int TakenSeats() const;
    bool HasRoom() const;
    bool Playing() const { return phase_ == Phase::kPlaying; }

    void Join(const TablePerson& person, double now);
    void Leave(std::int32_t userId, double now);
    // The account's member here: seated, or kept for them after their session ended during a hand.
    const TableMember* MemberOfAccount(std::int64_t accountId) const;
    // The account's member goes over to its new session (`person`): seat, cards, state and cash stay,
    // and a seat played for since the old session ended is the person's again. False when the account
    // has no member here.
    bool Return(const TablePerson& person, double now);
    void CashChanged(std::int32_t userId, double cash);
    void SendSnapshot(std::int32_t userId);
    void Ready(std::int32_t userId, bool ready, double now);
    // A command of a person at the table; false when neither the runner nor the game has it.
    bool Command(std::int32_t userId, const std::string& command, const ObjectPtr& params, double now);
    void Tick(double now);

    // --- For the game
    TableGame& Game() { return *game_; }
    const TableGame& Game() const { return *game_; }
    double Now() const { return now_; }
    std::mt19937& Random() { return random_; }
    const std::vector<TableMember>& Members() const { return members_; }
    // The hand's players in seat order.
    std::vector<TableMember*> Players();
    std::vector<const TableMember*> Players() const;
    int PlayerCount() const;
    TableMember* MemberById(int id);
    TableMember* MemberOfUser(std::int32_t userId);
    TableMember* MemberAtSeat(int seat);
    const TableMember* MemberAtSeat(int seat) const;
    int TurnSeat() const { return turnSeat_; }
    double TimeLeft() const;

    void Send(std::int32_t userId, const std::string& command, ObjectPtr params);
    void SendToRoom(const std::string& command, ObjectPtr params) { Send(0, command, std::move(params)); }
    // The same message to each person of the room, made for them (their own cards).
    void SendToEachPerson(const std::string& command,
                          const std::function<ObjectPtr(const TableMember&)>& make);
    // The same for each person who plays the running hand.
    void SendToEachPlayer(const std::string& command,
                          const std::function<ObjectPtr(const TableMember&)>& make);
    void Refuse(std::int32_t userId, const std::string& command, const std::string& message);
    // A member as the clients list it: {noPlayer, userID, userName, displayName, userCash, ...}.
    ObjectPtr MemberObject(const TableMember& member) const;
    static ObjectPtr Answer();

    // The game lets a person go from the table (a leave it answered itself): the owner takes them out
    // of the room once the running call has returned (TakeDismissed).
    void Dismiss(std::int32_t userId) { dismissed_.push_back(userId); }
    std::vector<std::int32_t> TakeDismissed() { return std::exchange(dismissed_, {}); }

    void StartTurn(int seat, double seconds);
    void StartPhase(double seconds);
    void StartWait(double seconds);
    void StopClock();
    std::map<int, double> Settle(const std::vector<Debt>& debts);
    void Finish();

private:
    enum class Phase { kIdle, kReady, kPlaying, kResult };

    void StartReadyPhase();
    void StartHand();
    void FillWithComputers();
    void Renumber();
    int FreeSeat() const;
    void DropAbsent();
    void Empty();
    bool AddComputer();
    void RemoveMember(std::vector<TableMember>::iterator member);
    void RunClock();

    std::unique_ptr<TableGame> game_;
    TableSetup setup_;
    TableShape shape_;
    std::int32_t roomId_;
    std::mt19937 random_;
    Sink sink_;
    Payer payer_;
    Computers computers_;

    std::vector<TableMember> members_;  // seated in seat order, then the watchers
    Phase phase_ = Phase::kIdle;
    double now_ = 0;
    double deadline_ = 0;  // the ready phase, the running clock or the result pause ends then
    bool clockRuns_ = false;
    int turnSeat_ = 0;  // the seat whose turn the clock measures; 0: a phase clock
    double botAt_ = 0;  // the computer players of the running clock act then
    bool botsActed_ = true;
    unsigned clockGeneration_ = 0;  // changes with every clock, so a walk sees a new one
    int nextMemberId_ = 1;
    int nextComputerName_ = 1;
    std::vector<std::int32_t> dismissed_;
};

}  // namespace devserver
