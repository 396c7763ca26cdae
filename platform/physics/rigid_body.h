#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace od {

enum class ForceMode {
    Force,          ///< Newtons, for the length of the next step.
    Acceleration,   ///< The same, whatever the mass.
    Impulse,        ///< Newton seconds.
    VelocityChange, ///< The same, whatever the mass.
};

/// What the simulation may not change. Game code still may.
struct BodyConstraints {
    glm::bvec3 freezePosition{false};
    bool freezeRotation = false;

    bool operator==(const BodyConstraints&) const = default;
};

/// Lets the simulation move its object, which collides through its first `Collider`.
///
/// During the physics steps the object stands where the simulation has it; for the rest of the
/// frame, between its last two steps. Game code may move, turn and scale it at any time. A body
/// that is hidden comes back at rest.
class RigidBody final : public Component {
public:
    float mass = 1;
    /// The share of its velocity that the body loses in a second, taken step by step.
    float linearDamping = 0;
    bool useGravity = true;
    /// A kinematic body is moved only by game code, and still sets off triggers.
    bool isKinematic = false;
    BodyConstraints constraints;

    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity);
    /// Forces show in the velocity from the next step on.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// The same, along the object's own axes.
    void addRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);

    /// Stops the body and holds it against gravity until it is pushed, moved or loses a contact.
    void sleep();
    void wake() { sleeping_ = false; }
    bool isSleeping() const { return sleeping_; }

private:
    friend class Physics;
    friend class Simulation;

    void onEnable() override;
    void onDisable() override;

    void halt();
    /// Applies a step's forces, gravity and damping.
    void accelerate(Vec3 gravity);
    void finishStep(const Pose& pose, Vec3 velocity, Vec3 spin);
    /// Puts the object `fraction` of the way from the last step but one to the last.
    void place(float fraction);
    void adoptOutsideMoves();
    float effectiveMass() const { return std::max(mass, 1e-6f); }
    /// 1 for each axis that the body may move along, 0 for the others.
    Vec3 freeAxes() const { return Vec3(glm::not_(constraints.freezePosition)); }

    Vec3 velocity_{0};
    Vec3 spin_{0};
    Vec3 pendingChange_{0};
    Pose previous_;
    Pose current_;
    /// Where the body last put its object; any difference is the work of game code.
    Pose placed_;
    bool sleeping_ = false;
};

} // namespace od
