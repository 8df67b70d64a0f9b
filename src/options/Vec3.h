#pragma once

#include <cfloat>

/// A point, a direction or a colour.
struct Vec3
{
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Vec3&) const = default;
};

constexpr Vec3 operator-(const Vec3& a, const Vec3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

constexpr void AddVec3(Vec3& a, const Vec3& b)
{
    a = {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr Vec3 CrossProduct(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// FLT_MAX for a `t` outside [0, 1].
constexpr float LerpValue(float from, float to, float t)
{
    // The distance between two floats need not be one.
    return t >= 0 && t <= 1 ? static_cast<float>(from + (double{to} - from) * t) : FLT_MAX;
}

/// The zero vector for a `t` outside [0, 1].
constexpr Vec3 LerpVec3(const Vec3& from, const Vec3& to, float t)
{
    if (t < 0 || t > 1)
        return {};
    return {LerpValue(from.x, to.x, t), LerpValue(from.y, to.y, t), LerpValue(from.z, to.z, t)};
}
