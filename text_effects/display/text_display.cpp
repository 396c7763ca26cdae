#include "text_effects/display/text_display.h"

#include "platform/text/unicode.h"
#include "text_effects/display/effect_manager.h"

namespace od::Scrivane {

void TextDisplay::onCreate() {
    effectManager = object().get<EffectManager>();
    TriggerSelectedEffect();
}

void TextDisplay::TriggerSelectedEffect() {
    stopAllRoutines();
    uiText->setText("");
    startRoutine(DisplayTextWithEffect());
}

Routine TextDisplay::DisplayTextWithEffect() {
    co_await seconds(startDelay);
    effectManager->ResetTextProperties(*uiText);
    effectManager->startRoutine(EffectManager::TypewriterEffect(fullText, uiText, typingDuration));
}

void EffectManager::ResetTextProperties(TextLabel& uiText) {
    uiText.object().setLocalScale(Vec3(1));
    uiText.setEnabled(true);
    uiText.setColor(kWhite);
    stopAllRoutines();
}

Routine EffectManager::TypewriterEffect(std::string fullText, Handle<TextLabel> uiText,
                                        float typingDuration) {
    uiText->setText("");
    const std::u32string characters = toCodePoints(fullText);
    for (const char32_t character : characters) {
        uiText->setText(uiText->text() + toUtf8({&character, 1}));
        co_await seconds(typingDuration / float(characters.size()));
    }
}

} // namespace od::Scrivane
