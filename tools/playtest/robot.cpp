/*
 * Each frame act() advances one move, a coroutine, and asks makeMove() for another when the last
 * has run out. makeMove() looks at the screen and takes the first case that fits, from detours and
 * interruptions down to work in the office. A move stretches over many frames, so a button is
 * tested again after a wait, before it is pressed. lastTried_ keeps the latest attempt for a
 * report.
 */
#include "tools/playtest/robot.h"

#include "game/interaction/interactions.h"
#include "game/interaction/objective_raycaster.h"
#include "game/interaction/player_controller.h"
#include "game/objectives/objective_manager.h"
#include "game/props/cafe_collider.h"
#include "game/stations/id_card_ui.h"
#include "game/ui/ui_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/world.h"
#include "platform/ui/text_field.h"

namespace od {
namespace {

constexpr const char* kRobotName = "Robin";
constexpr double kGlance = 0.1;

} // namespace

void Robot::act() {
    if (!move_.isRunning()) move_.begin(makeMove());
    move_.step();
}

void Robot::interrupt() {
    move_.abandon();
    walker_.stop();
    finger_.slideOff();
}

// The wandering takes the place of the current move, so act() makes no other choice until it has
// run out.
void Robot::wander(double seconds) {
    interrupt();
    move_.begin(walker_.wander(seconds));
}

// The quiet moment is the PickCharger task, while the robot is free to walk. A name leaves the
// list before its button is pressed, so it gets one press even if that has no effect; a name with
// no usable button yet stays for a later move.
Element Robot::takeDetour() {
    if (!canWalk() || !isCurrentTask(TaskType::PickCharger)) return {};
    for (auto name = detours.begin(); name != detours.end(); ++name) {
        if (const Element button = usableNamed({*name})) {
            detours.erase(name);
            return button;
        }
    }
    return {};
}

Routine Robot::makeMove() {
    if (const Element detour = takeDetour()) {
        co_await finger_.press(detour);
        co_await linger(1);
    } else if (const Element button = buttonPastInterruption(claim)) {
        co_await tap(button);
    } else if (isDayOver()) {
        const Element onward = usableNamed({"NextDay"});
        // Without the wish for another day, the robot just waits at the panel, one glance after
        // another.
        if (wantsAnotherDay && onward) co_await tap(onward);
    } else if (isAtWork() && UIManager::instance->nameInputPanel->isShown()) {
        co_await fillInNameCard();
    } else if (isAtWork() && UIManager::isStationViewOpen()) {
        co_await workAtStation();
    } else if (canWalk()) {
        co_await workInOffice();
    }
    co_await linger(kGlance);
}

Routine Robot::press(Element button, double holdTime) {
    co_await finger_.press(button, holdTime);
    if (!tapsTwice) co_return;
    co_await linger(random_.range(0.0f, 0.2f));
    // The first press may have closed the view or disabled the button, so the second is made only
    // if it still can be.
    if (isUsable(button)) co_await finger_.press(button, holdTime);
}

Routine Robot::tap(Element button) {
    lastTried_ = fmt::format("tapping {}", button->describe());
    co_await linger(reactionTime);
    if (isUsable(button)) co_await press(button);
    co_await linger(reactionTime / 2);
}

// Takes two moves: the first taps the empty field and types the name, the next finds text there
// and taps the save button.
Routine Robot::fillInNameCard() {
    const Handle<IDCardUI_TMP> card = world().findComponent<IDCardUI_TMP>();
    if (card->nameInputField->text().empty()) {
        co_await tap(card->nameInputField->object());
        input().push(TextEvent{kRobotName});
    } else {
        co_await tap(card->saveButton->object());
    }
}

Routine Robot::workAtStation() {
    // The button may only be on its way in. If it does not come, a window is in the way.
    for (const Deadline patience(2); isAtWork() && UIManager::isStationViewOpen();) {
        // Leaves without a tap, so that the next makeMove() deals with the interruption, which it
        // tests before stations.
        if (buttonPastInterruption(claim)) break;
        Element button = buttonAtStation();
        if (!button && patience.hasPassed()) button = buttonOutOfWindow();
        if (button) {
            co_await tap(button);
            break;
        }
        lastTried_ = "looking for a button at the laptop or the printer";
        co_await linger(kGlance);
    }
}

Routine Robot::workInOffice() {
    const TaskType task = ObjectiveManager::instance->currentTaskType;
    if (const Element button = offeredAction()) {
        co_await doAction(button);
    } else if (task == TaskType::GoToCafetria) {
        lastTried_ = "walking into the cafeteria";
        co_await linger(reactionTime);
        co_await walker_.cross(CafeCollider::instance->object().get<Collider>());
    } else if (const auto* way =
                   interactionFor(isDoneOnLaptop(task) ? TaskType::SitAtDesk : task)) {
        lastTried_ = fmt::format("getting \"{}\" in sight", way->tag);
        co_await walker_.approach(std::string(way->tag));
    }
}

Routine Robot::doAction(Element button) {
    const Handle<ObjectiveManager> objectives = ObjectiveManager::instance;
    const TaskType task = objectives->currentTaskType;
    const bool isHeld = button == PlayerController::instance->holdButton->object();
    // The hold outlasts the required time a little: a duration of 1 second is held for 1.2, so
    // that the release does not come too early.
    const double holdTime = isHeld ? ObjectiveRaycaster::instance->holdDuration + 0.2 : 0;

    lastTried_ = isHeld ? "holding the action button" : "tapping the action button";
    co_await linger(reactionTime);
    if (!isUsable(button)) co_return;
    co_await press(button, holdTime);

    // A task takes a while to be reported, and its reward a little longer to be offered.
    const Deadline patience(reactionTime * 10);
    // Without this wait the next move could press again for a task that is already done. It ends
    // when the task changes, when walking is no longer possible, or at the deadline, which is 8
    // seconds for a reaction time of 0.8.
    while (!patience.hasPassed() && canWalk() && objectives->currentTaskType == task) {
        co_await nextFrame();
    }
    co_await linger(reactionTime);
}

} // namespace od
