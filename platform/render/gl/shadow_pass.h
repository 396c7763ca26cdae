#pragma once

#include <functional>
#include <span>

#include "platform/render/gl/effect_pass.h"
#include "platform/render/shadow_caster.h"
#include "platform/render/view.h"

namespace od {

/// Each caster's meshes are flattened along the sunlight into a small image, which is redrawn only
/// when they move. A shadow then costs one quad on the ground, and no other pixel pays for it.
class ShadowPass {
public:
    ShadowPass(Gpu& gpu, EffectPass& effects);

    /// Brings the images up to date, which changes the bound target.
    void prepare(const View& view, const std::vector<MeshDraw>& draws);
    void draw(const View& view);
    /// Paints a shadow as `prepare` paints one, and lays it in each target that one of `binds`
    /// binds, as `draw` does.
    void rehearse(std::span<const std::function<void()>> binds);

private:
    /// A mesh, and the matrix that lays it on the ground.
    using Flattened = std::vector<std::pair<const Mesh*, Mat4>>;

    struct Shadow {
        std::optional<RenderTarget> image;
        Flattened source;
        /// From the unit quad to the ground.
        Mat4 placement{1};
        float opacity = 0;
    };

    static Flattened flatten(const ShadowCaster& caster, const std::vector<MeshDraw>& draws);
    void paint(Shadow& shadow, const Bounds& area, int resolution);
    void lay(const Shadow& shadow, const Mat4& toClip);

    Gpu& gpu_;
    EffectPass& effects_;
    ProgramVariants programs_;
    WeakCache<Shadow> shadows_;
    std::vector<const Shadow*> inSight_;
};

} // namespace od
