#include "platform/desktop/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTurn = 2 * kPi;

// The direction of angle `a` measured from 12 o'clock, clockwise unless `reverse` (y is up).
engine::Vec2 Direction(float a, bool reverse) {
    return {reverse ? -std::sin(a) : std::sin(a), std::cos(a)};
}

// The sweep angle of point `p` seen from `c`, in [0, 2pi).
float SweepAngle(const engine::Vec2& c, const engine::Vec2& p, bool reverse) {
    const float dx = reverse ? c.x - p.x : p.x - c.x;
    float a = std::atan2(dx, p.y - c.y);
    if (a < 0) {
        a += kTurn;
    }
    return a;
}

// Where the ray from `c` (inside the unit square) in direction `d` leaves the square.
engine::Vec2 ExitPoint(const engine::Vec2& c, const engine::Vec2& d) {
    float t = 1e9f;
    if (d.x > 1e-7f) {
        t = std::min(t, (1 - c.x) / d.x);
    } else if (d.x < -1e-7f) {
        t = std::min(t, -c.x / d.x);
    }
    if (d.y > 1e-7f) {
        t = std::min(t, (1 - c.y) / d.y);
    } else if (d.y < -1e-7f) {
        t = std::min(t, -c.y / d.y);
    }
    return {std::clamp(c.x + d.x * t, 0.0f, 1.0f), std::clamp(c.y + d.y * t, 0.0f, 1.0f)};
}

}  // namespace

int CircleSegments(float pixelRadius) {
    if (!(pixelRadius > 0)) {
        return 12;
    }
    // About one segment per four pixels of circumference keeps the edge error under a tenth of a pixel.
    const float segments = std::ceil(kTurn * std::min(pixelRadius, 4096.0f) / 4);
    return std::clamp(static_cast<int>(segments), 12, 128);
}

std::vector<engine::Vec2> CirclePolygon(const engine::Vec2& center, float radius, int segments) {
    std::vector<engine::Vec2> points;
    segments = std::max(segments, 3);
    points.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float a = kTurn * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
    }
    return points;
}

std::vector<engine::Vec2> CapsulePolygon(const engine::Vec2& from, const engine::Vec2& to, float radius,
                                         int segmentsPerEnd) {
    const engine::Vec2 delta = to - from;
    const float length = delta.Length();
    if (length < 1e-6f) {
        return CirclePolygon(from, radius, 2 * segmentsPerEnd);
    }
    segmentsPerEnd = std::max(segmentsPerEnd, 2);
    const float base = std::atan2(delta.y, delta.x);
    std::vector<engine::Vec2> points;
    points.reserve(2 * static_cast<size_t>(segmentsPerEnd + 1));
    // Half a circle around `to` from -90 to +90 degrees of the direction, then around `from` on the far side.
    for (int end = 0; end < 2; ++end) {
        const engine::Vec2& c = end == 0 ? to : from;
        const float start = base - kPi / 2 + static_cast<float>(end) * kPi;
        for (int i = 0; i <= segmentsPerEnd; ++i) {
            const float a = start + kPi * static_cast<float>(i) / static_cast<float>(segmentsPerEnd);
            points.emplace_back(c.x + radius * std::cos(a), c.y + radius * std::sin(a));
        }
    }
    return points;
}

RadialPieces RadialProgressPieces(const engine::Vec2& midpoint, float percentage, bool reverse) {
    RadialPieces pieces;
    if (!(percentage > 0)) {
        return pieces;
    }
    const engine::Vec2 c(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
    const float sweep = kTurn * std::min(percentage, 100.0f) / 100;
    // Quarter k runs from 12, 3, 6 or 9 o'clock (mirrored when reversed) a quarter turn on; its outer
    // corner is the rectangle corner it holds.
    for (int k = 0; k < 4; ++k) {
        const float start = kTurn / 4 * static_cast<float>(k);
        if (sweep <= start) {
            break;
        }
        const bool right = (k < 2) != reverse;
        const bool top = k == 0 || k == 3;
        const engine::Vec2 corner(right ? 1.0f : 0.0f, top ? 1.0f : 0.0f);
        const engine::Rect quarter(std::min(c.x, corner.x), std::min(c.y, corner.y),
                                   std::fabs(corner.x - c.x), std::fabs(corner.y - c.y));
        if (quarter.size.width <= 0 || quarter.size.height <= 0) {
            continue;
        }
        if (sweep >= start + kTurn / 4) {
            pieces.whole.push_back(quarter);
            continue;
        }
        pieces.partial = {c, ExitPoint(c, Direction(start, reverse))};
        if (SweepAngle(c, corner, reverse) < sweep) {
            pieces.partial.push_back(corner);
        }
        pieces.partial.push_back(ExitPoint(c, Direction(sweep, reverse)));
    }
    return pieces;
}

engine::Rect BarProgressRect(const engine::Vec2& midpoint, const engine::Vec2& changeRate, float percentage) {
    const float alpha = std::clamp(percentage, 0.0f, 100.0f) / 100;
    float bounds[2][2];  // [axis][min, max]
    const float mid[2] = {midpoint.x, midpoint.y};
    const float rate[2] = {changeRate.x, changeRate.y};
    for (int axis = 0; axis < 2; ++axis) {
        const float half = ((1 - rate[axis]) + alpha * rate[axis]) / 2;
        float low = mid[axis] - half;
        float high = mid[axis] + half;
        if (low < 0) {
            high += -low;
            low = 0;
        }
        if (high > 1) {
            low -= high - 1;
            high = 1;
        }
        bounds[axis][0] = std::clamp(low, 0.0f, 1.0f);
        bounds[axis][1] = std::clamp(high, 0.0f, 1.0f);
    }
    return engine::Rect(bounds[0][0], bounds[1][0], bounds[0][1] - bounds[0][0], bounds[1][1] - bounds[1][0]);
}

}  // namespace desktop
