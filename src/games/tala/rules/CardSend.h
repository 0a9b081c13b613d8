#pragma once
// One card to add onto a meld laid at some seat.

#include <string>

namespace ConstantTaLa {

struct CardSend {
    long card = -1;      // card id to send
    int seat = -1;       // server seat number of the seat whose laid meld receives it
    int meldIndex = -1;  // position of that meld in the seat's list of laid melds

    // "card, seat, meld index", e.g. "18, 2, 0".
    std::string ToString() const;
};

bool operator==(const CardSend& a, const CardSend& b);

}  // namespace ConstantTaLa
