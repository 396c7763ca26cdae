#include "text_effects/display/typewriter.h"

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
    for (const std::string& keystroke : keystrokes) {
        label.setText(label.text() + keystroke);
        co_await seconds(duration / float(keystrokes.size()));
    }
}

Routine EffectManager::TypewriterEffect(std::string fullText, TextLabel& uiText,
                                        float typingDuration) {
    return typeOut(keystrokesOf(fullText), uiText, typingDuration);
}

} // namespace od::Scrivane
