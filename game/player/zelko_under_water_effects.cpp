/*
 * Draws two full-screen effects: a blur that shrinks the picture, runs its passes between
 * temporary textures and stretches the result, and a displacement done in one pass.
 */
#include "game/player/zelko_under_water_effects.h"

namespace od {

void Zelko_UnderWaterBlurEffect::onRenderImage(Blitter& blitter, const RenderTexture& source,
                                               RenderTexture& output) {
    // The clamp keeps the shift valid for an int. With DownRes 2, 1920 by 1080 becomes 480 by 270.
    const glm::ivec2 size = source.size() >> std::clamp(DownRes, 0, 30);
    auto blurred = blitter.temporary(size);
    blitter.blit(source, *blurred);
    for (int pass = 0; pass < Iterations; ++pass) {
        auto next = blitter.temporary(size);
        blitter.blit(*blurred, *next, BlurMaterial);
        blurred = std::move(next);
    }
    blitter.blit(*blurred, output);
}

void Zelko_UnderWaterDisplaceEffect::onRenderImage(Blitter& blitter, const RenderTexture& source,
                                                   RenderTexture& output) {
    if (EffectMaterial) blitter.blit(source, output, *EffectMaterial);
}

} // namespace od
