/*
 * Turns pushes into velocity, and the simulation's steps into poses of the object. Pushes gather
 * in `pendingChange_` until `accelerate` spends them, and `finishStep` takes in a step's result.
 * `place` blends the last two steps, after `adoptOutsideMoves` has carried over whatever game code
 * did to the object since `placed_` was noted.
 */
#include "platform/physics/rigid_body.h"

#include "platform/core/clocks.h"
#include "platform/physics/physics.h"
#include "platform/physics/simulation.h"
#include "platform/scene/scene_object.h"

namespace od {

void RigidBody::setVelocity(Vec3 velocity) {
    velocity_ = velocity;
    if (velocity != Vec3(0)) wake();
}

void RigidBody::addForce(Vec3 force, ForceMode mode) {
    if (force == Vec3(0) || !isLive()) return;
    // A force of 10 on a mass of 2 adds 5 times the step's length to the velocity; an impulse of
    // 10 adds a plain 5.
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) force /= effectiveMass();
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) force *= kPhysicsStep;
    pendingChange_ += force;
    wake();
}

void RigidBody::addRelativeForce(Vec3 force, ForceMode mode) {
    addForce(object().rotation() * force, mode);
}

void RigidBody::sleep() {
    halt();
    sleeping_ = true;
}

void RigidBody::halt() {
    velocity_ = spin_ = pendingChange_ = Vec3(0);
}

void RigidBody::onEnable() {
    previous_ = current_ = placed_ = object().pose();
    physics().bodies_.push_back(this);
}

void RigidBody::onDisable() {
    halt();
    wake();
    std::erase(physics().bodies_, this);
    physics().simulation_->release(*this);
}

void RigidBody::accelerate(Vec3 gravity) {
    if (isKinematic) return halt();
    // Emptied as it is read, so that a push counts in one step only.
    velocity_ += std::exchange(pendingChange_, Vec3(0));
    if (useGravity && !sleeping_) velocity_ += gravity * kPhysicsStep;
    // The clamp keeps strong damping from reversing the velocity: at most, the body stops.
    velocity_ *= freeAxes() * clamp01(1 - linearDamping * kPhysicsStep);
    if (constraints.freezeRotation) spin_ = Vec3(0);
}

void RigidBody::finishStep(const Pose& pose, Vec3 velocity, Vec3 spin) {
    previous_ = std::exchange(current_, pose);
    setVelocity(velocity);
    spin_ = spin;
    place(1);
}

void RigidBody::place(float fraction) {
    adoptOutsideMoves();
    // A body at rest is left alone, so that nothing below it has to be placed again.
    if (previous_.position != current_.position || placed_.position != current_.position) {
        object().setPosition(blend(previous_.position, current_.position, fraction));
    }
    if (previous_.rotation != current_.rotation || placed_.rotation != current_.rotation) {
        object().setRotation(blend(previous_.rotation, current_.rotation, fraction));
    }
    placed_ = object().pose();
}

void RigidBody::adoptOutsideMoves() {
    const Pose pose = object().pose();
    if (pose.position != placed_.position) {
        // Both steps move along, so a nudge in every frame costs the body none of its own travel.
        previous_.position = pose.position + (previous_.position - placed_.position);
        // With steps at 0 and 1 and the object put at 0.5, a nudge to 0.7 gives steps at 0.2 and
        // 1.2.
        current_.position = pose.position + (current_.position - placed_.position);
        wake();
    }
    // A turn from outside ends the blend, as both steps take the new rotation.
    if (pose.rotation != placed_.rotation) previous_.rotation = current_.rotation = pose.rotation;
    placed_ = pose;
}

} // namespace od
