/*
 * Runs a two-player game of Co Tuong or Co Up on the server, with the seat number serving as the
 * side. Deal sets up the board and both clocks; moves from clients pass the checks in Move, those
 * of the computer player are drawn from the board's own targets, and both are carried out by
 * Apply. Apply then either hands the turn over with StartTurn or ends the game with Finish.
 * running_, toMove_ and turnStart_ are shared by all of this, and the clocks are worked out from
 * them whenever a message needs them.
 */
#include "ChessGame.h"

// Index: shape and messages, the deal, what players send (moves, draws, resignation), the clock and
// the computer player, then a move's application, mate and the result.

#include <algorithm>

#include "platform/sfs2x/Entities/Data/SFSArray.h"
#include "platform/sfs2x/Entities/Data/SFSObject.h"

namespace devserver {

using namespace ConStantCoTuong;
using Sfs2X::Entities::Data::ISFSObject;
using Sfs2X::Entities::Data::SFSArray;
using Sfs2X::Entities::Data::SFSObject;

namespace {

// Each side's clock for the whole game.
constexpr double kGameSeconds = 600;
// People who may watch a game beyond the two sides.
constexpr int kWatchers = 8;

// Where each slot of red starts (black mirrors the rows).
constexpr SPoint kStart[SLOT_COUNT] = {{4, 0}, {3, 0}, {5, 0}, {2, 0}, {6, 0}, {0, 0}, {8, 0}, {1, 2},
                                       {7, 2}, {1, 0}, {7, 0}, {0, 3}, {2, 3}, {4, 3}, {6, 3}, {8, 3}};

// Only the row is mirrored, the column stays: on a board of ten rows, a piece from row 3 starts
// for black on row 10 - 1 - 3 = 6.
SPoint StartOf(int side, int slot) {
    const SPoint p = kStart[slot];
    return side == PHE_DO ? p : SPoint{p.column, ROW_COUNT - 1 - p.row};
}

// A missing field reads as -1, which is neither a column nor a row of the board.
int IntOf(const ObjectPtr& params, const char* key) {
    const auto value = params->GetInt(key);
    return value ? *value : -1;
}

}  // namespace

ChessGame::ChessGame(eLuatCo luat, const TableSetup& setup) : setup_(setup), board_(luat) {}

TableShape ChessGame::Shape() const {
    TableShape shape;
    shape.seats = 2;
    shape.minPlayers = 2;
    shape.computers = TableShape::kFillAllButOne;
    shape.renumber = false;  // seat 1 is red, seat 2 black, from one game to the next
    shape.watchers = kWatchers;
    return shape;
}

// A member who sits on a side but isn't in the current game has no side here, so moves, draw
// offers and resignations check this result.
int ChessGame::SideOf(const TableMember& member) {
    return member.playing && IsSide(member.seat) ? member.seat : PHE_NONE;
}

// In Co Up a piece may turn out to be of another kind, so its number is taken from the slot and
// stays the same through the reveal. The general in slot 0 has number 0, and slots 1 to 15 give 0
// to 14. This must agree with the index that Deal passes to SetQuanCo.
int ChessGame::IndexOf(int side, int slot) const {
    if (CoUp()) {
        return slot == 0 ? 0 : slot - 1;
    }
    return board_.GetQuan(side, slot).index;
}

ObjectPtr ChessGame::BoardList() const {
    auto list = SFSArray::NewInstance();
    for (int side = PHE_DO; side <= PHE_DEN; ++side) {
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            const SQuanCo p = board_.GetQuan(side, slot);
            if (p.dead) {
                // Captured pieces keep their slot on the board model but are left out of the list.
                continue;
            }
            ObjectPtr entry = SFSObject::NewInstance();
            entry->PutInt("phe", side);
            // A face-down piece is told as the kind it moves as.
            entry->PutInt("quanCo", p.kind);
            entry->PutInt("thuTu", IndexOf(side, slot));
            entry->PutInt("hang", p.row);
            entry->PutInt("cot", p.column);
            if (CoUp()) {
                // True stands for a face-down piece, here and in IsUp, which is the reverse of
                // what the word suggests.
                entry->PutBool("isUp", p.up);
            }
            list->AddSFSObject(entry);
        }
    }
    ObjectPtr holder = SFSObject::NewInstance();
    holder->PutSFSArray("banCo", list);
    return holder;
}

// The time since the turn began, or 0 when no game is running. Code that charges it to a clock has
// to do so before it changes turnStart_ or running_.
double ChessGame::Spent(const TableRunner& table) const {
    return running_ ? std::max(0.0, table.Now() - turnStart_) : 0.0;
}

