// The board model's legal moves along random games, position by position, against a plain reference
// written here from the move rules alone: each kind's steps, then the two conditions on the position
// after the move (the generals do not face each other on an open column, and no enemy chariot,
// cannon, horse or soldier can reach the own general).

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "games/chess/rules/BoardDiagram.h"
#include "games/chess/rules/CoTuongPerft.h"

using namespace ConStantCoTuong;

namespace {

// Plays random games on the board model and, before each move, compares the model's move list with
// one computed here. ReadBoard copies the model's cells into a plain grid; ReferenceMoves passes
// that grid through Steps and LeavesGeneralSafe; both lists are then sorted and turned into text,
// so a mismatch prints the moves beside the board. The grid is read again on each ply, so no state
// of the reference can drift from the model. The second test has no outside reference: it sets the
// model's target list against the model's own one-point checks in games with face-down pieces.
struct SRefCell {
    int side = PHE_NONE;
    int kind = QUAN_CO;
};

struct SRefBoard {
    SRefCell cells[COLUMN_COUNT][ROW_COUNT];
};

struct SRefMove {
    SPoint from;
    SPoint to;
    // Orders by from column, from row, to column, to row. Two different moves never tie, so
    // sorting gives equal sets of moves the same sequence.
    bool operator<(const SRefMove& o) const {
        return std::make_pair(std::make_pair(from.column, from.row), std::make_pair(to.column, to.row)) <
               std::make_pair(std::make_pair(o.from.column, o.from.row),
                              std::make_pair(o.to.column, o.to.row));
    }
    bool operator==(const SRefMove& o) const { return from == o.from && to == o.to; }
};

SRefBoard ReadBoard(const CBanCoModel& model) {
    SRefBoard board;
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        for (int r = 0; r < ROW_COUNT; ++r) {
            const SOCo cell = model.GetOCo(c, r);
            board.cells[c][r] = SRefCell{cell.side, cell.kind};
        }
    }
    return board;
}

bool Occupied(const SRefBoard& b, int c, int r) {
    return b.cells[c][r].kind != QUAN_CO;
}

// Without a general of that side the result is a default SPoint, which callers recognise by its
// negative column or row.
SPoint FindGeneral(const SRefBoard& b, int side) {
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        for (int r = 0; r < ROW_COUNT; ++r) {
            if (b.cells[c][r].kind == QUAN_TUONG && b.cells[c][r].side == side) {
                return SPoint{c, r};
            }
        }
    }
    return SPoint{};
}

// Every point the piece on (c, r) reaches by its own steps, own pieces excluded.
std::vector<SPoint> Steps(const SRefBoard& b, int c, int r) {
    const int side = b.cells[c][r].side;
    std::vector<SPoint> out;
    // InBoard must come first, because it guards the array index in the second test. Callers may
    // therefore pass points beyond the edge.
    const auto add = [&](int tc, int tr) {
        if (InBoard(tc, tr) && b.cells[tc][tr].side != side) {
            out.push_back(SPoint{tc, tr});
        }
    };
    const bool low = r <= 4;
    const bool palace = r <= 2 || r >= 7;
    const auto inPalace = [&](int tc, int tr) {
        // The row limit depends on where the piece stands: from row 2 a step to row 3 is refused,
        // and from row 7 a step to row 6. A piece on rows 3 to 6 is held only to columns 3 to 5.
        return tc >= 3 && tc <= 5 && (!palace || (r <= 2 ? tr <= 2 : tr >= 7));
    };
    switch (b.cells[c][r].kind) {
        case QUAN_TOT: {
            const SPoint general = FindGeneral(b, side);
            // Forward is read from the general's end of the board, not from the colour, because
            // the odd-numbered games use the turned view. With the general on rows 0 to 2 soldiers
            // climb; otherwise, also with no general found, they descend.
            const int forward = general.row >= 0 && general.row <= 2 ? 1 : -1;
            add(c, r + forward);
            // Sideways steps open once the soldier is past the middle: from row 5 when climbing,
            // from row 4 when descending.
            if (forward == 1 ? r >= 5 : r <= 4) {
                add(c - 1, r);
                add(c + 1, r);
            }
            break;
        }
        case QUAN_MA:
            // Each entry gives two of the eight jumps, the second with column and row swapped.
            // From (1, 0), the entry (1, 2) needs (1, 1) empty to reach (2, 2), and (2, 0) empty
            // to reach (3, 1).
            for (const SPoint d : {SPoint{1, 2}, SPoint{-1, 2}, SPoint{1, -2}, SPoint{-1, -2}}) {
                if (InBoard(c, r + d.row / 2) && !Occupied(b, c, r + d.row / 2)) {
                    add(c + d.column, r + d.row);
                }
                if (InBoard(c + d.row / 2, r) && !Occupied(b, c + d.row / 2, r)) {
                    add(c + d.row, r + d.column);
                }
            }
            break;
        case QUAN_PHAO:
        case QUAN_XE:
            for (const SPoint d : {SPoint{1, 0}, SPoint{-1, 0}, SPoint{0, 1}, SPoint{0, -1}}) {
                int screens = 0;
                for (int tc = c + d.column, tr = r + d.row; InBoard(tc, tr); tc += d.column, tr += d.row) {
                    const bool full = Occupied(b, tc, tr);
                    // The count still excludes the current point, so a chariot gets the first
                    // piece it meets as a capture. With pieces 2 and 5 points away, a chariot is
                    // offered distances 1 and 2, a cannon 1 and 5.
                    if (b.cells[c][r].kind == QUAN_XE ? screens == 0
                                                      : (screens == 0 && !full) || (screens == 1 && full)) {
                        add(tc, tr);
                    }
                    screens += full ? 1 : 0;
                }
            }
            break;
        case QUAN_TINH:
            for (const SPoint d : {SPoint{1, 1}, SPoint{-1, 1}, SPoint{1, -1}, SPoint{-1, -1}}) {
                const int tr = r + 2 * d.row;
                // The target must lie in the half the piece started from, so row 4 never leads to
                // row 6. Checking the target first also keeps the midpoint index on the board.
                if (InBoard(c + 2 * d.column, tr) && (tr <= 4) == low &&
                    !Occupied(b, c + d.column, r + d.row)) {
                    add(c + 2 * d.column, tr);
                }
            }
            break;
        case QUAN_SY:
            for (const SPoint d : {SPoint{1, 1}, SPoint{-1, 1}, SPoint{1, -1}, SPoint{-1, -1}}) {
                if (inPalace(c + d.column, r + d.row)) {
                    add(c + d.column, r + d.row);
                }
            }
            break;
        case QUAN_TUONG:
            for (const SPoint d : {SPoint{1, 0}, SPoint{-1, 0}, SPoint{0, 1}, SPoint{0, -1}}) {
                if (inPalace(c + d.column, r + d.row)) {
                    add(c + d.column, r + d.row);
                }
            }
            break;
        default:
            break;
    }
    return out;
}

