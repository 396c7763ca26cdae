/*
 * Turns an effect type into a running routine on a label. ApplyEffect first resets the label and
 * stops the previous effect, then effectFor builds the new routine, and play starts it inside a
 * wrapper that watches the label. One effect runs at a time because a new one starts only after
 * stopAllRoutines.
 */
#include "text_effects/display/effect_manager.h"

namespace od::Scrivane {
namespace {

// Drives the effect by hand: each round checks the handle, steps the effect and waits for what it
// asked for. If the label is destroyed during a wait, the loop ends before the effect could touch
// its dangling reference.
Routine whileItLasts(Handle<TextLabel> label, Routine effect) {
    while (label) {
        const Wait* wait = effect.step();
        if (!wait) break;
        // The wait belongs to the effect and is const here, so a copy is made that can be moved
        // into co_await.
        Wait same = *wait;
        co_await std::move(same);
    }
}

} // namespace

void EffectManager::ApplyEffect(const std::string& fullText, TextLabel& uiText,
                                EffectType effectType, const EffectInputs& inputs) {
    // Must come before the new effect starts, or it would stop that effect and overwrite what its
    // first step wrote.
    ResetTextProperties(uiText);
    if (auto effect = effectFor(effectType, fullText, uiText, inputs)) {
        play(uiText, std::move(*effect));
    }
}

void EffectManager::ResetTextProperties(TextLabel& uiText) {
    uiText.object().setLocalScale(Vec3(1));
    uiText.setEnabled(true);
    uiText.setColor(kWhite);
    stopAllRoutines();
}

// The text is copied into each routine, which outlives this call. ZoomOut, Glitch, BlurIn, Ripple
// and GradientFade take their duration from the TextDisplay, so changing inputs.effectDuration
// alone does nothing for them.
std::optional<Routine> EffectManager::effectFor(EffectType type, const std::string& text,
                                                TextLabel& label, const EffectInputs& inputs) {
    using enum TextDisplay::EffectType;
    const float duration = inputs.effectDuration;
    switch (type) {
        case Typewriter: return TypewriterEffect(text, label, duration);
        case FadeIn: return FadeInEffect(text, label, duration);
        case FadeOut: return FadeOutEffect(text, label, duration);
        case ZoomIn: return ZoomInEffect(text, label, duration);
        case ZoomOut: return ZoomOutEffect(text, label, sibling().zoomOutDuration);
        case SlideIn: return SlideInEffect(text, label, duration, sibling().slideDirection);
        case Jitter: return JitterEffect(text, label, duration, sibling().jitterAmount);
        case Glitch:
            return GlitchEffect(text, label, sibling().glitchDuration, sibling().glitchIntensity);
        case BlurIn: return BlurInEffect(text, label, sibling().blurInDuration);
        case Ripple: return RippleEffect(text, label, sibling().rippleDuration);
        case GradientFade: return GradientFadeEffect(text, label, sibling().colorDuration);
        case LightSweep: return LightSweepEffect(text, label, duration);
        case FlashReveal: return FlashRevealEffect(text, label, duration);
        case Shimmer:
            return ShimmerEffect(text, label, duration, sibling().shimmerColor,
                                 sibling().shimmerSpeed);
        case Hurricane: return HurricaneEffect(text, label, duration, inputs.hurricaneRadius);
        case CinematicDistortion: return CinematicDistortionEffect(text, label, inputs);
        case MeteorShower:
            return MeteorShowerEffect(text, label, duration, inputs.blinkIntensity,
                                      inputs.alphaValue);
        case BlurNFall: return BlurNFallEffect(text, label, inputs);
        case Storm:
            return StormEffect(text, label, duration, inputs.speedControl, inputs.startDelay);
        case TypingEntries:
            return TypingEntriesEffect(text, label, inputs.bounceDuration, inputs.bounceScale,
                                       inputs.delayPerCharacter);
        case Rainbow: return RainbowEffect(text, label, inputs.typingDuration);
    }
    // Reached by a value outside the enum, such as one cast from a stray number.
    return std::nullopt;
}

void EffectManager::play(TextLabel& label, Routine effect) {
    startRoutine(whileItLasts(label, std::move(effect)));
}

} // namespace od::Scrivane
