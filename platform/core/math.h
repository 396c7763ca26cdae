#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed and in metres: X right, Y up, Z forward. Angles are degrees.
namespace od {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Not-a-number counts as 0.
constexpr float clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

/// From `a` to `b` by `t`, which may overshoot.
template <class T>
constexpr T extrapolate(const T& a, const T& b, float t) {
    return a * (1 - t) + b * t;
}
inline Quat extrapolate(const Quat& a, const Quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

/// From `a` to `b` by `t`, clamped to 0..1. Rotations take the shortest way.
template <class T>
constexpr T blend(const T& a, const T& b, float t) {
    return extrapolate(a, b, clamp01(t));
}

/// `value` wrapped into 0..length; 0 when there is no length.
float wrap(float value, float length);
/// Rises from 0 to `length`, falls back to 0, and repeats.
float pingPong(float value, float length = 1);
/// To the nearest whole number, halves to the even one; saturates at the ends of `int`.
int roundToInt(double value);

/// The shorter signed turn from one angle to another, in -180..180.
float deltaAngle(float from, float to);
float moveTowards(float from, float to, float maxStep);
float moveTowardsAngle(float from, float to, float maxStep);

/// One step of a critically damped spring that reaches `to` in about `smoothTime` seconds.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

/// Angles are (pitch, yaw, roll), applied roll first and yaw last. Positive pitch looks down, and
/// yaw 90 faces +X.
Quat fromEuler(Vec3 angles);
/// Each angle in 0..360.
Vec3 toEuler(Quat rotation);
/// The upright rotation that faces along `direction`.
Quat lookAlong(Vec3 direction);

template <class Vector>
float squaredLength(Vector vector) {
    return glm::dot(vector, vector);
}

/// The zero vector for a length of 0.00001 or less.
template <class Vector>
Vector normalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

Vec3 projectOnPlane(Vec3 vector, Vec3 normal);
float angleBetween(Vec3 a, Vec3 b);

struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
};

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    Rect grown(float by) const { return {min - by, max + by}; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;
};

} // namespace od
