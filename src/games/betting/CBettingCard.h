#pragma once
// The card of the betting tables: the shedding tables' card widget (face, flip, slide, taps) with the
// table's own suit pictures and its own rule for a new code.
//
//   Xi To   a new code turns the card face up at once (SetCardNumber flips it);
//   Lieng   a new code only changes the face: the card stays down until the player (or the end of the
//           hand) turns it;
//   Ba Cay  a new code changes the face and allows a new flip; 0 keeps the old face.
//
// Every table: -1 hides the card, 0 shows its back. Codes come from the server; a code that is no card
// of the table names the nearest card's pictures, so nothing is ever drawn from a missing picture.

#include "games/shedding/CCardTLMN.h"

namespace betting {

enum class Table { XiTo, Lieng, BaCay };

// What a card code shows at a table: the value mark (1 ace to 13 king), the suit picture id of the
// card sheet (0 to 3) and the colour word of both.
struct CardFace {
    int value = 1;
    int suitPicture = 0;
    const char* colour = "red";
};
CardFace FaceOf(Table table, long code);

}  // namespace betting

class CBettingCard : public CCardTLMN {
public:
    static constexpr int NO_CARD = -1;
    static constexpr int FACE_DOWN = 0;
    static constexpr int DARK = 130;

    explicit CBettingCard(betting::Table table = betting::Table::XiTo) : table_(table) {}
    CBettingCard(const CBettingCard&) = default;
    CBettingCard& operator=(const CBettingCard&) = default;

    void SetCardNumber(int code);
    // Turns the face up (once until the next reset or new code).
    void FlipCard();
    // Greys the card (a folded hand, the own hidden card) or lights it again.
    void CardFadeToDark(bool dark);
    bool IsDark() const { return dark_; }

    betting::Table GetTable() const { return table_; }
    void SetTable(betting::Table table) { table_ = table; }

protected:
    Pictures FacePictures(int code) const override;

private:
    betting::Table table_;
    bool dark_ = false;
};

class CCardXiTo : public CBettingCard {
public:
    CCardXiTo() : CBettingCard(betting::Table::XiTo) {}
};
class CCardLieng : public CBettingCard {
public:
    CCardLieng() : CBettingCard(betting::Table::Lieng) {}
};
class CCardBaCay : public CBettingCard {
public:
    CCardBaCay() : CBettingCard(betting::Table::BaCay) {}
};
