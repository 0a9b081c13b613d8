#pragma once
// The chess board on the screen: the board model (CBanCoModel, which holds the position and makes
// every check) and the widgets that mirror it, the 32 pieces, the 90 move markers and the two
// last-move markers, all children of the stage's board frame. Every change goes through the model
// first; then the widgets are told what the model now says (Sync), so the screen never holds a
// position of its own. Co Tuong and Co Up share this view and differ only by their model's rules.
//
// Board frame units: the frame's origin is the board picture's lower-left corner; point (c, r) of
// the local view lies at (46 + 94·c, 30 − 101·r), rows growing upward.

#include <optional>

#include "games/chess/COCoCoTuong.h"
#include "games/chess/CQuanCoCoTuong.h"
#include "games/chess/rules/CBanCoModel.h"
#include "ui/CImage.h"

class CFrame;
class IEventHandle;

class CBanCoView {
public:
    static constexpr int CELL_DX = 94;
    static constexpr int CELL_DY = 101;
    static constexpr int ORIGIN_X = 46;
    static constexpr int ORIGIN_Y = 30;
    static constexpr float LAST_TO_SCALE = 0.8f;

    explicit CBanCoView(eLuatCo luat) : model_(luat) {}
    CBanCoView(const CBanCoView&) = delete;
    CBanCoView& operator=(const CBanCoView&) = delete;

    CBanCoModel& Model() { return model_; }
    const CBanCoModel& Model() const { return model_; }

    // Builds the markers, then the pieces (red, then black, in slot order), then the cells into
    // `frame`; their taps go to `listener`. Built again, the widgets are made afresh.
    void Build(CFrame& frame, IEventHandle* listener);
    bool IsBuilt() const { return built_; }

    // A point's place in the board frame.
    static int CellX(int column) { return ORIGIN_X + CELL_DX * column; }
    static int CellY(int row) { return ORIGIN_Y - CELL_DY * row; }

    // The widgets; null for a side, slot or point that names none.
    CQuanCoCoTuong* Piece(int side, int slot);
    COCoCoTuong* Cell(int column, int row);
    CImage& LastFrom() { return lastFrom_; }
    CImage& LastTo() { return lastTo_; }
    // The side and slot of a tapped piece widget; false for any other widget.
    bool FindPiece(const CButton* button, int& side, int& slot) const;
    // The tapped cell widget; null for any other widget.
    const COCoCoTuong* FindCell(const CButton* button) const;

    // ---- the screen follows the model
    // Every piece shown at its point with its picture, or hidden when off the board; the ring on the
    // selected piece; the markers of the selected piece's targets. A piece still sliding keeps sliding.
    void Sync();
    // Every move marker hidden.
    void ResetCanMove();
    // The model emptied; the blinking of both generals, the markers, the last move and the rings gone.
    void ResetBanCo();
    // The last move's markers on its two points (local view), shown; hidden for a point off the board.
    void SetLastMove(int fromColumn, int fromRow, int toColumn, int toRow);
    void HideLastMove();
    // The general of `side` blinks red (a check) or stops.
    void SetEatThreaten(int side, bool on);
    bool IsEatThreaten(int side);
    // An announced move (local view): the model applies it and the piece slides there; false, and
    // nothing changes, when the model refuses it.
    bool MoveTo(int side, int slot, int column, int row);
    // Drops the local selection.
    void Deselect();

    // ---- the player's taps
    // A tap on a piece: the model decides the selection; rings and markers follow.
    eChonQuan QuanCo_OnClick(int side, int slot);
    // A tap on a point: the request to send when the selected piece may go there.
    std::optional<SMoveRequest> CanMove_OnClick(int column, int row) const {
        return model_.CanMove_OnClick(column, row);
    }

private:
    void ShowTargets();

    CBanCoModel model_;
    bool built_ = false;
    CImage lastFrom_;
    CImage lastTo_;
    CQuanCoCoTuong pieces_[2][ConStantCoTuong::SLOT_COUNT];
    COCoCoTuong cells_[ConStantCoTuong::COLUMN_COUNT][ConStantCoTuong::ROW_COUNT];
};

// The two boards, single objects reached as CGlobal::BanCoCoTuong and CGlobal::BanCoCoUp.
class CBanCoCoTuong : public CBanCoView {
public:
    CBanCoCoTuong() : CBanCoView(LUAT_CO_TUONG) {}
};
class CBanCoCoUp : public CBanCoView {
public:
    CBanCoCoUp() : CBanCoView(LUAT_CO_UP) {}
};
