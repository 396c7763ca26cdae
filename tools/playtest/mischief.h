#pragma once

#include "tools/playtest/robot.h"

namespace od {

/// The robot's impatient side. With a finger of its own it taps whatever is on screen, and it makes
/// the robot let go, wander off and switch away from the app. It never leaves the day, and never
/// claims a reward in another way than the robot would.
class Mischief {
public:
    Mischief(Robot& robot, std::uint64_t seed);

    /// Call before each frame.
    void act();

private:
    Routine misbehave();
    Routine tapAnyButton();
    Routine tapAt(Vec2 pixels, int times);
    Routine switchAway();
    bool isOffLimits(const SceneObject* element) const;

    Robot& robot_;
    Random random_;
    Thumb finger_{3};
    Activity prank_;
};

} // namespace od