// The board is taken by value: the move is played on a copy, and the caller's position stays as it
// was for the next candidate.
bool LeavesGeneralSafe(SRefBoard b, int side, const SRefMove& m) {
    b.cells[m.to.column][m.to.row] = b.cells[m.from.column][m.from.row];
    b.cells[m.from.column][m.from.row] = SRefCell{};
    const SPoint own = FindGeneral(b, side);
    const SPoint enemy = FindGeneral(b, Opponent(side));
    // With no own general there is nothing to protect, so the move passes.
    if (own.column < 0) {
        return true;
    }
    // A missing enemy general has a negative column and cannot match here. One piece of either
    // side strictly between the generals is enough to screen them.
    if (enemy.column == own.column) {
        bool screened = false;
        for (int r = std::min(own.row, enemy.row) + 1; r < std::max(own.row, enemy.row); ++r) {
            screened = screened || Occupied(b, own.column, r);
        }
        if (!screened) {
            return false;
        }
    }
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        for (int r = 0; r < ROW_COUNT; ++r) {
            const SRefCell cell = b.cells[c][r];
            // The enemy general is left out because its only long-range threat, the open column,
            // was handled above.
            if (cell.side != Opponent(side) || cell.kind == QUAN_TUONG || cell.kind == QUAN_SY ||
                cell.kind == QUAN_TINH) {
                continue;
            }
            // Steps runs on the position after the move, so a captured attacker no longer counts
            // and lines opened by the moved piece do.
            for (const SPoint& t : Steps(b, c, r)) {
                if (t == own) {
                    return false;
                }
            }
        }
    }
    return true;
}

std::vector<SRefMove> ReferenceMoves(const SRefBoard& b, int side) {
    std::vector<SRefMove> moves;
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        for (int r = 0; r < ROW_COUNT; ++r) {
            if (b.cells[c][r].side != side) {
                continue;
            }
            for (const SPoint& to : Steps(b, c, r)) {
                const SRefMove m{SPoint{c, r}, to};
                if (LeavesGeneralSafe(b, side, m)) {
                    moves.push_back(m);
                }
            }
        }
    }
    // Sorting removes any dependence on generation order; duplicates are kept, so a move generated
    // twice by the model would show up as a difference.
    std::sort(moves.begin(), moves.end());
    return moves;
}

std::vector<SRefMove> ModelMoves(const std::vector<SCoTuongMove>& generated) {
    std::vector<SRefMove> moves;
    for (const SCoTuongMove& m : generated) {
        moves.push_back(SRefMove{m.from, m.to});
    }
    std::sort(moves.begin(), moves.end());
    return moves;
}

std::string Picture(const SRefBoard& b) {
    std::string text;
    for (int r = ROW_COUNT - 1; r >= 0; --r) {
        for (int c = 0; c < COLUMN_COUNT; ++c) {
            // The kind's number is the index into the letters: 0 is an empty point, 1 a soldier, 7
            // the general. Black pieces are printed in lower case, and row 0 comes out as the
            // bottom line.
            const char letter = ".PHCREAK"[b.cells[c][r].kind];
            text += b.cells[c][r].side == PHE_DEN ? static_cast<char>(letter - 'A' + 'a') : letter;
        }
        text += '\n';
    }
    return text;
}

