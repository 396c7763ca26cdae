/*
 * Draws the opaque and transparent items of a view, one GL draw call for each item. The material,
 * the draw's transparency and the current fog give a mix of feature bits, and that mix picks the
 * shader variant and decides which uniforms and textures get set. The two public draws choose
 * blending and depth writes, `drawAll` sets what holds for a whole list, and `draw` sets what
 * differs by item. Outlined objects leave 1 in the stencil buffer, where the outline strokes later
 * test for 0, so they must be drawn before their strokes. `rehearse` runs the same variants on a
 * quad.
 */
#include "platform/render/gl/mesh_pass.h"

#include <set>
#include <tuple>

#include "platform/render/environment.h"
#include "platform/render/outline.h"

namespace od {
namespace {

// Each value is the bit whose position matches a name in the list given to `programs_` below:
// `kLit` is 4, bit 2, and "LIT" is at index 2. Reorder or insert in both places together.
enum MeshFeature : unsigned {
    kTextured = 1,
    kLightMapped = 2,
    kLit = 4,
    kFogged = 8,
    kBlended = 16
};

// A light map's texel of 0.5 leaves the color as it was, since the color is doubled here first.
// Without one, a normal pointing straight up takes all of `sky`, one pointing down all of
// `ground`, and a level one half of each.
constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec2 vertexLightMapUv;
layout(location = 4) in vec3 normal;
uniform mat4 toClip;
uniform mat3 normalToWorld;
uniform vec4 tint, sky, ground, sun;
uniform vec3 toSun;
out vec4 color;
out vec2 uv, lightMapUv;
out float depth;
void main() {
    gl_Position = toClip * vec4(position, 1);
    color = vertexColor * tint;
#if defined(LIGHT_MAPPED)
    color.rgb *= 2.0;
#elif defined(LIT)
    vec3 facing = normalize(normalToWorld * normal);
    color.rgb *= mix(ground.rgb, sky.rgb, facing.y * 0.5 + 0.5) +
                 sun.rgb * max(dot(facing, toSun), 0.0);
#endif
    uv = vertexUv;
    lightMapUv = vertexLightMapUv;
    depth = gl_Position.w;
})";

// The two densities left at zero turn their factors into 1, so one formula serves all fog modes. A
// linear density of 0.02 at depth 25 gives a thickness of 0.5, so half the fog color is mixed in.
constexpr std::string_view kMeshFragment = R"(
uniform sampler2D image, lightMap;
uniform vec4 fogColor;
uniform vec3 fogDensities; // linear, exponential, squared: one of them is set
in vec4 color;
in vec2 uv, lightMapUv;
in float depth;
out vec4 pixel;
void main() {
    pixel = color;
#ifdef TEXTURED
    pixel *= texture(image, uv);
#endif
#ifdef LIGHT_MAPPED
    pixel.rgb *= texture(lightMap, lightMapUv).rgb;
#endif
#ifdef FOGGED
    vec3 thickness = fogDensities * depth;
    float clearness = max(1.0 - thickness.x, 0.0) * exp(-thickness.y - thickness.z * thickness.z);
    pixel.rgb = mix(clamp(fogColor.rgb, 0.0, 1.0), pixel.rgb, clearness);
#endif
#ifndef BLENDED
    pixel.a = 1.0;
#endif
})";

// A light map replaces the sky and sun lighting, and an unlit material gets neither. Fog is read
// from the current environment, so one material can need different programs at different times.
// Textured, light mapped, opaque and without fog gives 1 + 2 = 3.
unsigned featuresOf(const Material& material, bool transparent) {
    unsigned features = 0;
    if (material.texture) features |= kTextured;
    if (!material.unlit) features |= material.lightMap ? kLightMapped : kLit;
    if (fog().enabled) features |= kFogged;
    if (transparent) features |= kBlended;
    return features;
}

unsigned featuresOf(const MeshDraw& draw) {
    return featuresOf(*draw.material, draw.isTransparent());
}

void setLighting(const Program& program, const Mat4& matrix) {
    const Lighting& light = lighting();
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly.
    // The shader normalizes the result, so its length does not matter.
    program.set("normalToWorld", glm::transpose(glm::inverse(glm::mat3(matrix))));
    program.set("sky", light.sky);
    program.set("ground", light.ground);
    program.set("sun", light.sun);
    program.set("toSun", -normalizedOrZero(light.sunDirection));
}

void setFog(const Program& program) {
    Vec3 densities(0);
    // The mode's number is the index into the vector, so the modes must keep the shader's order:
    // linear 0, exponential 1, squared 2.
    densities[int(fog().mode)] = fog().density;
    program.set("fogDensities", densities);
    program.set("fogColor", fog().color);
}

