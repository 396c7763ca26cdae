/*
 * Runs effects that set the label's text, change one aspect of the label, its object or its font
 * material over a time, and then write a resting value. That last write makes the end state
 * independent of how far the final frame had come. `fade` and `zoom` hold the steps that the
 * paired effects share, with the two ends swapped or changed.
 */
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "text_effects/display/effect_manager.h"
#include "text_effects/display/over_time.h"

namespace od::Scrivane {
namespace {

/// The screen's pixels are taken for the label's own units.
Vec3 slideStart(Vec3 home, SlideDirection direction) {
    const Vec2 size(screen().size);
    // The start is measured from the origin, not from `home`: on a screen 1280 wide, FromLeft
    // begins at x = -1280 whatever `home.x` is. The other axes keep their place.
    switch (direction) {
        case SlideDirection::FromTop: return {home.x, size.y, home.z};
        case SlideDirection::FromLeft: return {-size.x, home.y, home.z};
        case SlideDirection::FromRight: return {size.x, home.y, home.z};
        case SlideDirection::FromBottom: return {home.x, -size.y, home.z};
    }
    return Vec3(0);
}

Routine fade(TextLabel& label, float from, float to, float duration) {
    // Read once for its red, green and blue. Its own alpha is dropped, so a label that was half
    // transparent still ends at `to`.
    const Color originalColor = label.color();
    co_await overTime(duration, [&](Progress now) {
        label.setColor(originalColor.withAlpha(blend(from, to, now.t)));
    });
    label.setColor(originalColor.withAlpha(to));
}

Routine zoom(SceneObject& object, float from, float to, float duration) {
    co_await overTime(duration, [&](Progress now) {
        // Depth keeps a scale of 1 while this runs; the final write sets the three axes alike.
        object.setLocalScale(Vec3(Vec2(blend(from, to, now.t)), 1));
    });
    object.setLocalScale(Vec3(to));
}

} // namespace

Routine EffectManager::FadeInEffect(std::string fullText, TextLabel& uiText, float fadeDuration) {
    uiText.setText(std::move(fullText));
    co_await fade(uiText, 0, 1, fadeDuration);
}

Routine EffectManager::FadeOutEffect(std::string fullText, TextLabel& uiText, float fadeDuration) {
    uiText.setText(std::move(fullText));
    // The text stays set at alpha 0, so the label remains unseen until its alpha is raised again.
    co_await fade(uiText, 1, 0, fadeDuration);
}

Routine EffectManager::ZoomInEffect(std::string fullText, TextLabel& uiText, float zoomDuration) {
    uiText.setText(std::move(fullText));
    co_await zoom(uiText.object(), 0.1f, 1, zoomDuration);
}

Routine EffectManager::ZoomOutEffect(std::string fullText, TextLabel& uiText,
                                     float zoomOutDuration) {
    uiText.setText(std::move(fullText));
    co_await zoom(uiText.object(), 1, 0, zoomOutDuration);
}

Routine EffectManager::SlideInEffect(std::string fullText, TextLabel& uiText, float slideDuration,
                                     SlideDirection direction) {
    uiText.setText(std::move(fullText));
    // The place the label has now is taken for its home, so a slide has to begin while the label
    // is at rest.
    const Vec3 originalPosition = uiText.object().localPosition();
    const Vec3 startPosition = slideStart(originalPosition, direction);
    co_await overTime(slideDuration, [&](Progress now) {
        uiText.object().setLocalPosition(blend(startPosition, originalPosition, now.t));
    });
    uiText.object().setLocalPosition(originalPosition);
}

Routine EffectManager::BlurInEffect(std::string fullText, TextLabel& uiText, float duration) {
    uiText.setText(std::move(fullText));
    // Held for the whole effect, so the material that is reset at the end is the one that was
    // blurred, even if the label is given another meanwhile. Labels that share it blur too.
    const std::shared_ptr<FontMaterial> material = uiText.material;
    const float startBlurAmount = sibling().startBlurAmount;
    co_await overTime(duration, [&](Progress now) {
        material->faceDilate = blend(startBlurAmount, 0.0f, now.t);
    });
    material->faceDilate = 0;
}

Routine EffectManager::FlashRevealEffect(std::string fullText, TextLabel& uiText,
                                         float flashDuration) {
    uiText.setText(std::move(fullText));
    co_await overTime(flashDuration, [&](Progress now) {
        // The argument grows by 1 every 0.1 s, so `flashDuration` sets how long the flashing lasts
        // and not its pace.
        uiText.setColor(kWhite * pingPong(10 * now.elapsedTime));
    });
    // Ends on white and not on the colour the label had before, unlike the shimmer.
    uiText.setColor(kWhite);
}

Routine EffectManager::ShimmerEffect(std::string fullText, TextLabel& uiText, float shimmerDuration,
                                     Color shimmerColor, float shimmerSpeed) {
    uiText.setText(std::move(fullText));
    const Color originalColor = uiText.color();
    co_await overTime(shimmerDuration, [&](Progress now) {
        const float glow = pingPong(shimmerSpeed * now.elapsedTime);
        uiText.setColor(blend(originalColor, shimmerColor, glow));
    });
    uiText.setColor(originalColor);
}

Routine EffectManager::LightSweepEffect(std::string fullText, TextLabel& uiText,
                                        float sweepDuration) {
    uiText.setText(std::move(fullText));
    const std::shared_ptr<FontMaterial> material = uiText.material;
    // The underlay has to be on for the moving offset to show. It is switched off at the end
    // whatever it was before, and its colour stays white.
    material->underlayOn = true;
    material->underlayColor = kWhite;
    co_await overTime(sweepDuration, [&](Progress now) {
        material->underlayOffset.x = 10 * pingPong(2 * now.elapsedTime);
    });
    material->underlayOn = false;
    material->underlayOffset.x = 0;
}

Routine EffectManager::GlitchEffect(std::string fullText, TextLabel& uiText, float glitchDuration,
                                    float glitchIntensity) {
    uiText.setText(std::move(fullText));
    co_await overTime(glitchDuration, [&](Progress /*now*/) {
        // Decided once a frame, so the pace follows the frame rate: a chance of 0.1 at 60 frames a
        // second flips the label about six times a second.
        if (randomSource().chance(glitchIntensity)) uiText.setEnabled(!uiText.enabled());
    });
    // An odd number of flips would leave the label hidden.
    uiText.setEnabled(true);
}

} // namespace od::Scrivane
