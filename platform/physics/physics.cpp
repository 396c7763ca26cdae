/*
 * Answers queries through the simulation and moves the run's bodies in steps. Each step prepares
 * the bodies, simulates them and hands the outcome to the touches; between frames the bodies are
 * placed by a fraction.
 */
#include "platform/physics/physics.h"

#include "platform/core/clocks.h"
#include "platform/physics/simulation.h"
#include "platform/physics/touches.h"

namespace od {

Physics::Physics()
    : simulation_(std::make_unique<Simulation>()), touches_(std::make_unique<Touches>()) {}

// Defined here because the owned types are complete only in this file.
Physics::~Physics() = default;

std::optional<CastHit> Physics::raycast(const Ray& ray, float distance, QueryFilter filter) {
    // A ray is cast as a sphere of radius 0.
    return simulation_->cast(ray, 0, distance, filter);
}

void Physics::raycasts(std::span<const Ray> rays, std::span<const float> distances,
                       QueryFilter filter, std::vector<std::optional<CastHit>>& hits) {
    simulation_->castRays(rays, distances, filter, hits);
}

std::optional<CastHit> Physics::sphereCast(const Ray& ray, float radius, float distance,
                                           QueryFilter filter) {
    return simulation_->cast(ray, radius, distance, filter);
}

std::vector<Handle<Collider>> Physics::overlapSphere(Vec3 center, float radius,
                                                     QueryFilter filter) {
    return simulation_->overlapSphere(center, radius, filter);
}

bool Physics::checkSphere(Vec3 center, float radius, QueryFilter filter) {
    return simulation_->checkSphere(center, radius, filter);
}

void Physics::step() {
    // Moves made from outside are adopted before gravity and the simulation act on the body.
    for (RigidBody* body : bodies_) {
        body->adoptOutsideMoves();
        body->accelerate(gravity);
    }
    if (bodies_.empty()) {
        // Touches need a body, so without one the simulation is skipped, but the touches still
        // hear that there are none.
        touches_->update({});
    } else {
        touches_->update(simulation_->step(bodies_));
    }
}

void Physics::endSteps() {
    // `beginSteps` placed the bodies at 1 before stepping.
    placeBodies(clocks().stepFraction());
}

void Physics::placeBodies(float fraction) {
    for (RigidBody* body : bodies_) body->place(fraction);
}

} // namespace od
