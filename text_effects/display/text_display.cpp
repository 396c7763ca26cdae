/*
 * Waits out the start delay of the chosen effect, then gathers the settings and hands them to the
 * EffectManager. The wait runs as a routine of this component and the effect as one of the
 * manager, so stopping one leaves the other running.
 */
#include "text_effects/display/text_display.h"

#include "text_effects/display/effect_manager.h"

namespace od::Scrivane {

void TextDisplay::onCreate() {
    effectManager = object().get<EffectManager>();
    TriggerSelectedEffect();
}

void TextDisplay::TriggerSelectedEffect() {
    // Drops a start that is still waiting, so two quick triggers play the effect once.
    stopAllRoutines();
    uiText->setText("");
    startRoutine(DisplayTextWithEffect());
}

Routine TextDisplay::DisplayTextWithEffect() {
    // The delay is picked before the wait and the rest after it, so an effectType changed
    // meanwhile plays with the old type's delay.
    co_await seconds(GetStartDelay());
    // The label may have been destroyed during the wait.
    if (!uiText) co_return;

    // startDelay is the general setting, not GetStartDelay(). Storm uses it twice: at 1 second,
    // its glyphs set off between 1 and 2 seconds after the trigger.
    const EffectInputs inputs{
        .effectDuration = GetEffectDuration(),
        .hurricaneRadius = effectType == EffectType::Hurricane ? hurricaneRadius : 0,
        .zoomScale = zoomScale,
        .blinkIntensity = blinkIntensity,
        .fadeInDuration = fadeInDuration,
        .initialSpeed = initialSpeed,
        .speedIncreaseRate = speedIncreaseRate,
        .minScaleCinematic = minScaleCinematic,
        .maxScaleCinematic = maxScaleCinematic,
        .alphaValue = alphaIntensity,
        .minScaleBlurNFade = minScaleBlurNFade,
        .maxScaleBlurNFade = maxScaleBlurNFade,
        .speedControl = speedControl,
        .startDelay = startDelay,
        .typingDuration = typingDuration,
        .bounceDuration = bounceDuration,
        .bounceScale = bounceScale,
        .delayPerCharacter = delayPerCharacter,
    };
    effectManager->ApplyEffect(fullText, *uiText, effectType, inputs);
}

TextDisplay::Timing TextDisplay::timing() const {
    constexpr float kShimmerDuration = 2;
    switch (effectType) {
        case EffectType::FadeIn: return {fadeInDuration, startDelay};
        case EffectType::FadeOut: return {fadeOutDuration, startDelay};
        case EffectType::ZoomIn: return {zoomInDuration, zoomInStartDelay};
        case EffectType::ZoomOut: return {zoomOutDuration, zoomOutStartDelay};
        case EffectType::SlideIn: return {slideInDuration, slideInStartDelay};
        case EffectType::Jitter: return {jitterDuration, startDelay};
        case EffectType::Glitch: return {glitchDuration, startDelay};
        case EffectType::BlurIn: return {blurInDuration, startDelay};
        case EffectType::Ripple: return {rippleDuration, startDelay};
        case EffectType::GradientFade: return {colorDuration, colorStartDelay};
        case EffectType::LightSweep: return {sweepDuration, sweepStartDelay};
        case EffectType::FlashReveal: return {flashDuration, flashStartDelay};
        case EffectType::Shimmer: return {kShimmerDuration, shimmerStartDelay};
        case EffectType::Hurricane: return {hurricaneDuration, hurricaneStartDelay};
        case EffectType::MeteorShower: return {fallDuration, startDelay};
        // Typewriter, CinematicDistortion, BlurNFall, Storm, TypingEntries and Rainbow come here.
        default: return {typingDuration, startDelay};
    }
}

} // namespace od::Scrivane
