/*
 * Gives a card send its text form and a field-by-field equality.
 */
#include "games/tala/rules/CardSend.h"

#include <cstdio>

namespace ConstantTaLa {

std::string CardSend::ToString() const {
    // At most 20, 11 and 11 characters plus separators fit here.
    char text[64];
    std::snprintf(text, sizeof text, "%ld, %d, %d", card, seat, meldIndex);
    return text;
}

bool operator==(const CardSend& a, const CardSend& b) {
    return a.card == b.card && a.seat == b.seat && a.meldIndex == b.meldIndex;
}

}  // namespace ConstantTaLa
