// Changing the position: placing, taking, announced moves, Co Up reveals, server positions, the
// selection and the move request, and the answers to input no server should send.

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>

#include "games/chess/rules/BoardDiagram.h"
#include "games/chess/rules/CBanCoModel.h"
#include "games/chess/rules/CoTuongPerft.h"

using namespace ConStantCoTuong;

namespace {

// Every cell and piece as text, to show that a call left the position alone.
std::string Snapshot(const CBanCoModel& board) {
    // The text leaves out the local side and the side to move, so a comparison of two snapshots
    // says nothing about those.
    std::string text;
    // The cells and the piece list record the same position twice. Both are written out, so a call
    // that alters only one of them still changes the text.
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        for (int r = 0; r < ROW_COUNT; ++r) {
            const SOCo cell = board.GetOCo(c, r);
            text += std::to_string(cell.side) + std::to_string(cell.kind) + std::to_string(cell.index) + ";";
        }
    }
    for (int side = PHE_DO; side <= PHE_DEN; ++side) {
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            const SQuanCo q = board.GetQuan(side, slot);
            // Here "d" or "a" stands for dead or alive and "u" or "o" for face down or face up. A
            // living face-up piece on (0, 0) gives "0,0ao" followed by its kind and index.
            text += std::to_string(q.column) + "," + std::to_string(q.row) + (q.dead ? "d" : "a") +
                    (q.up ? "u" : "o") + std::to_string(q.kind) + std::to_string(q.index) + ";";
        }
    }
    // The selection is part of the text, so a refused call that drops it is noticed too. It is -1
    // when nothing is selected.
    return text + std::to_string(board.GetSelectedSlot());
}

// A living piece stands on the cell that names it, every named cell holds its living piece, and the
// selection belongs to a living piece of the local side.
void ExpectConsistent(const CBanCoModel& board) {
    // First pass, from the pieces to the cells. An ASSERT here leaves only this helper, not the
    // test that called it, so a caller that has to stop must check for a fatal failure itself.
    for (int side = PHE_DO; side <= PHE_DEN; ++side) {
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            const SQuanCo q = board.GetQuan(side, slot);
            // This is checked for dead pieces as well: a taken piece keeps a kind and index that
            // lead back to its own slot.
            ASSERT_EQ(board.GetSlot(side, q.kind, q.index), slot);
            // Slot 0 belongs to the general under both rule sets. The comparison works both ways,
            // so a second general in another slot fails here as well.
            ASSERT_EQ(q.kind == QUAN_TUONG, slot == 0);
            // In Co Tuong the slot alone decides the kind and no piece lies face down. In Co Up
            // slots 1 and up may hold a changed kind, so only the general's slot is fixed.
            if (board.GetLuat() == LUAT_CO_TUONG) {
                ASSERT_EQ(q.kind, KindOfSlot(slot));
                ASSERT_FALSE(q.up);
            }
            ASSERT_FALSE(slot == 0 && q.up) << "a general lies face down";
            // Only living pieces must match a cell. The column and row of a dead piece are left
            // unchecked.
            if (!q.dead) {
                ASSERT_TRUE(InBoard(q.column, q.row));
                // A cell names a single piece, so two living pieces claiming the same point cannot
                // both pass these comparisons.
                const SOCo cell = board.GetOCo(q.column, q.row);
                ASSERT_EQ(cell.side, side);
                ASSERT_EQ(cell.kind, q.kind);
                ASSERT_EQ(cell.index, q.index);
            }
        }
    }
    // Second pass, from the cells back to the pieces. It finds a cell that was not cleared: if a
    // chariot went from (0, 5) to (4, 5) and (0, 5) still named it, the first pass would succeed,
    // but here c would be 0 and q.column 4.
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        for (int r = 0; r < ROW_COUNT; ++r) {
            const SOCo cell = board.GetOCo(c, r);
            if (cell.kind == QUAN_CO) {
                ASSERT_EQ(cell.side, PHE_NONE);
                continue;
            }
            // If the cell names no real piece, GetSlot gives -1, and GetQuan answers a bad slot
            // with a dead piece, so the next assertion fails.
            const SQuanCo q = board.GetQuan(cell.side, board.GetSlot(cell.side, cell.kind, cell.index));
            ASSERT_FALSE(q.dead);
            ASSERT_EQ(q.column, c);
            ASSERT_EQ(q.row, r);
        }
    }
    // The selection is a bare slot number that counts for the local side. For a spectator GetQuan
    // returns a dead piece, so a selection held without a local side fails as well.
    if (board.GetSelectedSlot() >= 0) {
        ASSERT_FALSE(board.GetQuan(board.GetMySide(), board.GetSelectedSlot()).dead);
    }
}

