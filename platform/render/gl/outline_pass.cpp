#include "platform/render/gl/outline_pass.h"

namespace od {
namespace {

/// The line is drawn this much nearer, or the surface that a thing stands on would cut into it.
constexpr float kOutlineLift = 0.95f;

constexpr std::string_view kOutlineVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 vertexStroke;
uniform vec2 halfSize;
out vec3 stroke;
void main() {
    stroke = vertexStroke;
    gl_Position = vec4(position.xy / halfSize, position.z, 1);
})";

constexpr std::string_view kOutlineFragment = R"(
uniform vec4 color;
uniform float reach;
in vec3 stroke;
out vec4 pixel;
void main() {
    float away = length(vec2(stroke.x - clamp(stroke.x, 0.0, stroke.z), stroke.y));
    pixel = vec4(color.rgb, color.a * clamp(reach - away, 0.0, 1.0));
})";

/// Triangles of the outlined thing smaller than this, in square pixels, are not worth testing a
/// stroke against.
constexpr float kSmallestCover = 400;
/// The largest are kept, as most strokes that they hide lie within them.
constexpr std::size_t kMostCovers = 16;

/// Cuts off what lies behind the near plane. False if that is all of it.
bool clipToNear(Vec4& from, Vec4& to, float nearClip) {
    if (from.w > to.w) std::swap(from, to);
    if (to.w <= nearClip) return false;
    if (from.w < nearClip) from = extrapolate(from, to, (nearClip - from.w) / (to.w - from.w));
    return true;
}

} // namespace

// Outlines are drawn in the middle of the transparent pass, whose blending stays on.
OutlinePass::OutlinePass(Gpu& gpu)
    : gpu_(gpu),
      programs_(kOutlineVertex, kOutlineFragment, {}),
      geometry_(sizeof(Vertex), {{offsetof(Vertex, position), 3}, {offsetof(Vertex, stroke), 3}}) {}

void OutlinePass::draw(const View& view) {
    silhouettes_.dropOrphans();
    halfSize_ = Vec2(view.size) / 2.0f;
    for (const Outline* outline : Outline::live()) draw(view, *outline);
}

void OutlinePass::draw(const View& view, const Outline& outline) {
    vertices_.clear();
    indices_.clear();
    reach_ = outline.width * 2 * halfSize_.y + 0.5f;
    covers_.clear();
    for (const View::Item& item : view.opaque) {
        if (item.draw->object->isWithin(outline.subject())) addCovers(view, item);
    }
    std::ranges::sort(covers_, std::greater(),
                      [](const Cover& cover) { return cover.box.size().x * cover.box.size().y; });
    covers_.resize(std::min(covers_.size(), kMostCovers));
    for (const View::Item& item : view.opaque) {
        if (item.draw->object->isWithin(outline.subject())) addSilhouette(view, *item.draw);
    }
    if (!indices_.empty()) drawStrokes(outline.color);
}

void OutlinePass::rehearse() {
    vertices_.clear();
    indices_.clear();
    halfSize_ = Vec2(1);
    reach_ = 1;
    addStroke(Vec3(-1, 0, 0), Vec3(1, 0, 0));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    setBlending(true);
    drawStrokes(kWhite);
}

void OutlinePass::drawStrokes(Color color) {
    const Program& program = programs_.use(0);
    program.set("halfSize", halfSize_);
    program.set("color", color);
    program.set("reach", reach_);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    geometry_.setVertices(vertices_);
    gpu_.draw(geometry_, indices_);
    glDisable(GL_STENCIL_TEST);
}

bool OutlinePass::Cover::holds(Vec2 point) const {
    for (std::size_t side = 0; side < 3; ++side) {
        if (glm::dot(inward[side], point) < offset[side]) return false;
    }
    return true;
}

