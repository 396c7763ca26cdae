#pragma once

#include <optional>

#include "platform/input/input.h"
#include "tools/playtest/activity.h"
#include "tools/playtest/sight.h"

namespace od {

/// One finger on the screen. It does everything through pointer events.
class Thumb {
public:
    explicit Thumb(int finger) : finger_(finger) {}

    /// In pixels; none while it is lifted.
    std::optional<Vec2> position() const { return position_; }

    /// Comes down there, or slides there if it is down already.
    void touch(Vec2 pixels);
    void lift() { leave(PointerEvent::Phase::Up); }
    /// Leaves the screen without tapping what lies beneath.
    void slideOff() { leave(PointerEvent::Phase::Cancel); }
    Routine press(Element element, double seconds = 0);

    /// One frame on the stick. `push` is rightward and forward, and no longer than 1.
    void pushStick(Vec2 push);
    /// One frame on the look pad. `degrees` are rightward and downward.
    void dragView(Vec2 degrees);

private:
    void leave(PointerEvent::Phase phase);

    int finger_;
    std::optional<Vec2> position_;
};

/// Whether the stick is within a finger's reach.
bool canWalk();

} // namespace od
