#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/gl/gpu.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/render_target.h"

namespace od {

/// Draws whole images into one another, and lends the temporary ones.
class EffectPass final : public Blitter {
public:
    explicit EffectPass(Gpu& gpu);

    std::shared_ptr<RenderTexture> temporary(glm::ivec2 size) override { return borrow(size); }
    std::shared_ptr<RenderTarget> borrow(glm::ivec2 size);
    using Blitter::blit;
    void blit(const RenderTexture& source, RenderTexture& destination,
              const EffectMaterial& material) override;
    void blitToWindow(const RenderTarget& source);

    /// Runs the effects on a camera's viewers over `picture`.
    void applyEffects(const std::vector<SceneObject*>& viewers, RenderTarget& picture);
    /// Frees the temporaries that nobody has borrowed since the last call.
    void trim();
    /// Runs each effect from a picture like the scene's into a temporary, and copies such a
    /// picture into each target that one of `binds` binds.
    void rehearse(std::span<const std::function<void()>> binds);

private:
    struct Temporary {
        std::shared_ptr<RenderTarget> target;
        bool borrowed = true;
    };

    void fill(glm::ivec2 sourceSize, const EffectMaterial& material);

    Gpu& gpu_;
    ProgramVariants programs_;
    std::vector<Temporary> temporaries_;
    const RenderTexture* lastDestination_ = nullptr;
};

} // namespace od
