/*
 * Mirrors a chess position held by a model in sprite widgets, and turns taps on these widgets back
 * into sides, slots and points. A change goes to the model first; Sync then compares the widgets
 * with the model and alters what differs. Until Build sets built_, the drawing methods return
 * early, though the model already takes changes. Sides count from 1 and the widget arrays from 0,
 * hence the side - 1 in the indexing.
 */
#include "games/chess/CBanCoView.h"

#include "platform/engine/SpriteFrameCache.h"
#include "ui/CFrame.h"
#include "util/CSpriteNames.h"

using namespace ConStantCoTuong;

namespace {

engine::SpriteFrame* Frame(const char* name) {
    return engine::SpriteFrameCache::Instance().GetSpriteFrameByName(name);
}

}  // namespace

void CBanCoView::Build(CFrame& frame, IEventHandle* listener) {
    lastFrom_.LoadWithSpriteFrame(Frame(sprite::CHESS_LAST_FROM));
    lastFrom_.SetVisible(false);
    frame.AddChild(&lastFrom_);
    lastTo_.LoadWithSpriteFrame(Frame(sprite::CHESS_LAST_TO));
    lastTo_.SetScale(LAST_TO_SCALE);
    lastTo_.SetVisible(false);
    frame.AddChild(&lastTo_);
    for (int side = PHE_DO; side <= PHE_DEN; ++side) {
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            const SQuanCo p = model_.GetQuan(side, slot);
            CQuanCoCoTuong& piece = pieces_[side - 1][slot];
            piece.Load(p.kind, side, p.index, 1.0f, p.up);
            frame.AddChild(&piece);
            piece.HandleEventCallback(listener);
        }
    }
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        for (int row = 0; row < ROW_COUNT; ++row) {
            COCoCoTuong& cell = cells_[column][row];
            cell.Init(column, row, COCoCoTuong::MARKER_SCALE);
            // For example, column 8 and row 9 land at x = 46 + 94·8 = 798 and y = 30 − 101·9 =
            // −879.
            cell.Move(CellX(column), CellY(row));
            frame.AddChild(&cell);
            cell.HandleEventCallback(listener);
        }
    }
    // Set before the call to Sync, which returns at once while built_ is false; in the other order
    // the new widgets would not get the model's position.
    built_ = true;
    Sync();
}

CQuanCoCoTuong* CBanCoView::Piece(int side, int slot) {
    return IsSide(side) && IsSlot(slot) ? &pieces_[side - 1][slot] : nullptr;
}

COCoCoTuong* CBanCoView::Cell(int column, int row) {
    return InBoard(column, row) ? &cells_[column][row] : nullptr;
}

bool CBanCoView::FindPiece(const CButton* button, int& side, int& slot) const {
    for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < SLOT_COUNT; ++i) {
            if (button == &pieces_[s][i]) {
                // A match at pieces_[1][3] reports side 2, slot 3. Without a match both outputs
                // keep the caller's values.
                side = s + 1;
                slot = i;
                return true;
            }
        }
    }
    return false;
}

const COCoCoTuong* CBanCoView::FindCell(const CButton* button) const {
    const COCoCoTuong* first = &cells_[0][0];
    const COCoCoTuong* last = &cells_[COLUMN_COUNT - 1][ROW_COUNT - 1];
    for (const COCoCoTuong* cell = first; cell <= last; ++cell) {
        if (button == cell) {
            return cell;
        }
    }
    return nullptr;
}

