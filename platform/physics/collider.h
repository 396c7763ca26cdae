#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace od {

/// The frictions of two touching surfaces multiply, so 0 slides on anything.
struct PhysicsMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
};

/// A shape that stops bodies and casts while it is live. It follows its object's pose and scale,
/// and is left out of a copy of the object.
///
/// Collision and trigger notices go to the objects of both parties, one of which has a rigid body.
/// A collider that is switched off, hidden or destroyed leaves what it touches inside that call,
/// and enters anew when it is back.
class Collider : public Component {
public:
    /// A trigger stops no body, and reports those that overlap it.
    bool isTrigger = false;
    /// Null for the default material.
    std::shared_ptr<PhysicsMaterial> material;

    /// In the object's own space.
    Vec3 center() const { return center_; }

protected:
    explicit Collider(Vec3 center) : center_(center) {}

private:
    void onEnable() override;
    void onDisable() override;

    Vec3 center_;
};

class BoxCollider final : public Collider {
public:
    /// `size` is from face to face.
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0))
        : Collider(center), size_(size) {}

    Vec3 size() const { return size_; }

private:
    Vec3 size_;
};

/// Stands along its object's Y axis. Scaled shorter than it is wide, it becomes a ball of that
/// height.
class CapsuleCollider final : public Collider {
public:
    /// `height` is from tip to tip.
    CapsuleCollider(float radius, float height, Vec3 center = Vec3(0))
        : Collider(center), radius_(radius), height_(height) {}

    float radius() const { return radius_; }
    float height() const { return height_; }

private:
    float radius_;
    float height_;
};

struct Contact {
    Vec3 point;
    /// Points from the other collider towards the one that is told: up, for a body on a floor.
    Vec3 normal;
};

struct Collision {
    Collider& other;
    /// Empty when the collision ends. They last as long as the call that is given them.
    std::span<const Contact> contacts;
};

} // namespace od
