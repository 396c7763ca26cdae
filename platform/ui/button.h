#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/ui/pointer_target.h"

namespace od {

/// Its object's whole tree is drawn sunk while it is pressed, and faint while it is locked.
class Button : public PointerTarget {
public:
    Event<> onClick;
    bool interactable = true;
    /// Keys that press and hold the button whenever a finger could.
    std::vector<Key> shortcuts;

    bool isPressed() const { return fingers_ > 0 && interactable; }

    void press(const Finger& /*finger*/) override { ++fingers_; }
    void release(const Finger& /*finger*/, bool tapped) override {
        if (--fingers_ == 0 && tapped && interactable) onClick.emit();
    }

private:
    int fingers_ = 0;
};

} // namespace od
