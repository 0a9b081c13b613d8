// The board model. Index: construction and addressing; placing and removing pieces; the move rules of
// the seven kinds and the face-off of the generals; the attack and safety tests; Co Up's face-down
// pieces; the server's positions; the selection.

#include "games/chess/rules/CBanCoModel.h"

#include <algorithm>
#include <initializer_list>

using namespace ConStantCoTuong;

namespace {

constexpr int Sign(int v) {
    return (v > 0) - (v < 0);
}
constexpr int Abs(int v) {
    return v < 0 ? -v : v;
}
constexpr bool InPalaceColumns(int column) {
    return column >= 3 && column <= 5;
}
// Co Up addresses a non-general piece by "thuTu" 0 to 14, whatever its kind.
constexpr int CO_UP_INDEX_COUNT = SLOT_COUNT - 1;

}  // namespace

// ---------------------------------------------------------------- construction and addressing

CBanCoModel::CBanCoModel(eLuatCo luat) : m_luat(luat == LUAT_CO_UP ? LUAT_CO_UP : LUAT_CO_TUONG) {
    for (int s = 0; s < 2; ++s) {
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            SQuanCo& p = m_pieces[s][slot];
            p.side = s + 1;
            p.kind = KindOfSlot(slot);
            // Co Tuong counts within the kind; Co Up numbers the fifteen non-generals 0 to 14.
            p.index = m_luat == LUAT_CO_UP ? (slot == 0 ? 0 : slot - 1) : slot - FirstSlot(p.kind);
            // Every Co Up piece but the general starts face down.
            p.up = m_luat == LUAT_CO_UP && slot != 0;
        }
    }
}

int CBanCoModel::GetSlot(int side, int kind, int index) const {
    if (!IsSide(side)) {
        return -1;
    }
    if (m_luat == LUAT_CO_TUONG) {
        return SlotOf(kind, index);
    }
    if (kind == QUAN_TUONG) {
        return 0;
    }
    return IsKind(kind) && index >= 0 && index < CO_UP_INDEX_COUNT ? index + 1 : -1;
}

const SQuanCo* CBanCoModel::Piece(int side, int slot) const {
    return IsSide(side) && IsSlot(slot) ? &m_pieces[side - 1][slot] : nullptr;
}

SQuanCo* CBanCoModel::Piece(int side, int slot) {
    return IsSide(side) && IsSlot(slot) ? &m_pieces[side - 1][slot] : nullptr;
}

SQuanCo CBanCoModel::GetQuan(int side, int slot) const {
    const SQuanCo* p = Piece(side, slot);
    return p ? *p : SQuanCo{};
}

SOCo CBanCoModel::GetOCo(int column, int row) const {
    return InBoard(column, row) ? Cell(column, row) : SOCo{};
}

bool CBanCoModel::IsPlaced(const SQuanCo& piece) const {
    return !piece.dead && InBoard(piece.column, piece.row);
}

int CBanCoModel::SlotAt(int column, int row) const {
    if (!InBoard(column, row) || Empty(column, row)) {
        return -1;
    }
    const SOCo& cell = Cell(column, row);
    const int slot = GetSlot(cell.side, cell.kind, cell.index);
    const SQuanCo* p = Piece(cell.side, slot);
    return p && IsPlaced(*p) && p->column == column && p->row == row ? slot : -1;
}

// ---------------------------------------------------------------- placing and removing

void CBanCoModel::Lift(SQuanCo& piece) {
    if (IsPlaced(piece)) {
        SOCo& cell = Cell(piece.column, piece.row);
        if (cell.side == piece.side && cell.kind == piece.kind && cell.index == piece.index) {
            cell = SOCo{};
        }
    }
}

void CBanCoModel::Place(SQuanCo& piece, int column, int row) {
    Cell(column, row) = SOCo{piece.index, piece.side, piece.kind};
    piece.column = column;
    piece.row = row;
}

