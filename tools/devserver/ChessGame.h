#pragma once
// The Co Tuong and Co Up game of the development server's tables: the start position (at Co Up every
// piece but the generals face down, their true kinds dealt at random), the moves checked with the board
// model the clients use, check, mate, resignation, agreed draws, both sides' clocks and the result with
// its debt. The table runner does the seating (red on seat 1, black on seat 2, anyone else watching),
// the ready phase, the clock of a turn and the settlement.
//
// Points in the messages are the server's (red's general at column 4, row 0). A side whose clock or
// turn runs out loses; a computer player plays a random legal move and declines every draw.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devserver/TableRunner.h"
#include "games/chess/rules/CBanCoModel.h"

namespace devserver {

class ChessGame : public TableGame {
public:
    static constexpr int kPlaying = 2;
    static constexpr int kFinished = 3;

    ChessGame(eLuatCo luat, const TableSetup& setup);

    TableShape Shape() const override;
    int StateNumber(bool result) const override { return result ? kFinished : kPlaying; }
    void Deal(TableRunner& table) override;
    bool Command(TableRunner& table, TableMember& member, const std::string& command,
                 const ObjectPtr& params) override;
    void Clock(TableRunner& table) override;
    void ComputerTurn(TableRunner& table, TableMember& member) override;
    void MemberState(const TableMember& member, Sfs2X::Entities::Data::ISFSObject& object) const override;
    void Waiting(const TableMember& viewer, Sfs2X::Entities::Data::ISFSObject& message) const override;
    void Snapshot(const TableRunner& table, const TableMember& viewer,
                  Sfs2X::Entities::Data::ISFSObject& state) const override;

    const CBanCoModel& Board() const { return board_; }
    bool CoUp() const { return board_.GetLuat() == LUAT_CO_UP; }
    // The side to move (0 outside a game).
    int ToMove() const { return running_ ? toMove_ : ConStantCoTuong::PHE_NONE; }

private:
    // The side of a member: its seat (1 red, 2 black) while it plays, else 0.
    static int SideOf(const TableMember& member);
    // The protocol's "thuTu" of a slot of a side.
    int IndexOf(int side, int slot) const;
    ObjectPtr BoardList() const;
    void PutClocks(const TableRunner& table, Sfs2X::Entities::Data::ISFSObject& params) const;
    double Spent(const TableRunner& table) const;

    void Move(TableRunner& table, TableMember& member, const ObjectPtr& params);
    void StartTurn(TableRunner& table, int side);
    // Applies a checked move: the announcement to the room, then mate or the next turn.
    void Apply(TableRunner& table, int side, int slot, int toColumn, int toRow);
    bool HasLegalMove(int side) const;
    // The result: `winner` 0 for a draw.
    void Finish(TableRunner& table, int winner);

    TableSetup setup_;
    CBanCoModel board_;
    bool running_ = false;
    int toMove_ = ConStantCoTuong::PHE_DO;
    double clock_[2] = {0, 0};  // seconds of the game left, red then black
    double turnStart_ = 0;
    int drawOfferBy_ = 0;  // the side whose draw offer awaits its answer
    // Co Up: the true kind of each face-down piece, by side and slot.
    int trueKind_[2][ConStantCoTuong::SLOT_COUNT] = {};
    std::vector<std::pair<int, int>> taken_;  // (side, kind) of the pieces off the board
};

std::unique_ptr<TableGame> MakeCoTuong(const TableSetup& setup);
std::unique_ptr<TableGame> MakeCoUp(const TableSetup& setup);

}  // namespace devserver
