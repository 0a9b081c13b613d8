/*
 * Stateless rules that turn a time, an amount or a width into what is shown or played.
 */
#include "table/TableEffects.h"

#include "net/ConstantCommon.h"

namespace table {

// For example, 1.2 gives two dots, and 2.1 gives blanks with restart set.
CDots WaitingDots(float t) {
    if (t > 2.0f) {
        return {"   ", true};
    }
    if (t > 1.5f && t < 2.0f) {
        return {"...", false};
    }
    if (t > 1.0f && t < 1.5f) {
        return {".. ", false};
    }
    if (t > 0.5f && t < 1.0f) {
        return {".  ", false};
    }
    return {"   ", false};
}

// An amount of zero takes the losing branch. An empty text suppresses the effect but not the local
// seat's sound.
CCashEffect CashEffectOf(double amount, const std::string& text, int seatIndex, bool finished) {
    CCashEffect out;
    const bool local = seatIndex == 0;
    if (amount > 0) {
        if (!text.empty()) {
            out.effect = finished ? 1 : 3;
        }
        if (local) {
            out.sound = SOUND_WINER;
        }
        return out;
    }
    if (!text.empty()) {
        out.effect = local ? 2 : 0;
    }
    if (local) {
        out.sound = SOUND_LOSE;
    }
    return out;
}

float TextEffectScale(int windowWidth, int textWidth) {
    if (textWidth <= 0) {
        return 0.0f;
    }
    // A window of 1000 and a text of 300 give 750 / 300 = 2.5.
    return static_cast<float>(windowWidth * 0.75 / textWidth);
}

}  // namespace table