// Red in check from the black chariot on the general's column.
// clang-format off
const char* const CHECK_BY_CHARIOT =
    "...k....." "........." "........." "........." "R...r...."
    "........." "........." "........." "........." "....K....";
// clang-format on

TEST(CoTuongBoard, MoveToTakesTheEnemyPieceSoItNoLongerAttacks) {
    // The picture puts the red chariot on (0, 5), the black chariot on (4, 5), the red general on
    // (4, 0) and the black general on (3, 9). The generals stand on different columns, so the
    // black chariot is the only source of check.
    CBanCoModel board = testboard::Build(LUAT_CO_TUONG, CHECK_BY_CHARIOT);
    const int redChariot = testboard::SlotAt(board, 0, 5);
    const int blackChariot = testboard::SlotAt(board, 4, 5);
    // The check must exist before the move, otherwise its absence afterwards would prove nothing.
    ASSERT_TRUE(board.ChieuTuong(PHE_DO, 4, 0));

    ASSERT_TRUE(board.MoveTo(PHE_DO, redChariot, 4, 5));

    EXPECT_EQ(board.GetOCo(0, 5).kind, QUAN_CO);
    EXPECT_EQ(board.GetOCo(4, 5).side, PHE_DO);
    EXPECT_TRUE(board.GetQuan(PHE_DEN, blackChariot).dead);
    EXPECT_FALSE(board.ChieuTuong(PHE_DO, 4, 0));
    // The general's step to (4, 1) stays on the column the black chariot held, so the answer would
    // be false if the taken piece still counted as an attacker.
    EXPECT_TRUE(board.IsKingSafe(PHE_DO, 0, 4, 1));
    // The target (4, 4) is on the board and empty, which leaves the dead piece as the reason for
    // the refusal.
    EXPECT_FALSE(board.MoveTo(PHE_DEN, blackChariot, 4, 4)) << "a taken piece cannot move";
    ExpectConsistent(board);
}

TEST(CoTuongBoard, MoveToRefusesOwnTargetsPointsOffTheBoardAndPiecesNotPlaced) {
    CBanCoModel board = StartPosition();
    const std::string before = Snapshot(board);
    // Slot 5 is the red chariot on (0, 0), and its neighbour on (1, 0) is the red horse.
    EXPECT_FALSE(board.MoveTo(PHE_DO, 5, 1, 0)) << "own horse on the target";
    EXPECT_FALSE(board.MoveTo(PHE_DO, 5, 0, 0)) << "own point";
    EXPECT_FALSE(board.MoveTo(PHE_DO, 5, -1, 0));
    EXPECT_FALSE(board.MoveTo(PHE_DO, 5, 0, 10));
    // Slot 11 is the red soldier on (0, 3). Dead changes the position itself, so a new snapshot
    // has to serve as the reference for the refused move.
    board.Dead(PHE_DO, 11);
    const std::string afterDead = Snapshot(board);
    // This also shows that the snapshot reacts to a single lost piece, which gives the equality
    // below its meaning.
    EXPECT_NE(before, afterDead);
    EXPECT_FALSE(board.MoveTo(PHE_DO, 11, 0, 4));
    EXPECT_EQ(Snapshot(board), afterDead);
}

TEST(CoTuongBoard, IsKingSafeLeavesThePositionAsItWas) {
    const CBanCoModel board = testboard::Build(LUAT_CO_TUONG, CHECK_BY_CHARIOT);
    const std::string before = Snapshot(board);
    // The answer must describe the position after the move. Going to (4, 5) takes the checking
    // chariot, so the general is safe; going to (1, 5) leaves column 4 open and the check stands.
    EXPECT_TRUE(board.IsKingSafe(PHE_DO, testboard::SlotAt(board, 0, 5), 4, 5));
    EXPECT_FALSE(board.IsKingSafe(PHE_DO, testboard::SlotAt(board, 0, 5), 1, 5));
    EXPECT_EQ(Snapshot(board), before);
}

