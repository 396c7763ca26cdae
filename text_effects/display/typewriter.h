#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/text_label.h"

namespace od::Scrivane {

/// What each step of typing adds to a label. There is a step for each 16-bit unit of `text`; a
/// character of two units comes whole with the second, and the first adds nothing.
std::vector<std::string> keystrokesOf(std::string_view text);

/// Clears the label and adds the keystrokes to whatever it holds, one a frame at most, over
/// `duration` seconds.
Routine typeOut(std::vector<std::string> keystrokes, TextLabel& label, float duration);

} // namespace od::Scrivane
