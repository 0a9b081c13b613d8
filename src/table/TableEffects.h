#pragma once
// The small pure rules behind the texts and effects every table shows: the dots of the waiting text,
// what a money change shows at a seat, and the size of the big text effect ("LEVEL UP"). Plain
// functions over plain values, so each is tested by a table of cases.

#include <string>

namespace table {

// The waiting text's three-character tail after the dots time `t`; `restart` when the time starts again.
struct CDots {
    const char* tail = "   ";
    bool restart = false;
};
CDots WaitingDots(float t);

// What a money change shows at a seat: the seat's result effect (kind 0 to 3, or -1 for none) and the
// sound the local seat plays (empty for none).
struct CCashEffect {
    int effect = -1;
    std::string sound;
};
// `finished`: the hand has ended (the result effect is the sun, else the "during play" kind).
CCashEffect CashEffectOf(double amount, const std::string& text, int seatIndex, bool finished);

// The scale that makes a text of width `textWidth` span three quarters of a window `windowWidth`
// wide; 0 for a text of no width (it is then left as it is).
float TextEffectScale(int windowWidth, int textWidth);

}  // namespace table