TEST(CoTuongBoard, ShowMovesAPieceOffItsOldPointAndTakesAnOccupantOff) {
    CBanCoModel board = StartPosition();
    ASSERT_TRUE(board.Show(PHE_DO, 5, 0, 4));  // red chariot from (0, 0)
    // The old cell has to be emptied, or the chariot would stand on two points at once and attack
    // from both.
    EXPECT_EQ(board.GetOCo(0, 0).kind, QUAN_CO);
    EXPECT_EQ(board.GetOCo(0, 4).kind, QUAN_XE);

    ASSERT_TRUE(board.Show(PHE_DEN, 11, 0, 4));  // a black soldier placed on the same point
    // The occupant must be marked dead as well as overwritten in the cell, otherwise the piece
    // list would hold a living chariot that no cell names.
    EXPECT_TRUE(board.GetQuan(PHE_DO, 5).dead);
    EXPECT_EQ(board.GetOCo(0, 4).side, PHE_DEN);
    EXPECT_EQ(board.GetOCo(0, 6).kind, QUAN_CO) << "the soldier left its start point";
    ExpectConsistent(board);
}

TEST(CoTuongBoard, SetQuanDeadTakesOnlyPiecesItsKindAndIndexName) {
    CBanCoModel board = StartPosition();
    // Horses start at slot 9 and soldiers at slot 11, so horse 1 is slot 10 and soldier 4 is slot
    // 15. Horse 2 would come out as slot 11, a soldier, and soldier 5 as slot 16, past the end;
    // the index must therefore be checked against its kind.
    const struct {
        int kind;
        int index;
        int slot;  // -1: nothing may change
    } cases[] = {{QUAN_MA, 1, 10},  {QUAN_TOT, 4, 15}, {QUAN_TUONG, 0, 0},  {QUAN_MA, 2, -1},
                 {QUAN_TOT, 5, -1}, {QUAN_CO, 0, -1},  {QUAN_COUNT, 0, -1}, {-1, 0, -1}};
    for (const auto& c : cases) {
        // Taken anew for each case, because the successful cases before it have changed the board.
        const std::string before = Snapshot(board);
        EXPECT_EQ(board.SetQuanDead(PHE_DEN, c.kind, c.index), c.slot >= 0) << c.kind << "/" << c.index;
        if (c.slot >= 0) {
            EXPECT_TRUE(board.GetQuan(PHE_DEN, c.slot).dead);
        } else {
            EXPECT_EQ(Snapshot(board), before);
        }
    }
    ExpectConsistent(board);
}

TEST(CoTuongBoard, ResetBanCoEmptiesTheBoardSoNothingLeftOverAttacks) {
    CBanCoModel board = testboard::Build(LUAT_CO_TUONG, CHECK_BY_CHARIOT);
    const int blackChariot = testboard::SlotAt(board, 4, 5);
    // A piece can be selected only by the local side on its turn, so both must be set before the
    // tap. The selection is made so that the reset has one to drop.
    board.SetMySide(PHE_DO);
    board.SetSideToMove(PHE_DO);
    ASSERT_EQ(board.QuanCo_OnClick(PHE_DO, 0), CHON_SELECTED);

    board.ResetBanCo();
    // The general returns to its old point so that the same check question can be asked again. A
    // chariot left over on (4, 5) would still attack it down the column.
    board.Show(PHE_DO, 0, 4, 0);

    EXPECT_EQ(board.GetSelectedSlot(), -1);
    EXPECT_EQ(board.GetOCo(4, 5).kind, QUAN_CO);
    EXPECT_TRUE(board.GetQuan(PHE_DEN, blackChariot).dead);
    EXPECT_FALSE(board.ChieuTuong(PHE_DO, 4, 0));
    ExpectConsistent(board);
}

TEST(CoTuongBoard, SetQuanCoTurnsServerPointsForTheBlackPlayer) {
    CBanCoModel board;
    // The local side is set before any piece is placed, because SetQuanCo uses it to turn the
    // server's point. For black, (column, row) becomes (8 - column, 9 - row), so (8, 9) lands on
    // (0, 0).
    board.SetMySide(PHE_DEN);
    ASSERT_TRUE(board.SetQuanCo(PHE_DEN, QUAN_XE, 8, 9, 1));
    EXPECT_EQ(board.GetOCo(0, 0).kind, QUAN_XE);
    // Chariot 1 is slot 6, since the chariots start at slot 5.
    EXPECT_EQ(board.GetQuan(PHE_DEN, 6).column, 0);
    EXPECT_EQ(board.GetQuan(PHE_DEN, 6).row, 0);

    CBanCoModel red;
    red.SetMySide(PHE_DO);
    // For the red player the server's points are used as they come, so the same call leaves the
    // chariot on (8, 9).
    ASSERT_TRUE(red.SetQuanCo(PHE_DEN, QUAN_XE, 8, 9, 1));
    EXPECT_EQ(red.GetOCo(8, 9).kind, QUAN_XE);

    EXPECT_FALSE(board.SetQuanCo(PHE_DEN, QUAN_XE, 8, 9, 2)) << "a third chariot";
    EXPECT_FALSE(board.SetQuanCo(PHE_DEN, QUAN_CO, 0, 0, 0));
    EXPECT_FALSE(board.SetQuanCo(PHE_NONE, QUAN_XE, 0, 0, 0));
    EXPECT_FALSE(board.SetQuanCo(PHE_DEN, QUAN_XE, 9, 0, 0));
    ExpectConsistent(board);
}

