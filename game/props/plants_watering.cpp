/*
 * Ends the watering of one plant: its effect is shown, its dry soil goes and the current task is
 * completed after a wait. One index picks both soil and effect, so the two lists must match plant
 * by plant.
 */
#include "game/props/plants_watering.h"

#include "game/interaction/player_controller.h"
#include "game/objectives/objective_manager.h"
#include "game/props/pick_drop_controller.h"

namespace od {

void PlantsWatering::onCreate() {
    if (!instance) instance = *this;
}

void PlantsWatering::WateringCompleted(int index) {
    constexpr int kLastPlant = 3;
    // Ignores calls while an earlier report is pending, so one watering cannot be reported twice.
    if (ObjectiveManager::instance->isReportPending()) return;

    wateringCompEffect.at(index)->show();
    // Only the index decides: plant 3 puts the can away even if others are still dry.
    if (index == kLastPlant) {
        PickDropController::instnace->handWateringCan->hide();
        PlayerController::instance->showHands(true);
    }
    ObjectiveManager::instance->completeCurrentTaskAfter(1.5f, ownedBy(*this, [this, index] {
                                                             drySoil.at(index)->object().hide();
                                                             wateringCompEffect.at(index)->hide();
                                                         }));
}

void PlantsWatering::showDrySoil(bool shown) {
    for (const Handle<SpriteRenderer> soil : drySoil) soil->object().setActive(shown);
}

} // namespace od
