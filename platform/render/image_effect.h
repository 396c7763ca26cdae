#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/render/listed.h"

namespace od {

enum class EffectShader { Copy, Blur, Displace };

struct EffectMaterial {
    EffectShader shader = EffectShader::Copy;
    /// The blur's reach in the source's pixels, or the ripples' height in hundredths of the image.
    float strength = 1;
};

/// An image that can be drawn into.
class RenderTexture {
public:
    virtual ~RenderTexture() = default;
    virtual glm::ivec2 size() const = 0;
};

/// What an image effect works with.
class Blitter {
public:
    virtual ~Blitter() = default;

    /// At least a pixel each way. Dropping the pointer releases it; drop it within the frame.
    virtual std::shared_ptr<RenderTexture> temporary(glm::ivec2 size) = 0;
    /// Stretches `source` over `destination`.
    virtual void blit(const RenderTexture& source, RenderTexture& destination,
                      const EffectMaterial& material) = 0;
    void blit(const RenderTexture& source, RenderTexture& destination) {
        blit(source, destination, {});
    }
};

/// While enabled, reworks the picture once its object's camera has drawn. Effects run in the order
/// they were enabled; one that draws nothing into `output` leaves the picture as it was.
class ImageEffect : public Listed<ImageEffect> {
public:
    virtual void onRenderImage(Blitter& blitter, const RenderTexture& source,
                               RenderTexture& output) = 0;
};

} // namespace od