void CBanCoModel::ResetBanCo() {
    for (auto& column : m_cells) {
        for (auto& cell : column) {
            cell = SOCo{};
        }
    }
    // An empty board holds no living piece, so nothing left from an earlier game can attack.
    for (auto& side : m_pieces) {
        for (auto& p : side) {
            p.dead = true;
            p.row = -1;
            p.column = -1;
        }
    }
    m_selectedSlot = -1;
}

bool CBanCoModel::Show(int side, int slot, int column, int row) {
    SQuanCo* p = Piece(side, slot);
    if (!p || !InBoard(column, row)) {
        return false;
    }
    Lift(*p);
    // Two pieces never share a point: the newest placement wins and the other piece leaves the board.
    const SOCo occupant = Cell(column, row);
    Dead(occupant.side, SlotAt(column, row));
    p->dead = false;
    Place(*p, column, row);
    return true;
}

bool CBanCoModel::Dead(int side, int slot) {
    SQuanCo* p = Piece(side, slot);
    if (!p) {
        return false;
    }
    Lift(*p);
    p->dead = true;
    if (slot == m_selectedSlot && side == m_mySide) {
        m_selectedSlot = -1;
    }
    return true;
}

bool CBanCoModel::SetQuanDead(int side, int kind, int index) {
    const int slot = GetSlot(side, kind, index);
    return slot >= 0 && Dead(side, slot);
}

bool CBanCoModel::MoveTo(int side, int slot, int column, int row) {
    SQuanCo* p = Piece(side, slot);
    if (!p || !IsPlaced(*p) || !InBoard(column, row)) {
        return false;
    }
    const SOCo target = Cell(column, row);
    if (target.side == side) {
        return false;
    }
    if (target.kind != QUAN_CO) {
        Dead(target.side, SlotAt(column, row));
    }
    Lift(*p);
    Place(*p, column, row);
    return true;
}

// ---------------------------------------------------------------- move rules

bool CBanCoModel::OwnGeneralLow(int side) const {
    const SQuanCo& general = m_pieces[side - 1][0];
    return IsPlaced(general) && general.row <= 2;
}

// Callers pass two points of one row or one column; the walk would leave the board otherwise.
int CBanCoModel::OccupiedBetween(SPoint a, SPoint b) const {
    const int dc = Sign(b.column - a.column);
    const int dr = Sign(b.row - a.row);
    int count = 0;
    for (int c = a.column + dc, r = a.row + dr; c != b.column || r != b.row; c += dc, r += dr) {
        count += Empty(c, r) ? 0 : 1;
    }
    return count;
}

bool CBanCoModel::CanSoldierMove(const SQuanCo& p, int column, int row) const {
    const int forward = OwnGeneralLow(p.side) ? 1 : -1;
    const bool ownHalf = forward == 1 ? p.row <= 4 : p.row >= 5;
    const int dc = column - p.column;
    const int dr = row - p.row;
    if (dc == 0 && dr == forward) {
        return true;
    }
    return !ownHalf && dr == 0 && Abs(dc) == 1;
}

bool CBanCoModel::CanHorseMove(const SQuanCo& p, int column, int row) const {
    const int dc = column - p.column;
    const int dr = row - p.row;
    if (Abs(dr) == 2 && Abs(dc) == 1) {
        return Empty(p.column, p.row + Sign(dr));
    }
    if (Abs(dr) == 1 && Abs(dc) == 2) {
        return Empty(p.column + Sign(dc), p.row);
    }
    return false;
}

bool CBanCoModel::CanCannonMove(const SQuanCo& p, int column, int row) const {
    if (column != p.column && row != p.row) {
        return false;
    }
    // Moving needs a clear path; taking needs exactly one screen.
    const int between = OccupiedBetween(SPoint{p.column, p.row}, SPoint{column, row});
    return Empty(column, row) ? between == 0 : between == 1;
}

bool CBanCoModel::CanChariotMove(const SQuanCo& p, int column, int row) const {
    if (column != p.column && row != p.row) {
        return false;
    }
    return OccupiedBetween(SPoint{p.column, p.row}, SPoint{column, row}) == 0;
}