// ---------------------------------------------------------------- Co Up

TEST(CoUpBoard, StartPositionLeavesEveryPieceButTheGeneralsFaceDown) {
    // IsUp answers true while a piece lies face down and false once its kind shows. The
    // expectations on Co Up boards have to be read that way round.
    const CBanCoModel board = StartPosition(LUAT_CO_UP);
    for (int side = PHE_DO; side <= PHE_DEN; ++side) {
        EXPECT_FALSE(board.IsUp(side, 0));
        for (int slot = 1; slot < SLOT_COUNT; ++slot) {
            EXPECT_TRUE(board.IsUp(side, slot)) << side << "/" << slot;
        }
    }
    // The position under test is const, so the attempt to turn the general is made on a copy.
    CBanCoModel general = board;
    EXPECT_FALSE(general.SetIsUp(PHE_DO, 0, true));
    EXPECT_FALSE(general.IsUp(PHE_DO, 0));
}

TEST(CoUpBoard, RevealGivesThePieceItsAnnouncedKindAndItsRulesFromThenOn) {
    CBanCoModel board = StartPosition(LUAT_CO_UP);
    // The face-down piece on red's left chariot point turns out to be a cannon on its first move.
    ASSERT_TRUE(board.Reveal(PHE_DO, 5, QUAN_PHAO));
    EXPECT_FALSE(board.IsUp(PHE_DO, 5));
    EXPECT_EQ(board.GetQuan(PHE_DO, 5).kind, QUAN_PHAO);
    EXPECT_EQ(board.GetOCo(0, 0).kind, QUAN_PHAO) << "the cell carries the true kind";
    // From (0, 2) the cannon sees the red soldier on (0, 3) as its screen, two empty points, then
    // the black soldier on (0, 6). The capture needs exactly that one piece in between.
    ASSERT_TRUE(board.MoveTo(PHE_DO, 5, 0, 2));
    // As a cannon it takes the black soldier at (0, 6) over the red one at (0, 3)...
    EXPECT_TRUE(board.IsCanMove(PHE_DO, 5, 0, 6));
    EXPECT_FALSE(board.IsCanMove(PHE_DO, 5, 0, 5)) << "...but cannot pass its screen without taking";
    EXPECT_FALSE(board.Reveal(PHE_DO, 5, QUAN_XE)) << "a piece is revealed once";
    ExpectConsistent(board);
}

TEST(CoUpBoard, RevealAsTheSameKindOnlyTurnsThePieceAndBadKindsChangeNothing) {
    CBanCoModel board = StartPosition(LUAT_CO_UP);
    // Slot 9 starts as a horse, so revealing it as a horse leaves the kind alone and only turns
    // the piece. Reveal must still report success.
    ASSERT_TRUE(board.Reveal(PHE_DEN, 9, QUAN_MA));
    EXPECT_FALSE(board.IsUp(PHE_DEN, 9));
    EXPECT_EQ(board.GetQuan(PHE_DEN, 9).kind, QUAN_MA);

    const std::string before = Snapshot(board);
    // Slot 10 still lies face down, so the kind is what gets refused. A general is refused because
    // it would be the side's second one. The int{...} gives all elements one type, which a braced
    // list in a range-for needs.
    for (const int kind : {int{QUAN_CO}, int{QUAN_TUONG}, int{QUAN_COUNT}, -1, INT_MAX}) {
        EXPECT_FALSE(board.Reveal(PHE_DEN, 10, kind)) << kind;
    }
    EXPECT_FALSE(board.Reveal(PHE_DEN, 0, QUAN_TUONG)) << "the general is never face down";
    EXPECT_EQ(Snapshot(board), before);
}

