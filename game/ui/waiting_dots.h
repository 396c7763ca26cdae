#pragma once

#include "platform/text/text_label.h"

namespace od {

/// From now on, every half second, writes `word` and `count` dots on the label and moves `count`
/// on round 0 to 3. `count` must live as long as `owner`; a second start replaces the first.
void startDots(Component& owner, Handle<TextLabel> label, std::string word, int& count);

} // namespace od
