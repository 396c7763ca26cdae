/*
 * Gives shadow casters a blurred shadow on flat ground. `prepare` picks the casters near enough
 * and in sight, projects their meshes along the sunlight, and repaints a caster's image if that
 * projection or the resolution has changed. `draw` then lays the images on the ground as blended
 * quads, using the list and opacities that `prepare` left, so `prepare` must run first.
 */
#include "platform/render/gl/shadow_pass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/environment.h"
#include "platform/render/frustum.h"
#include "platform/render/quality_settings.h"

namespace od {
namespace {

constexpr int kLowestShadowResolution = 32;
/// Room around the shape for its blurred edge.
constexpr float kShadowPadding = 1.3f;
// At the very height of the ground, the quad and the ground would compete for the same depth and
// flicker.
constexpr float kAboveGround = 0.015f;
/// The last share of the shadow distance, over which a shadow fades away.
constexpr float kShadowFade = 0.2f;

// These are mixes for `programs_`: bit 0 stands for ON_GROUND.
enum ShadowStage : unsigned { kFlattening = 0, kOnGround = 1 };

constexpr std::string_view kShadowVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
out vec2 uv;
void main() {
    uv = position.xy + 0.5;
    gl_Position = toClip * vec4(position, 1);
})";

// Flattening writes solid white, so after the blur the red channel tells how much of each spot is
// covered, and scales the alpha.
constexpr std::string_view kShadowFragment = R"(
uniform sampler2D image;
uniform float opacity;
in vec2 uv;
out vec4 pixel;
void main() {
#ifdef ON_GROUND
    pixel = vec4(0.08, 0.06, 0.12, texture(image, uv).r * opacity);
#else
    pixel = vec4(1);
#endif
})";

/// `remoteness` is a share of the shadow distance.
int shadowResolutionAt(float remoteness) {
    const QualitySettings& quality = qualitySettings();
    // Shadows shrink in steps with distance. With a quality value of 2 and 4 cascades, a
    // remoteness of 0.6 gives cascade 2, so 32 << 2 = 128 becomes 128 >> 2 = 32. The result does
    // not go below 16.
    const int cascade = int(remoteness * float(std::clamp(quality.shadowCascades, 0, 4)));
    return std::max((kLowestShadowResolution << int(quality.shadowResolution)) >> cascade,
                    kLowestShadowResolution / 2);
}

} // namespace

ShadowPass::ShadowPass(Gpu& gpu, EffectPass& effects)
    : gpu_(gpu), effects_(effects), programs_(kShadowVertex, kShadowFragment, {"ON_GROUND"}) {}

void ShadowPass::prepare(const View& view, const std::vector<MeshDraw>& draws) {
    shadows_.dropOrphans();
    inSight_.clear();
    const QualitySettings& quality = qualitySettings();
    // Light that runs level or upward throws nothing on the ground, and `flatten` divides by this
    // `y`.
    if (quality.shadows == ShadowQuality::Disabled || lighting().sunDirection.y >= 0) return;

    for (const ShadowCaster* caster : ShadowCaster::live()) {
        const float distance = glm::distance(caster->object().position(), view.eye);
        // Written as a negation so that a distance that is not a number is skipped too. A shadow
        // distance of 0 lets nothing past, which keeps the division below sound.
        if (!(distance < quality.shadowDistance)) continue;

        Flattened source = flatten(*caster, draws);
        Bounds area;
        for (const auto& [mesh, matrix] : source) area.include(mesh->bounds().transformed(matrix));
        if (!Frustum(view.worldToClip).mayContain(area, quality.shadowNearPlaneOffset)) continue;

        const float remoteness = distance / quality.shadowDistance;
        const int resolution = shadowResolutionAt(remoteness);
        Shadow& shadow = shadows_[*caster];
        if (source != shadow.source || shadow.image->size().x != resolution) {
            shadow.source = std::move(source);
            paint(shadow, area, resolution);
        }
        // Full strength up to 80% of the shadow distance, then down to nothing: at 90% the factor
        // is 0.1 / 0.2 = 0.5.
        shadow.opacity = lighting().shadowStrength * clamp01((1 - remoteness) / kShadowFade);
        inSight_.push_back(&shadow);
    }
}