TEST(CoUpBoard, PiecesAreAddressedBySlotWhateverTheirKind) {
    CBanCoModel board = StartPosition(LUAT_CO_UP);
    // A black face-down piece in slot 3 ("thuTu" 2) revealed as a chariot, then taken.
    ASSERT_TRUE(board.ChangeQuanCo(PHE_DEN, 3, QUAN_XE));
    // In Co Up the slot is the index plus one, whatever the kind: index 2 is slot 3, and index 15
    // would be slot 16, which does not exist. The general ignores the index and is slot 0.
    EXPECT_EQ(board.GetSlot(PHE_DEN, QUAN_XE, 2), 3);
    EXPECT_EQ(board.GetSlot(PHE_DEN, QUAN_TUONG, 0), 0);
    EXPECT_EQ(board.GetSlot(PHE_DEN, QUAN_TUONG, 9), 0);
    EXPECT_EQ(board.GetSlot(PHE_DEN, QUAN_XE, 15), -1);
    EXPECT_EQ(board.GetSlot(PHE_DEN, QUAN_CO, 2), -1);

    // The piece is copied before the capture so that its point is known for the move below.
    const SQuanCo piece = board.GetQuan(PHE_DEN, 3);  // stands on (2, 9)
    ASSERT_TRUE(board.Show(PHE_DO, 5, 2, 8));
    ASSERT_TRUE(board.MoveTo(PHE_DO, 5, piece.column, piece.row));
    // The cell names a chariot with index 2, and the capture must turn that into slot 3. A lookup
    // by the Co Tuong order would mark another piece dead.
    EXPECT_TRUE(board.GetQuan(PHE_DEN, 3).dead);
    EXPECT_FALSE(board.GetQuan(PHE_DEN, 5).dead) << "not the chariot slot of the Co Tuong order";
    ExpectConsistent(board);
}

TEST(CoUpBoard, SetQuanCoPlacesKindAndFaceByThuTu) {
    CBanCoModel board(LUAT_CO_UP);
    board.SetMySide(PHE_DEN);
    // Index 14 gives slot 15, the last one. The local side is black, so the server's (0, 0)
    // becomes (8, 9).
    ASSERT_TRUE(board.SetQuanCo(PHE_DO, QUAN_PHAO, 0, 0, 14, true));
    EXPECT_EQ(board.GetQuan(PHE_DO, 15).kind, QUAN_PHAO);
    EXPECT_TRUE(board.IsUp(PHE_DO, 15));
    EXPECT_EQ(board.GetOCo(8, 9).kind, QUAN_PHAO);
    // For the general both the index 3 and the face-down flag are ignored: it goes to slot 0 and
    // lies face up.
    ASSERT_TRUE(board.SetQuanCo(PHE_DO, QUAN_TUONG, 4, 0, 3, true));
    EXPECT_EQ(board.GetOCo(4, 9).kind, QUAN_TUONG);
    EXPECT_FALSE(board.IsUp(PHE_DO, 0));
    ASSERT_TRUE(board.SetQuanCo(PHE_DO, QUAN_SY, 3, 0, 0, false));
    EXPECT_FALSE(board.IsUp(PHE_DO, 1));

    const std::string before = Snapshot(board);
    // The server's (0, 0) is the point where the cannon already stands. A call that cleared its
    // target before noticing the bad index or kind would therefore show up in the snapshot.
    EXPECT_FALSE(board.SetQuanCo(PHE_DO, QUAN_PHAO, 0, 0, 15, true));
    EXPECT_FALSE(board.SetQuanCo(PHE_DO, QUAN_CO, 0, 0, 1, true));
    EXPECT_FALSE(board.SetQuanCo(PHE_DO, QUAN_COUNT, 0, 0, 1, true));
    EXPECT_EQ(Snapshot(board), before);
    ExpectConsistent(board);
}

TEST(CoUpBoard, CoTuongPiecesNeverTurnOrChangeKind) {
    CBanCoModel board = StartPosition();
    const std::string before = Snapshot(board);
    // Slot 5 is a living chariot, so the rule set is the reason for these refusals. Accepting one
    // would break the link between slot and kind that Co Tuong boards rely on.
    EXPECT_FALSE(board.SetIsUp(PHE_DO, 5, true));
    EXPECT_FALSE(board.ChangeQuanCo(PHE_DO, 5, QUAN_PHAO));
    EXPECT_FALSE(board.Reveal(PHE_DO, 5, QUAN_PHAO));
    EXPECT_FALSE(board.IsUp(PHE_DO, 5));
    EXPECT_EQ(Snapshot(board), before);
}

// ---------------------------------------------------------------- selection and move request