void ChessGame::PutClocks(const TableRunner& table, ISFSObject& params) const {
    // Works on copies, so sending a message doesn't use up time. The running turn is subtracted
    // only from the side to move, and the turn can't last longer than that side's clock: with 60
    // seconds a turn, 30 on the clock and 10 spent, the clock shows 20 and so does the turn, not
    // 50.
    double clock[2] = {clock_[0], clock_[1]};
    double turn = setup_.timing.turnSeconds;
    if (running_) {
        const double spent = Spent(table);
        clock[toMove_ - 1] -= spent;
        turn = std::min(turn - spent, clock[toMove_ - 1]);
    }
    params.PutFloat("timeRemainDo", static_cast<float>(std::max(0.0, clock[0])));
    params.PutFloat("timeRemainDen", static_cast<float>(std::max(0.0, clock[1])));
    params.PutFloat("timeRemain", static_cast<float>(std::max(0.0, turn)));
}

void ChessGame::MemberState(const TableMember& member, ISFSObject& object) const {
    object.PutInt("phe", IsSide(member.seat) ? member.seat : PHE_NONE);
}

void ChessGame::Waiting(const TableMember& viewer, ISFSObject& message) const {
    message.PutInt("phe", IsSide(viewer.seat) ? viewer.seat : PHE_NONE);
    // The same list goes out under a second key, so noPlayerList must already be in the message
    // when this is called.
    message.PutSFSArray("playerList", message.GetSFSArray("noPlayerList"));
}

void ChessGame::Snapshot(const TableRunner& table, const TableMember& viewer, ISFSObject& state) const {
    state.PutInt("phe", IsSide(viewer.seat) ? viewer.seat : PHE_NONE);
    state.PutInt("curPhe", running_ ? toMove_ : PHE_DO);
    PutClocks(table, state);
    // Between games there is no position to show, so the message ends with the side and the
    // clocks.
    if (!running_) {
        return;
    }
    state.PutSFSArray("banCo", BoardList()->GetSFSArray("banCo"));
    auto taken = SFSArray::NewInstance();
    for (const auto& [side, kind] : taken_) {
        ObjectPtr t = SFSObject::NewInstance();
        t->PutInt("phe", side);
        t->PutInt("quanCo", kind);
        taken->AddSFSObject(t);
    }
    state.PutSFSArray("quanBiAnList", taken);
}

// --- The deal

void ChessGame::Deal(TableRunner& table) {
    board_.ResetBanCo();
    taken_.clear();
    drawOfferBy_ = PHE_NONE;
    for (int side = PHE_DO; side <= PHE_DEN; ++side) {
        // Co Up deals a side's fifteen true kinds at random over its face-down pieces.
        std::vector<int> kinds;
        // Slot 0, the general, is left out because it lies open from the start. That shifts the
        // list by one, so slot 5 takes its true kind from kinds[4].
        for (int slot = 1; slot < SLOT_COUNT; ++slot) {
            kinds.push_back(KindOfSlot(slot));
        }
        std::shuffle(kinds.begin(), kinds.end(), table.Random());
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            const SPoint at = StartOf(side, slot);
            const int kind = KindOfSlot(slot);
            const int index = CoUp() ? (slot == 0 ? 0 : slot - 1) : slot - FirstSlot(kind);
            // The board gets the kind that belongs to the starting square, which decides how a
            // face-down piece moves. The true kind is stored apart in trueKind_ and reaches the
            // board only when Apply reveals the piece.
            board_.SetQuanCo(side, kind, at.column, at.row, index, CoUp() && slot != 0);
            trueKind_[side - 1][slot] = slot == 0 ? kind : kinds[static_cast<size_t>(slot - 1)];
        }
        clock_[side - 1] = kGameSeconds;
    }
    // The game state is set before the messages are built, since PutClocks and curPhe read it.
    running_ = true;
    toMove_ = PHE_DO;
    turnStart_ = table.Now();
    const ObjectPtr board = BoardList();
    table.SendToEachPerson("GAME_START", [&](const TableMember& member) {
        ObjectPtr start = TableRunner::Answer();
        start->PutInt("phe", SideOf(member));
        start->PutInt("curPhe", toMove_);
        PutClocks(table, *start);
        start->PutSFSArray("banCo", board->GetSFSArray("banCo"));
        return start;
    });
    StartTurn(table, PHE_DO);
}

void ChessGame::StartTurn(TableRunner& table, int side) {
    toMove_ = side;
    turnStart_ = table.Now();
    // The limit is the shorter of the turn and what the side has left: 25 seconds on the clock cut
    // a 60 second turn to 25. One expiry therefore covers both cases, and Clock needn't tell them
    // apart.
    table.StartTurn(side, std::min(setup_.timing.turnSeconds, clock_[side - 1]));
}