void CBanCoView::Sync() {
    if (!built_) {
        return;
    }
    const int selected = model_.GetSelectedSlot();
    const int mySide = model_.GetMySide();
    for (int side = PHE_DO; side <= PHE_DEN; ++side) {
        for (int slot = 0; slot < SLOT_COUNT; ++slot) {
            const SQuanCo p = model_.GetQuan(side, slot);
            CQuanCoCoTuong& piece = pieces_[side - 1][slot];
            const bool placed = !p.dead && InBoard(p.column, p.row);
            if (placed) {
                piece.SetPicture(p.kind, p.up);
                const int x = CellX(p.column);
                const int y = CellY(p.row);
                // PlaceAt is left out when the widget already reports the right point, so a Sync
                // made for another reason does not disturb it.
                if (piece.GetX() != x || piece.GetY() != y) {
                    piece.PlaceAt(x, y);
                }
            }
            if (piece.GetVisible() != placed) {
                piece.SetVisible(placed);
                if (placed) {
                    // A piece that comes back into view gets the neutral white tint, so no colour
                    // from its earlier use remains.
                    piece.GetNormalImage().SetColor(255, 255, 255);
                }
            }
            if (!placed) {
                piece.SetEatThreaten(false);
            }
            const bool ring = placed && side == mySide && slot == selected;
            if (piece.IsSelected() != ring) {
                piece.Select(ring);
            }
        }
    }
    ShowTargets();
}

void CBanCoView::ShowTargets() {
    // Old markers go first, so that none is left when nothing is selected (slot below 0).
    ResetCanMove();
    const int slot = model_.GetSelectedSlot();
    if (slot < 0) {
        return;
    }
    SPoint targets[CBanCoModel::MAX_TARGETS];
    const int count = model_.GetCanMoveTargets(model_.GetMySide(), slot, targets);
    for (int i = 0; i < count; ++i) {
        // The points index cells_ without a check here, so the model has to give points on the
        // board, at most MAX_TARGETS of them.
        cells_[targets[i].column][targets[i].row].Show(true);
    }
}

void CBanCoView::ResetCanMove() {
    if (!built_) {
        return;
    }
    for (auto& column : cells_) {
        for (COCoCoTuong& cell : column) {
            if (cell.IsShown()) {
                cell.Show(false);
            }
        }
    }
}

void CBanCoView::ResetBanCo() {
    model_.ResetBanCo();
    if (!built_) {
        return;
    }
    SetEatThreaten(PHE_DO, false);
    SetEatThreaten(PHE_DEN, false);
    HideLastMove();
    Sync();
}

void CBanCoView::SetLastMove(int fromColumn, int fromRow, int toColumn, int toRow) {
    if (!built_) {
        return;
    }
    // One point off the board hides both markers, so half a move is never shown.
    if (!InBoard(fromColumn, fromRow) || !InBoard(toColumn, toRow)) {
        HideLastMove();
        return;
    }
    lastFrom_.Move(CellX(fromColumn), CellY(fromRow));
    lastTo_.Move(CellX(toColumn), CellY(toRow));
    lastFrom_.SetVisible(true);
    lastTo_.SetVisible(true);
}

void CBanCoView::HideLastMove() {
    if (built_) {
        lastFrom_.SetVisible(false);
        lastTo_.SetVisible(false);
    }
}

void CBanCoView::SetEatThreaten(int side, bool on) {
    // Slot 0 is the general. Before Build, or for an unknown side, the pointer is null and nothing
    // happens.
    if (CQuanCoCoTuong* general = built_ ? Piece(side, 0) : nullptr) {
        general->SetEatThreaten(on);
    }
}

bool CBanCoView::IsEatThreaten(int side) {
    CQuanCoCoTuong* general = built_ ? Piece(side, 0) : nullptr;
    return general != nullptr && general->IsEatThreaten();
}

bool CBanCoView::MoveTo(int side, int slot, int column, int row) {
    if (!model_.MoveTo(side, slot, column, row)) {
        return false;
    }
    if (!built_) {
        return true;
    }
    CQuanCoCoTuong& piece = pieces_[side - 1][slot];
    piece.Select(false);
    // The slide starts before Sync. The model already holds the new point, so a Sync coming first
    // would find the widget elsewhere and put it there at once with PlaceAt.
    piece.SlideTo(CellX(column), CellY(row));
    Sync();
    return true;
}

void CBanCoView::Deselect() {
    model_.ClearSelection();
    Sync();
}

eChonQuan CBanCoView::QuanCo_OnClick(int side, int slot) {
    const eChonQuan result = model_.QuanCo_OnClick(side, slot);
    if (result != CHON_NOTHING) {
        Sync();
    }
    return result;
}
