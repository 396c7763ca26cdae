/*
 * Scalar, angle and rotation helpers, most of them built on a few others: `wrap` carries the
 * repeating and angular ones, and `fromEuler` sets the angle convention that `toEuler` and
 * `lookAlong` follow.
 */
#include "platform/core/math.h"

#include <limits>

namespace od {

float wrap(float value, float length) {
    // Negated so that a not-a-number length gives 0 as well.
    if (!(length > 0)) return 0;
    // Rounding down handles negative values: -30 in 360 has the floor -1, which gives 330.
    const float rest = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, which counts as 0.
    return rest > 0 && rest < length ? rest : 0;
}

float pingPong(float value, float length) {
    if (!(length > 0)) return 0;
    // For 1.25 and length 1, the wrap into 0..2 leaves 1.25, and 1 - 0.25 gives 0.75.
    return length - std::abs(wrap(value, 2 * length) - length);
}

int roundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Not-a-number would pass through the clamp, and converting it to `int` is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(
        std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float deltaAngle(float from, float to) {
    const float turn = wrap(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, so the result is -20; an exact half turn comes out
    // as +180.
    return turn > 180 ? turn - 360 : turn;
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

float moveTowardsAngle(float from, float to, float maxStep) {
    // The result is not wrapped: from 350 towards 10 with a step of 30 it is 370.
    return moveTowards(from, from + deltaAngle(from, to), maxStep);
}

float smoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return from;
    // The lower limit keeps a zero `smoothTime` from dividing by zero.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const float offset = from - to;
    const float drift = (velocity + omega * offset) * deltaTime;
    const float next = (offset + drift) * decay;
    // Opposite signs mean that the step crossed the target, so it stops there at rest.
    if (offset * next < 0) { // Overshot.
        velocity = 0;
        return to;
    }
    velocity = (velocity - omega * drift) * decay;
    return to + next;
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    for (int axis = 0; axis < 3; ++axis) {
        from[axis] = smoothDamp(from[axis], to[axis], velocity[axis], smoothTime, deltaTime);
    }
    return from;
}

Quat fromEuler(Vec3 angles) {
    const Vec3 radians = glm::radians(angles);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vec3 toEuler(Quat rotation) {
    // The turned axes hold the sines and cosines of the angles. Pitch is found within -90..90
    // before wrapping, so looking up by 30 reads as 330, and a pitch beyond the vertical comes
    // back as a different but equal triple.
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);

    // Straight up or down, yaw and roll turn about the same axis: give all of it to the yaw.
    const Vec3 angles = glm::degrees(
        level < 1e-4f ? Vec3(pitch, std::atan2(-right.z, right.x), 0)
                      : Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)));
    return {wrap(angles.x, 360), wrap(angles.y, 360), wrap(angles.z, 360)};
}

Quat lookAlong(Vec3 direction) {
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return fromEuler(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}

Vec3 projectOnPlane(Vec3 vector, Vec3 normal) {
    const Vec3 unit = normalizedOrZero(normal);
    // With a normal too short to have a direction, `unit` is zero and the vector comes back
    // unchanged.
    return vector - unit * glm::dot(vector, unit);
}

float angleBetween(Vec3 a, Vec3 b) {
    // Needs no unit vectors, and stays accurate for nearly parallel ones, where an arc cosine
    // would not.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

} // namespace od