ShadowPass::Flattened ShadowPass::flatten(const ShadowCaster& caster,
                                          const std::vector<MeshDraw>& draws) {
    // Scaled so that its `y` is 1, `slant` times a point's height above the ground is what must be
    // subtracted to reach the ground along the light. With the sun at (1, -2, 0), `slant` is
    // (-0.5, 1, 0), and a point at (0, 4, 0) over ground at 0 lands on (2, 0, 0).
    const Vec3 slant = lighting().sunDirection / lighting().sunDirection.y;
    Mat4 toGround(1);
    toGround[1] = Vec4(kUp - slant, 0);
    toGround[3] = Vec4(slant * caster.groundHeight, 1);

    Flattened flattened;
    for (const MeshDraw& draw : draws) {
        if (draw.isTransparent() || !draw.object->isWithin(caster.object())) continue;
        flattened.emplace_back(draw.mesh, toGround * draw.matrix);
    }
    return flattened;
}

void ShadowPass::paint(Shadow& shadow, const Bounds& area, int resolution) {
    // The least size keeps `placement` invertible when the flattened shape has no width or depth.
    const Vec3 size = glm::max(area.size() * kShadowPadding, 0.01f);
    shadow.placement = Mat4(Vec4(kRight * size.x, 0), Vec4(kForward * size.z, 0), Vec4(kUp, 0),
                            Vec4(area.center() + kUp * kAboveGround, 1));
    // The inverse takes the padded area to -0.5 to 0.5, and the scale takes that to clip space's
    // -1 to 1. Depth becomes 0, so the near and far planes cut nothing off.
    const Mat4 groundToClip = glm::scale(Mat4(1), Vec3(2, 2, 0)) * glm::inverse(shadow.placement);

    // Drawn at twice the size, so that the blur also smooths the steps of its edge.
    const auto sharp = effects_.borrow(glm::ivec2(2 * resolution));
    sharp->bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    setBlending(false);
    const Program& program = programs_.use(kFlattening);
    for (const auto& [mesh, matrix] : shadow.source) {
        program.set("toClip", groundToClip * matrix);
        gpu_.draw(*mesh);
    }

    if (!shadow.image || shadow.image->size().x != resolution) {
        shadow.image.emplace(TargetFormat{glm::ivec2(resolution)});
    }
    effects_.blit(*sharp, *shadow.image, {EffectShader::Blur, 1});
}

void ShadowPass::draw(const View& view) {
    // Depth testing stays as the caller left it, whereas `rehearse` turns it on itself.
    setBlending(true);
    glDepthMask(GL_FALSE);
    for (const Shadow* shadow : inSight_) lay(*shadow, view.worldToClip * shadow->placement);
}

void ShadowPass::rehearse(std::span<const std::function<void()>> binds) {
    Shadow shadow;
    shadow.source = {{Mesh::quad().get(), Mat4(1)}};
    // Painting binds other framebuffers, so it comes before the loop, where each `bind` chooses
    // the target to draw into.
    paint(shadow, Mesh::quad()->bounds(), kLowestShadowResolution);
    for (const auto& bind : binds) {
        bind();
        glEnable(GL_DEPTH_TEST);
        setBlending(true);
        glDepthMask(GL_FALSE);
        lay(shadow, Mat4(1));
    }
}

void ShadowPass::lay(const Shadow& shadow, const Mat4& toClip) {
    const Program& program = programs_.use(kOnGround);
    program.set("toClip", toClip);
    program.set("opacity", shadow.opacity);
    // The image has no multisampling, so this just binds a texture and leaves the current target
    // bound.
    shadow.image->bindPicture();
    gpu_.draw(*Mesh::quad());
}

} // namespace od
