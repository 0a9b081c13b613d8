#pragma once
// Move generation and move counting (perft) over the board model. The generator takes the points the
// selection markers show (GetCanMoveTargets: IsCanMove and IsKingSafe), so the published Co Tuong
// counts check the whole move test at once. Counting allocates nothing.

#include <cstdint>
#include <vector>

#include "games/chess/rules/CBanCoModel.h"

// One legal move of a piece from its point to another.
struct SCoTuongMove {
    int side = ConStantCoTuong::PHE_NONE;
    int slot = -1;
    ConStantCoTuong::SPoint from;
    ConStantCoTuong::SPoint to;
};

// Every legal move of `side`, slot by slot, points in column-then-row order.
std::vector<SCoTuongMove> GenerateMoves(const CBanCoModel& board, int side);

// The number of move sequences of `depth` plies from the position, `side` moving first. Moves are
// applied with MoveTo (a Co Up piece keeps its kind and stays face down).
std::uint64_t Perft(const CBanCoModel& board, int side, int depth);

// The start position with red in rows 0 to 4 (the view of the red player and of a spectator), red to
// move; at a Co Up board every piece but the generals lies face down.
CBanCoModel StartPosition(eLuatCo luat = LUAT_CO_TUONG);
