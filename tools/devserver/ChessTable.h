#pragma once
// One Co Tuong or Co Up table of the development server: red and black, anyone else in the room
// watching; the ready phase, the start position (at Co Up every piece but the generals face down,
// their true kinds dealt at random), the moves, the clocks, check, mate, resignation, agreed draws,
// time and the result with its money move. A computer player takes the seat a person leaves free and
// plays random legal moves. Every move a person sends is checked with the board model the clients
// use, so no illegal move ever reaches the table.
//
// The table knows no sockets and no clock of its own: the owner calls Tick with the time, hands it what
// the clients sent, and receives every message through the sink (user 0: the whole room), in the order
// the clients must see them. Points in messages are the server's (red's general at column 4, row 0).

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "devserver/SheddingTable.h"
#include "games/chess/rules/CBanCoModel.h"
#include "platform/sfs2x/Entities/Data/ISFSArray.h"
#include "platform/sfs2x/Entities/Data/ISFSObject.h"

namespace devserver {

struct ChessTiming {
    double gameSeconds = 600;  // each side's clock for the whole game
    double turnSeconds = 90;   // the longest one move may take
    double readySeconds = 5;   // a computer player's wait before it is ready, and after a result
    double resultSeconds = 5;
    double botDelay = 1.0;
    double grace = 2;  // the server ends a turn this long after the client's clock ran out
};

class ChessTable {
public:
    using Timing = ChessTiming;
    using Sink = std::function<void(std::int32_t userId, const std::string& command, ObjectPtr params)>;
    using Payer = std::function<bool(const std::vector<std::pair<std::int64_t, double>>& moves)>;

    static constexpr int kWaitingForPlayers = 0;
    static constexpr int kReadyPhase = 1;
    static constexpr int kPlaying = 2;
    static constexpr int kFinished = 3;

    ChessTable(eLuatCo luat, std::int32_t roomId, double stake, std::uint32_t seed, Sink sink, Payer payer,
               Timing timing = Timing());

    bool CoUp() const { return luat_ == LUAT_CO_UP; }
    std::int32_t RoomId() const { return roomId_; }
    double Stake() const { return stake_; }
    int People() const;
    bool Playing() const { return state_ == kPlaying; }
    int State() const { return state_; }
    const CBanCoModel& Board() const { return board_; }

    // --- From the owner
    // A person entered the room: a free seat (red first) or, with both taken by people, a watcher.
    void Join(const TablePerson& person, double now);
    void Leave(std::int32_t userId, double now);
    void CashChanged(std::int32_t userId, double cash);
    // "PLAYER_ENTER_ROOM" and "GAME_STATE": the snapshot for this person.
    void SendSnapshot(std::int32_t userId);
    void Ready(std::int32_t userId, bool ready, double now);
    // A move in the server's points; an illegal or untimely one is refused to the sender alone.
    void Move(std::int32_t userId, int kind, int column, int row, int toColumn, int toRow, double now);
    void OfferDraw(std::int32_t userId, double now);
    void AnswerDraw(std::int32_t userId, bool accept, double now);
    void Resign(std::int32_t userId, double now);
    void Tick(double now);

private:
    struct Seat {
        TablePerson person;  // userId 0: a computer player (or nobody, when `taken` is false)
        bool taken = false;
        bool ready = false;
        double clock = 0;  // seconds left of the game
        bool IsBot() const { return taken && person.userId == 0; }
    };

    void Send(std::int32_t userId, const std::string& command, ObjectPtr params);
    void Refuse(std::int32_t userId, const std::string& command, const std::string& message);
    static ObjectPtr Answer();
    ObjectPtr PersonObject(int side) const;
    using ArrayPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray>;
    ArrayPtr PlayerList() const;
    ArrayPtr BoardList() const;
    int SideOf(std::int32_t userId) const;
    // The people of the room with their sides (0 for a watcher).
    std::vector<std::pair<std::int32_t, int>> Viewers() const;
    Seat& SeatOf(int side) { return seats_[side - 1]; }
    const Seat& SeatOf(int side) const { return seats_[side - 1]; }
    // The protocol's "thuTu" of a slot.
    int IndexOf(int slot) const;
    void PutClocks(const ObjectPtr& params) const;

    void FillWithComputerPlayer(double now);
    void StartReadyPhase(double now);
    void Start(double now);
    // Applies a checked move: the announcement to the room, then mate or the next turn.
    void Apply(int side, int slot, int toColumn, int toRow, double now);
    bool HasLegalMove(int side) const;
    void Finish(int winner, double now);
    void ChargeClock(double now);
    void ActForBot(double now);

    eLuatCo luat_;
    std::int32_t roomId_;
    double stake_;
    std::mt19937 random_;
    Sink sink_;
    Payer payer_;
    Timing timing_;

    Seat seats_[2];
    std::vector<TablePerson> watchers_;
    CBanCoModel board_;
    // Co Up: the true kind of each face-down piece, by side and slot.
    int trueKind_[2][ConStantCoTuong::SLOT_COUNT] = {};
    std::vector<std::pair<int, int>> taken_;  // (side, kind) of the pieces off the board
    int state_ = kWaitingForPlayers;
    int toMove_ = ConStantCoTuong::PHE_DO;
    double now_ = 0;        // the time of the last call
    double turnStart_ = 0;  // when the running turn began
    double deadline_ = 0;   // the running phase or turn ends then
    double botAt_ = 0;
    int drawOfferBy_ = 0;   // the side whose draw offer awaits its answer
    int nextBotName_ = 1;
};

}  // namespace devserver
