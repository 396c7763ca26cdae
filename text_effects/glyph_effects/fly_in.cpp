/*
 * Lets the glyphs of a text fly in from random far points to where they were laid out. Each effect
 * draws a start for every visible glyph once, then places the glyphs anew each frame through
 * AnimatedGlyphs::edit, driven by overTime. A last step puts every glyph in its final place,
 * however far it had come.
 */
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "text_effects/display/effect_manager.h"
#include "text_effects/display/over_time.h"
#include "text_effects/glyph_effects/animated_glyphs.h"

// The far points are measured in the screen's pixels, which are taken for the label's own units.
namespace od::Scrivane {
namespace {

struct Meteor {
    Vec3 originalPosition;
    Vec3 startingPosition;
    float speed;
    // Starts at a random value, so that the glyphs do not blink in step.
    float blinkTimer;
};

struct StormGlyph {
    Vec3 startPosition;
    Vec3 targetPosition;
    float delay;
};

Meteor launchMeteor(const GlyphQuad& glyph) {
    Random& random = randomSource();
    const int width = screen().size.x;
    const auto height = float(screen().size.y);
    return {
        .originalPosition = glyph.centre(),
        .startingPosition{random.range(-width, width), random.range(0.15f * height, height), 0},
        .speed = random.range(1.0f, 2.5f),
        .blinkTimer = random.value(),
    };
}

Vec3 stormStart() {
    Random& random = randomSource();
    // On a screen of 1280 by 720 the starts lie within 1920 to either side and 2520 up or down.
    const Vec2 reach = Vec2(screen().size) * Vec2(1.5f, 3.5f);
    return {random.range(-reach.x, reach.x), random.range(-reach.y, reach.y), 0};
}

} // namespace

Routine EffectManager::MeteorShowerEffect(std::string fullText, TextLabel& uiText,
                                          float fallDuration, float blinkIntensity,
                                          float alphaValue) {
    AnimatedGlyphs<Meteor> glyphs(uiText, std::move(fullText), launchMeteor);
    co_await overTime(fallDuration, [&](Progress now) {
        glyphs.edit([&](GlyphQuad& glyph, Meteor& meteor) {
            // Speeds begin at 1, so each glyph has arrived by the end; one of speed 2.5 arrives at
            // t = 0.4, after 1.2 of 3 seconds.
            const float fallen = now.t * meteor.speed;
            glyph.placeAt(blend(meteor.startingPosition, meteor.originalPosition, fallen));
            meteor.blinkTimer += deltaTime() * blinkIntensity;
            glyph.setAlpha(pingPong(meteor.blinkTimer) > 0.5f ? alphaValue : 255);
        });
    });
    // A glyph may be dimmed when time runs out, so alpha is restored too. With no duration this is
    // the only edit.
    glyphs.edit([](GlyphQuad& glyph, const Meteor& meteor) {
        glyph.placeAt(meteor.originalPosition);
        glyph.setAlpha(255);
    });
}

Routine EffectManager::StormEffect(std::string fullText, TextLabel& uiText, float effectDuration,
                                   float entrySpeed, float startDelay) {
    AnimatedGlyphs<StormGlyph> glyphs(uiText, std::move(fullText), [&](const GlyphQuad& glyph) {
        return StormGlyph{stormStart(), glyph.centre(), randomSource().range(0.0f, startDelay)};
    });
    co_await overTime(effectDuration, [&](Progress now) {
        glyphs.edit([&](GlyphQuad& glyph, const StormGlyph& flight) {
            // Until its delay is over, a glyph stays where it was laid out.
            if (now.elapsedTime < flight.delay) return;
            // With a delay of 0.5 and a speed of 1, a glyph is a quarter of the way at 0.75
            // seconds and arrives at 1.5.
            const float flown = (now.elapsedTime - flight.delay) * entrySpeed;
            glyph.placeAt(blend(flight.startPosition, flight.targetPosition, flown));
        });
    });
    // Lays the text out again, which also brings home glyphs that were still waiting or flying.
    uiText.rebuildMesh();
}

} // namespace od::Scrivane
