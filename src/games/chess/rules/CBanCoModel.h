#pragma once
// The position of a Co Tuong or Co Up table without any widget: the 90 points, the two sides with their
// sixteen pieces, whose turn it is, the local side and the selected piece, and the local move check.
//
// The table's widgets keep only pictures and delegate every rule here. Pieces are addressed by side and
// slot (GetSlot turns the protocol's kind and "thuTu" into a slot). How the widget methods map:
// - CBanCoCoTuong and CBanCoCoUp: ResetBanCo as is; ChieuTuong(general) is ChieuTuong(side, column, row)
//   with the general's side and point.
// - CPheCoTuong: SetQuanDead(kind, index) is SetQuanDead(side, kind, index).
// - CQuanCoCoTuong and CQuanCoCoUp: Show, Dead, MoveTo, IsCanMove, IsKingSafe, IsUp, SetIsUp and
//   ChangeQuanCo keep their names and take the piece's side and slot first. QuanCo_OnClick becomes
//   QuanCo_OnClick(side, slot), after which GetCanMoveTargets gives the points to mark.
// - COCoCoTuong and COCoCoUp: CanMove_OnClick(column, row) gives the "PLAYER_MOVE" values to send.
// - CGameManagerCoTuong and CGameManagerCoUp: SetQuanCo as is; the reveal of a face-down piece on its
//   first announced move is Reveal, called before MoveTo.
// Every method takes any int the server may send: a bad side, slot, kind, index or point gives false,
// an empty result or "no piece", and leaves the position as it was.
//
// Invariant kept by every method: a living piece at (c, r) has its kind, side and index in cell (c, r),
// and every other cell is empty.

#include <optional>
#include <vector>

#include "games/chess/rules/ConStantCoTuong.h"

// Which table's rules apply. Co Up differs in piece addressing, the face-down elephant and advisor
// and the attackers that count for a check.
enum eLuatCo : int { LUAT_CO_TUONG = 0, LUAT_CO_UP = 1, LUAT_COUNT = 2 };

// One board point: the piece standing on it (kind QUAN_CO and side PHE_NONE when empty).
struct SOCo {
    int index = -1;
    int side = ConStantCoTuong::PHE_NONE;
    int kind = ConStantCoTuong::QUAN_CO;
};

// One piece. `up` is Co Up's "lies face down"; a Co Tuong piece is never face down.
struct SQuanCo {
    int row = -1;
    int column = -1;
    bool dead = true;
    bool up = false;
    int kind = ConStantCoTuong::QUAN_CO;
    int side = ConStantCoTuong::PHE_NONE;
    int index = -1;
};

// The Int parameters of a "PLAYER_MOVE" request, already in server coordinates.
struct SMoveRequest {
    int quanCo = ConStantCoTuong::QUAN_CO;
    int hang = -1;
    int cot = -1;
    int toHang = -1;
    int toCot = -1;
};

// What a tap on a piece did to the selection, so the view can update rings and markers.
enum eChonQuan : int { CHON_NOTHING = 0, CHON_SELECTED = 1, CHON_DESELECTED = 2, CHON_COUNT = 3 };

class CBanCoModel {
public:
    explicit CBanCoModel(eLuatCo luat = LUAT_CO_TUONG);

    eLuatCo GetLuat() const { return m_luat; }

    // --- Board
    // Empties every point, takes every piece off the board and clears the selection.
    void ResetBanCo();
    // True when a general of `side` standing at (column, row) is attacked by an enemy piece.
    bool ChieuTuong(int side, int column, int row) const;
    // The point's content; an empty point for a point off the board.
    SOCo GetOCo(int column, int row) const;

    // --- Sides
    // The slot of the protocol's (kind, "thuTu") in `side`, or -1 when it names no piece.
    int GetSlot(int side, int kind, int index) const;
    // A copy of the piece; a dead piece of no kind for a bad side or slot.
    SQuanCo GetQuan(int side, int slot) const;
    // Takes the piece of (kind, index) off the board; false when the pair names no piece.
    bool SetQuanDead(int side, int kind, int index);