bool isOutlined(const SceneObject& object) {
    return std::ranges::any_of(Outline::live(), [&](const Outline* outline) {
        return object.isWithin(outline->subject());
    });
}

} // namespace

MeshPass::MeshPass(Gpu& gpu)
    : gpu_(gpu),
      programs_(kMeshVertex, kMeshFragment,
                {"TEXTURED", "LIGHT_MAPPED", "LIT", "FOGGED", "BLENDED"}) {}

void MeshPass::drawOpaque(const View& view) {
    setBlending(false);
    // Other passes leave depth writes off, so they are turned on again here.
    glDepthMask(GL_TRUE);
    drawAll(view, view.opaque);
}

void MeshPass::drawTransparent(const View& view) {
    setBlending(true);
    // Transparent surfaces are still tested against the depth of opaque ones, but store none, so
    // they cannot hide what is drawn behind them later.
    glDepthMask(GL_FALSE);
    drawAll(view, view.transparent);
}

void MeshPass::rehearse(std::span<const Material* const> materials) {
    // The rasteriser's code depends on the kind and sampling of each texture, not on its pixels.
    std::set<std::tuple<unsigned, const Texture*, const Texture*>> rehearsed;
    glEnable(GL_DEPTH_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    for (const Material* material : materials) {
        for (const bool faded : {false, true}) {
            const unsigned features = featuresOf(*material, faded || material->transparent);
            // A texture that the features leave out counts as null, so materials that differ only
            // in an unused one share a rehearsal. A material that is transparent anyway has the
            // same key both times round and is drawn for the first alone.
            const Texture* texture = features & kTextured ? material->texture.get() : nullptr;
            const Texture* lightMap = features & kLightMapped ? material->lightMap.get() : nullptr;
            if (!rehearsed.emplace(features, texture, lightMap).second) continue;
            const Program& program = programs_.use(features);
            setBlending(features & kBlended);
            glDepthMask(!(features & kBlended));
            if (texture) gpu_.bind(*material->texture, 0, Sampling::World);
            if (lightMap) {
                gpu_.bind(*material->lightMap, 1, Sampling::Plain);
                program.set("lightMap", 1);
            }
            for (const bool outlined : {false, true}) {
                setCapability(GL_STENCIL_TEST, outlined);
                gpu_.draw(*Mesh::quad());
            }
        }
    }
    glDisable(GL_STENCIL_TEST);
}

void MeshPass::drawAll(const View& view, const std::vector<View::Item>& items) {
    glEnable(GL_DEPTH_TEST);
    glDepthRangef(view.depthRange.x, view.depthRange.y);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    // The second GL_REPLACE marks pixels that fail the depth test too, so the parts of an outlined
    // object hidden behind others also keep strokes off.
    glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
    glEnable(GL_SCISSOR_TEST);
    for (const View::Item& item : items) {
        // The area is a share of the view, widened to whole pixels: 0.123 to 0.456 of a width of
        // 100 becomes 12 to 46, a scissor 34 wide.
        const glm::ivec2 low = glm::floor(item.area.min * Vec2(view.size));
        const glm::ivec2 high = glm::ceil(item.area.max * Vec2(view.size));
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        draw(view, item);
    }
    // The scissor would also cut later clears and blits, so it must not outlast the list.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
}

void MeshPass::draw(const View& view, const View::Item& item) {
    const MeshDraw& draw = *item.draw;
    const Material& material = *draw.material;
    const unsigned features = featuresOf(draw);
    const Program& program = programs_.use(features);
    program.set("toClip", view.worldToClip * draw.matrix);
    program.set("tint", material.color * draw.tint);
    if (features & kTextured) gpu_.bind(*material.texture, 0, Sampling::World);
    if (features & kLightMapped) {
        gpu_.bind(*material.lightMap, 1, Sampling::Plain);
        // Sampler uniforms start at 0, which already suits `image`; `lightMap` has to be pointed
        // at unit 1.
        program.set("lightMap", 1);
    }
    if (features & kLit) setLighting(program, draw.matrix);
    if (features & kFogged) setFog(program);

    // GL writes no stencil while the test is disabled, so this switch alone decides whether the
    // object is marked.
    setCapability(GL_STENCIL_TEST, isOutlined(*draw.object));
    setCapability(GL_CULL_FACE, !material.doubleSided);
    // A mirroring matrix, such as a scale of (-1, 1, 1) with determinant -1, reverses the winding
    // of triangles on the screen. Without the switch, culling would remove their front faces.
    glFrontFace(glm::determinant(glm::mat3(draw.matrix)) < 0 ? GL_CW : GL_CCW);
    gpu_.draw(*draw.mesh, std::span(view.indices).subspan(item.firstIndex, item.indexCount));
}

} // namespace od
