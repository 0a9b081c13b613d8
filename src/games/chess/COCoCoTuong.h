#pragma once
// One point of the chess board as the player taps it: the move marker ("image_check.png"), hidden
// unless the point is offered to the selected piece. Cells lie above the pieces and only a shown
// marker takes a tap, so a tap on an offered point lands on the cell even where an enemy piece stands.
// What stands on the point is the board model's (CBanCoModel::GetOCo); the cell knows its point.

#include <string>

#include "app/CGlobal.h"
#include "ui/CButton.h"

class COCoCoTuong : public CButton, public CGlobal {
public:
    static constexpr float MARKER_SCALE = 1.2f;
    static constexpr int CELL_Z = 100;

    // Builds the marker of point (column, row) hidden, centred, above the pieces.
    void Init(int column, int row, float scale);
    // Shows or hides the marker.
    void Show(bool shown) { SetVisible(shown); }
    bool IsShown() const { return GetVisible(); }

    int GetColumn() const { return column_; }
    int GetRow() const { return row_; }
    // "OCo[column,row]".
    const std::string& GetName() const { return name_; }

private:
    int column_ = -1;
    int row_ = -1;
    std::string name_;
};
