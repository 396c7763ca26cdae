/*
 * Mirrors one collider as a Bullet rigid body, whose user pointer leads back to the proxy.
 * `follow` carries the object's pose into Bullet, and `objectPose` carries the simulated one back
 * out. A new scale or mass takes a full rebuild, which removes the body from the world and adds it
 * again.
 */
#include "platform/physics/proxy.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/scene/scene_object.h"

namespace od {
namespace {

/// How much a box's edges are rounded. Nothing is thinner than twice this.
constexpr float kEdgeRadius = 0.001f;

std::unique_ptr<btConvexShape> makeShape(const Collider& collider, Vec3 scale) {
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        const float height = std::max(capsule->height() * scale.y, 2 * kEdgeRadius);
        // Bullet's capsule height leaves out the caps. Radius 0.5 and height 2 give a middle part
        // of 1; with a Y scale of 0.25 the height is 0.5, the radius is cut to 0.25, and nothing
        // is left between the caps.
        const float radius =
            std::clamp(capsule->radius() * std::max(scale.x, scale.z), kEdgeRadius, height / 2);
        return std::make_unique<btCapsuleShape>(radius, height - 2 * radius);
    }
    const Vec3 size = dynamic_cast<const BoxCollider&>(collider).size() * scale;
    // Bullet takes half sizes. The lower bound leaves room for the margin set next.
    auto box = std::make_unique<btBoxShape>(toBullet(glm::max(size / 2.0f, kEdgeRadius)));
    box->setMargin(kEdgeRadius);
    return box;
}

} // namespace

Proxy::Proxy(btDynamicsWorld& world, Collider& original, int serialNumber)
    : collider(original), serial(serialNumber), world_(world), object_(original.object()) {
    solid_.setUserPointer(this);
    rebuild();
}

bool Proxy::follow() {
    // An unchanged version spares the comparison and the update.
    if (poseVersion_ == object_.poseVersion()) return false;
    if (scale_ != object_.scale()) {
        rebuild();
        return true;
    }
    poseVersion_ = object_.poseVersion();
    solid_.setCenterOfMassTransform(place());
    // Queries made before the next step need the new bounds to find the solid.
    world_.updateSingleAabb(&solid_);
    return true;
}

bool Proxy::setMass(float mass) {
    if (std::exchange(mass_, mass) == mass) return false;
    rebuild();
    return true;
}

Pose Proxy::objectPose() const {
    const btQuaternion turn = solid_.getWorldTransform().getRotation();
    const Quat rotation(turn.w(), turn.x(), turn.y(), turn.z());
    const Vec3 center = fromBullet(solid_.getWorldTransform().getOrigin());
    // Undoes `place`: with a centre of (0, 1, 0), a scale of 2 and no turn, a solid at height 5
    // puts the object at 3.
    return {center - rotation * (collider.center() * scale_), rotation};
}

bool Proxy::overlaps(const btConvexShape& other, const btTransform& otherPlace) const {
    // This measures between the shapes' cores, and fails when those intersect.
    btGjkEpaSolver2::sResults gap{};
    // A failure therefore counts as overlap. Otherwise the margins must bridge the gap: 0.3 is
    // bridged by margins of 0.001 and 0.5.
    return !btGjkEpaSolver2::Distance(shape_.get(), solid_.getWorldTransform(), &other, otherPlace,
                                      toBullet(kUp), gap) ||
           gap.distance <= shape_->getMargin() + other.getMargin();
}

void Proxy::rebuild() {
    // Bullet takes note of a shape and of a mass only as a body enters the world.
    if (shape_) world_.removeRigidBody(&solid_);
    poseVersion_ = object_.poseVersion();
    scale_ = object_.scale();
    // A mirrored object has a negative scale, but a shape's size must stay positive.
    shape_ = makeShape(collider, glm::abs(scale_));

    btVector3 inertia;
    shape_->calculateLocalInertia(mass_, inertia);
    solid_.setCollisionShape(shape_.get());
    solid_.setMassProps(mass_, inertia);
    solid_.setLinearVelocity({0, 0, 0});
    solid_.setAngularVelocity({0, 0, 0});
    solid_.setCenterOfMassTransform(place());
    // Bodies with mass never fall asleep, so they keep answering to forces.
    solid_.forceActivationState(mass_ > 0 ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    world_.addRigidBody(&solid_);
}

btTransform Proxy::place() const {
    const Quat turn = object_.rotation();
    // Bullet's quaternion takes w last, while `Quat` in `objectPose` takes it first.
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w),
                       toBullet(object_.toWorld(collider.center())));
}

} // namespace od
