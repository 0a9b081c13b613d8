// The points offered to a selected piece (IsCanMove and IsKingSafe over the whole board) and the
// attack test, position by position. Boards are drawn top row (row 9) first; see BoardDiagram.h.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/chess/rules/BoardDiagram.h"
#include "games/chess/rules/CBanCoModel.h"

using namespace ConStantCoTuong;

namespace {

// The offered points as "c,r" joined by spaces, columns first, as the board scan finds them.
std::string Targets(const CBanCoModel& board, int column, int row) {
    // Only the side is taken from the cell. The slot has to be looked up separately with SlotAt,
    // because GetCanMoveTargets selects a piece by side and slot, not by its point. CheckTargets
    // makes sure beforehand that the point holds a piece.
    const SOCo cell = board.GetOCo(column, row);
    std::string text;
    // The points are written in the order the model returns them, with no sorting. A change of
    // scan order would therefore fail these tests even if the set of points stayed the same.
    for (const SPoint& p : board.GetCanMoveTargets(cell.side, testboard::SlotAt(board, column, row))) {
        // The space goes in front of each point but the first, so there is none at the end to
        // spoil the exact comparison. Points (2,3) and (2,5) give "2,3 2,5", and a piece with no
        // move gives an empty string.
        text += (text.empty() ? "" : " ") + std::to_string(p.column) + "," + std::to_string(p.row);
    }
    return text;
}

// One selected piece on one board. The table rows fill the fields by position, so a field added or
// moved here means changing each row of both tables.
struct STargetCase {
    // Shown with a failure through SCOPED_TRACE. It is the quickest way to tell which row failed,
    // since the assertions are shared by all rows.
    const char* name;
    // Which game's rules the board is built with. The same piece on the same point can have
    // different targets under each, so this is part of the case and not just a label.
    eLuatCo luat;
    // Ten adjacent literals of nine characters, which the compiler joins into one string of 90
    // with no separators. Column c, row r is at index (9 - r) * 9 + c: the horse H of the first
    // case, at (4,4), is character 49. A dot too many or too few shifts all that follows. Upper
    // case is red, lower case black.
    const char* picture;
    // Points, as {column, row}, whose pieces start face down. It is empty in the Co Tuong rows; in
    // Co Up, a piece that is not listed counts as revealed.
    std::vector<SPoint> faceDown;
    // The piece to select, as {column, row} with row 0 at the bottom of the picture. It must name
    // an occupied point and be kept in step with the picture when pieces are moved.
    SPoint piece;
    // The exact text expected from Targets: single spaces, lower columns first, then lower rows.
    // An empty string means that the piece is offered nothing, as for a pinned horse.
    const char* targets;
};

// clang-format off
const STargetCase CO_TUONG_CASES[] = {
    {"horse: a leg taken by either side blocks, an empty leg jumps past pieces and may take", LUAT_CO_TUONG,
     ".....k..." "........." "........." "........." "....p...."
     "..p.HP..." "..p......" "........." "........." "...K.....", {}, {4, 4}, "2,3 2,5 3,2 5,2"},
    {"cannon: takes over exactly one screen, never beyond a piece without taking", LUAT_CO_TUONG,
     ".....k..." ".h......." "........." ".P......." "........."
     ".Cp.p.r.." "........." "........." "........." "...K.....", {}, {1, 4},
     "0,4 1,0 1,1 1,2 1,3 1,5 1,8 4,4"},
    {"chariot: slides until a piece, taking an enemy one", LUAT_CO_TUONG,
     ".....k..." "........." "....p...." "........." "........."
     ".P..R..p." "........." "........." "....P...." "...K.....", {}, {4, 4},
     "2,4 3,4 4,2 4,3 4,5 4,6 4,7 5,4 6,4 7,4"},
    {"soldier on its own side: only ahead", LUAT_CO_TUONG,
     ".....k..." "........." "........." "........." "........."
     "........." "....P...." "........." "........." "...K.....", {}, {4, 3}, "4,4"},
    {"soldier across the river: ahead and sideways, never back", LUAT_CO_TUONG,
     ".....k..." "........." "........." "....P...." "........."
     "........." "........." "........." "........." "...K.....", {}, {4, 6}, "3,6 4,7 5,6"},
    {"soldier on the last row: only sideways", LUAT_CO_TUONG,
     "P....k..." "........." "........." "........." "........."
     "........." "........." "........." "........." "...K.....", {}, {0, 9}, "1,9"},
    {"black soldier at the top, own side: only down", LUAT_CO_TUONG,
     ".....k..." "........." "........." "....p...." "........."
     "........." "........." "........." "........." "...K.....", {}, {4, 6}, "4,5"},
    {"black soldier at the top, across: down and sideways", LUAT_CO_TUONG,
     ".....k..." "........." "........." "........." "........."
     "........." "....p...." "........." "........." "...K.....", {}, {4, 3}, "3,3 4,2 5,3"},
    {"black player's view: a black soldier in rows 0 to 4 goes up", LUAT_CO_TUONG,
     "...K....." "........." "........." "..P......" "........."
     "........." "....p...." "........." "........." ".....k...", {}, {4, 3}, "4,4"},
    {"black player's view: a red soldier in rows 5 to 9 goes down", LUAT_CO_TUONG,
     "...K....." "........." "........." "..P......" "........."
     "........." "....p...." "........." "........." ".....k...", {}, {2, 6}, "2,5"},
    {"elephant: an occupied eye blocks and the river is never crossed", LUAT_CO_TUONG,
     ".....k..." "........." "........." "........." "........."
     "..E......" "...P....." "........." "........." "...K.....", {}, {2, 4}, "0,2"},
    {"black elephant stays in the upper half", LUAT_CO_TUONG,
     ".....k..." "........." "........." "........." "..e......"
     "........." "........." "........." "........." "...K.....", {}, {2, 5}, "0,7 4,7"},
    {"advisor: diagonal steps inside the palace", LUAT_CO_TUONG,
     "...k....." "........." "........." "........." "........."
     "........." "........." "........." "....A...." ".....K...", {}, {4, 1}, "3,0 3,2 5,2"},
    {"advisor on a palace corner: only back to the centre", LUAT_CO_TUONG,
     "...k....." "........." "........." "........." "........."
     "........." "........." "...A....." "........." ".....K...", {}, {3, 2}, "4,1"},
    {"general: one step, columns 3 to 5 only", LUAT_CO_TUONG,
     ".....k..." "........." "........." "........." "........."
     "........." "........." "........." "........." "...K.....", {}, {3, 0}, "3,1 4,0"},
    {"general: never out of its three rows nor onto the enemy general's open column", LUAT_CO_TUONG,
     ".....k..." "........." "........." "........." "........."
     "........." "........." "....K...." "........." ".........", {}, {4, 2}, "3,2 4,1"},
    {"black general in its palace, refused the red general's open column", LUAT_CO_TUONG,
     "........." "........." "....k...." "........." "........."
     "........." "........." "........." "........." "...K.....", {}, {4, 7}, "4,8 5,7"},
    {"facing generals: the only horse between them cannot move", LUAT_CO_TUONG,
     "....k...." "........." "........." "........." "....H...."
     "........." "........." "........." "........." "....K....", {}, {4, 5}, ""},
    {"facing generals: the only elephant between them cannot move", LUAT_CO_TUONG,
     "....k...." "........." "........." "........." "........."
     "........." "........." "....E...." "........." "....K....", {}, {4, 2}, ""},
    {"facing generals: the only advisor between them cannot move", LUAT_CO_TUONG,
     "....k...." "........." "........." "........." "........."
     "........." "........." "........." "....A...." "....K....", {}, {4, 1}, ""},
    {"facing generals: the only cannon between them keeps to the column", LUAT_CO_TUONG,
     "....k...." "........." "........." "........." "........."
     "........." "....C...." "........." "........." "....K....", {}, {4, 3}, "4,1 4,2 4,4 4,5 4,6 4,7 4,8"},
    {"facing generals: the only soldier between them keeps to the column", LUAT_CO_TUONG,
     "....k...." "........." "........." "....P...." "........."
     "........." "........." "........." "........." "....K....", {}, {4, 6}, "4,7"},
    {"facing generals: the only cannon between them may not jump the enemy general", LUAT_CO_TUONG,
     "....r...." "....k...." "........." "........." "........."
     "....C...." "........." "........." "........." "....K....", {}, {4, 4}, "4,1 4,2 4,3 4,5 4,6 4,7"},
    {"facing generals: the only cannon between them may not jump its own general", LUAT_CO_TUONG,
     "........." "....k...." "........." "........." "........."
     "....C...." "........." "........." "....K...." "....h....", {}, {4, 4}, "4,2 4,3 4,5 4,6 4,7"},
    {"generals already facing: only a move that screens them is offered", LUAT_CO_TUONG,
     "....k...." "........." "........." "........." "R........"
     "........." "........." "........." "........." "....K....", {}, {0, 5}, "4,5"},
    {"facing generals with a second piece between: the horse is free", LUAT_CO_TUONG,
     "....k...." "........." "........." "....p...." "........."
     "....H...." "........." "........." "........." "....K....", {}, {4, 4},
     "2,3 2,5 3,2 3,6 5,2 5,6 6,3 6,5"},
    {"self-check: a horse pinned by a chariot is offered nothing", LUAT_CO_TUONG,
     "...k....." "........." "....r...." "........." "........."
     "........." "....H...." "........." "....K...." ".........", {}, {4, 3}, ""},
    {"self-check: one of two cannon screens may only move along the column", LUAT_CO_TUONG,
     "...k....." "....c...." "........." "........." "........."
     "....R...." "........." "....H...." "........." "....K....", {}, {4, 4}, "4,3 4,5 4,6 4,7 4,8"},
    {"self-check: the piece on a horse's leg may only take the horse", LUAT_CO_TUONG,
     "...k....." "........." "........." "........." "........."
     "........." "........." ".....h..." ".....R..." "....K....", {}, {5, 1}, "5,2"},
    {"self-check: the general avoids points a soldier attacks", LUAT_CO_TUONG,
     ".....k..." "........." "........." "........." ".....p..."
     "........." "........." "...p....." "....K...." ".........", {}, {4, 1}, "4,0 5,1"},
    {"in check: the chariot may only take the checking chariot", LUAT_CO_TUONG,
     "...k....." "........." "........." "........." "R...r...."
     "........." "........." "..H......" "........." "....K....", {}, {0, 5}, "4,5"},
    {"in check: the horse may only block", LUAT_CO_TUONG,
     "...k....." "........." "........." "........." "R...r...."
     "........." "........." "..H......" "........." "....K....", {}, {2, 2}, "4,1 4,3"},
    {"in check: the general may only step out of the line and off the open column", LUAT_CO_TUONG,
     "...k....." "........." "........." "........." "R...r...."
     "........." "........." "..H......" "........." "....K....", {}, {4, 0}, "5,0"},
};

// Some results come from two rules at once. With the soldier on (4,1), the general on (4,0) may
// take it or go to (5,0), but (3,0) would face the black general down column 3. A chariot on (8,1)
// guards the soldier and leaves only (5,0). In the last row the advisor on (3,2) covers (4,1) but
// also screens column 3, so (3,0) is allowed there. For the elephant's eyes, pieces on (3,3) and
// (3,5) shut off (4,2) and (4,6).
const STargetCase CO_UP_CASES[] = {
    {"face-down elephant stays on its side of the river", LUAT_CO_UP,
     ".....k..." "........." "........." "........." "........."
     "..E......" "........." "........." "........." "...K.....", {{2, 4}}, {2, 4}, "0,2 4,2"},
    {"face-up elephant may cross the river", LUAT_CO_UP,
     ".....k..." "........." "........." "........." "........."
     "..E......" "........." "........." "........." "...K.....", {}, {2, 4}, "0,2 0,6 4,2 4,6"},
    {"face-up elephant still needs an empty eye", LUAT_CO_UP,
     ".....k..." "........." "........." "........." "...p....."
     "..E......" "...P....." "........." "........." "...K.....", {}, {2, 4}, "0,2 0,6"},
    {"face-down advisor stays in the palace", LUAT_CO_UP,
     "...k....." "........." "........." "........." "........."
     "........." "........." "...A....." "........." ".....K...", {{3, 2}}, {3, 2}, "4,1"},
    {"face-up advisor steps diagonally out of the palace", LUAT_CO_UP,
     "...k....." "........." "........." "........." "........."
     "........." "........." "...A....." "........." ".....K...", {}, {3, 2}, "2,1 2,3 4,1 4,3"},
    {"face-up advisor anywhere on the board", LUAT_CO_UP,
     "...k....." "........." "........." "........." "A........"
     "........." "........." "........." "........." ".....K...", {}, {0, 5}, "1,4 1,6"},
    {"face-down piece on a chariot point moves like a chariot", LUAT_CO_UP,
     "...k....." "........." "........." "........." "........."
     "........." "P........" "........." "........." "R...K....", {{0, 0}}, {0, 0}, "0,1 0,2 1,0 2,0 3,0"},
    {"the general may take the only piece that checks it", LUAT_CO_UP,
     "...k....." "........." "........." "........." "........."
     "........." "........." "........." "....p...." "....K....", {}, {4, 0}, "4,1 5,0"},
    {"the general may not take a checking piece that another one guards", LUAT_CO_UP,
     "...k....." "........." "........." "........." "........."
     "........." "........." "........." "....p...r" "....K....", {}, {4, 0}, "5,0"},
    {"a revealed chariot takes the checking piece", LUAT_CO_UP,
     "...k....." "........." "........." "........." "R...r...."
     "........." "........." "........." "........." "....K....", {}, {0, 5}, "4,5"},
    {"the general avoids a revealed advisor's diagonal", LUAT_CO_UP,
     "...k....." "........." "........." "........." "........."
     "........." "........." "...a....." "........." "....K....", {}, {4, 0}, "3,0 5,0"},
};
// clang-format on

void CheckTargets(const STargetCase& c) {
    // Placed before the assertions so that both carry the case name; the trace lasts until this
    // function returns.
    SCOPED_TRACE(c.name);
    const CBanCoModel board = testboard::Build(c.luat, c.picture, c.faceDown);
    // Catches a row whose point and picture disagree before the targets are compared. Otherwise a
    // row expecting no targets might pass for the wrong reason. A fatal failure returns from this
    // function only, so the caller's loop still runs the remaining rows.
    ASSERT_NE(board.GetOCo(c.piece.column, c.piece.row).kind, QUAN_CO);
    // One side is a std::string, so the text is compared and not the pointers. An extra point, a
    // lost point and a changed order all fail here.
    EXPECT_EQ(Targets(board, c.piece.column, c.piece.row), c.targets);
}

// Targets must pass the piece's own movement rule and also leave its general neither attacked nor
// facing the other one. For example, the cannon on (4,4) between generals on (4,0) and (4,8) keeps
// (4,1) to (4,3) and (4,5) to (4,7). Taking the chariot on (4,9) over the black general is a
// normal cannon capture, but it would open the column, so it is refused.
TEST(CoTuongMoves, OfferedPointsFollowEachKindsRuleTheFaceOffAndTheCheck) {
    // Each row builds its own board, so the rows can be reordered or removed without affecting one
    // another.
    for (const STargetCase& c : CO_TUONG_CASES) {
        CheckTargets(c);
    }
}

// Two pairs of rows share a picture and differ only in the face-down list, which isolates the
// effect of revealing a piece. The elephant on (2,4) goes from "0,2 4,2" to "0,2 0,6 4,2 4,6", and
// the advisor on (3,2) from "4,1" to "2,1 2,3 4,1 4,3".
TEST(CoUpMoves, FaceDownPiecesKeepTheirStartKindsLimitsAndRevealedOnesLoseThem) {
    for (const STargetCase& c : CO_UP_CASES) {
        CheckTargets(c);
    }
}

// One board and one yes or no answer about the red general. No point is stored, because the test
// asks the board where that general stands.
struct SAttackCase {
    const char* name;
    // Decides which kinds count as attackers. The advisor on (3,1) next to the general on (4,0) is
    // the same picture in two rows, expected false in Co Tuong and true in Co Up.
    eLuatCo luat;
    // Laid out as in STargetCase. It must contain a red general, since the test reads its position
    // from the board.
    const char* picture;
    std::vector<SPoint> faceDown;
    // The expected ChieuTuong answer for red. It covers attacks by pieces only: generals facing
    // each other on an open column are expected to give false, although the offered points do
    // refuse such a position. The two rules have to stay separate.
    bool redAttacked;
};

// clang-format off
const SAttackCase ATTACK_CASES[] = {
    {"chariot on an open column", LUAT_CO_TUONG,
     "...k....." "........." "........." "........." "....r...."
     "........." "........." "........." "........." "....K....", {}, true},
    {"chariot behind a piece", LUAT_CO_TUONG,
     "...k....." "........." "........." "........." "....r...."
     "........." "........." "....P...." "........." "....K....", {}, false},
    {"cannon over one screen", LUAT_CO_TUONG,
     "...k....." "........." "........." "........." "....c...."
     "........." "........." "....P...." "........." "....K....", {}, true},
    {"cannon without a screen", LUAT_CO_TUONG,
     "...k....." "........." "........." "........." "....c...."
     "........." "........." "........." "........." "....K....", {}, false},
    {"cannon over two screens", LUAT_CO_TUONG,
     "...k....." "........." "........." "........." "....c...."
     "....p...." "........." "....P...." "........." "....K....", {}, false},
    {"horse with an empty leg", LUAT_CO_TUONG,
     "...k....." "........." "........." "........." "........."
     "........." "........." ".....h..." "........." "....K....", {}, true},
    {"horse with a blocked leg", LUAT_CO_TUONG,
     "...k....." "........." "........." "........." "........."
     "........." "........." ".....h..." ".....A..." "....K....", {}, false},
    {"soldier just ahead of the general", LUAT_CO_TUONG,
     "...k....." "........." "........." "........." "........."
     "........." "........." "........." "....p...." "....K....", {}, true},
    {"soldier beside the general", LUAT_CO_TUONG,
     "...k....." "........." "........." "........." "........."
     "........." "........." "........." "........." "...pK....", {}, true},
    {"soldier behind the general never attacks backwards", LUAT_CO_TUONG,
     "...k....." "........." "........." "........." "........."
     "........." "........." "........." "....K...." "....p....", {}, false},
    {"Co Tuong never counts an advisor", LUAT_CO_TUONG,
     ".....k..." "........." "........." "........." "........."
     "........." "........." "........." "...a....." "....K....", {}, false},
    {"Co Up counts a revealed advisor", LUAT_CO_UP,
     ".....k..." "........." "........." "........." "........."
     "........." "........." "........." "...a....." "....K....", {}, true},
    {"Co Tuong never counts an elephant", LUAT_CO_TUONG,
     ".....k..." "........." "........." "........." "........."
     "........." "........." "..e......" "........." "....K....", {}, false},
    {"Co Up counts a face-down elephant", LUAT_CO_UP,
     ".....k..." "........." "........." "........." "........."
     "........." "........." "..e......" "........." "....K....", {{2, 2}}, true},
    {"the facing general is no attacker", LUAT_CO_TUONG,
     "....k...." "........." "........." "........." "........."
     "........." "........." "........." "........." "....K....", {}, false},
};
// clang-format on

TEST(CoTuongAttack, ChieuTuongCountsTheAttackersOfEachTable) {
    // The cannon rows show the exact screen count. From (4,5) it attacks (4,0) over the soldier on
    // (4,2), but not with the column empty, nor with a second piece on (4,4).
    for (const SAttackCase& c : ATTACK_CASES) {
        // Declared inside the loop body so that the name is dropped at the end of each pass and a
        // failure shows only its own case.
        SCOPED_TRACE(c.name);
        const CBanCoModel board = testboard::Build(c.luat, c.picture, c.faceDown);
        // Slot 0 is read as the side's general, so this test depends on Build giving the general
        // that slot. The point is (4,0) in all rows but the one with the soldier behind, where the
        // general stands on (4,1).
        const SQuanCo red = board.GetQuan(PHE_DO, 0);
        // The side passed is the one under attack, not the attacker. Passing black here would turn
        // the question round.
        EXPECT_EQ(board.ChieuTuong(PHE_DO, red.column, red.row), c.redAttacked);
    }
}

TEST(CoTuongAttack, ChieuTuongOfNoSideOrOffTheBoardIsFalse) {
    // The extra parentheses only group the joined literals into one argument. The face-down list
    // is left to its default. The chariot on (4,5) has an open line down to the general on (4,0).
    const CBanCoModel board = testboard::Build(LUAT_CO_TUONG, ("...k....."
                                                               "........."
                                                               "........."
                                                               "........."
                                                               "....r...."
                                                               "........."
                                                               "........."
                                                               "........."
                                                               "........."
                                                               "....K...."));
    // The control: with valid arguments this position is a check. The false results below
    // therefore come from the bad side or point and not from a harmless board.
    EXPECT_TRUE(board.ChieuTuong(PHE_DO, 4, 0));
    // Same point and same chariot, but no side to be attacked, so no piece can count as an enemy.
    EXPECT_FALSE(board.ChieuTuong(PHE_NONE, 4, 0));
    // A plain number that is passed as the side must also be answered with false, without being
    // used to look up pieces.
    EXPECT_FALSE(board.ChieuTuong(3, 4, 0));
    // One row below the bottom edge, in the chariot's own column, so a line scan that skipped the
    // range check could still report an attack.
    EXPECT_FALSE(board.ChieuTuong(PHE_DO, 4, -1));
    // Columns run from 0 to 8, so 9 is the first one past the right edge. Together with the row
    // above, this tests one limit of each coordinate.
    EXPECT_FALSE(board.ChieuTuong(PHE_DO, 9, 0));
}

}  // namespace