// --- What players send

bool ChessGame::Command(TableRunner& table, TableMember& member, const std::string& command,
                        const ObjectPtr& params) {
    const std::int32_t userId = member.person.userId;
    const int side = SideOf(member);
    if (command == "PLAYER_MOVE") {
        Move(table, member, params);
    } else if (command == "PLAYER_XIN_HOA") {
        if (!running_ || side == PHE_NONE) {
            table.Refuse(userId, command, "Bạn là người xem");
        } else if (TableMember* other = table.MemberAtSeat(Opponent(side)); !other || other->IsComputer()) {
            // The computer player plays on.
            table.Send(userId, "PLAYER_TU_CHOI_HOA", TableRunner::Answer());
        } else {
            // The offer stays open until the other side answers or somebody moves, as Apply clears
            // it. An answer counts only when the offer came from the opponent, so nobody can
            // accept their own.
            drawOfferBy_ = side;
            table.Send(other->person.userId, "PLAYER_XIN_HOA", TableRunner::Answer());
        }
    } else if (command == "PLAYER_DONG_Y_HOA" || command == "PLAYER_TU_CHOI_HOA") {
        if (running_ && side != PHE_NONE && drawOfferBy_ == Opponent(side)) {
            drawOfferBy_ = PHE_NONE;
            if (command == "PLAYER_DONG_Y_HOA") {
                Finish(table, PHE_NONE);
            } else if (TableMember* offerer = table.MemberAtSeat(Opponent(side))) {
                table.Send(offerer->person.userId, "PLAYER_TU_CHOI_HOA", TableRunner::Answer());
            }
        }
    } else if (command == "PLAYER_XIN_THUA") {
        if (running_ && side != PHE_NONE) {
            Finish(table, Opponent(side));
        } else {
            // Nothing to resign (the game has just ended): the answer only lets the client go on.
            table.Send(userId, command, TableRunner::Answer());
        }
    } else if (command == "KeepConnection") {
        // The client's keep-alive needs no answer.
    } else {
        return false;
    }
    return true;
}

// Checks a client's move against the server's board before anything changes. The piece on the
// starting square must belong to the mover and be of the kind the client names; for a face-down
// piece that is the kind it moves as. A slot of -1 stops the condition early, so the board isn't
// asked about a piece that doesn't exist.
void ChessGame::Move(TableRunner& table, TableMember& member, const ObjectPtr& params) {
    const int side = SideOf(member);
    const std::int32_t userId = member.person.userId;
    if (!running_ || side == PHE_NONE || side != toMove_) {
        table.Refuse(userId, "PLAYER_MOVE", "Chưa đến lượt của bạn");
        return;
    }
    const int column = IntOf(params, "cot");
    const int row = IntOf(params, "hang");
    const int toColumn = IntOf(params, "toCot");
    const int toRow = IntOf(params, "toHang");
    const SOCo from = board_.GetOCo(column, row);
    const int slot = from.side == side ? board_.GetSlot(side, from.kind, from.index) : -1;
    if (slot < 0 || from.kind != IntOf(params, "quanCo") || !board_.IsCanMove(side, slot, toColumn, toRow) ||
        !board_.IsKingSafe(side, slot, toColumn, toRow)) {
        table.Refuse(userId, "PLAYER_MOVE", "Nước đi không hợp lệ");
        return;
    }
    Apply(table, side, slot, toColumn, toRow);
}

// --- The clock and the computer player

void ChessGame::Clock(TableRunner& table) {
    if (running_) {
        // The side to move ran out of time.
        Finish(table, Opponent(toMove_));
    }
}

void ChessGame::ComputerTurn(TableRunner& table, TableMember& member) {
    const int side = SideOf(member);
    if (!running_ || side != toMove_) {
        return;
    }
    std::vector<std::pair<int, SPoint>> moves;
    SPoint targets[CBanCoModel::MAX_TARGETS];
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        // These targets go to Apply without the tests made in Move, so the computer player relies
        // on GetCanMoveTargets to list legal moves.
        const int count = board_.GetCanMoveTargets(side, slot, targets);
        for (int i = 0; i < count; ++i) {
            moves.emplace_back(slot, targets[i]);
        }
    }
    // Also needed for the draw below: with no moves, size() - 1 would wrap round to a huge upper
    // bound.
    if (moves.empty()) {
        Finish(table, Opponent(side));
        return;
    }
    std::uniform_int_distribution<size_t> pick(0, moves.size() - 1);
    const auto [slot, to] = moves[pick(table.Random())];
    Apply(table, side, slot, to.column, to.row);
}

// --- A move, mate and the result