bool CBanCoModel::CanElephantMove(const SQuanCo& p, int column, int row) const {
    const int dc = column - p.column;
    const int dr = row - p.row;
    if (Abs(dc) != 2 || Abs(dr) != 2) {
        return false;
    }
    // Only a revealed Co Up elephant may cross the river.
    if (!(m_luat == LUAT_CO_UP && !p.up) && (p.row <= 4) != (row <= 4)) {
        return false;
    }
    return Empty(p.column + dc / 2, p.row + dr / 2);
}

bool CBanCoModel::CanAdvisorMove(const SQuanCo& p, int column, int row) const {
    if (Abs(column - p.column) != 1 || Abs(row - p.row) != 1) {
        return false;
    }
    // Only a revealed Co Up advisor may leave the palace.
    if (m_luat == LUAT_CO_UP && !p.up) {
        return true;
    }
    if (!InPalaceColumns(column)) {
        return false;
    }
    if (p.row <= 2 && row > 2) {
        return false;
    }
    return !(p.row >= 7 && row < 7);
}

bool CBanCoModel::CanGeneralMove(const SQuanCo& p, int column, int row) const {
    if (!InPalaceColumns(column) || Abs(column - p.column) + Abs(row - p.row) != 1) {
        return false;
    }
    if ((p.row <= 2 && row > 2) || (p.row >= 7 && row < 7)) {
        return false;
    }
    // The generals may not face each other on an open column.
    const SQuanCo& enemy = m_pieces[Opponent(p.side) - 1][0];
    if (!IsPlaced(enemy) || enemy.column != column) {
        return true;
    }
    int between = OccupiedBetween(SPoint{column, row}, SPoint{enemy.column, enemy.row});
    if (p.column == column && Sign(p.row - row) == Sign(enemy.row - row) &&
        Abs(p.row - row) < Abs(enemy.row - row)) {
        --between;  // the general's own point is empty once it has moved
    }
    return between > 0;
}

// The position after the move decides, whatever piece moves and wherever it lands: a piece that stays
// on the generals' column may still leave the stretch between them (a cannon jumping over a general).
bool CBanCoModel::FaceOffAllows(const SQuanCo& p, int column, int row) const {
    const SQuanCo& red = m_pieces[0][0];
    const SQuanCo& black = m_pieces[1][0];
    if (!IsPlaced(red) || !IsPlaced(black) || red.column != black.column) {
        return true;
    }
    // Taking a general leaves nothing to face.
    if (Cell(column, row).kind == QUAN_TUONG) {
        return true;
    }
    const int low = red.row < black.row ? red.row : black.row;
    const int high = red.row < black.row ? black.row : red.row;
    const auto between = [&](int c, int r) { return c == red.column && r > low && r < high; };
    int screens = OccupiedBetween(SPoint{red.column, red.row}, SPoint{black.column, black.row});
    if (between(p.column, p.row)) {
        --screens;  // the leaving piece no longer screens
    }
    if (between(column, row) && Empty(column, row)) {
        ++screens;  // a taken piece's point stays screened by the taker
    }
    return screens > 0;
}

bool CBanCoModel::KindAllows(const SQuanCo& p, int column, int row) const {
    switch (p.kind) {
        case QUAN_TOT:
            return CanSoldierMove(p, column, row);
        case QUAN_MA:
            return CanHorseMove(p, column, row);
        case QUAN_PHAO:
            return CanCannonMove(p, column, row);
        case QUAN_XE:
            return CanChariotMove(p, column, row);
        case QUAN_TINH:
            return CanElephantMove(p, column, row);
        case QUAN_SY:
            return CanAdvisorMove(p, column, row);
        case QUAN_TUONG:
            return CanGeneralMove(p, column, row);
        default:
            return false;
    }
}