    // --- Pieces
    // Places the piece at the point, off its old point; a piece standing there is taken off the board.
    bool Show(int side, int slot, int column, int row);
    // Takes the piece off the board.
    bool Dead(int side, int slot);
    // Applies a move the server announced, taking an enemy piece on the target; false when refused.
    bool MoveTo(int side, int slot, int column, int row);
    // The piece's own move rule (without the check on its general).
    bool IsCanMove(int side, int slot, int column, int row) const;
    // True when after the move the piece's own general is not attacked.
    bool IsKingSafe(int side, int slot, int column, int row) const;
    // Every point that passes both checks: the markers a selection shows.
    std::vector<ConStantCoTuong::SPoint> GetCanMoveTargets(int side, int slot) const;
    // The most points one piece can be offered: a chariot or cannon on an open row and column.
    static constexpr int MAX_TARGETS = ConStantCoTuong::COLUMN_COUNT + ConStantCoTuong::ROW_COUNT - 2;
    // The same points in the same order, written to the caller's array without allocating; the count.
    int GetCanMoveTargets(int side, int slot, ConStantCoTuong::SPoint (&targets)[MAX_TARGETS]) const;

    // --- Co Up face-down pieces (false and no change at a Co Tuong board)
    bool IsUp(int side, int slot) const;
    bool SetIsUp(int side, int slot, bool up);
    // Gives a non-general piece another kind (1 to 6); its point follows.
    bool ChangeQuanCo(int side, int slot, int kind);
    // Turns a face-down piece face up as the kind its first announced move names.
    bool Reveal(int side, int slot, int kind);

    // --- Placing from a server position (the manager's SetQuanCo; the point is in server coordinates)
    bool SetQuanCo(int side, int kind, int column, int row, int index, bool up = false);

    // --- Turn and selection
    int GetMySide() const { return m_mySide; }
    // A new local side drops the selection, which always belongs to the local side.
    void SetMySide(int side);
    int GetSideToMove() const { return m_sideToMove; }
    void SetSideToMove(int side) {
        m_sideToMove = ConStantCoTuong::IsSide(side) ? side : ConStantCoTuong::PHE_NONE;
    }
    // The selected piece's slot in the local side, -1 when none.
    int GetSelectedSlot() const { return m_selectedSlot; }
    void ClearSelection() { m_selectedSlot = -1; }
    // A tap on a piece: selects, deselects or switches the local player's selection on their turn.
    eChonQuan QuanCo_OnClick(int side, int slot);
    // A tap on a point: the request to send when the selected piece may go there.
    std::optional<SMoveRequest> CanMove_OnClick(int column, int row) const;

private:
    bool IsPlaced(const SQuanCo& piece) const;
    const SQuanCo* Piece(int side, int slot) const;
    SQuanCo* Piece(int side, int slot);
    SOCo& Cell(int column, int row) { return m_cells[column][row]; }
    const SOCo& Cell(int column, int row) const { return m_cells[column][row]; }
    bool Empty(int column, int row) const { return m_cells[column][row].kind == ConStantCoTuong::QUAN_CO; }
    // The slot of the living piece standing on the point, -1 when none.
    int SlotAt(int column, int row) const;
    void Place(SQuanCo& piece, int column, int row);
    void Lift(SQuanCo& piece);

    bool CanSoldierMove(const SQuanCo& p, int column, int row) const;
    bool CanHorseMove(const SQuanCo& p, int column, int row) const;
    bool CanCannonMove(const SQuanCo& p, int column, int row) const;
    bool CanChariotMove(const SQuanCo& p, int column, int row) const;
    bool CanElephantMove(const SQuanCo& p, int column, int row) const;
    bool CanAdvisorMove(const SQuanCo& p, int column, int row) const;
    bool CanGeneralMove(const SQuanCo& p, int column, int row) const;
    bool KindAllows(const SQuanCo& p, int column, int row) const;
    // Points the piece's kind could reach on this board, a superset of what IsCanMove allows, each
    // as column * ROW_COUNT + row (a plain array that needs no clearing); the count.
    int Candidates(const SQuanCo& p, int (&out)[MAX_TARGETS]) const;
    bool CouldAttack(const SQuanCo& attacker, int column, int row) const;
    // IsKingSafe played on `probe`, a copy of this position that is left as it was.
    static bool KingSafeOn(CBanCoModel& probe, int side, int slot, int column, int row);
    bool FaceOffAllows(const SQuanCo& p, int column, int row) const;
    int OccupiedBetween(ConStantCoTuong::SPoint a, ConStantCoTuong::SPoint b) const;
    bool OwnGeneralLow(int side) const;

    eLuatCo m_luat = LUAT_CO_TUONG;
    SOCo m_cells[ConStantCoTuong::COLUMN_COUNT][ConStantCoTuong::ROW_COUNT] = {};
    // [side - 1][slot]: red, then black.
    SQuanCo m_pieces[2][ConStantCoTuong::SLOT_COUNT] = {};
    int m_mySide = ConStantCoTuong::PHE_NONE;
    int m_sideToMove = ConStantCoTuong::PHE_NONE;
    int m_selectedSlot = -1;
};
