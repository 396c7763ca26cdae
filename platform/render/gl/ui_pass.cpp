/*
 * Draws a frame's UI in two steps over one set of vertices. `prepare` uploads them and writes the
 * depth of the list's occluders without touching colour. `draw` then paints the solids, which also
 * write depth, and after them the blended batches in the order of the list. `draw` uploads nothing
 * itself, so it has to follow `prepare` with the same list. The shading of a batch picks which
 * variant of one shared pair of shaders runs.
 */
#include "platform/render/gl/ui_pass.h"

#include "platform/core/screen.h"
#include "platform/render/view.h"

namespace od {
namespace {

// Positions are in pixels from the top left, with y down. On a screen of 800 by 600, (0, 0) lands
// at (-1, 1) in clip space and (800, 600) at (1, -1).
constexpr std::string_view kUiVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec2 vertexEdge;
layout(location = 4) in float depth;
layout(location = 5) in vec2 vertexLocal;
layout(location = 6) in vec4 vertexShape;
layout(location = 7) in vec4 vertexFalloff;
uniform vec2 screenSize;
out vec4 color;
out vec2 uv;
flat out vec2 edge;
out vec2 local;
flat out vec4 shape;
flat out vec4 falloff;
void main() {
    color = vertexColor;
    uv = vertexUv;
    edge = vertexEdge;
    local = vertexLocal;
    shape = vertexShape;
    falloff = vertexFalloff;
    gl_Position = vec4((position / screenSize - 0.5) * vec2(2, -2), depth, 1);
})";

// For a shape, `d` is negative inside the box and positive outside. With shape.xy (10, 10) and
// shape.z 2, the point (12, 0) gives `beyond` (4, -8) and so `d` = 4 - 2 = 2. The greater of two
// linear ramps over `d` sets how the shape fades. The last factor is zero wherever `d` is below
// -shape.w, which hollows the shape out; a large shape.w keeps it filled.
constexpr std::string_view kUiFragment = R"(
uniform sampler2D image;
in vec4 color;
in vec2 uv;
flat in vec2 edge;
in vec2 local;
flat in vec4 shape;
flat in vec4 falloff;
out vec4 pixel;
void main() {
    pixel = color;
#if defined(PICTURE)
    pixel *= texture(image, uv, -0.5);
#elif defined(GLYPH)
    pixel.a *= clamp(texture(image, uv).r * edge.x + edge.y, 0.0, 1.0);
#endif
#if defined(SHAPE)
    // The signed distance to a box of half size shape.xy with corners of radius shape.z.
    vec2 beyond = abs(local) - shape.xy + shape.z;
    float d = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - shape.z;
    float fall = max(falloff.x - falloff.y * d, falloff.z - falloff.w * d);
    pixel.a *= clamp(fall, 0.0, 1.0) * clamp(d + shape.w, 0.0, 1.0);
#endif
})";

// The test stays on even when nothing is written, because GL writes no depth either while the test
// is off. The depth range squeezes all UI depths into the nearest part of the buffer.
void setDepthState(GLboolean writes) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(writes);
    glDepthRangef(0, View::kUiDepth);
}

} // namespace

// The values of `UiShading` are the mixes of these features.
UiPass::UiPass(Gpu& gpu)
    : gpu_(gpu),
      programs_(kUiVertex, kUiFragment, {"PICTURE", "GLYPH", "SHAPE"}),
      geometry_(sizeof(UiVertex), {{offsetof(UiVertex, position), 2},
                                   {offsetof(UiVertex, color), 4, GL_UNSIGNED_BYTE},
                                   {offsetof(UiVertex, uv), 2},
                                   {offsetof(UiVertex, edge), 2},
                                   {offsetof(UiVertex, depth), 1},
                                   {offsetof(UiVertex, local), 2},
                                   {offsetof(UiVertex, shape), 4},
                                   {offsetof(UiVertex, shape) + offsetof(UiShape, falloff), 4}}) {}

void UiPass::prepare(const DrawList& list) {
    geometry_.setVertices(list.vertices);
    setDepthState(GL_TRUE);
    setBlending(false);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    use(UiShading::Flat);
    gpu_.draw(geometry_, list.occluders());
    // The mask is lasting GL state: left off, it would keep later passes from showing any colour.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void UiPass::use(UiShading shading) {
    programs_.use(unsigned(shading)).set("screenSize", Vec2(screen().size));
}

void UiPass::draw(const DrawList& list) {
    // The solids come first and mark where they stand, so that nothing that they hide is shaded.
    if (!list.solids().empty()) {
        setDepthState(GL_TRUE);
        setBlending(false);
        use(UiShading::Flat);
        gpu_.draw(geometry_, list.solids());
    }
    // Batches are still hidden by nearer solids but write no depth, so they can't hide each other
    // and simply blend in list order.
    setDepthState(GL_FALSE);
    setBlending(true);
    for (const DrawList::Batch& batch : list.batches()) {
        use(batch.shading);
        if (batch.texture) {
            const bool glyphs = batch.shading == UiShading::Glyph;
            gpu_.bind(*batch.texture, 0, glyphs ? Sampling::Plain : Sampling::Mipmapped);
        }
        gpu_.draw(geometry_, batch.indices);
    }
}

void UiPass::rehearse(std::span<Texture* const> pictures, Texture& atlas) {
    DrawList rehearsal;
    const Vec2 size(screen().size);
    // One triangle of twice the screen's size covers all of it. At 800 by 600 its corners are (0,
    // 0), (1600, 0) and (0, 1200), and its long side just touches the far corner (800, 600).
    rehearsal.vertices = {{Vec2(0)}, {Vec2(2 * size.x, 0)}, {Vec2(0, 2 * size.y)}};
    const Rect all{Vec2(0), size};
    // If the list declines the occluder, no solid is added and `draw` skips its solid step.
    if (rehearsal.occlude({Vec2(0), size / 2.0f})) {
        rehearsal.solidIndices().insert(rehearsal.solidIndices().end(), {0, 1, 2});
    }
    const auto add = [&](UiShading shading, Texture* texture) {
        std::vector<std::uint32_t>& indices = rehearsal.indicesFor(shading, texture, all);
        indices.insert(indices.end(), {0, 1, 2});
    };
    add(UiShading::Flat, nullptr);
    add(UiShading::Shape, nullptr);
    for (Texture* picture : pictures) add(UiShading::Picture, picture);
    add(UiShading::Glyph, &atlas);
    prepare(rehearsal);
    draw(rehearsal);
}

} // namespace od
