/*
 * Pushes a label's glyphs about by a per-frame offset, then blends them back to their starting
 * corners and rebuilds the mesh. Three effects share the one routine and differ in the offset
 * function and the length of the return. They hand the routine back unfinished, so their lambdas
 * capture the amounts by value.
 */
#include <functional>

#include "platform/core/random.h"
#include "text_effects/display/effect_manager.h"
#include "text_effects/display/over_time.h"
#include "text_effects/glyph_effects/animated_glyphs.h"

namespace od::Scrivane {
namespace {

using Corners = GlyphQuad::Corners;
/// How far the character at place `k` of the text moves in one frame.
using Offset = std::function<Vec2(float elapsedTime, float k)>;

/// Each frame's offset is added to the last, so the glyphs wander until the return draws them back.
/// `returnDuration` is asked when the return begins.
Routine offsetAndReturn(std::string text, TextLabel& label, float duration, Offset offset,
                        std::function<float()> returnDuration) {
    AnimatedGlyphs<Corners> glyphs(label, std::move(text), std::mem_fn(&GlyphQuad::corners));
    co_await overTime(duration, [&](Progress now) {
        glyphs.edit([&](GlyphQuad& glyph, const Corners& /*originalVertices*/) {
            glyph.moveBy(Vec3(offset(now.elapsedTime, float(glyph.index())), 0));
        });
    });
    co_await overTime(returnDuration(), [&](Progress now) {
        glyphs.edit([&](GlyphQuad& glyph, const Corners& originalVertices) {
            // Starts from where the last frame left the glyph, so the pull compounds: a step at t
            // = 0.5 halves the distance that is left, and one at t = 1 lands on the corners.
            glyph.blendTowards(originalVertices, now.t);
        });
    });
    label.rebuildMesh();
}

} // namespace

Routine EffectManager::JitterEffect(std::string fullText, TextLabel& uiText, float jitterDuration,
                                    float jitterAmount) {
    const auto shake = [jitterAmount](float /*elapsedTime*/, float /*k*/) {
        return Vec2{randomSource().range(-jitterAmount, jitterAmount),
                    randomSource().range(-jitterAmount, jitterAmount)};
    };
    return offsetAndReturn(std::move(fullText), uiText, jitterDuration, shake, [] { return 2.0f; });
}

Routine EffectManager::RippleEffect(std::string fullText, TextLabel& uiText, float rippleDuration) {
    const auto wave = [](float elapsedTime, float k) {
        // Neighbours are one radian apart: at time 0 glyph 0 moves by 0 and glyph 1 by 10 *
        // sin(1), about 8.4.
        return Vec2(0, 10 * std::sin(2 * elapsedTime + k));
    };
    // Reads the duration through `this` when the ripple ends, so the manager must live until then.
    return offsetAndReturn(std::move(fullText), uiText, rippleDuration, wave,
                           [this] { return sibling().returnCharsDuration; });
}

Routine EffectManager::HurricaneEffect(std::string fullText, TextLabel& uiText,
                                       float effectDuration, float hurricaneRadius) {
    const auto whirl = [hurricaneRadius](float elapsedTime, float k) {
        const Vec2 heading(std::cos(elapsedTime + k), std::sin(elapsedTime + k));
        // `heading` has length 1, so a radius of 5 gives steps of 4.9 to 5.1, the longest at
        // heading (0, 1).
        return heading * (hurricaneRadius + 0.1f * heading.y);
    };
    return offsetAndReturn(std::move(fullText), uiText, effectDuration, whirl, [] { return 5.0f; });
}

} // namespace od::Scrivane
