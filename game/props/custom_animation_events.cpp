/*
 * Passes events from animation clips on to the singletons that act on them. The clips thus decide
 * when a scene ends, when the cabinet counts as open and when several tasks complete.
 */
#include "game/props/custom_animation_events.h"

#include "game/interaction/player_controller.h"
#include "game/objectives/objective_manager.h"
#include "game/props/cabinet.h"
#include "game/props/coffee_manager.h"
#include "game/props/pick_drop_controller.h"

namespace od {

void CustomAnimationEvents::CabinetOpenEvent() {
    // CabinetAnimation picks its next trigger from this flag, so the next swing closes the door.
    Cabinet::instance->isCabinetOpen = true;
    completeIfCurrent(TaskType::OpenCabinet);
}

void CustomAnimationEvents::CabinetClosingEvent() {
    Cabinet::instance->isCabinetOpen = false;
}

void CustomAnimationEvents::ChargingCompleteEvent() {
    // Ends what ChargerDrop started: it showed this animation and left the PlugCharger task to be
    // completed here.
    PickDropController::instnace->mobileChargingAnimation->hide();
    PlayerController::instance->showHands(true);
    completeIfCurrent(TaskType::PlugCharger);
}

void CustomAnimationEvents::CoffeMobilePickUpCompleteEvent() {
    CoffeeManager::instance->CoffeMobilePickupComplete();
}

void CustomAnimationEvents::CoffeeSoundEvent() {
    CoffeeManager::instance->CoffeeSound();
}

void CustomAnimationEvents::PrinterAnimationCompeterEvent() {
    completeIfCurrent(TaskType::PrintDoc);
}

void CustomAnimationEvents::CoffeeMachineDeiveryEvent() {
    CoffeeManager::instance->CoffeDeliveryAnimationComplete();
}

} // namespace od
