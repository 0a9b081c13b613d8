// Move counts (perft) over the board model: the published counts of the start position, seen from
// either side, and small positions from the rules' corner cases whose counts were worked out by hand.

#include <gtest/gtest.h>

#include "games/chess/rules/BoardDiagram.h"
#include "games/chess/rules/CoTuongPerft.h"

using namespace ConStantCoTuong;

namespace {

TEST(CoTuongPerft, StartPositionMatchesPublishedCounts) {
    const CBanCoModel board = StartPosition();
    EXPECT_EQ(Perft(board, PHE_DO, 1), 44u);
    EXPECT_EQ(Perft(board, PHE_DO, 2), 1920u);
    EXPECT_EQ(Perft(board, PHE_DO, 3), 79666u);
}

// The black player's board is the start position placed from server points with the half turn, so
// black stands in rows 0 to 4 and its soldiers go up: the counts must not change.
TEST(CoTuongPerft, StartPositionSeenByTheBlackPlayerMatchesToo) {
    const CBanCoModel board = testboard::SeenByBlack(StartPosition());
    EXPECT_EQ(board.GetOCo(4, 0).kind, QUAN_TUONG);
    EXPECT_EQ(board.GetOCo(4, 0).side, PHE_DEN);
    EXPECT_EQ(Perft(board, PHE_DEN, 1), 44u);
    EXPECT_EQ(Perft(board, PHE_DEN, 2), 1920u);
    EXPECT_EQ(Perft(board, PHE_DEN, 3), 79666u);
}

// Co Up's face-down pieces move as their start points' kinds, so the first ply is Co Tuong's.
TEST(CoTuongPerft, CoUpStartPositionHasTheSameFirstMoves) {
    EXPECT_EQ(Perft(StartPosition(LUAT_CO_UP), PHE_DO, 1), 44u);
}

// clang-format off

// Generals on one column with only a red horse between them.
// Depth 1: the horse is pinned (every horse move leaves the column), the general has (3,0), (5,0)
// and (4,1) (the horse still screens): 3.
// Depth 2: after K(3,0) black has (5,9) and (4,8) but not (3,9) (open column 3): 2; after K(5,0)
// likewise 2; after K(4,1) all three, the horse screening column 4: 3. Total 7.
// Depth 3: with the generals on different columns the horse has all 8 jumps. After K(3,0) k(5,9)
// red has 8 + 2 (the general's (4,0), (3,1)) = 10; after K(3,0) k(4,8) 8 + 2 = 10 ((4,0) is screened
// by the horse); the two K(5,0) lines mirror these: 10 + 10; after K(4,1) k(3,9) 8 + 3 ((3,1) is
// refused) = 11, and k(5,9) mirrors it: 11; after K(4,1) k(4,8) the horse is pinned again and the
// general has (3,1), (5,1), (4,0), (4,2): 4. Total 66.
const char* const PINNED_HORSE =
    "....k...." "........." "........." "........." "....H...."
    "........." "........." "........." "........." "....K....";

// Cannon screens and blocked legs; red general (3,0), black general (5,9).
// Red, depth 1: cannon (0,4) goes 5 up and 4 down its column, (1,4) along the row and takes (4,4)
// over the single screen (2,4) but neither (2,4) (no screen) nor (6,4) (two screens): 11. The
// horse (7,0) has (6,2) and (8,2); (5,1) is blocked by the elephant on its leg (6,0): 2. The
// elephant has (4,2) and (8,2): 2. The general has (4,0) and (3,1): 2. Total 17.
// Black, depth 1: general (4,9), (5,8): 2; each crossed soldier one down and two sideways: 3 + 3;
// the chariot 1 left (its own soldier stops it), 2 right, 5 up and 4 down taking the elephant: 12.
// Total 20.
const char* const SCREENS_AND_LEGS =
    ".....k..." "........." "........." "........." "........."
    "C.p.p.r.." "........." "........." "........." "...K..EH.";

// Red in check from the black chariot on column 4, black general on the open column 3.
// Depth 1: the red chariot may only take the checker (4,5); the horse (2,2) may only block at
// (4,3) or (4,1); the general may only go to (5,0) ((4,1) stays on the line, (3,0) faces the black
// general). Total 4.
const char* const EVADE_CHECK =
    "...k....." "........." "........." "........." "R...r...."
    "........." "........." "..H......" "........." "....K....";

// Co Up: a face-up elephant across the river (2,5) and a face-up advisor out of the palace (6,6),
// a face-down advisor (5,0) and a face-down elephant (6,0); red general (3,0), black general (4,9).
// Depth 1: elephant 4 diagonal jumps (it may cross back), advisor 4 diagonal steps, the face-down
// elephant (4,2) and (8,2), the face-down advisor only (4,1), the general only (3,1) ((4,0) is on the
// black general's open column): 12.
// Depth 2: black has only its general: (5,9) and (4,8), never (3,9) (red's open column 3), so 2
// replies, except after the advisor's step to (5,7), whose diagonal reaches (4,8) (Co Up counts an
// advisor as an attacker): 1. Total 11 x 2 + 1 = 23.
const char* const CO_UP_REVEALED =
    "....k...." "........." "........." "......A.." "..E......"
    "........." "........." "........." "........." "...K.AE..";

// clang-format on

TEST(CoTuongPerft, HandCountedPositionsFromTheRulesCornerCases) {
    const CBanCoModel pinned = testboard::Build(LUAT_CO_TUONG, PINNED_HORSE);
    EXPECT_EQ(Perft(pinned, PHE_DO, 1), 3u);
    EXPECT_EQ(Perft(pinned, PHE_DO, 2), 7u);
    EXPECT_EQ(Perft(pinned, PHE_DO, 3), 66u);

    const CBanCoModel screens = testboard::Build(LUAT_CO_TUONG, SCREENS_AND_LEGS);
    EXPECT_EQ(Perft(screens, PHE_DO, 1), 17u);
    EXPECT_EQ(Perft(screens, PHE_DEN, 1), 20u);

    EXPECT_EQ(Perft(testboard::Build(LUAT_CO_TUONG, EVADE_CHECK), PHE_DO, 1), 4u);

    const CBanCoModel coUp = testboard::Build(LUAT_CO_UP, CO_UP_REVEALED, {{5, 0}, {6, 0}});
    EXPECT_EQ(Perft(coUp, PHE_DO, 1), 12u);
    EXPECT_EQ(Perft(coUp, PHE_DO, 2), 23u);
}

TEST(CoTuongPerft, NoMovesForASideWithoutPiecesOrAtDepthZero) {
    const CBanCoModel empty;
    EXPECT_EQ(Perft(empty, PHE_DO, 1), 0u);
    EXPECT_EQ(Perft(empty, PHE_NONE, 2), 0u);
    EXPECT_EQ(Perft(StartPosition(), PHE_DO, 0), 1u);
    EXPECT_TRUE(GenerateMoves(StartPosition(), 7).empty());
}

}  // namespace
