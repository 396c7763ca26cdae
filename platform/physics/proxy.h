#pragma once

#include <cstdint>
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/collider.h"

namespace od {

inline btVector3 toBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vec3 fromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// A live collider as Bullet has it, for as long as the proxy lives.
class Proxy {
public:
    Collider& collider;
    /// Counts up in the order that the colliders came alive.
    const int serial;
    /// Whether it stood still in the last step, which decides the friction.
    bool atRest = true;

    Proxy(btDynamicsWorld& world, Collider& original, int serialNumber);
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;
    ~Proxy() { world_.removeRigidBody(&solid_); }

    static Proxy& of(const btCollisionObject& object) {
        return *static_cast<Proxy*>(object.getUserPointer());
    }

    btRigidBody& solid() { return solid_; }
    const btTransform& solidPlace() const { return solid_.getWorldTransform(); }
    const btConvexShape& shape() const { return *shape_; }

    /// Catches up with the pose and the scale of the collider's object. Whether it moved.
    bool follow();
    /// 0 for something that the simulation does not move. Whether it changed.
    bool setMass(float mass);
    /// Where the collider's object belongs, once the simulation has moved the solid.
    Pose objectPose() const;

    bool overlaps(const btConvexShape& other, const btTransform& otherPlace) const;

private:
    void rebuild();
    btTransform place() const;

    btDynamicsWorld& world_;
    std::unique_ptr<btConvexShape> shape_;
    btRigidBody solid_{0, nullptr, nullptr};
    const SceneObject& object_;
    std::uint32_t poseVersion_ = 0;
    Vec3 scale_{1};
    float mass_ = 0;
};

} // namespace od