TEST(CoTuongSelection, OnlyTheLocalPlayerOnTurnSelectsAndOnlyOwnPieces) {
    CBanCoModel board = StartPosition();
    // The rows run in order on one board and each starts from the selection the row before left
    // behind, so they cannot be reordered or dropped singly.
    const struct {
        int mySide;
        int sideToMove;
        int side;
        int slot;
        eChonQuan result;
        int selected;
    } taps[] = {
        {PHE_NONE, PHE_DO, PHE_DO, 5, CHON_NOTHING, -1},   // a spectator
        {PHE_DO, PHE_DEN, PHE_DO, 5, CHON_NOTHING, -1},    // out of turn
        {PHE_DO, PHE_DO, PHE_DEN, 5, CHON_NOTHING, -1},    // an enemy piece
        {PHE_DO, PHE_DO, PHE_DO, 5, CHON_SELECTED, 5},     // own chariot
        {PHE_DO, PHE_DO, PHE_DEN, 9, CHON_NOTHING, 5},     // an enemy piece keeps the selection
        {PHE_DO, PHE_DO, PHE_DO, 9, CHON_SELECTED, 9},     // another own piece switches
        {PHE_DO, PHE_DO, PHE_DO, 9, CHON_DESELECTED, -1},  // the same piece again
        {PHE_DO, PHE_DO, PHE_DO, 16, CHON_NOTHING, -1},    // no such slot
    };
    for (const auto& t : taps) {
        // The side is set again for each row, even when it is unchanged. Setting the same side
        // must keep the selection: the enemy tap in the fifth row still expects slot 5.
        board.SetMySide(t.mySide);
        board.SetSideToMove(t.sideToMove);
        EXPECT_EQ(board.QuanCo_OnClick(t.side, t.slot), t.result) << t.side << "/" << t.slot;
        EXPECT_EQ(board.GetSelectedSlot(), t.selected);
    }
    // The last row left red as the local side on its turn, so this tap selects soldier 11 and
    // gives the change of side something to drop.
    board.QuanCo_OnClick(PHE_DO, 11);
    board.SetMySide(PHE_DEN);
    EXPECT_EQ(board.GetSelectedSlot(), -1) << "a new local side drops the selection";
}

TEST(CoTuongSelection, CanMoveOnClickSendsOnlyOfferedPointsAndCapturesThroughTheMarker) {
    CBanCoModel board = StartPosition();
    board.SetMySide(PHE_DO);
    board.SetSideToMove(PHE_DO);
    EXPECT_FALSE(board.CanMove_OnClick(1, 9)) << "nothing selected";
    ASSERT_EQ(board.QuanCo_OnClick(PHE_DO, 7), CHON_SELECTED);  // the cannon at (1, 2)

    // Column 1 above the cannon is empty up to the black cannon on (1, 7), then empty on (1, 8),
    // with the black horse on (1, 9). The black cannon is the screen, so the horse can be taken
    // while the screen and the empty point behind it cannot be reached.
    const std::optional<SMoveRequest> capture = board.CanMove_OnClick(1, 9);  // over the black cannon
    ASSERT_TRUE(capture);
    EXPECT_EQ(capture->quanCo, QUAN_PHAO);
    EXPECT_EQ(capture->cot, 1);
    EXPECT_EQ(capture->hang, 2);
    EXPECT_EQ(capture->toCot, 1);
    EXPECT_EQ(capture->toHang, 9);
    EXPECT_FALSE(board.CanMove_OnClick(1, 7)) << "the black cannon itself is not offered";
    EXPECT_FALSE(board.CanMove_OnClick(1, 8)) << "an empty point beyond a screen";
    EXPECT_FALSE(board.CanMove_OnClick(-1, 2));

    // The click on (1, 9) was accepted above, and the turn is the only thing changed since.
    board.SetSideToMove(PHE_DEN);
    EXPECT_FALSE(board.CanMove_OnClick(1, 9)) << "out of turn";
}

TEST(CoTuongSelection, TheBlackPlayerSendsServerPoints) {
    // Black's own chariot stands on local (0, 0), which is the server's (8, 9).
    CBanCoModel board;
    // Set before the pieces are placed, so that their server points are turned for black.
    board.SetMySide(PHE_DEN);
    board.SetQuanCo(PHE_DEN, QUAN_XE, 8, 9, 1);
    // The generals stand on different columns, 4 and 3 in server points, so they do not face each
    // other and the chariot is free to move.
    board.SetQuanCo(PHE_DEN, QUAN_TUONG, 4, 9, 0);
    board.SetQuanCo(PHE_DO, QUAN_TUONG, 3, 0, 0);
    board.SetSideToMove(PHE_DEN);
    ASSERT_EQ(board.QuanCo_OnClick(PHE_DEN, 6), CHON_SELECTED);

    // The request must be turned back for the server: local (0, 0) to (0, 1) is sent as (8, 9) to
    // (8, 8).
    const std::optional<SMoveRequest> request = board.CanMove_OnClick(0, 1);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->quanCo, QUAN_XE);
    EXPECT_EQ(request->cot, 8);
    EXPECT_EQ(request->hang, 9);
    EXPECT_EQ(request->toCot, 8);
    EXPECT_EQ(request->toHang, 8);
}