bool CBanCoModel::IsCanMove(int side, int slot, int column, int row) const {
    const SQuanCo* p = Piece(side, slot);
    if (!p || !IsPlaced(*p) || !InBoard(column, row) || Cell(column, row).side == side) {
        return false;
    }
    if (!KindAllows(*p, column, row)) {
        return false;
    }
    // The general's own rule already keeps it off the enemy general's open column.
    return p->kind == QUAN_TUONG || FaceOffAllows(*p, column, row);
}

// ---------------------------------------------------------------- attack and safety

// Only the geometry each kind needs to reach the point, before the attacker's full move rule.
bool CBanCoModel::CouldAttack(const SQuanCo& attacker, int column, int row) const {
    const int dc = Abs(column - attacker.column);
    const int dr = Abs(row - attacker.row);
    switch (attacker.kind) {
        case QUAN_XE:
        case QUAN_PHAO:
            return dc == 0 || dr == 0;
        case QUAN_MA:
            return (dc == 1 && dr == 2) || (dc == 2 && dr == 1);
        case QUAN_TOT:
            return dc + dr == 1;
        case QUAN_TINH:
            return dc == 2 && dr == 2;
        case QUAN_SY:
            return dc == 1 && dr == 1;
        default:
            return false;
    }
}

bool CBanCoModel::ChieuTuong(int side, int column, int row) const {
    if (!IsSide(side) || !InBoard(column, row)) {
        return false;
    }
    // Co Tuong's advisors and elephants never leave their own half, so only Co Up tests them.
    const int firstAttacker = m_luat == LUAT_CO_UP ? 1 : FirstSlot(QUAN_XE);
    const int enemy = Opponent(side);
    for (int slot = firstAttacker; slot < SLOT_COUNT; ++slot) {
        const SQuanCo& attacker = m_pieces[enemy - 1][slot];
        if (!attacker.dead && CouldAttack(attacker, column, row) && IsCanMove(enemy, slot, column, row)) {
            return true;
        }
    }
    return false;
}

bool CBanCoModel::KingSafeOn(CBanCoModel& probe, int side, int slot, int column, int row) {
    SQuanCo& moved = probe.m_pieces[side - 1][slot];
    const SPoint from{moved.column, moved.row};
    const SOCo target = probe.Cell(column, row);
    SQuanCo* taken = probe.Piece(target.side, probe.SlotAt(column, row));
    if (taken) {
        taken->dead = true;
    }
    probe.Lift(moved);
    probe.Place(moved, column, row);
    const SQuanCo& general = probe.m_pieces[side - 1][0];
    const bool safe = !probe.IsPlaced(general) || !probe.ChieuTuong(side, general.column, general.row);
    // Undo: the mover goes back and the taken piece comes back to its point.
    probe.Place(moved, from.column, from.row);
    probe.Cell(column, row) = target;
    if (taken) {
        taken->dead = false;
    }
    return safe;
}

bool CBanCoModel::IsKingSafe(int side, int slot, int column, int row) const {
    const SQuanCo* p = Piece(side, slot);
    if (!p || !IsPlaced(*p) || !InBoard(column, row)) {
        return false;
    }
    // Play the move on a scratch copy, so the position itself is never touched.
    CBanCoModel probe = *this;
    return KingSafeOn(probe, side, slot, column, row);
}

