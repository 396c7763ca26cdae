#pragma once

#include "platform/text/text_label.h"

namespace od::Scrivane {

class EffectManager;

/// Holds a text, its label and every effect's settings, and plays the chosen effect through the
/// `EffectManager` on the same object. Times are scaled seconds.
class TextDisplay : public Component {
public:
    std::string fullText;
    Handle<TextLabel> uiText;
    float typingDuration = 2;
    float startDelay = 1;

    /// Clears the label, and plays the effect after its start delay. An effect that is running
    /// goes on until then.
    void TriggerSelectedEffect();

private:
    void onCreate() override;
    Routine DisplayTextWithEffect();

    Handle<EffectManager> effectManager;
};

} // namespace od::Scrivane
