#pragma once
// A 2-D line in implicit form a*x + b*y + c = 0, used to test whether two segments cross.

#include "util/CVec2.h"

class CLine {
public:
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;

    // The line through p1 and p2; (a, b) is not normalised.
    void Create(const CVec2& p1, const CVec2& p2);
    // Zero on the line; the sign tells the side.
    float GetValue(const CVec2& p) const;
    // True when p and q lie strictly on opposite sides; a point on the line never crosses.
    bool IsCross(const CVec2& p, const CVec2& q) const;
    // The meeting point of two lines; false (out untouched) for parallel or identical lines.
    bool Intersec(const CLine& other, CVec2& out) const;
};
