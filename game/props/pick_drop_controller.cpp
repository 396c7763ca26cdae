/*
 * Carries things between their places and the player's hand, and completes the task that goes with
 * each step. The named methods choose the objects and the task; most hand them to carry or
 * putDown, which start the flight, switch the hands and let reportSoon complete the task a second
 * later. The charger, the repair tool and the drop of the tissue paper have sequences of their
 * own.
 */
#include "game/props/pick_drop_controller.h"

#include "game/audio/sound_controller.h"
#include "game/interaction/player_controller.h"
#include "game/objectives/objective_manager.h"
#include "game/props/cabinet.h"
#include "game/props/item_flight.h"
#include "platform/tween/tween.h"

namespace od {

void PickDropController::onCreate() {
    if (!instnace) instnace = *this;
}

void PickDropController::PickItem(Handle<SceneObject> worldItem, Handle<SceneObject> handItem) {
    flyToHand(*worldItem, *handItem, *parent, [] { Cabinet::instance->CabinetAnimation(); });
}

void PickDropController::DropItem(Handle<SceneObject> worldItem, Handle<SceneObject> handItem,
                                  Handle<SceneObject> worldItemParent) {
    flyToPlace(*worldItem, *handItem, *worldItemParent);
}

void PickDropController::carry(Handle<SceneObject> worldItem, Handle<SceneObject> handItem,
                               TaskType task) {
    PickItem(worldItem, handItem);
    PlayerController::instance->showHands(false);
    reportSoon(task);
}

void PickDropController::putDown(Handle<SceneObject> worldItem, Handle<SceneObject> handItem,
                                 Handle<SceneObject> worldItemParent, TaskType task) {
    DropItem(worldItem, handItem, worldItemParent);
    PlayerController::instance->showHands(true);
    reportSoon(task);
}

void PickDropController::reportSoon(TaskType task) {
    // One second outlasts both flights, 0.25 for a pick and 0.5 for a drop, so the thing has
    // arrived before the task moves on. If another task is current by then, nothing is completed.
    delayedCall(*this, 1, [task] { completeIfCurrent(task); });
}

void PickDropController::ChargerPick() {
    // ChargerDrop switches this on again, so the pick counts on a drop to follow.
    desktopCollider->setEnabled(false);
    PickItem(cabinetCharger, handCharger);
    reportSoon(TaskType::PickCharger);
}

void PickDropController::ChargerDrop() {
    DropItem(wallSocketCharger, handCharger, worldParentCharger);
    // The charging animation reports the task.
    delayedCall(*this, 0.5f, [this] {
        // Half a second is the length of the drop's flight, so the animation starts as the charger
        // lands.
        desktopCollider->setEnabled(true);
        mobileChargingAnimation->show();
        PlayerController::instance->showHands(true);
    });
}

void PickDropController::RepairToolPick() {
    // This pick completes whatever task is current, without a check on its type, so a second call
    // while a report is pending must be turned away.
    if (ObjectiveManager::instance->isReportPending()) return;
    PickItem(cabinetTool, handTool);
    playCue(&SoundController::WrenchTool);
    PlayerController::instance->showHands(false);
    ObjectiveManager::instance->completeCurrentTaskAfter(1);
}

void PickDropController::CoffeeCupPick() {
    carry(cabinetCofeeCup, handCoffeeCup, TaskType::PickCoffee);
}

void PickDropController::CoffeeCupDrop() {
    putDown(deskCoffeeCup, handCoffeeCup, deskCoffeeCupParent, TaskType::DeliverCoffee);
    playCue(&SoundController::ThankyouForCoffeeVo);
}

void PickDropController::WateringCanPick() {
    // The can has no drop here: PlantsWatering hides it in the hand and brings the hands back
    // after the last plant.
    carry(cabinetWateringCan, handWateringCan, TaskType::PickWateringCan);
}

void PickDropController::LunchBoxPick() {
    carry(cabinetLunch, handLunch, TaskType::PickTheLunchFromCounter);
}

void PickDropController::LunchBoxDrop() {
    putDown(deskLunch, handLunch, deskLnchParent, TaskType::DeliverLunchToManager);
    playCue(&SoundController::ThankyouForLunchVo);
}

void PickDropController::FilePick() {
    carry(shelfFile, handFile, TaskType::FindTheFile);
}

void PickDropController::FileDrop() {
    putDown(deskFile, handFile, deskFilearent, TaskType::DeliverFileToManager);
    playCue(&SoundController::ThankyouForFileVo);
}

void PickDropController::MessyCoffeeCupPick() {
    carry(deskMessyCoffeeCup, handMessyCoffeeCup, TaskType::PickMessyCoffeeCup);
}

void PickDropController::MessyCoffeeCupDrop() {
    putDown(dustbinMessyCoffeeCup, handMessyCoffeeCup, dustbinParent,
            TaskType::ThrowMessyCoffeeCup);
}

void PickDropController::MessyWaterBottlePick() {
    carry(deskMessyWaterBottle, handMessyWaterBottle, TaskType::PickMessyWaterBottle);
}

void PickDropController::MessyWaterBottleDrop() {
    putDown(dustbinMessyWaterBottle, handMessyWaterBottle, dustbinParent,
            TaskType::ThrowMessyWaterBottle);
}

void PickDropController::MessyTissuePaperPick() {
    carry(deskMessyTissuePaper, handMessyTissuePaper, TaskType::PickMessyTissuePaper);
}

void PickDropController::MessyTissuePaperDrop() {
    // putDown would report after one second; this task waits two, with the clean effect showing,
    // and has the desktop collider to switch on as well.
    DropItem(dustbinMessyTissuePaper, handMessyTissuePaper, dustbinParent);
    PlayerController::instance->showHands(true);
    desktopCleanEffect->show();
    playCue(&SoundController::Success);
    delayedCall(*this, 2, [this] {
        // The check covers the collider too: if the task has changed during the wait, the collider
        // stays as it is.
        if (!isCurrentTask(TaskType::ThrowMessyTissuePaper)) return;
        desktopCollider->setEnabled(true);
        ObjectiveManager::instance->CompleteCurrentTask();
    });
}

} // namespace od
