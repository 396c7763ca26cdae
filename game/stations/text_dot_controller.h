#pragma once

#include "game/ui/waiting_dots.h"

namespace od {

/// The scanner's "Scanning..." label.
class TextDotController : public Component {
public:
    Handle<TextLabel> loadingText;
    int count = 0;

private:
    void onEnable() override { startDots(*this, loadingText, "Scanning", count); }
};

} // namespace od
