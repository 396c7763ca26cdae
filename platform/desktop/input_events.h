#pragma once

#include <optional>

#include "platform/input/input.h"

union SDL_Event;

namespace od {

/// What a device's event means to the game, if anything. The mouse is finger 0 while its left
/// button is down.
std::optional<InputEvent> toInputEvent(const SDL_Event& event, Vec2 pixelsPerPoint);

} // namespace od