std::string Listed(const std::vector<SRefMove>& moves) {
    std::string text;
    for (const SRefMove& m : moves) {
        text += std::to_string(m.from.column) + "," + std::to_string(m.from.row) + "-" +
                std::to_string(m.to.column) + "," + std::to_string(m.to.row) + " ";
    }
    return text;
}

// Soldiers occupy slots 11 to 15, so this is the third of the five.
constexpr int CENTRAL_SOLDIER = 13;  // the soldier that starts on the generals' column

// Captures are preferred three times in four, so the boards thin out and the generals meet on open
// columns with a single piece between them.
TEST(CoTuongRandomGames, LegalMovesMatchAReferenceFromTheRulesAlone) {
    // The fixed seed makes a failing game and ply come up again on the next run with the same
    // standard library.
    std::mt19937 rng(20261229u);
    for (int game = 0; game < 400; ++game) {
        CBanCoModel board = game % 2 == 0 ? StartPosition() : testboard::SeenByBlack(StartPosition());
        // Every other pair of games starts with some pieces already off the board; the central
        // soldiers stay, so the generals start screened.
        if (game % 4 >= 2) {
            for (int s = PHE_DO; s <= PHE_DEN; ++s) {
                // Slot 0 is the general, which must stay on the board, so the thinning starts at
                // slot 1.
                for (int slot = 1; slot < SLOT_COUNT; ++slot) {
                    if (slot != CENTRAL_SOLDIER && std::uniform_int_distribution<int>(0, 1)(rng) == 0) {
                        board.Dead(s, slot);
                    }
                }
            }
        }
        int side = PHE_DO;
        for (int ply = 0; ply < 160; ++ply) {
            const SRefBoard ref = ReadBoard(board);
            const std::vector<SCoTuongMove> generated = GenerateMoves(board, side);
            const std::vector<SRefMove> expected = ReferenceMoves(ref, side);
            ASSERT_EQ(Listed(ModelMoves(generated)), Listed(expected))
                << "game " << game << " ply " << ply << ", " << (side == PHE_DO ? "red" : "black")
                << " to move:\n"
                << Picture(ref);
            // A side without a legal move ends the game. Leaving here also keeps the pool below
            // from being empty, where size() - 1 would wrap around.
            if (generated.empty()) {
                break;
            }
            std::vector<SCoTuongMove> captures;
            for (const SCoTuongMove& m : generated) {
                if (board.GetOCo(m.to.column, m.to.row).kind != QUAN_CO) {
                    captures.push_back(m);
                }
            }
            // The draw is made only when a capture exists; results 1, 2 and 3 of the four choose
            // the captures.
            const bool capture = !captures.empty() && std::uniform_int_distribution<int>(0, 3)(rng) != 0;
            const std::vector<SCoTuongMove>& pool = capture ? captures : generated;
            const SCoTuongMove& m = pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)];
            // The assertion also plays the move, so it must run exactly once per ply, before the
            // side changes.
            ASSERT_TRUE(board.MoveTo(m.side, m.slot, m.to.column, m.to.row));
            side = Opponent(side);
        }
    }
}

// Co Up along random games, face-down pieces revealed as random kinds on their first move: the
// offered points are exactly the points of a plain board scan that both one-point checks allow.
TEST(CoUpRandomGames, OfferedPointsAreThoseBothChecksAllow) {
    std::mt19937 rng(20261230u);
    for (int game = 0; game < 60; ++game) {
        CBanCoModel board = StartPosition(LUAT_CO_UP);
        int side = PHE_DO;
        for (int ply = 0; ply < 160; ++ply) {
            // Every slot of the side to move is tried, including those whose piece has already
            // been captured.
            for (int slot = 0; slot < SLOT_COUNT; ++slot) {
                std::vector<SPoint> scanned;
                for (int c = 0; c < COLUMN_COUNT; ++c) {
                    for (int r = 0; r < ROW_COUNT; ++r) {
                        if (board.IsCanMove(side, slot, c, r) && board.IsKingSafe(side, slot, c, r)) {
                            scanned.push_back(SPoint{c, r});
                        }
                    }
                }
                // Comparing vectors is sensitive to order: the model must list its targets column
                // by column with rows ascending, as the scan does.
                ASSERT_TRUE(board.GetCanMoveTargets(side, slot) == scanned)
                    << "game " << game << " ply " << ply << " slot " << slot << ":\n"
                    << Picture(ReadBoard(board));
            }
            const std::vector<SCoTuongMove> moves = GenerateMoves(board, side);
            if (moves.empty()) {
                break;
            }
            const SCoTuongMove& m =
                moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng)];
            if (board.IsUp(m.side, m.slot)) {
                // The range covers every kind except the general, and each draw is independent, so
                // a side may end up with more of a kind than a normal set holds. The move was
                // chosen before the reveal, and MoveTo must still accept it afterwards.
                board.Reveal(m.side, m.slot, std::uniform_int_distribution<int>(QUAN_TOT, QUAN_SY)(rng));
            }
            ASSERT_TRUE(board.MoveTo(m.side, m.slot, m.to.column, m.to.row));
            side = Opponent(side);
        }
    }
}

}  // namespace