// ---------------------------------------------------------------- bad input

TEST(CoTuongBadInput, EveryCallRefusesBadSidesSlotsKindsAndPointsWithoutChanges) {
    // PHE_NONE is a real value but owns no pieces, so it counts as bad here. The integer limits
    // catch range checks made after arithmetic: adding one to INT_MAX, for example, overflows.
    const int badSides[] = {-1, PHE_NONE, PHE_COUNT, INT_MIN, INT_MAX};
    const int badSlots[] = {-1, SLOT_COUNT, INT_MIN, INT_MAX};
    const int badKinds[] = {-1, QUAN_CO, QUAN_COUNT, INT_MIN, INT_MAX};
    const SPoint badPoints[] = {{-1, 0},      {0, -1},           {9, 0}, {0, 10}, {INT_MIN, 0},
                                {0, INT_MAX}, {INT_MAX, INT_MIN}};
    for (const eLuatCo luat : {LUAT_CO_TUONG, LUAT_CO_UP}) {
        SCOPED_TRACE(luat);
        CBanCoModel board = StartPosition(luat);
        board.SetMySide(PHE_DO);
        board.SetSideToMove(PHE_DO);
        // The selected chariot gives the snapshot a selection to lose. It also means that the
        // clicks on points off the board are refused for the point and not for want of a
        // selection.
        board.QuanCo_OnClick(PHE_DO, 5);
        const std::string before = Snapshot(board);
        // The target (0, 1) is a free point directly ahead of the chariot in slot 5, so a refusal
        // comes from the side or slot and not from the move. GetQuan has no failure value and
        // answers with a dead piece instead.
        const auto refusesPiece = [&](int side, int slot) {
            EXPECT_FALSE(board.IsCanMove(side, slot, 0, 1));
            EXPECT_FALSE(board.IsKingSafe(side, slot, 0, 1));
            EXPECT_TRUE(board.GetCanMoveTargets(side, slot).empty());
            EXPECT_TRUE(board.GetQuan(side, slot).dead);
            EXPECT_FALSE(board.IsUp(side, slot));
            EXPECT_FALSE(board.Show(side, slot, 4, 4));
            EXPECT_FALSE(board.MoveTo(side, slot, 0, 1));
            EXPECT_FALSE(board.Dead(side, slot));
            EXPECT_FALSE(board.SetIsUp(side, slot, false));
            EXPECT_FALSE(board.ChangeQuanCo(side, slot, QUAN_XE));
            EXPECT_FALSE(board.Reveal(side, slot, QUAN_XE));
            EXPECT_EQ(board.QuanCo_OnClick(side, slot), CHON_NOTHING);
        };
        for (const int side : badSides) {
            refusesPiece(side, 5);
            EXPECT_FALSE(board.ChieuTuong(side, 4, 0));
            EXPECT_EQ(board.GetSlot(side, QUAN_XE, 0), -1);
            EXPECT_FALSE(board.SetQuanDead(side, QUAN_XE, 0));
            EXPECT_FALSE(board.SetQuanCo(side, QUAN_XE, 4, 4, 0));
        }
        for (const int slot : badSlots) {
            refusesPiece(PHE_DO, slot);
        }
        for (const int kind : badKinds) {
            EXPECT_EQ(board.GetSlot(PHE_DO, kind, 0), -1);
            EXPECT_FALSE(board.SetQuanDead(PHE_DO, kind, 0));
            // The slots named here are valid. In Co Up slot 6 still lies face down, so Reveal has
            // only the kind to refuse; in Co Tuong both calls are refused whatever the kind.
            EXPECT_FALSE(board.ChangeQuanCo(PHE_DO, 5, kind));
            EXPECT_FALSE(board.Reveal(PHE_DO, 6, kind));
            EXPECT_FALSE(board.SetQuanCo(PHE_DO, kind, 4, 4, 0));
        }
        // Index 15 is bad under both rule sets: soldiers end at 4 in Co Tuong, and Co Up indices
        // end at 14.
        for (const int index : {-1, 15, INT_MIN, INT_MAX}) {
            EXPECT_FALSE(board.SetQuanDead(PHE_DO, QUAN_TOT, index));
            EXPECT_FALSE(board.SetQuanCo(PHE_DO, QUAN_TOT, 4, 4, index));
        }
        for (const SPoint& p : badPoints) {
            EXPECT_FALSE(board.IsCanMove(PHE_DO, 5, p.column, p.row));
            EXPECT_FALSE(board.IsKingSafe(PHE_DO, 5, p.column, p.row));
            EXPECT_FALSE(board.Show(PHE_DO, 5, p.column, p.row));
            EXPECT_FALSE(board.MoveTo(PHE_DO, 5, p.column, p.row));
            EXPECT_FALSE(board.ChieuTuong(PHE_DO, p.column, p.row));
            EXPECT_FALSE(board.CanMove_OnClick(p.column, p.row));
            EXPECT_FALSE(board.SetQuanCo(PHE_DO, QUAN_XE, p.column, p.row, 0));
            // A point off the board reads as an empty cell, so callers may ask about neighbouring
            // points without checking the range first.
            EXPECT_EQ(board.GetOCo(p.column, p.row).kind, QUAN_CO);
        }
        // One comparison covers all the refused calls above, so a failure here tells that
        // something changed but not which call did it.
        EXPECT_EQ(Snapshot(board), before);
        // The two setters do not refuse a bad side but store PHE_NONE. They come after the
        // comparison because a new local side drops the selection that the snapshot includes.
        board.SetMySide(INT_MIN);
        board.SetSideToMove(7);
        EXPECT_EQ(board.GetMySide(), PHE_NONE);
        EXPECT_EQ(board.GetSideToMove(), PHE_NONE);
    }
}