void ChessGame::Apply(TableRunner& table, int side, int slot, int toColumn, int toRow) {
    clock_[side - 1] -= Spent(table);
    const int other = Opponent(side);
    const SOCo target = board_.GetOCo(toColumn, toRow);
    const bool takes = target.side == other;
    const int takenSlot = takes ? board_.GetSlot(other, target.kind, target.index) : -1;
    const bool takenFaceDown = takes && board_.IsUp(other, takenSlot);
    // A piece captured face down is recorded by its true kind, since the board knows only the kind
    // it moved as.
    const int takenKind = takenFaceDown ? trueKind_[other - 1][takenSlot] : target.kind;
    if (CoUp() && board_.IsUp(side, slot)) {
        // Revealing comes after the move was judged by the old kind and before the message, which
        // then reports the true one. The check test below also sees the revealed piece.
        board_.Reveal(side, slot, trueKind_[side - 1][slot]);
    }
    board_.MoveTo(side, slot, toColumn, toRow);
    if (takes) {
        taken_.emplace_back(other, takenKind);
    }
    drawOfferBy_ = PHE_NONE;
    // The turn passes before the clocks are written, so the message shows the mover's clock
    // already charged and the other side's untouched. A mover with 600 seconds who took 12.5 is
    // shown 587.5.
    toMove_ = other;
    turnStart_ = table.Now();
    const SQuanCo general = board_.GetQuan(other, 0);
    ObjectPtr move = TableRunner::Answer();
    move->PutInt("phe", side);
    move->PutInt("quanCo", board_.GetQuan(side, slot).kind);
    move->PutInt("thuTu", IndexOf(side, slot));
    move->PutInt("toHang", toRow);
    move->PutInt("toCot", toColumn);
    if (board_.ChieuTuong(other, general.column, general.row)) {
        move->PutBool("chieuTuong", true);
    }
    if (CoUp() && takes) {
        move->PutInt("quanCoBiAn", takenKind);
        move->PutBool("isUp", takenFaceDown);
    }
    PutClocks(table, *move);
    table.SendToRoom("PLAYER_MOVE", move);
    if (!HasLegalMove(other)) {
        // Mate (or no move at all, which loses as well).
        Finish(table, side);
        return;
    }
    StartTurn(table, other);
}

bool ChessGame::HasLegalMove(int side) const {
    SPoint targets[CBanCoModel::MAX_TARGETS];
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (board_.GetCanMoveTargets(side, slot, targets) > 0) {
            return true;
        }
    }
    return false;
}

// The first call settles the game and later ones return at once, so a resignation that comes after
// a mate doesn't pay twice. PHE_NONE as winner means a draw: no debt is made, but Settle and the
// messages still follow.
void ChessGame::Finish(TableRunner& table, int winner) {
    if (!running_) {
        return;
    }
    // Must come before running_ turns false, because Spent gives 0 after that and the last turn
    // would go uncharged.
    clock_[toMove_ - 1] -= Spent(table);
    running_ = false;
    std::vector<TableRunner::Debt> debts;
    const TableMember* won = table.MemberAtSeat(winner);
    const TableMember* lost = table.MemberAtSeat(Opponent(winner));
    // The stake moves only when both seats are still occupied; otherwise the game ends without a
    // payment.
    if (IsSide(winner) && won && lost) {
        debts.push_back({lost->id, won->id, table.Stake()});
    }
    const std::map<int, double> change = table.Settle(debts);
    auto affects = SFSArray::NewInstance();
    for (int side = PHE_DO; side <= PHE_DEN; ++side) {
        const TableMember* member = table.MemberAtSeat(side);
        if (!member) {
            continue;
        }
        const auto found = change.find(member->id);
        ObjectPtr affect = SFSObject::NewInstance();
        affect->PutInt("phe", side);
        affect->PutDouble("userCash", member->person.cash);
        affect->PutDouble("userCashAffect", found == change.end() ? 0 : found->second);
        affects->AddSFSObject(affect);
    }
    ObjectPtr finish = TableRunner::Answer();
    finish->PutInt("phe", winner);
    finish->PutSFSArray("userAffect", affects);
    table.SendToRoom("GAME_FINISH", finish);
    table.Finish();
}

std::unique_ptr<TableGame> MakeCoTuong(const TableSetup& setup) {
    return std::make_unique<ChessGame>(LUAT_CO_TUONG, setup);
}

// Co Up shares the whole class with Co Tuong, and the rule set handed to the board is the one
// difference between the two makers.
std::unique_ptr<TableGame> MakeCoUp(const TableSetup& setup) {
    return std::make_unique<ChessGame>(LUAT_CO_UP, setup);
}

}  // namespace devserver
