/*
 * Implements the vector's arithmetic, rotation, length and angle on plain x and y components. The
 * rotations, Normalize and the compound operators change the vector in place, while the free
 * operators return new ones. Angles go in and out in degrees and are turned into radians only for
 * the maths library.
 */
#include "util/CVec2.h"

#include <cmath>

#include "util/CVec3.h"

namespace {
constexpr float kPi = 3.1415927f;
}

CVec2::CVec2(const CVec3& v) : x(v.x), y(v.y) {}

void CVec2::Create(float nx, float ny) {
    x = nx;
    y = ny;
}

void CVec2::Create(const CVec2& from, const CVec2& to) {
    x = to.x - from.x;
    y = to.y - from.y;
}

CVec2& CVec2::Rotate90P() {
    // The old x is kept because the next line overwrites it: (1, 0) becomes (0, 1).
    const float old = x;
    x = -y;
    y = old;
    return *this;
}

CVec2& CVec2::Rotate90N() {
    const float old = x;
    x = y;
    y = -old;
    return *this;
}

CVec2& CVec2::Rotate(float degrees) {
    const float r = degrees * kPi / 180.0f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    // Both results are computed before either is stored, since each needs the old x and y.
    // Positive degrees turn counter-clockwise with y up.
    const float nx = x * c - y * s;
    const float ny = y * c + x * s;
    x = nx;
    y = ny;
    return *this;
}

float CVec2::Length() const {
    return std::sqrt(x * x + y * y);
}

void CVec2::Normalize(float length) {
    // A zero vector has length 0, and the division below would turn it into NaN.
    if (x == 0.0f && y == 0.0f) {
        return;
    }
    const float k = length / Length();
    x *= k;
    y *= k;
}

float CVec2::GetAngle(const CVec2& other) const {
    // atan2 of cross and dot product is counter-clockwise positive; the minus sign flips that.
    // From (1, 0) to (0, 1) gives -90.
    return std::atan2(x * other.y - y * other.x, x * other.x + y * other.y) * -180.0f / kPi;
}

float CVec2::GetAngle() const {
    // Measuring from this vector to the x axis undoes the flip, so (0, 1) gives +90.
    return GetAngle(CVec2(1.0f, 0.0f));
}

bool CVec2::IsZero() const {
    return x == 0.0f && y == 0.0f;
}

float CVec2::DistanceTo(const CVec2& other) const {
    return (other - *this).Length();
}

// The compound operators return a copy, so a further change chained onto the result does not reach
// this vector.
CVec2 CVec2::operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
}

CVec2 CVec2::operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
}

CVec2 CVec2::operator+=(const CVec2& v) {
    x += v.x;
    y += v.y;
    return *this;
}

bool operator==(const CVec2& a, const CVec2& b) {
    return a.x == b.x && a.y == b.y;
}
bool operator!=(const CVec2& a, const CVec2& b) {
    return !(a == b);
}
CVec2 operator+(const CVec2& a, const CVec2& b) {
    return CVec2(a.x + b.x, a.y + b.y);
}
CVec2 operator-(const CVec2& a, const CVec2& b) {
    return CVec2(a.x - b.x, a.y - b.y);
}
CVec2 operator*(float s, const CVec2& v) {
    return CVec2(v.x * s, v.y * s);
}
CVec2 operator*(const CVec2& v, float s) {
    return CVec2(v.x * s, v.y * s);
}
CVec2 operator/(const CVec2& v, float s) {
    return CVec2(v.x / s, v.y / s);
}
