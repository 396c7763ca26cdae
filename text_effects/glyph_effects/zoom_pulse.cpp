/*
 * Swells and fades a label's glyphs in pulses, blinks them, and drops those still in view below
 * the screen at the end. Both effects run the same routine and differ in the range of starting
 * scales. The speed factor and the pulse are shared by the glyphs, while the starting scale, fade
 * offset, blink and kill flags belong to each glyph.
 */
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "text_effects/display/effect_manager.h"
#include "text_effects/display/over_time.h"
#include "text_effects/glyph_effects/animated_glyphs.h"

namespace od::Scrivane {
namespace {

constexpr float kInitialSlowDuration = 0.5f;
constexpr float kFadeOutDuration = 2;
constexpr float kBlinkThreshold = 0.9f;

struct PulsingGlyph {
    float initialScale;
    float fadeTimer;
    bool blinks = false;
    bool isKilled = false;
};

/// Through the bottom or a side; the top does not count.
bool hasLeftScreen(const GlyphQuad& glyph) {
    // The whole size is allowed on either side of the origin: at 1280 x 720 a glyph is gone once
    // its centre passes x = 1280, x = -1280 or y = -720.
    const Vec2 size(screen().size);
    return glyph.centre().y < -size.y || std::abs(glyph.centre().x) > size.x;
}

float nextSpeedFactor(float speedFactor, float elapsedTime, const EffectInputs& inputs) {
    // The first half second ignores the factor passed in: with an initial speed of 3 it gives 2 at
    // 0.25 s. After that the factor grows by the increase rate per second.
    return elapsedTime < kInitialSlowDuration
               ? blend(1.0f, inputs.initialSpeed, elapsedTime / kInitialSlowDuration)
               : speedFactor + inputs.speedIncreaseRate * deltaTime();
}

float opacityOf(const PulsingGlyph& state, float elapsedTime, const EffectInputs& inputs) {
    const float timeLeft = inputs.effectDuration - elapsedTime;
    // Tested first, so the fade-out wins over the fading in. An effect of 1 s starts at opacity
    // 0.5, as it lies wholly within these two seconds.
    if (timeLeft <= kFadeOutDuration) return timeLeft / kFadeOutDuration;
    // Keeps the division below from meeting a zero duration.
    if (inputs.fadeInDuration <= 0) return 1;
    return pingPong((elapsedTime + state.fadeTimer) / inputs.fadeInDuration);
}

void pulseGlyph(GlyphQuad& glyph, PulsingGlyph& state, float elapsedTime, float pulse,
                const EffectInputs& inputs) {
    // Scales what the last frame left, so the growth compounds.
    glyph.scaleAbout({glyph.origin(), 0, 0}, blend(state.initialScale, inputs.zoomScale, pulse));
    // Tested after the scaling, which moves the centre. The alpha of 0 set below then stays,
    // because `zoomPulse` skips killed glyphs from the next frame on.
    state.isKilled = hasLeftScreen(glyph);

    // A blink hides the glyph for its first frame only.
    const bool blinks = pingPong(elapsedTime * inputs.blinkIntensity) > kBlinkThreshold;
    // The exchange stands left of `&&` so that the state is stored on frames without a blink too;
    // otherwise a second blink would not be seen to begin.
    const bool blinkBegins = !std::exchange(state.blinks, blinks) && blinks;
    glyph.setAlpha(state.isKilled || blinkBegins ? 0 : 255 * opacityOf(state, elapsedTime, inputs));
}

void dropBelowScreen(GlyphQuad& glyph, const PulsingGlyph& /*state*/) {
    if (hasLeftScreen(glyph)) return;
    const glm::ivec2 size = screen().size;
    // On a screen 720 high this is y = -920, 200 past the limit in `hasLeftScreen`.
    glyph.collapseTo({randomSource().range(-size.x, size.x), -size.y - 200, 0});
}

// Takes `inputs` by value because the routine outlives the call, and its callers have just a
// reference.
Routine zoomPulse(std::string text, TextLabel& label, EffectInputs inputs, float minScale,
                  float maxScale) {
    AnimatedGlyphs<PulsingGlyph> glyphs(label, std::move(text), [&](const GlyphQuad& /*glyph*/) {
        return PulsingGlyph{.initialScale = randomSource().range(minScale, maxScale) / 2,
                            .fadeTimer = randomSource().range(0.0f, inputs.fadeInDuration)};
    });
    float speedFactor = inputs.initialSpeed;
    co_await overTime(inputs.effectDuration, [&](Progress now) {
        speedFactor = nextSpeedFactor(speedFactor, now.elapsedTime, inputs);
        const float pulse = pingPong(now.elapsedTime * speedFactor / inputs.effectDuration);
        glyphs.edit([&](GlyphQuad& glyph, PulsingGlyph& state) {
            if (!state.isKilled) pulseGlyph(glyph, state, now.elapsedTime, pulse, inputs);
        });
    });
    glyphs.edit(dropBelowScreen);
}

} // namespace

Routine EffectManager::CinematicDistortionEffect(std::string fullText, TextLabel& uiText,
                                                 const EffectInputs& inputs) {
    return zoomPulse(std::move(fullText), uiText, inputs, inputs.minScaleCinematic,
                     inputs.maxScaleCinematic);
}

Routine EffectManager::BlurNFallEffect(std::string fullText, TextLabel& uiText,
                                       const EffectInputs& inputs) {
    return zoomPulse(std::move(fullText), uiText, inputs, inputs.minScaleBlurNFade,
                     inputs.maxScaleBlurNFade);
}

} // namespace od::Scrivane
