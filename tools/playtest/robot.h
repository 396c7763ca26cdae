#pragma once

#include <string>
#include <vector>

#include "tools/playtest/choices.h"
#include "tools/playtest/walker.h"

namespace od {

/// Plays the game as a person does, through input events alone. It keeps no plan: after each move
/// it looks at the screen again, so it copes with whatever it finds there.
class Robot {
public:
    Claim claim = Claim::Plain;
    /// Seconds between seeing a button and pressing it.
    double reactionTime = 0.8;
    /// Whether it presses each button again a moment later, if it still can.
    bool tapsTwice = false;
    /// Whether it goes on from the day-end panel.
    bool wantsAnotherDay = false;
    /// The names of buttons to press once each, at a quiet moment, though the day does not need
    /// them.
    std::vector<std::string> detours;

    explicit Robot(std::uint64_t seed) : random_(seed) {}

    /// Call before each frame.
    void act();
    /// Drops what it is doing and takes its fingers off the screen.
    void interrupt();
    void wander(double seconds);

    /// For a report of why the day went no further.
    const std::string& lastTried() const { return lastTried_; }

private:
    Element takeDetour();
    Routine makeMove();
    Routine press(Element button, double holdTime = 0);
    Routine tap(Element button);
    Routine fillInNameCard();
    Routine workAtStation();
    Routine workInOffice();
    Routine doAction(Element button);

    Random random_;
    Walker walker_{random_};
    Thumb finger_{0};
    std::string lastTried_ = "nothing";
    Activity move_;
};

} // namespace od
