#pragma once

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace od {

/// A finger that is down. Positions are in canvas units from the middle of the screen.
struct Finger {
    int id = 0;
    Vec2 position{0};
    Vec2 moved{0};
};

/// Takes the presses that land in its object's rectangle. Whatever becomes of the object, short
/// of its destruction, the finger's moves and its release come here too.
class PointerTarget : public Component {
public:
    PointerTarget();
    PointerTarget(const PointerTarget& original);

    virtual void press(const Finger& /*finger*/) {}
    virtual void drag(const Finger& /*finger*/) {}
    /// `tapped`: the finger was lifted, not cancelled, and is over this element.
    virtual void release(const Finger& /*finger*/, bool /*tapped*/) {}
};

/// Tells when the first finger comes down on an element and when the last one leaves it.
class PointerTrigger : public PointerTarget {
public:
    Event<> pointerDown;
    Event<> pointerUp;

    void press(const Finger& /*finger*/) override {
        if (fingers_++ == 0) pointerDown.emit();
    }
    void release(const Finger& /*finger*/, bool /*tapped*/) override {
        if (fingers_ > 0 && --fingers_ == 0) pointerUp.emit();
    }

private:
    int fingers_ = 0;
};

} // namespace od
