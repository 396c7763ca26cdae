#pragma once

#include <optional>

#include "platform/render/image_effect.h"

namespace od {

class Zelko_UnderWaterBlurEffect : public ImageEffect {
public:
    EffectMaterial BlurMaterial{EffectShader::Blur};
    int Iterations = 0;
    /// How many times the picture is halved before it is blurred.
    int DownRes = 0;

    void onRenderImage(Blitter& blitter, const RenderTexture& source,
                       RenderTexture& output) override;
};

class Zelko_UnderWaterDisplaceEffect : public ImageEffect {
public:
    std::optional<od::EffectMaterial> EffectMaterial;

    void onRenderImage(Blitter& blitter, const RenderTexture& source,
                       RenderTexture& output) override;
};

} // namespace od
