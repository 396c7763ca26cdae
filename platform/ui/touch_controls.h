#pragma once

#include <optional>

#include "platform/ui/pointer_target.h"

namespace od {

/// The on-screen stick, which feeds "Horizontal" and "Vertical". While a finger could reach it,
/// WASD and the arrows push it too.
class Stick : public PointerTarget {
public:
    /// A child that shows where the stick is pushed.
    Handle<SceneObject> knob;
    /// How far from the middle a full push is.
    float travel = 100;

    /// No longer than 1.
    Vec2 value() const { return value_; }

    void press(const Finger& finger) override;
    void drag(const Finger& finger) override;
    void release(const Finger& finger, bool tapped) override;

private:
    void onUpdate() override { refresh(); }
    void onDisable() override { refresh(); }
    void refresh();

    std::optional<Finger> finger_;
    Vec2 value_{0};
};

/// Feeds "Mouse X" and "Mouse Y" with the distance dragged, as a share of the screen's height.
class LookPad : public PointerTarget {
public:
    /// What the axes add up to over a drag as long as the screen is high.
    static constexpr float kAxisPerScreenHeight = 40;

    void drag(const Finger& finger) override;
};

} // namespace od
