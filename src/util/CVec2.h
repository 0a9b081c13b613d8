#pragma once
// A 2-D float vector: positions, scales and drag distances. All arithmetic is in single precision.

class CVec3;

class CVec2 {
public:
    float x = 0.0f;
    float y = 0.0f;

    CVec2() = default;
    CVec2(float x, float y) : x(x), y(y) {}
    explicit CVec2(const CVec3& v);

    void Create(float x, float y);
    // Sets this vector to `to` - `from`.
    void Create(const CVec2& from, const CVec2& to);

    CVec2& Rotate90P();  // a quarter turn counter-clockwise
    CVec2& Rotate90N();  // a quarter turn clockwise
    CVec2& Rotate(float degrees);

    float Length() const;
    // Keeps the direction and gives the vector `length`; the zero vector stays zero.
    void Normalize(float length);
    // Signed angle in degrees from this vector to `other`, positive when `other` lies clockwise (y up).
    float GetAngle(const CVec2& other) const;
    // The angle of this vector in degrees, in (-180, 180].
    float GetAngle() const;
    bool IsZero() const;
    float DistanceTo(const CVec2& other) const;

    CVec2 operator*=(float s);
    CVec2 operator/=(float s);
    CVec2 operator+=(const CVec2& v);
};

bool operator==(const CVec2& a, const CVec2& b);
bool operator!=(const CVec2& a, const CVec2& b);
CVec2 operator+(const CVec2& a, const CVec2& b);
CVec2 operator-(const CVec2& a, const CVec2& b);
CVec2 operator*(float s, const CVec2& v);
CVec2 operator*(const CVec2& v, float s);
CVec2 operator/(const CVec2& v, float s);
