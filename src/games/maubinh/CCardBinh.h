#pragma once
// One playing card of the Mau Binh table: the shedding tables' card widget (back and front from the
// card sheet, a flip in two camera turns, a timed slide, a drag that follows the finger) over the codes
// 5 to 56 of this table. The stage holds one widget per code; the manager decides where a card goes.

#include "games/shedding/CCardTLMN.h"

class CCardBinh : public CCardTLMN {
public:
    static constexpr float FLIP_HALF_SECONDS = 0.2f;
    // The tag of the delayed hide: a new one replaces an unfinished one.
    static constexpr int HIDE_TAG = 1;

    // Value v = code / 4 rounded up (2 to 14), less 13 above 13 (the ace 1); suit = code mod 4. A code
    // outside 5..56 names the pictures of the nearest card.
    static Pictures PicturesOf(int code);

    // Turns the card face up once, in two turns of 0.2 s.
    void FlipCard(float /*unused*/ = 0) { CCardTLMN::FlipCard(FLIP_HALF_SECONDS); }
    // Hides the card `seconds` from now; a later call or a Reset replaces it.
    void DelayAndHide(float seconds);
    // Face down, hidden content, z-order 0, no pending hide.
    void Reset();

protected:
    Pictures FacePictures(int code) const override { return PicturesOf(code); }
};
