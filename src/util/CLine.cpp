#include "util/CLine.h"

void CLine::Create(const CVec2& p1, const CVec2& p2) {
    const float dx = p2.x - p1.x;
    const float dy = p2.y - p1.y;
    a = dy;
    b = -dx;
    c = dx * p1.y - dy * p1.x;
}

float CLine::GetValue(const CVec2& p) const {
    return a * p.x + b * p.y + c;
}

bool CLine::IsCross(const CVec2& p, const CVec2& q) const {
    return GetValue(p) * GetValue(q) < 0.0f;
}

bool CLine::Intersec(const CLine& other, CVec2& out) const {
    if (a * other.b == other.a * b) {
        return false;
    }
    // A horizontal line (a == 0) gives y straight from its own equation; the general formula would
    // divide by a. The other line then cannot be horizontal too, so it yields x.
    if (a == 0.0f) {
        const float y = -c / b;
        out.y = y;
        out.x = -(other.b * y + other.c) / other.a;
        return true;
    }
    const float y = (other.c - other.a * c / a) / (other.a * b / a - other.b);
    out.y = y;
    out.x = -(b * y + c) / a;
    return true;
}
