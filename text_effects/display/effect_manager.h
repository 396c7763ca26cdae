#pragma once

#include <optional>
#include <string>

#include "text_effects/display/text_display.h"

namespace od::Scrivane {

/// The numbers that `ApplyEffect` hands on to the effects; `TextDisplay` explains them.
struct EffectInputs {
    float effectDuration = 0;
    float hurricaneRadius = 0;
    float zoomScale = 0;
    float blinkIntensity = 0;
    float fadeInDuration = 0;
    float initialSpeed = 0;
    float speedIncreaseRate = 0;
    float minScaleCinematic = 0;
    float maxScaleCinematic = 0;
    float alphaValue = 0;
    float minScaleBlurNFade = 0;
    float maxScaleBlurNFade = 0;
    float speedControl = 0;
    float startDelay = 0;
    float typingDuration = 0;
    float bounceDuration = 0;
    float bounceScale = 0;
    float delayPerCharacter = 0;
};

/// Plays one effect at a time. What `EffectInputs` lacks is read from the `TextDisplay` on the same
/// object.
class EffectManager : public Component {
public:
    /// Resets the label and takes the effect's first step; an unknown type only resets. The effect
    /// ends quietly if the label is destroyed.
    void ApplyEffect(const std::string& fullText, TextLabel& uiText, EffectType effectType,
                     const EffectInputs& inputs);

    /// Makes the label full-sized, enabled and white, and stops the running effect where it is. The
    /// text, the position and the font material stay as that effect left them.
    void ResetTextProperties(TextLabel& uiText);

private:
    const TextDisplay& sibling() const { return *object().get<TextDisplay>(); }
    std::optional<Routine> effectFor(EffectType type, const std::string& text, TextLabel& label,
                                     const EffectInputs& inputs);
    /// Never resumes `effect` once `label` is gone, which is why effects may hold it by reference.
    void play(TextLabel& label, Routine effect);

    // In display/typewriter.cpp.
    static Routine TypewriterEffect(std::string fullText, TextLabel& uiText, float typingDuration);

    // In label_effects/.
    static Routine FadeInEffect(std::string fullText, TextLabel& uiText, float fadeDuration);
    static Routine FadeOutEffect(std::string fullText, TextLabel& uiText, float fadeDuration);
    static Routine ZoomInEffect(std::string fullText, TextLabel& uiText, float zoomDuration);
    static Routine ZoomOutEffect(std::string fullText, TextLabel& uiText, float zoomOutDuration);
    static Routine SlideInEffect(std::string fullText, TextLabel& uiText, float slideDuration,
                                 SlideDirection direction);
    Routine BlurInEffect(std::string fullText, TextLabel& uiText, float duration);
    static Routine FlashRevealEffect(std::string fullText, TextLabel& uiText, float flashDuration);
    static Routine ShimmerEffect(std::string fullText, TextLabel& uiText, float shimmerDuration,
                                 Color shimmerColor, float shimmerSpeed);
    static Routine LightSweepEffect(std::string fullText, TextLabel& uiText, float sweepDuration);
    static Routine GlitchEffect(std::string fullText, TextLabel& uiText, float glitchDuration,
                                float glitchIntensity);
    static Routine GradientFadeEffect(std::string fullText, TextLabel& uiText, float colorDuration);
    static Routine RainbowEffect(std::string fullText, TextLabel& uiText, float typingDuration);
    static std::string RandomColor();

    // In glyph_effects/.
    static Routine JitterEffect(std::string fullText, TextLabel& uiText, float jitterDuration,
                                float jitterAmount);
    Routine RippleEffect(std::string fullText, TextLabel& uiText, float rippleDuration);
    static Routine HurricaneEffect(std::string fullText, TextLabel& uiText, float effectDuration,
                                   float hurricaneRadius);
    static Routine MeteorShowerEffect(std::string fullText, TextLabel& uiText, float fallDuration,
                                      float blinkIntensity, float alphaValue);
    static Routine StormEffect(std::string fullText, TextLabel& uiText, float effectDuration,
                               float entrySpeed, float startDelay);
    static Routine CinematicDistortionEffect(std::string fullText, TextLabel& uiText,
                                             const EffectInputs& inputs);
    static Routine BlurNFallEffect(std::string fullText, TextLabel& uiText,
                                   const EffectInputs& inputs);
    Routine TypingEntriesEffect(std::string fullText, TextLabel& uiText, float bounceDuration,
                                float bounceScale, float delayPerCharacter);
    static Routine BounceCharacter(TextLabel& uiText, int index, float bounceDuration,
                                   float bounceScale);
    static void ModifyCharacterScale(TextLabel& uiText, int charIndex, float scale);
};

} // namespace od::Scrivane
