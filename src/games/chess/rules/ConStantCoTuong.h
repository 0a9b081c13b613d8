#pragma once
// Values shared by the Co Tuong and Co Up tables: sides, piece kinds, the nine-by-ten board, the slot
// order of a side's sixteen pieces and the half turn between the server's points and the local view.
// Every helper accepts any int (the values come from the server) and answers "none" for bad ones.

#include <string>

namespace ConStantCoTuong {

// A side. As the local player's side, PHE_NONE means a spectator.
enum ePhe : int { PHE_NONE = 0, PHE_DO = 1, PHE_DEN = 2, PHE_COUNT = 3 };

// A piece kind. QUAN_CO is "no piece" on a cell and the face-down piece of Co Up.
enum eQuanCo : int {
    QUAN_CO = 0,
    QUAN_TOT = 1,    // soldier
    QUAN_MA = 2,     // horse
    QUAN_PHAO = 3,   // cannon
    QUAN_XE = 4,     // chariot
    QUAN_TINH = 5,   // elephant
    QUAN_SY = 6,     // advisor
    QUAN_TUONG = 7,  // general
    QUAN_COUNT = 8
};

constexpr int COLUMN_COUNT = 9;
constexpr int ROW_COUNT = 10;
constexpr int POINT_COUNT = COLUMN_COUNT * ROW_COUNT;
constexpr int SLOT_COUNT = 16;  // pieces per side; slot 0 is always the general

// A board point in the local view: column 0 to 8, row 0 to 9.
struct SPoint {
    int column = -1;
    int row = -1;
    constexpr bool operator==(const SPoint& o) const { return column == o.column && row == o.row; }
    constexpr bool operator!=(const SPoint& o) const { return !(*this == o); }
};

constexpr bool IsSide(int side) {
    return side == PHE_DO || side == PHE_DEN;
}
constexpr bool IsKind(int kind) {
    return kind >= QUAN_TOT && kind <= QUAN_TUONG;
}
constexpr bool IsSlot(int slot) {
    return slot >= 0 && slot < SLOT_COUNT;
}
constexpr bool InBoard(int column, int row) {
    return column >= 0 && column < COLUMN_COUNT && row >= 0 && row < ROW_COUNT;
}
constexpr int Opponent(int side) {
    return side == PHE_DO ? PHE_DEN : side == PHE_DEN ? PHE_DO : PHE_NONE;
}

// Co Tuong slot order of a side: general, advisors, elephants, chariots, cannons, horses, soldiers.
// A piece is addressed by kind and index within the kind; these give the kind's first slot and size.
constexpr int FirstSlot(int kind) {
    constexpr int first[QUAN_COUNT] = {-1, 11, 9, 7, 5, 3, 1, 0};
    return kind >= 0 && kind < QUAN_COUNT ? first[kind] : -1;
}
constexpr int KindSize(int kind) {
    constexpr int size[QUAN_COUNT] = {0, 5, 2, 2, 2, 2, 2, 1};
    return kind >= 0 && kind < QUAN_COUNT ? size[kind] : 0;
}
// The Co Tuong slot of (kind, index), or -1 when the pair names no piece.
constexpr int SlotOf(int kind, int index) {
    return index >= 0 && index < KindSize(kind) ? FirstSlot(kind) + index : -1;
}
// The kind that the Co Tuong slot order puts in a slot (also Co Up's load order), QUAN_CO for none.
constexpr int KindOfSlot(int slot) {
    constexpr int kinds[SLOT_COUNT] = {7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 1, 1, 1};
    return IsSlot(slot) ? kinds[slot] : QUAN_CO;
}

// The server's points are the local ones except for the black player, who sees the board turned by a
// half turn. The turn is its own inverse, so one helper converts both ways.
// A point off the board has no image under the turn and becomes the "no point" (-1, -1).
constexpr SPoint FlipForSide(int mySide, SPoint point) {
    if (mySide != PHE_DEN) {
        return point;
    }
    if (!InBoard(point.column, point.row)) {
        return SPoint{};
    }
    return SPoint{COLUMN_COUNT - 1 - point.column, ROW_COUNT - 1 - point.row};
}
constexpr SPoint ServerToLocal(int mySide, SPoint server) {
    return FlipForSide(mySide, server);
}
constexpr SPoint LocalToServer(int mySide, SPoint local) {
    return FlipForSide(mySide, local);
}

// The picture name of a kind ("tot", "ma", ...; "quanco" for QUAN_CO); empty outside 0 to 7.
std::string GetName(int kind);

}  // namespace ConStantCoTuong
