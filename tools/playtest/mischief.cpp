/*
 * Plays pranks on the game and on the robot, one at a time, as coroutines that `act` moves on once
 * a frame. `misbehave` sets the robot's manners, waits, and draws one prank. Taps are made with
 * `finger_`, while the other pranks interrupt the robot, lead it astray or take the focus from the
 * app.
 */
#include "tools/playtest/mischief.h"

#include "game/progress/day_end_controller.h"
#include "game/ui/ui_manager.h"
#include "platform/core/application.h"
#include "platform/core/screen.h"
#include "platform/ui/ui.h"

namespace od {

// The robot is seeded with the same number, so its bits are flipped here to give the pranks
// another sequence that is just as repeatable.
Mischief::Mischief(Robot& robot, std::uint64_t seed) : robot_(robot), random_(~seed) {}

void Mischief::act() {
    if (!prank_.isRunning()) prank_.begin(misbehave());
    prank_.step();
}

Routine Mischief::misbehave() {
    robot_.reactionTime = random_.range(0.0f, 0.5f);
    robot_.tapsTwice = random_.chance(0.5);
    // Bursts find the races, and the calm between them lets the day go on.
    co_await linger(random_.chance(0.6) ? random_.range(0.0f, 0.4f) : random_.range(1.0f, 6.0f));

    // One draw against rising limits: 65% tap a button, 15% any point, 8% let go, 7% wander and 5%
    // switch away. A draw of 0.83 lets go.
    const float choice = random_.value();
    if (choice < 0.65f) {
        co_await tapAnyButton();
    } else if (choice < 0.8f) {
        // Drawn in a statement of its own, since C++ does not fix the order in which arguments are
        // evaluated.
        const float x = random_.value();
        co_await tapAt(Vec2(x, random_.value()) * Vec2(screen().size), 1);
    } else if (choice < 0.88f) {
        robot_.interrupt();
    } else if (choice < 0.95f) {
        robot_.wander(random_.range(0.3f, 2.5f));
    } else {
        co_await switchAway();
    }
}

Routine Mischief::tapAnyButton() {
    const std::vector<Element> buttons = usableButtons();
    if (buttons.empty()) co_return;
    const Element button = buttons[random_.range(0, int(buttons.size()))];
    co_await tapAt(Ui::centreOf(*button), random_.range(1, 4));
}

Routine Mischief::tapAt(Vec2 pixels, int times) {
    for (int i = 0; i < times && !isOffLimits(ui().elementAt(pixels)); ++i) {
        finger_.touch(pixels);
        co_await nextFrame();
        // The frame in between may have put something else under the finger, so the spot is looked
        // at again: over a forbidden element the finger slides off instead of finishing the tap.
        isOffLimits(ui().elementAt(pixels)) ? finger_.slideOff() : finger_.lift();
        co_await nextFrame();
        co_await linger(random_.range(0.0f, 0.25f));
    }
}

Routine Mischief::switchAway() {
    application().setWindowFocused(false);
    co_await linger(random_.range(0.1f, 4.0f));
    robot_.interrupt();
    application().setWindowFocused(true);
}

bool Mischief::isOffLimits(const SceneObject* element) const {
    if (!element) return false;
    const std::string& name = element->name;
    if (name.ends_with("Home") || name.ends_with("Quit")) return true;
    if (name == "AdSkip") return robot_.claim == Claim::Double;
    // The instances used below belong to the gameplay scene, so nothing past this line may run
    // elsewhere.
    if (!isAtWork()) return false;

    const bool isOtherClaim = name.starts_with("Claim") && name != claimButtonName(robot_.claim);
    return (isOtherClaim && UIManager::instance->isObjectiveCompletePanel) ||
           element->isWithin(*DayEndController::instance->dayEndPanel);
}

} // namespace od
