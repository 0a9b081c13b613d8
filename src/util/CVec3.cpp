/*
 * Implements the three-component vector: componentwise arithmetic, length, distance and conversion
 * from the 2-D vector. DistanceTo and Create are built on the free subtraction operator, and
 * Normalize on IsZero, Length and the in-place scaling, so a change to one of those reaches them
 * too.
 */
#include "util/CVec3.h"

#include <cmath>

#include "util/CVec2.h"

// Defined here because the header only forward-declares CVec2, whose members must be known to read
// x and y.
CVec3::CVec3(const CVec2& v) : x(v.x), y(v.y), z(0.0f) {}

void CVec3::Create(float nx, float ny, float nz) {
    x = nx;
    y = ny;
    z = nz;
}

void CVec3::Create(const CVec3& from, const CVec3& to) {
    *this = to - from;
}

float CVec3::Length() const {
    return std::sqrt(x * x + y * y + z * z);
}

bool CVec3::IsZero() const {
    return x == 0.0f && y == 0.0f && z == 0.0f;
}

void CVec3::Normalize(float length) {
    // Leaves early because a zero length would be the divisor below.
    if (IsZero()) {
        return;
    }
    *this *= length / Length();
}

float CVec3::DistanceTo(const CVec3& other) const {
    return (other - *this).Length();
}

// Ignores z: from (0, 0, 0) to (3, 4, 12) this gives 5, while DistanceTo gives 13.
float CVec3::Distance2DTo(const CVec3& other) const {
    const float dx = other.x - x;
    const float dy = other.y - y;
    return std::sqrt(dx * dx + dy * dy);
}

CVec3 CVec3::operator+=(const CVec3& v) {
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
}

CVec3 CVec3::operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
}

CVec3 CVec3::operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
}

bool operator==(const CVec3& a, const CVec3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool operator!=(const CVec3& a, const CVec3& b) {
    return !(a == b);
}
CVec3 operator+(const CVec3& a, const CVec3& b) {
    return CVec3(a.x + b.x, a.y + b.y, a.z + b.z);
}
CVec3 operator-(const CVec3& a, const CVec3& b) {
    return CVec3(a.x - b.x, a.y - b.y, a.z - b.z);
}
