#pragma once
// The outlines the renderer fills, worked out in node space: drawing-node circles and round-ended
// segments, and the visible part of radial and bar progress timers. Plain functions over plain values,
// so they can be checked without drawing anything.

#include <vector>

#include "platform/engine/Geometry.h"

namespace desktop {

// Enough segments that a circle of `pixelRadius` on screen looks round, and no more.
int CircleSegments(float pixelRadius);

// A convex polygon around `center`, counter-clockwise, starting at angle 0.
std::vector<engine::Vec2> CirclePolygon(const engine::Vec2& center, float radius, int segments);

// The convex outline of a segment from `from` to `to` with round ends of `radius` (half its width).
// A segment of no length is a circle.
std::vector<engine::Vec2> CapsulePolygon(const engine::Vec2& from, const engine::Vec2& to, float radius,
                                         int segmentsPerEnd);

// The shown part of a radial progress timer in fractions of its rectangle (0..1 on both axes): the
// sweep starts at 12 o'clock above `midpoint` and runs clockwise (counter-clockwise when `reverse`)
// through `percentage` of a turn. It comes in pieces split at the lines through the midpoint: the
// quarters the sweep has passed whole, as rectangles (drawn as plain blits), and the quarter it is in,
// as a polygon whose first point is the midpoint (a fan from that point fills it).
struct RadialPieces {
    std::vector<engine::Rect> whole;
    std::vector<engine::Vec2> partial;
};
RadialPieces RadialProgressPieces(const engine::Vec2& midpoint, float percentage, bool reverse);

// The shown part of a bar progress timer in fractions of its rectangle: it grows from `midpoint` along
// the axes of `changeRate` (1 grows, 0 is always full) and is pushed back inside the rectangle when it
// would leave it.
engine::Rect BarProgressRect(const engine::Vec2& midpoint, const engine::Vec2& changeRate, float percentage);

}  // namespace desktop
