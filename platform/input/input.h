#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/run.h"

namespace od {

enum class Key {
    W,
    A,
    S,
    D,
    Up,
    Down,
    Left,
    Right,
    E,
    Space,
    Enter,
    Escape,
    Backspace,
    Delete,
    Home,
    End
};

struct PointerEvent {
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase;
    /// Not negative. The mouse is a finger like any other.
    int finger = 0;
    /// In pixels from the screen's top left corner.
    Vec2 position{0};
};

/// A key that is held may send `down` again and again.
struct KeyEvent {
    Key key;
    bool down = true;
};

struct TextEvent {
    std::string text;
};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent>;

/// What the devices have sent, and the named axes and buttons that the on-screen controls make of
/// it.
class Input {
public:
    /// Queues an event for the next frame's input step.
    void push(InputEvent event) { queue_.push_back(std::move(event)); }

    /// "Horizontal" and "Vertical" are the stick, in -1..1; "Mouse X" and "Mouse Y" are this
    /// frame's look drag. An axis that nothing feeds reads 0.
    float axis(std::string_view name) const;
    bool button(std::string_view name) const { return axis(name) != 0; }
    bool isHeld(Key key) const { return held_[static_cast<std::size_t>(key)]; }

    /// Keeps its value until it is set again.
    void setAxis(std::string_view name, float value) {
        NamedAxis& named = axisNamed(name);
        named.value = value;
        named.fleeting = false;
    }
    /// Counts for this frame only.
    void addToAxis(std::string_view name, float amount);

    // For the UI's input step. The events last until the next call.
    const std::vector<InputEvent>& beginFrame();
    void setHeld(Key key, bool held) { held_[static_cast<std::size_t>(key)] = held; }
    void releaseKeys() { held_.reset(); }

private:
    struct NamedAxis {
        std::string name;
        float value = 0;
        bool fleeting = false;
    };

    NamedAxis& axisNamed(std::string_view name);

    std::vector<InputEvent> queue_;
    std::vector<InputEvent> handedOut_;
    /// A handful, read every frame: a list that is walked costs less than a tree's search.
    std::vector<NamedAxis> axes_;
    std::bitset<static_cast<std::size_t>(Key::End) + 1> held_;
};

inline Input& input() {
    return Run::get<Input>();
}

} // namespace od
