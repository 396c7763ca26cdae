#pragma once

#include <cstdint>
#include <string>

#include "platform/text/text_label.h"

namespace od::Scrivane {

class EffectManager;

/// Holds a text, its label and every effect's settings, and plays the chosen effect through the
/// `EffectManager` on the same object: once when it is created, and again at each trigger. The
/// settings are read when the start delay is over. Times are scaled seconds.
class TextDisplay : public Component {
public:
    enum class EffectType : std::int32_t {
        Typewriter,
        FadeIn,
        FadeOut,
        ZoomIn,
        ZoomOut,
        SlideIn,
        Jitter,
        Glitch,
        BlurIn,
        Ripple,
        GradientFade,
        LightSweep,
        FlashReveal,
        Shimmer,
        Hurricane,
        CinematicDistortion,
        MeteorShower,
        BlurNFall,
        Storm,
        TypingEntries,
        Rainbow,
    };
    enum class SlideDirection { FromTop, FromLeft, FromRight, FromBottom };

    std::string fullText;
    Handle<TextLabel> uiText;
    EffectType effectType = EffectType::Typewriter;
    /// For every effect without one of its own. Also the longest that a glyph of `Storm` waits.
    float startDelay = 1;
    /// Also the duration of `Rainbow`, `Storm`, `CinematicDistortion` and `BlurNFall`.
    float typingDuration = 2;

    /// Also how slowly the glyphs of `CinematicDistortion` and `BlurNFall` fade in and out.
    float fadeInDuration = 2;
    float fadeOutDuration = 2;

    float zoomInDuration = 2;
    float zoomInStartDelay = 1;
    float zoomOutDuration = 2;
    float zoomOutStartDelay = 1;

    float slideInDuration = 2;
    float slideInStartDelay = 0.5f;
    SlideDirection slideDirection = SlideDirection::FromTop;

    float jitterDuration = 2;
    float jitterAmount = 5;

    float glitchDuration = 2;
    /// The chance, each frame, that the label is switched off or on.
    float glitchIntensity = 0.1f;

    float blurInDuration = 2;
    float startBlurAmount = 1;

    float rippleDuration = 2;
    float returnCharsDuration = 2;

    /// How long `GradientFade` takes from one colour to the next. It goes on until it is stopped.
    float colorDuration = 3;
    float colorStartDelay = 1;

    float sweepDuration = 3;
    float sweepStartDelay = 1;

    float flashDuration = 2;
    float flashStartDelay = 1;

    Color shimmerColor = kWhite;
    float shimmerStartDelay = 1;
    float shimmerSpeed = 5;

    float hurricaneDuration = 5;
    float hurricaneStartDelay = 1;
    float hurricaneRadius = 5;

    // `CinematicDistortion` and `BlurNFall`.
    float zoomScale = 1.2f;
    /// Also for `MeteorShower`.
    float blinkIntensity = 0.8f;
    float initialSpeed = 0.5f;
    float speedIncreaseRate = 0.1f;
    float minScaleCinematic = 1.75f;
    float maxScaleCinematic = 2.25f;
    float minScaleBlurNFade = 2;
    float maxScaleBlurNFade = 2;

    // `MeteorShower`.
    float fallDuration = 3;
    /// A blinking glyph's alpha, out of 255.
    float alphaIntensity = 80;

    /// The share of its way that a glyph of `Storm` flies in a second.
    float speedControl = 1;

    // `TypingEntries`.
    float bounceDuration = 0.2f;
    float bounceScale = 3;
    float delayPerCharacter = 0.05f;

    /// Clears the label, and plays the effect after its start delay. An effect that is running
    /// goes on until then.
    void TriggerSelectedEffect();

    float GetEffectDuration() const { return timing().duration; }
    float GetStartDelay() const { return timing().startDelay; }

private:
    struct Timing {
        float duration;
        float startDelay;
    };

    void onCreate() override;
    Routine DisplayTextWithEffect();
    Timing timing() const;

    Handle<EffectManager> effectManager;
};

using EffectType = TextDisplay::EffectType;
using SlideDirection = TextDisplay::SlideDirection;

} // namespace od::Scrivane
