#pragma once

#include "platform/ui/ui.h"
#include "tests/support/engine_test.h"

namespace od {

/// Adds fingers and a keyboard to a test fixture. Everything goes in as real input events.
template <class Fixture = EngineTest>
class WithInput : public Fixture {
protected:
    using Phase = PointerEvent::Phase;

    void pointer(Phase phase, Vec2 pixels, int finger = 0) {
        input().push(PointerEvent{phase, finger, pixels});
        this->runFrames();
    }

    /// Taps the middle of the element, whatever may lie over it.
    void tap(const SceneObject& element) { hold(element, 0s); }

    void hold(const SceneObject& element, Duration duration) {
        const Vec2 centre = Ui::centreOf(element);
        pointer(Phase::Down, centre);
        this->runFor(duration);
        pointer(Phase::Up, centre);
    }

    void key(Key which, bool down) {
        input().push(KeyEvent{which, down});
        this->runFrames();
    }

    void strike(Key which) {
        key(which, true);
        key(which, false);
    }

    void type(std::string text) {
        input().push(TextEvent{std::move(text)});
        this->runFrames();
    }
};

} // namespace od
