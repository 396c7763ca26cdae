/*
 * Translates SDL mouse, touch, keyboard and text events into the game's own input events, and
 * gives nothing for the rest. Pointer positions come out in pixels, whether they arrive in window
 * points or as fractions of the screen. The mouse is pointer 0 and fingers start at 1, so the two
 * never share a number.
 */
#include "platform/desktop/input_events.h"

#include <array>

#include <SDL.h>

#include "platform/core/screen.h"

namespace od {
namespace {

using Phase = PointerEvent::Phase;

struct KeyBinding {
    SDL_Scancode scancode;
    Key key;
};

// By place on the keyboard, so that the walking keys lie together in every layout.
constexpr std::array kKeyBindings{
    KeyBinding{SDL_SCANCODE_W, Key::W},
    KeyBinding{SDL_SCANCODE_A, Key::A},
    KeyBinding{SDL_SCANCODE_S, Key::S},
    KeyBinding{SDL_SCANCODE_D, Key::D},
    KeyBinding{SDL_SCANCODE_UP, Key::Up},
    KeyBinding{SDL_SCANCODE_DOWN, Key::Down},
    KeyBinding{SDL_SCANCODE_LEFT, Key::Left},
    KeyBinding{SDL_SCANCODE_RIGHT, Key::Right},
    KeyBinding{SDL_SCANCODE_E, Key::E},
    KeyBinding{SDL_SCANCODE_SPACE, Key::Space},
    KeyBinding{SDL_SCANCODE_RETURN, Key::Enter},
    KeyBinding{SDL_SCANCODE_KP_ENTER, Key::Enter},
    KeyBinding{SDL_SCANCODE_ESCAPE, Key::Escape},
    KeyBinding{SDL_SCANCODE_BACKSPACE, Key::Backspace},
    KeyBinding{SDL_SCANCODE_DELETE, Key::Delete},
    KeyBinding{SDL_SCANCODE_HOME, Key::Home},
    KeyBinding{SDL_SCANCODE_END, Key::End},
};

std::optional<InputEvent> fromKey(const SDL_KeyboardEvent& event) {
    const auto found =
        std::ranges::find(kKeyBindings, event.keysym.scancode, &KeyBinding::scancode);
    // Keys outside the table are dropped here, though text typed with them can still arrive as a
    // text event.
    if (found == kKeyBindings.end()) return std::nullopt;
    return KeyEvent{found->key, event.state == SDL_PRESSED};
}

PointerEvent fromTouch(Phase phase, const SDL_TouchFingerEvent& event) {
    constexpr SDL_FingerID kIdMask = 0xFFFFFF;
    // The mask keeps the id small enough for an `int`, and the added 1 keeps it off the mouse's 0.
    // Touch positions are fractions: (0.5, 0.25) on a 1280 by 720 screen becomes (640, 180).
    return {phase, 1 + int(event.fingerId & kIdMask), Vec2(event.x, event.y) * Vec2(screen().size)};
}

} // namespace

std::optional<InputEvent> toInputEvent(const SDL_Event& event, Vec2 pixelsPerPoint) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            // With 2 pixels per point, a click at (100, 50) is reported at (200, 100).
            return PointerEvent{event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, 0,
                                Vec2(event.button.x, event.button.y) * pixelsPerPoint};
        case SDL_MOUSEMOTION:
            // Movement counts only while the left button is held, so hovering gives no events, as
            // with a finger.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
            return PointerEvent{Phase::Move, 0,
                                Vec2(event.motion.x, event.motion.y) * pixelsPerPoint};
        case SDL_FINGERDOWN: return fromTouch(Phase::Down, event.tfinger);
        case SDL_FINGERMOTION: return fromTouch(Phase::Move, event.tfinger);
        case SDL_FINGERUP: return fromTouch(Phase::Up, event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return fromKey(event.key);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        default: return std::nullopt;
    }
}

} // namespace od
