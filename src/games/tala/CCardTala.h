#pragma once
// One card of the Ta La table: the shedding tables' card widget (back and front from the card sprite
// sheet, the flip, the timed slide, the tap and the drag) with the Ta La card ids and two marks of its
// own: the border of an eaten card and the grey of a finished game's discards. The stage holds one
// widget per card id, built once and reused for every game.

#include "games/shedding/CCardTLMN.h"
#include "ui/CImage.h"

class CCardTala : public CCardTLMN {
public:
    // Flip halves of the layouts: hands and laid melds turn slower than discards and eaten cards.
    static constexpr float FLIP_SLOW = 0.2f;
    static constexpr float FLIP_FAST = 0.1f;

    // The pictures of card id 1 to 52: value ceil(id / 4) (the ace 1), suit class id mod 4 shown as the
    // sheet's suits 1, 0, 3, 2 (black, red, red, black). An id outside 1 to 52 names the ace of spades'
    // pictures, so a wrong id never names a missing frame.
    static Pictures PicturesOf(int id);

    // Builds card `id` face down at `scale`, its border hidden.
    void Load(int id, float scale);
    // Face down, unselected, unmarked, at the base scale and z-order 0.
    void Reset();
    // The grey of a finished game's cards, or full colour again.
    void CardFadeToDark(bool dark);
    bool IsDark() const { return dark_; }
    void ShowEatenBorder(bool shown);
    bool IsEatenBorderShown() const;
    CImage& GetEatenBorder() { return border_; }

protected:
    Pictures FacePictures(int id) const override { return PicturesOf(id); }

private:
    CImage border_;
    bool dark_ = false;
};