int CBanCoModel::Candidates(const SQuanCo& p, int (&out)[MAX_TARGETS]) const {
    int count = 0;
    const auto add = [&](int column, int row) {
        if (InBoard(column, row)) {
            out[count++] = column * ROW_COUNT + row;
        }
    };
    const auto steps = [&](std::initializer_list<SPoint> deltas) {
        for (const SPoint& d : deltas) {
            add(p.column + d.column, p.row + d.row);
        }
    };
    switch (p.kind) {
        case QUAN_TOT:
        case QUAN_TUONG:
            steps({{0, 1}, {0, -1}, {1, 0}, {-1, 0}});
            break;
        case QUAN_MA:
            steps({{1, 2}, {-1, 2}, {1, -2}, {-1, -2}, {2, 1}, {-2, 1}, {2, -1}, {-2, -1}});
            break;
        case QUAN_TINH:
            steps({{2, 2}, {-2, 2}, {2, -2}, {-2, -2}});
            break;
        case QUAN_SY:
            steps({{1, 1}, {-1, 1}, {1, -1}, {-1, -1}});
            break;
        case QUAN_XE:
        case QUAN_PHAO:
            // Each ray up to the second piece on it: the chariot's last point is the first piece, the
            // cannon's the one beyond its screen.
            for (const SPoint& d : {SPoint{1, 0}, SPoint{-1, 0}, SPoint{0, 1}, SPoint{0, -1}}) {
                int pieces = 0;
                for (int c = p.column + d.column, r = p.row + d.row; InBoard(c, r) && pieces < 2;
                     c += d.column, r += d.row) {
                    add(c, r);
                    pieces += Empty(c, r) ? 0 : 1;
                }
            }
            break;
        default:
            break;
    }
    return count;
}

int CBanCoModel::GetCanMoveTargets(int side, int slot, SPoint (&targets)[MAX_TARGETS]) const {
    const SQuanCo* p = Piece(side, slot);
    if (!p || !IsPlaced(*p)) {
        return 0;
    }
    int candidates[MAX_TARGETS];
    const int candidateCount = Candidates(*p, candidates);
    // A move can only expose the general by emptying or filling a point of its row or column while
    // an enemy chariot or cannon stands on that line (an opened line, a new or lost cannon screen), or
    // by emptying a diagonal neighbour (a horse's leg, an elephant's eye). Any other move of another
    // piece leaves the general as attacked as it was, so the full test runs only for the general
    // itself, a general in check, a general taken, and such points.
    const SQuanCo& general = m_pieces[side - 1][0];
    const bool noGeneral = !IsPlaced(general);
    bool columnWatched = false;
    bool rowWatched = false;
    for (const SQuanCo& e : m_pieces[Opponent(side) - 1]) {
        if (!e.dead && (e.kind == QUAN_XE || e.kind == QUAN_PHAO)) {
            columnWatched = columnWatched || e.column == general.column;
            rowWatched = rowWatched || e.row == general.row;
        }
    }
    const auto exposes = [&](int column, int row) {
        return (columnWatched && column == general.column) || (rowWatched && row == general.row);
    };
    const bool fromExposes = slot == 0 || exposes(p->column, p->row) ||
                             (Abs(p->column - general.column) == 1 && Abs(p->row - general.row) == 1);
    int inCheck = -1;  // not asked yet
    // The points the piece's rule allows, each marked when it needs the full test.
    int kept[MAX_TARGETS];
    bool probed[MAX_TARGETS];
    int count = 0;
    bool anyProbed = false;
    for (int i = 0; i < candidateCount; ++i) {
        const int column = candidates[i] / ROW_COUNT;
        const int row = candidates[i] % ROW_COUNT;
        if (!IsCanMove(side, slot, column, row)) {
            continue;
        }
        bool full = !noGeneral;
        if (full && !fromExposes && !exposes(column, row) && Cell(column, row).kind != QUAN_TUONG) {
            if (inCheck < 0) {
                inCheck = ChieuTuong(side, general.column, general.row) ? 1 : 0;
            }
            full = inCheck == 1;
        }
        kept[count] = candidates[i];
        probed[count] = full;
        anyProbed = anyProbed || full;
        ++count;
    }
    if (anyProbed) {
        // One scratch copy serves every full test of the piece.
        CBanCoModel probe = *this;
        int safe = 0;
        for (int i = 0; i < count; ++i) {
            if (!probed[i] || KingSafeOn(probe, side, slot, kept[i] / ROW_COUNT, kept[i] % ROW_COUNT)) {
                kept[safe++] = kept[i];
            }
        }
        count = safe;
    }
    // The board scan's order: by column, then by row.
    std::sort(kept, kept + count);
    for (int i = 0; i < count; ++i) {
        targets[i] = SPoint{kept[i] / ROW_COUNT, kept[i] % ROW_COUNT};
    }
    return count;
}

