/*
 * Keeps a collider in the simulation while it is enabled; disabling also ends its touches, right
 * after the removal.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics.h"
#include "platform/physics/simulation.h"
#include "platform/physics/touches.h"

namespace od {

void Collider::onEnable() {
    physics().simulation_->add(*this);
}

void Collider::onDisable() {
    physics().simulation_->remove(*this);
    physics().touches_->endAllOf(*this);
}

} // namespace od
