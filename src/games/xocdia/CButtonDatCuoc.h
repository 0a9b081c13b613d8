#pragma once
// One betting door of the Xoc Dia table: a framed button that shows what it pays on (the word "CHẴN"
// or "LẺ", or a column of four coins for the pattern doors), the table's total on it (upper text) and
// the local player's own stake (lower text). The pattern doors' button caption is their payout label.
// A door is built once by Load and lives with the stage.

#include "ui/CBox.h"
#include "ui/CButton.h"
#include "ui/CImage.h"
#include "ui/CText.h"

class CButtonDatCuoc : public CButton {
public:
    // Kinds 0 to 3: the pattern doors 2 to 5 (no ngửa face, one, three, four); 4 "CHẴN", 5 "LẺ".
    static constexpr int KIND_CHAN = 4;
    static constexpr int KIND_LE = 5;
    static constexpr int COINS = 4;
    static constexpr int PATTERN_SIZE = 180;
    static constexpr int PARITY_WIDTH = 350;

    // Builds the door of `kind` at `scale` (the layout scale).
    void Load(int kind, float scale);
    // The picture of coin `i` (from the top) of a pattern door of `kind`; empty for the parity kinds.
    static const char* CoinPicture(int kind, int i);

    int GetKind() const { return kind_; }
    CBox& GetFace() { return face_; }
    CImage& GetCoin(int i) { return coins_[i]; }
    CText& GetTotalText() { return totalText_; }
    CText& GetOwnText() { return ownText_; }
    CText& GetLabelText() { return labelText_; }

private:
    CBox face_;
    CImage coins_[COINS];
    CText totalText_;
    CText ownText_;
    CText labelText_;
    float scale_ = 1.0f;
    int kind_ = 0;
};
