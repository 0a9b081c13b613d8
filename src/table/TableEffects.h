#pragma once
// The two texts every table shows the same way: the big effect text ("THẮNG", "LEVEL UP", a check...)
// that grows in and fades out over the table, and the dots of the "Chờ thêm người chơi" text.

#include <string>

class CText;

namespace table {

inline constexpr const char* TEXT_WAITING = "Chờ thêm người chơi";

// The waiting text's three-character tail after the dots time `t`; `restart` when the time starts again.
struct CDots {
    const char* tail = "   ";
    bool restart = false;
};
CDots WaitingDots(float t);
// The waiting text after `dt` more of the dots time (which starts again after two seconds).
std::string WaitingText(float& dotsTime, float dt);

// The scale that makes a text of width `textWidth` span three quarters of a window `windowWidth`
// wide; 0 for a text of no width (it is then left as it is).
float TextEffectScale(int windowWidth, int textWidth);
// The text large over the table: it fades in for a second while it grows to 3 × the layout scale,
// fades out in 0.3 s and rests at 1.5 × the layout scale. Nothing for a label not created.
void ShowTextEffect(CText* label, const std::string& text);

}  // namespace table