// The line is drawn only where the thing is not, and the thing's triangles mark where it is, at
// any depth, so a stroke that lies wholly within one of them shows nowhere. Only triangles that are
// wholly before the near plane and within the part of the screen that their mesh may draw in
// count, and each is shrunk by a pixel, so that the pixels on its edges need not be told apart.
void OutlinePass::addCovers(const View& view, const View::Item& item) {
    const MeshDraw& draw = *item.draw;
    const Mat4 toClip = view.worldToClip * draw.matrix;
    const Rect drawn{glm::floor(item.area.min * Vec2(view.size)) - halfSize_,
                     glm::ceil(item.area.max * Vec2(view.size)) - halfSize_};
    const std::span<const std::uint32_t> indices =
        std::span(view.indices).subspan(item.firstIndex, item.indexCount);
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        std::array<Vec2, 3> corners;
        bool beforeNearPlane = true;
        for (std::size_t n = 0; n < 3; ++n) {
            const Vec4 clip = toClip * Vec4(draw.mesh->positions()[indices[first + n]], 1);
            beforeNearPlane = beforeNearPlane && clip.w > view.nearClip;
            corners[n] = Vec2(clip) / clip.w * halfSize_;
        }
        if (!beforeNearPlane) continue;
        const Vec2 a = corners[1] - corners[0];
        const Vec2 b = corners[2] - corners[0];
        const float twiceArea = a.x * b.y - a.y * b.x;
        if (std::abs(twiceArea) < 2 * kSmallestCover) continue;

        Cover cover{.box = {glm::min(corners[0], glm::min(corners[1], corners[2])),
                            glm::max(corners[0], glm::max(corners[1], corners[2]))}};
        if (!drawn.contains(cover.box.min) || !drawn.contains(cover.box.max)) continue;
        for (std::size_t side = 0; side < 3; ++side) {
            const Vec2 from = corners[side];
            const Vec2 along = glm::normalize(corners[(side + 1) % 3] - from);
            cover.inward[side] = twiceArea > 0 ? Vec2(-along.y, along.x) : Vec2(along.y, -along.x);
            cover.offset[side] = glm::dot(cover.inward[side], from) + 1;
        }
        covers_.push_back(cover);
    }
}

void OutlinePass::addSilhouette(const View& view, const MeshDraw& draw) {
    CachedSilhouette& cached = silhouettes_[*draw.mesh];
    if (std::exchange(cached.meshVersion, draw.mesh->version()) != draw.mesh->version()) {
        cached.silhouette.emplace(*draw.mesh);
    }

    const Mat4 toClip = view.worldToClip * draw.matrix;
    const Vec3 eye(glm::inverse(draw.matrix) * Vec4(view.eye, 1));
    const auto lifted = [&](Vec3 point) {
        return toClip * Vec4(extrapolate(eye, point, kOutlineLift), 1);
    };
    const auto onScreen = [&](Vec4 clip) { return Vec3(clip) / clip.w * Vec3(halfSize_, 1); };
    for (const Segment& segment : cached.silhouette->seenFrom(eye)) {
        Vec4 from = lifted(segment.from);
        Vec4 to = lifted(segment.to);
        if (clipToNear(from, to, view.nearClip)) addStroke(onScreen(from), onScreen(to));
    }
}

void OutlinePass::addStroke(Vec3 from, Vec3 to) {
    // A stroke reaches past its ends and to either side by `reach_`, so its corners lie within
    // twice that of them; one wholly beside the picture would be set up for nothing.
    const Vec2 beyond = halfSize_ + 2 * reach_;
    const glm::bvec2 above = glm::greaterThan(glm::min(Vec2(from), Vec2(to)), beyond);
    const glm::bvec2 below = glm::lessThan(glm::max(Vec2(from), Vec2(to)), -beyond);
    if (glm::any(above) || glm::any(below)) return;

    const float length = glm::distance(Vec2(from), Vec2(to));
    const Vec2 along = length > 1e-3f ? Vec2(to - from) / length : Vec2(1, 0);
    const Vec2 across(-along.y, along.x);

    std::array<Vertex, 4> corners;
    auto corner = corners.begin();
    for (const float end : {-1.0f, 1.0f}) {
        for (const float side : {-reach_, reach_}) {
            const Vec2 offset = along * end * reach_ + across * side;
            *corner++ = {(end < 0 ? from : to) + Vec3(offset, 0),
                         {end < 0 ? -reach_ : length + reach_, side, length}};
        }
    }
    const bool hidden = std::ranges::any_of(covers_, [&](const Cover& cover) {
        return std::ranges::all_of(
            corners, [&](const Vertex& each) { return cover.holds(Vec2(each.position)); });
    });
    if (hidden) return;

    for (const std::uint32_t index : {0, 1, 2, 2, 1, 3})
        indices_.push_back(vertices_.size() + index);
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

} // namespace od
