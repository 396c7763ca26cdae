/*
 * Opens and shuts the glass door through animator triggers, on direct calls or when the player
 * enters a volume beside it. DoorController holds the open state, and the volumes share
 * `lastTriggerThatOpened` to tell the side that opened it from the other. Until the objective
 * index reaches 3, the volumes do nothing, and direct calls play the door without changing
 * `isDoorOpen`.
 */
#include "game/stations/door_controller.h"

#include "game/audio/sound_controller.h"
#include "game/objectives/objective_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace od {
namespace {

bool isDoorInUse() {
    constexpr int kFirstObjectiveWithDoor = 3;
    return ObjectiveManager::instance->currentObjectiveIndex >= kFirstObjectiveWithDoor;
}

} // namespace

void DoorController::onCreate() {
    if (!instance) instance = *this;
}

void DoorController::OpenGlassDoor() {
    logInfo("Trying to open door");
    if (!doorAnimator) return logError("Animator not assigned!");
    playCue(&SoundController::DoorOpeningSound);
    doorAnimator->setTrigger("doorOpening");
    if (isDoorInUse()) isDoorOpen = true;
}

void DoorController::CloseGlassDoor() {
    playCue(&SoundController::DoorClosingSound);
    doorAnimator->setTrigger("doorClosing");
    if (isDoorInUse()) isDoorOpen = false;
}

void DoorTrigger::onTriggerEnter(Collider& other) {
    if (other.object().tag != "Player" || !isDoorInUse()) return;

    DoorController& door = *DoorController::instance;
    // Walking from A to B, A opens the door and is remembered, then B shuts it and clears the
    // memory. Entering A again while the door is open changes nothing.
    if (!door.isDoorOpen) {
        open();
    } else if (lastTriggerThatOpened.get() != this) {
        door.CloseGlassDoor();
        lastTriggerThatOpened = {};
    }
}

void DoorTrigger::onTriggerStay(Collider& other) {
    constexpr float kSlowestApproach = 0.1f;
    const DoorController& door = *DoorController::instance;
    if (other.object().tag != "Player" || !isDoorInUse() || door.isDoorOpen) return;

    const Vec3 toDoor = projectOnPlane(door.object().position() - object().position(), kUp);
    const Vec3 velocity = other.object().get<RigidBody>()->velocity();
    // The dot product is the speed towards the door, with height left out. A speed of 2 at 60
    // degrees to that direction gives 1 and opens; walking past at a right angle gives 0 and does
    // not.
    if (glm::dot(velocity, normalizedOrZero(toDoor)) > kSlowestApproach) open();
}

void DoorTrigger::open() {
    DoorController::instance->OpenGlassDoor();
    lastTriggerThatOpened = *this;
}

} // namespace od
