#include "games/chess/rules/CoTuongPerft.h"

using namespace ConStantCoTuong;

std::vector<SCoTuongMove> GenerateMoves(const CBanCoModel& board, int side) {
    std::vector<SCoTuongMove> moves;
    SPoint targets[CBanCoModel::MAX_TARGETS];
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        const SQuanCo p = board.GetQuan(side, slot);
        if (p.dead) {
            continue;
        }
        const int count = board.GetCanMoveTargets(side, slot, targets);
        for (int i = 0; i < count; ++i) {
            moves.push_back(SCoTuongMove{side, slot, SPoint{p.column, p.row}, targets[i]});
        }
    }
    return moves;
}

// Counting needs no move list: each piece's targets go to an array on the stack.
std::uint64_t Perft(const CBanCoModel& board, int side, int depth) {
    if (depth <= 0) {
        return 1;
    }
    std::uint64_t nodes = 0;
    SPoint targets[CBanCoModel::MAX_TARGETS];
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        const int count = board.GetCanMoveTargets(side, slot, targets);
        if (depth == 1) {
            nodes += static_cast<std::uint64_t>(count);
            continue;
        }
        for (int i = 0; i < count; ++i) {
            CBanCoModel next = board;
            next.MoveTo(side, slot, targets[i].column, targets[i].row);
            nodes += Perft(next, Opponent(side), depth - 1);
        }
    }
    return nodes;
}

namespace {

// The back rank from column 0 to 8 and the slot each piece takes on a side.
struct SStartPiece {
    int slot;
    int column;
    int row;  // red's row; black mirrors it to 9 - row
};

constexpr SStartPiece START[SLOT_COUNT] = {
    {0, 4, 0},                                                   // general
    {1, 3, 0},  {2, 5, 0},                                       // advisors
    {3, 2, 0},  {4, 6, 0},                                       // elephants
    {5, 0, 0},  {6, 8, 0},                                       // chariots
    {7, 1, 2},  {8, 7, 2},                                       // cannons
    {9, 1, 0},  {10, 7, 0},                                      // horses
    {11, 0, 3}, {12, 2, 3}, {13, 4, 3}, {14, 6, 3}, {15, 8, 3},  // soldiers
};

}  // namespace

CBanCoModel StartPosition(eLuatCo luat) {
    CBanCoModel board(luat);
    for (const SStartPiece& s : START) {
        board.Show(PHE_DO, s.slot, s.column, s.row);
        board.Show(PHE_DEN, s.slot, s.column, ROW_COUNT - 1 - s.row);
    }
    board.SetSideToMove(PHE_DO);
    return board;
}
