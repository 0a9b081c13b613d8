#pragma once
// Builds a board model from a picture of the board, top row (row 9) first, nine characters a row:
// K general, A advisor, E elephant, R chariot, C cannon, H horse, P soldier; upper case red, lower case
// black, '.' an empty point. Pieces take their side's slots in the order they appear. At a Co Up board
// every piece is face up except the points listed in `faceDown`.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "games/chess/rules/CBanCoModel.h"

namespace testboard {

inline int KindOfLetter(char letter) {
    switch (std::tolower(static_cast<unsigned char>(letter))) {
        case 'p':
            return ConStantCoTuong::QUAN_TOT;
        case 'h':
            return ConStantCoTuong::QUAN_MA;
        case 'c':
            return ConStantCoTuong::QUAN_PHAO;
        case 'r':
            return ConStantCoTuong::QUAN_XE;
        case 'e':
            return ConStantCoTuong::QUAN_TINH;
        case 'a':
            return ConStantCoTuong::QUAN_SY;
        case 'k':
            return ConStantCoTuong::QUAN_TUONG;
        default:
            return ConStantCoTuong::QUAN_CO;
    }
}

inline CBanCoModel Build(eLuatCo luat, const std::vector<std::string>& rows,
                         const std::vector<ConStantCoTuong::SPoint>& faceDown = {}) {
    using namespace ConStantCoTuong;
    CBanCoModel board(luat);
    EXPECT_EQ(rows.size(), static_cast<size_t>(ROW_COUNT));
    int used[PHE_COUNT][QUAN_COUNT] = {};
    int nextCoUpSlot[PHE_COUNT] = {1, 1, 1};
    for (int i = 0; i < static_cast<int>(rows.size()) && i < ROW_COUNT; ++i) {
        const int row = ROW_COUNT - 1 - i;
        EXPECT_EQ(rows[i].size(), static_cast<size_t>(COLUMN_COUNT)) << rows[i];
        for (int column = 0; column < static_cast<int>(rows[i].size()) && column < COLUMN_COUNT; ++column) {
            const char letter = rows[i][column];
            const int kind = KindOfLetter(letter);
            if (kind == QUAN_CO) {
                continue;
            }
            const int side = std::isupper(static_cast<unsigned char>(letter)) ? PHE_DO : PHE_DEN;
            int slot = -1;
            if (luat == LUAT_CO_TUONG) {
                slot = SlotOf(kind, used[side][kind]++);
            } else {
                slot = kind == QUAN_TUONG ? 0 : nextCoUpSlot[side]++;
                if (slot > 0) {
                    board.ChangeQuanCo(side, slot, kind);
                }
            }
            EXPECT_TRUE(board.Show(side, slot, column, row)) << "too many pieces of '" << letter << "'";
            if (luat == LUAT_CO_UP && slot > 0) {
                board.SetIsUp(side, slot, false);
            }
        }
    }
    for (const SPoint& p : faceDown) {
        const SOCo cell = board.GetOCo(p.column, p.row);
        EXPECT_TRUE(board.SetIsUp(cell.side, board.GetSlot(cell.side, cell.kind, cell.index), true));
    }
    return board;
}

// The same from one string of the ten rows written one after the other.
inline CBanCoModel Build(eLuatCo luat, const char* picture,
                         const std::vector<ConStantCoTuong::SPoint>& faceDown = {}) {
    const std::string all(picture);
    std::vector<std::string> rows;
    for (size_t i = 0; i + ConStantCoTuong::COLUMN_COUNT <= all.size(); i += ConStantCoTuong::COLUMN_COUNT) {
        rows.push_back(all.substr(i, ConStantCoTuong::COLUMN_COUNT));
    }
    return Build(luat, rows, faceDown);
}

// The position as the black player's board holds it: every piece of `server` placed from its server
// point, so the board is turned by a half turn.
inline CBanCoModel SeenByBlack(const CBanCoModel& server) {
    using namespace ConStantCoTuong;
    CBanCoModel board(server.GetLuat());
    board.SetMySide(PHE_DEN);
    for (int side = PHE_DO; side <= PHE_DEN; ++side) {
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            const SQuanCo q = server.GetQuan(side, slot);
            if (!q.dead) {
                EXPECT_TRUE(board.SetQuanCo(side, q.kind, q.column, q.row, q.index, q.up));
            }
        }
    }
    return board;
}

// The slot of the piece standing on the point, -1 when the point is empty.
inline int SlotAt(const CBanCoModel& board, int column, int row) {
    const SOCo cell = board.GetOCo(column, row);
    return board.GetSlot(cell.side, cell.kind, cell.index);
}

}  // namespace testboard
