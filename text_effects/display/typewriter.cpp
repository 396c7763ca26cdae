#include "text_effects/display/typewriter.h"

#include <algorithm>

#include "platform/core/clocks.h"
#include "platform/text/unicode.h"
#include "text_effects/display/effect_manager.h"

namespace od::Scrivane {

std::vector<std::string> keystrokesOf(std::string_view text) {
    std::vector<std::string> keystrokes;
    for (const char32_t character : toCodePoints(text)) {
        if (unitsOf(character) == 2) keystrokes.emplace_back();
        keystrokes.push_back(toUtf8({&character, 1}));
    }
    return keystrokes;
}

Routine typeOut(std::vector<std::string> keystrokes, TextLabel& label, float duration) {
    label.setText("");
    const float delayPerCharacter = duration / float(keystrokes.size());
    const double begun = clocks().gameTime();
    for (std::size_t typed = 1; typed <= keystrokes.size(); ++typed) {
        label.setText(label.text() + keystrokes[typed - 1]);
        // Each keystroke is due at its own share of the duration, counted from the first, so that
        // waits rounded up to whole frames do not add up to slower typing at a lower frame rate.
        const double due = begun + double(delayPerCharacter) * double(typed);
        co_await seconds(static_cast<float>(std::max(0.0, due - clocks().gameTime())));
    }
}

Routine EffectManager::TypewriterEffect(std::string fullText, TextLabel& uiText,
                                        float typingDuration) {
    return typeOut(keystrokesOf(fullText), uiText, typingDuration);
}

} // namespace od::Scrivane
