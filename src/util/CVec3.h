#pragma once
// A 3-D float vector, the sibling of CVec2 (no rotation, no angle).

class CVec2;

class CVec3 {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    CVec3() = default;
    CVec3(float x, float y, float z) : x(x), y(y), z(z) {}
    explicit CVec3(const CVec2& v);

    void Create(float x, float y, float z);
    // Sets this vector to `to` - `from`.
    void Create(const CVec3& from, const CVec3& to);

    float Length() const;
    bool IsZero() const;
    // Keeps the direction and gives the vector `length`; the zero vector stays zero.
    void Normalize(float length);
    float DistanceTo(const CVec3& other) const;
    // Distance of the x and y components alone.
    float Distance2DTo(const CVec3& other) const;

    CVec3 operator+=(const CVec3& v);
    CVec3 operator*=(float s);
    CVec3 operator/=(float s);
};

bool operator==(const CVec3& a, const CVec3& b);
bool operator!=(const CVec3& a, const CVec3& b);
CVec3 operator+(const CVec3& a, const CVec3& b);
CVec3 operator-(const CVec3& a, const CVec3& b);
