/*
 * Casts a ray from the middle of the screen on each update while enabled, lights the object it
 * meets and wires a button for the current task. A look starts by taking both buttons back, then
 * offers one again if the object is the task's target, and finally hides whatever was not offered.
 * Taps run the action of the task's table row, while printer repair and plant watering use a held
 * button timed by a routine. Because the wiring is redone every look, the actions live in members
 * and the listeners fetch them when they fire.
 */
#include "game/interaction/objective_raycaster.h"

#include <array>

#include "game/audio/sound_controller.h"
#include "game/interaction/interactions.h"
#include "game/interaction/player_controller.h"
#include "game/objectives/objective_manager.h"
#include "game/props/pick_drop_controller.h"
#include "game/props/plants_watering.h"
#include "game/stations/printer_controller.h"
#include "platform/core/clocks.h"
#include "platform/core/screen.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/outline.h"
#include "platform/ui/image.h"

namespace od {
namespace {

// Being on this list earns an outline only; the button still requires the current task's target.
constexpr std::array kAlwaysAvailableTags{
    "Desk",       "CoffeeMachine", "Printer",    "Cabinet",  "Charger",
    "WallSocket", "PrinterRepair", "RepairTool", "LunchBox", "ManagerDesk",
    "CoffeeCup",  "WateringCan",   "Plant"};

/// The laptop can be closed in the middle of its tasks, so the desk always leads back in.
TaskType taskOfferedAt(std::string_view tag) {
    // With DownloadDoc current, a look at "Desk" gives SitAtDesk, whose row carries that tag, so
    // the desk becomes a target. A look at "Email" still gives DownloadDoc.
    const TaskType current = ObjectiveManager::instance->currentTaskType;
    return tag == "Desk" && isDoneOnLaptop(current) ? TaskType::SitAtDesk : current;
}

} // namespace

void ObjectiveRaycaster::onCreate() {
    if (!instance) instance = *this;
}

void ObjectiveRaycaster::onUpdate() {
    if (isEnableRaycast) HandleOutlineRaycast();
}

void ObjectiveRaycaster::DisableRaycast() {
    isEnableRaycast = false;
    // No further look will run to clear the outline, so it has to go dark here.
    DisableLastOutline();
}

void ObjectiveRaycaster::HandleOutlineRaycast() {
    // A button that this look offers again stays shown, rather than being hidden and shown anew.
    hidingLater_ = true;
    // Whatever look() throws, hidingLater_ must be reset. Left true, later calls to
    // ClearButtonListener would only mark the buttons and never hide them.
    try {
        look();
    } catch (...) {
        hideUnoffered();
        throw;
    }
    hideUnoffered();
}

void ObjectiveRaycaster::hideUnoffered() {
    hidingLater_ = false;
    if (!PlayerController::instance) return;
    const PlayerController& controls = *PlayerController::instance;
    for (const auto& [button, hide] :
         {std::pair{controls.ClickButton, &hideClick_}, {controls.holdButton, &hideHold_}}) {
        // A mark survives only if the look took the button back and did not offer it again. When a
        // tap task is in view, both marks are set, hideClick_ is cleared again, and just the hold
        // button is hidden here.
        if (std::exchange(*hide, false)) button->object().hide();
    }
}

void ObjectiveRaycaster::look() {
    // Done before any early return below, so a look that finds nothing leaves no action wired.
    ClearButtonListener();
    // The note holds for one task only; once the current task has moved on, it is dropped so that
    // the new task can be offered.
    if (putDownFor_ != ObjectiveManager::instance->currentTaskType) putDownFor_.reset();
    // Half the screen size is its centre: 1920 by 1080 gives the point 960, 540. Things farther
    // than rayDistance are not met.
    const auto hit = physics().raycast(cam->rayThrough(Vec2(screen().size) / 2.0f), rayDistance);
    if (!hit) return DisableLastOutline();

    SceneObject& seen = hit->collider->object();
    const TaskType task = taskOfferedAt(seen.tag);
    // What is done but not yet reported must not be done again: it would end in the next task, or
    // put down a thing that is no longer in the hand.
    const bool isDone = ObjectiveManager::instance->isReportPending() || putDownFor_;
    const bool isTarget = IsValidObjectiveTarget(task, seen.tag) && !isDone;
    if (!isTarget && !IsAlwaysAvailableTag(seen.tag)) return DisableLastOutline();

    outline(seen);
    if (isTarget) SetupClickAction(task);
}

void ObjectiveRaycaster::outline(SceneObject& seen) {
    // Compares identity, so an object watched over several frames keeps its outline instead of
    // being switched off and on.
    if (lastOutlinedObj.get() != &seen) DisableLastOutline();
    // An object without an outline is not remembered, which lets DisableLastOutline use the
    // component without testing for it.
    if (const auto highlight = seen.get<Outline>()) {
        highlight->setEnabled(true);
        lastOutlinedObj = seen;
    }
}

void ObjectiveRaycaster::DisableLastOutline() {
    // The handle is emptied as it is read, so a second call does nothing.
    if (const auto outlined = std::exchange(lastOutlinedObj, {}))
        outlined->get<Outline>()->setEnabled(false);
}

bool ObjectiveRaycaster::IsValidObjectiveTarget(TaskType type, std::string_view tag) {
    const Interaction* interaction = interactionFor(type);
    return interaction && interaction->tag == tag;
}

bool ObjectiveRaycaster::IsAlwaysAvailableTag(std::string_view tag) const {
    return isAlwaysAvailableActions && std::ranges::count(kAlwaysAvailableTags, tag) > 0;
}

void ObjectiveRaycaster::SetupClickAction(TaskType type) {
    ClearButtonListener();
    if (type == TaskType::FixThePrinter) {
        RepairToolHoldButton();
    } else if (type >= TaskType::WaterPlant1 && type <= TaskType::WaterPlant4) {
        // Relies on the four WaterPlant values being consecutive and in order: WaterPlant3 gives
        // index 2.
        PlantsWateringHoldButton(int(type) - int(TaskType::WaterPlant1));
    } else if (const Interaction* interaction = interactionFor(type)) {
        AddListenerToClickButton([this, interaction] {
            // Taken from the row rather than from the manager, since the tap may already move the
            // current task on.
            if (interaction->putsDown()) putDownFor_ = interaction->task;
            interaction->tap();
        });
    }
}

void ObjectiveRaycaster::ClearButtonListener() {
    const Handle<PlayerController> controls = PlayerController::instance;
    if (!controls) return;
    for (const auto& [button, hide] :
         {std::pair{controls->ClickButton, &hideClick_}, {controls->holdButton, &hideHold_}}) {
        // During a look the button is only marked, so that it does not flicker; at other times it
        // is hidden at once. The listeners go in both cases.
        if (hidingLater_) {
            *hide = true;
        } else {
            button->object().hide();
        }
        button->onClick.clear();
    }
}

// Adds a listener without removing earlier ones, so the button must have been cleared first, as
// SetupClickAction does. Otherwise one tap would run the action more than once.
void ObjectiveRaycaster::AddListenerToClickButton(Action action) {
    if (!PlayerController::instance) return;
    Button& button = *PlayerController::instance->ClickButton;
    // Withdraws the mark that ClearButtonListener set earlier in this look.
    hideClick_ = false;
    button.object().show();
    clickAction_ = std::move(action);
    button.onClick.add(*this, [this, &button] {
        playClick();
        // A copy, which the action may rewire the button without destroying.
        const Action action = clickAction_;
        action();
        if (const auto marker = ObjectiveManager::instance->currentObjectiveIndication)
            marker->hide();
        DisableLastOutline();
        button.object().hide();
    });
}

void ObjectiveRaycaster::AddListenerToHoldButton(Action onStartHold, Action onHoldComplete,
                                                 Action onHoldCancel,
                                                 Handle<SpriteRenderer> fadeOutSprite) {
    if (!PlayerController::instance) return;
    Button& button = *PlayerController::instance->holdButton;
    button.onClick.clear();
    hideHold_ = false;
    button.object().show();
    holdFillImage->fillAmount = 1;

    holdStart_ = std::move(onStartHold);
    holdComplete_ = std::move(onHoldComplete);
    holdCancel_ = std::move(onHoldCancel);
    holdFade_ = fadeOutSprite;
    // The trigger stays on the button between looks, so its old listeners are cleared before new
    // ones are added; otherwise they would pile up frame by frame.
    auto& trigger = button.object().getOrAdd<PointerTrigger>();
    trigger.pointerDown.clear();
    trigger.pointerDown.add(*this, [this] {
        const Action start = holdStart_;
        start();
        // The test keeps a second press from starting a second timer. The routine takes its action
        // and sprite by value, so rewiring the button during the hold does not change what
        // completes.
        if (!holdRoutine) holdRoutine = startRoutine(HoldToActivate(holdComplete_, holdFade_));
    });
    trigger.pointerUp.clear();
    trigger.pointerUp.add(*this, [this] {
        // A hold that ran to its end has already emptied holdRoutine, so letting go afterwards
        // does not cancel finished work.
        if (!holdRoutine) return;
        stopRoutine(holdRoutine);
        holdFillImage->fillAmount = 1;
        const Action cancel = holdCancel_;
        cancel();
    });
}

Routine ObjectiveRaycaster::HoldToActivate(Action onComplete,
                                           Handle<SpriteRenderer> fadeOutSprite) {
    // With a duration of 2 and frames of 0.5, the fill goes 0.75, 0.5, 0.25, 0. The clamp stops a
    // long last frame from taking it below 0. A duration of 0 skips the loop and completes at
    // once.
    for (float elapsed = 0; elapsed < holdDuration;) {
        elapsed += deltaTime();
        const float remaining = 1 - clamp01(elapsed / holdDuration);
        holdFillImage->fillAmount = remaining;
        if (fadeOutSprite) fadeOutSprite->color.a = remaining;
        co_await nextFrame();
    }
    holdFillImage->fillAmount = 0;
    // Emptied before the action runs, so that a release from now on is not taken for a cancel.
    holdRoutine = {};
    onComplete();
}

void ObjectiveRaycaster::RepairToolHoldButton() {
    // Shared by the three actions below, so that completing and cancelling both undo exactly what
    // starting switched on.
    const auto showRepairing = [this](bool repairing) {
        showWork(*PickDropController::instnace->handTool, "isRepairing", repairing);
    };
    const auto start = [=] {
        showRepairing(true);
        playCue(&SoundController::PrinterRepairing);
    };
    const auto complete = [=] {
        PrinterController::instance->PrinterRepaired();
        PlayerController::instance->showHands(true);
        PickDropController::instnace->handTool->hide();
        showRepairing(false);
        playCue(&SoundController::Success);
    };
    const auto cancel = [=] {
        showRepairing(false);
        playCue(&SoundController::StopPrinterRepairing);
    };
    AddListenerToHoldButton(start, complete, cancel, {});
}

void ObjectiveRaycaster::PlantsWateringHoldButton(int index) {
    // The index runs from 0 for the first plant; at() rejects one that has no soil sprite.
    const Handle<SpriteRenderer> drySoil = PlantsWatering::instance->drySoil.at(index);
    const auto showWatering = [this](bool watering) {
        showWork(*PickDropController::instnace->handWateringCan, "isWatering", watering);
    };
    const auto start = [=] {
        showWatering(true);
        playCue(&SoundController::WateringPlants);
    };
    const auto complete = [=] {
        PlantsWatering::instance->WateringCompleted(index);
        showWatering(false);
        playCue(&SoundController::Success);
    };
    const auto cancel = [=] {
        showWatering(false);
        // The hold fades the soil as it runs, so letting go after 0.5 of 2 seconds leaves its
        // alpha at 0.75. Cancelling makes it opaque again, while completing leaves it at 0.
        drySoil->color.a = 1;
        playCue(&SoundController::StopWateringPlants);
    };
    AddListenerToHoldButton(start, complete, cancel, drySoil);
}

void ObjectiveRaycaster::showWork(const SceneObject& tool, std::string_view parameter,
                                  bool working) {
    tool.get<Animator>()->setBool(parameter, working);
    holdFillImage->object().setActive(working);
}

} // namespace od
