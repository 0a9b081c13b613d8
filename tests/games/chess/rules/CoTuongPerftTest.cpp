// Move counts (perft) over the board model, checked against published and hand-counted numbers.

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

}  // namespace