TEST(CoTuongBadInput, RandomCallsKeepEveryPieceOnTheCellThatNamesIt) {
    for (const eLuatCo luat : {LUAT_CO_TUONG, LUAT_CO_UP}) {
        SCOPED_TRACE(luat);
        // The seed is fixed for each rule set, so with the same standard library a failing step
        // can be reached again by rerunning the test.
        std::mt19937 rng(20240601u + static_cast<unsigned>(luat));
        const auto pick = [&rng](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(rng);
        };
        CBanCoModel board = StartPosition(luat);
        for (int step = 0; step < 20000; ++step) {
            // The ranges reach a little past the valid values at both ends, so good and bad
            // arguments mix. All six values are drawn on each step, even when the chosen call uses
            // only some of them.
            const int side = pick(-1, 3);
            const int slot = pick(-2, 17);
            const int column = pick(-2, 10);
            const int row = pick(-2, 11);
            const int kind = pick(-1, 8);
            const int index = pick(-1, 15);
            switch (pick(0, 11)) {
                case 0:
                    board.Show(side, slot, column, row);
                    break;
                case 1:
                    board.Dead(side, slot);
                    break;
                // MoveTo holds two of the twelve numbers, so it is called twice as often as the
                // others.
                case 2:
                case 3:
                    board.MoveTo(side, slot, column, row);
                    break;
                case 4:
                    board.SetQuanDead(side, kind, index);
                    break;
                case 5:
                    board.ChangeQuanCo(side, slot, kind);
                    break;
                case 6:
                    board.SetIsUp(side, slot, pick(0, 1) == 1);
                    break;
                case 7:
                    board.Reveal(side, slot, kind);
                    break;
                case 8:
                    board.SetQuanCo(side, kind, column, row, index, pick(0, 1) == 1);
                    break;
                case 9:
                    board.SetMySide(side);
                    break;
                case 10:
                    // The turn is given to the tapped side first. The tap can then select a piece
                    // whenever that side is also the local one, which case 9 decides.
                    board.SetSideToMove(side);
                    board.QuanCo_OnClick(side, slot);
                    break;
                default:
                    // Only number 11 comes here, and then one time in 51, so the board is reset
                    // about once in 600 steps. More frequent resets would leave few long chains of
                    // changes to test.
                    if (pick(0, 50) == 0) {
                        board.ResetBanCo();
                    }
                    // The targets are not checked. The call is there to run the move search on odd
                    // positions, such as boards without a general, and the position is checked
                    // afterwards.
                    board.GetCanMoveTargets(side, slot);
                    break;
            }
            ExpectConsistent(board);
            // A failed assertion in ExpectConsistent returns only from that helper. Without this
            // test the loop would go on and report the same broken board on each further step.
            if (::testing::Test::HasFatalFailure()) {
                FAIL() << "after step " << step;
            }
        }
    }
}

}  // namespace
