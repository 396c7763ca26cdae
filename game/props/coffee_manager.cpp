/*
 * Runs the coffee machine's scenes: begin takes the player's controls away and shows the scene
 * object, and end undoes both and completes the task if it is the current one. Every begin needs
 * its end, or the player stays without controls.
 */
#include "game/props/coffee_manager.h"

#include "game/audio/sound_controller.h"
#include "game/interaction/player_controller.h"
#include "game/objectives/objective_manager.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"

namespace od {

void CoffeeManager::onCreate() {
    if (!instance) instance = *this;
}

void CoffeeManager::MakeCoffee() {
    begin(*CoffeeMachine);
    delayedCall(*this, 8, [this] { CoffeeSound(); });
    delayedCall(*this, 10, [this] { end(*CoffeeMachine, TaskType::MakeCoffee); });
}

void CoffeeManager::CoffeeSound() {
    playCue(&SoundController::CoffeeIsGood);
}

void CoffeeManager::CoffeDeliveryAnimationComplete() {
    deliveryCoffeCup->show();
    // Nothing in this class turns the machine's collider back on after a delivery.
    CoffeeMachine->get<Collider>()->setEnabled(false);
    end(*CoffeeMachineDeliver, TaskType::MakeCoffeeDeliver);
}

void CoffeeManager::begin(SceneObject& scene) {
    PlayerController::instance->DisablePlayerControls(true);
    scene.show();
}

void CoffeeManager::end(SceneObject& scene, TaskType task) {
    scene.hide();
    PlayerController::instance->EnablePlayerControls();
    completeIfCurrent(task);
}

} // namespace od