std::vector<SPoint> CBanCoModel::GetCanMoveTargets(int side, int slot) const {
    SPoint targets[MAX_TARGETS];
    const int count = GetCanMoveTargets(side, slot, targets);
    return std::vector<SPoint>(targets, targets + count);
}

// ---------------------------------------------------------------- Co Up face-down pieces

bool CBanCoModel::IsUp(int side, int slot) const {
    const SQuanCo* p = Piece(side, slot);
    return p && p->up;
}

bool CBanCoModel::SetIsUp(int side, int slot, bool up) {
    SQuanCo* p = Piece(side, slot);
    // The generals are never face down.
    if (m_luat != LUAT_CO_UP || !p || (slot == 0 && up)) {
        return false;
    }
    p->up = up;
    return true;
}

bool CBanCoModel::ChangeQuanCo(int side, int slot, int kind) {
    SQuanCo* p = Piece(side, slot);
    // Slot 0 keeps the general; the others may be anything but a general.
    if (m_luat != LUAT_CO_UP || !p || slot == 0 || !IsKind(kind) || kind == QUAN_TUONG) {
        return false;
    }
    if (IsPlaced(*p)) {
        Cell(p->column, p->row).kind = kind;
    }
    p->kind = kind;
    return true;
}

bool CBanCoModel::Reveal(int side, int slot, int kind) {
    if (!IsUp(side, slot)) {
        return false;
    }
    SQuanCo& p = m_pieces[side - 1][slot];
    if (kind != p.kind && !ChangeQuanCo(side, slot, kind)) {
        return false;
    }
    p.up = false;
    return true;
}

// ---------------------------------------------------------------- server positions

bool CBanCoModel::SetQuanCo(int side, int kind, int column, int row, int index, bool up) {
    const int slot = GetSlot(side, kind, index);
    const SPoint local = ServerToLocal(m_mySide, SPoint{column, row});
    if (slot < 0 || !InBoard(local.column, local.row)) {
        return false;
    }
    if (m_luat == LUAT_CO_UP && slot != 0) {
        ChangeQuanCo(side, slot, kind);
        SetIsUp(side, slot, up);
    }
    return Show(side, slot, local.column, local.row);
}

// ---------------------------------------------------------------- selection

void CBanCoModel::SetMySide(int side) {
    const int mySide = IsSide(side) ? side : PHE_NONE;
    if (mySide != m_mySide) {
        m_mySide = mySide;
        m_selectedSlot = -1;
    }
}

eChonQuan CBanCoModel::QuanCo_OnClick(int side, int slot) {
    if (m_mySide == PHE_NONE || m_mySide != m_sideToMove || !Piece(side, slot)) {
        return CHON_NOTHING;
    }
    if (side == m_mySide && slot == m_selectedSlot) {
        m_selectedSlot = -1;
        return CHON_DESELECTED;
    }
    // A tap on an enemy piece leaves the selection: a capture is made by tapping its marker.
    if (side != m_mySide || !IsPlaced(m_pieces[side - 1][slot])) {
        return CHON_NOTHING;
    }
    m_selectedSlot = slot;
    return CHON_SELECTED;
}

std::optional<SMoveRequest> CBanCoModel::CanMove_OnClick(int column, int row) const {
    if (m_mySide == PHE_NONE || m_mySide != m_sideToMove || m_selectedSlot < 0) {
        return std::nullopt;
    }
    if (!IsCanMove(m_mySide, m_selectedSlot, column, row) ||
        !IsKingSafe(m_mySide, m_selectedSlot, column, row)) {
        return std::nullopt;
    }
    const SQuanCo& p = m_pieces[m_mySide - 1][m_selectedSlot];
    const SPoint from = LocalToServer(m_mySide, SPoint{p.column, p.row});
    const SPoint to = LocalToServer(m_mySide, SPoint{column, row});
    return SMoveRequest{p.kind, from.row, from.column, to.row, to.column};
}
