#include "platform/ui/painter.h"

#include "platform/core/screen.h"

namespace od {
namespace {

constexpr Color kShadowColor = Color::hex(0x101828, 0.3f);

/// Past any box that a screen holds.
constexpr float kNoRim = 1e5f;

/// The line through two points of (distance, opacity), as (a, b) of a - b * distance.
Vec2 falloff(Vec2 from, Vec2 to) {
    const float slope = (from.y - to.y) / (to.x - from.x);
    return {from.y + slope * from.x, slope};
}

Rect screenBounds() {
    return {Vec2(0), Vec2(screen().size)};
}

/// Enough for a quarter circle to stay within a fifth of a pixel of the true curve.
int segmentsFor(float radiusInPixels) {
    return std::clamp(roundToInt(std::ceil(std::sqrt(radiusInPixels) * 1.3f)), 1, 20);
}

std::array<Vec2, 4> cornersOf(const Rect& r) {
    return {r.min, Vec2(r.min.x, r.max.y), r.max, Vec2(r.max.x, r.min.y)};
}

bool isOpaque(const ImageStyle& style, const Texture* texture) {
    return style.color.a >= 1 && style.bottomColor.value_or(kWhite).a >= 1 && style.rimWidth == 0 &&
           !texture;
}

} // namespace

void Painter::box(const Rect& bounds, const ImageStyle& style, Texture* texture,
                  const Rect& pictureBounds) {
    const float radius = std::min({style.cornerRadius, bounds.size().x / 2, bounds.size().y / 2});
    const bool upright = transform[0].y == 0;
    const float pixels = pixelsPerUnit();
    // The middle of an opaque box is a solid, which hides what lies beneath it and is shaded
    // once, without blending; the rest of the box is a frame around it.
    std::optional<Rect> middle;
    if (upright && tint.a >= 1 && isOpaque(style, texture)) {
        middle = solid(bounds, radius, style, pictureBounds);
    }

    // A square box keeps a hard edge, so that boxes that meet leave no seam. Any other is smoothed
    // over a pixel, from full half a pixel inside to none half a pixel out.
    if (radius <= 0 && style.rimWidth <= 0) {
        return shape(bounds, 0, {kNoRim, Vec4(1, 0, 1, 0)}, 0, style, texture, pictureBounds,
                     middle);
    }
    const float inner = style.rimWidth > 0 ? style.rimWidth * pixels + 0.5f : kNoRim;
    const Vec2 edge = falloff({-0.5f, 1}, {0.5f, 0});
    shape(bounds, radius, {inner, Vec4(edge, edge)}, 1 / pixels, style, texture, pictureBounds,
          middle);
}

std::optional<Rect> Painter::solid(const Rect& bounds, float radius, const ImageStyle& style,
                                   const Rect& pictureBounds) {
    // The largest of three boxes within the curves: three tenths of the radius in from each side
    // clear a corner, and so does the radius in from two of them. A rounded edge is smoothed
    // from half a pixel inside it, so the solid stays a pixel within.
    const Vec2 clear = radius > 0 ? 1.0f / glm::abs(Vec2(transform[0].x, transform[1].y)) : Vec2(0);
    std::optional<Rect> best;
    for (const Vec2& inset : {Vec2(0.3f * radius), Vec2(radius, 0), Vec2(0, radius)}) {
        const Rect middle{bounds.min + inset + clear, bounds.max - inset - clear};
        const Vec2 size = middle.size();
        if (size.x > 0 && size.y > 0 &&
            (!best || size.x * size.y > best->size().x * best->size().y)) {
            best = middle;
        }
    }
    if (!best) return std::nullopt;
    const std::optional<float> depth = list_.occlude(toPixels(*best));
    if (!depth) return std::nullopt;

    const auto first = static_cast<std::uint32_t>(list_.vertices.size());
    for (const Vec2& corner : cornersOf(*best)) {
        list_.vertices.push_back({.position = toPixels(corner),
                                  .color = toColor32(colourAt(corner, style, pictureBounds)),
                                  .depth = *depth});
    }
    auto& indices = list_.solidIndices();
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    return best;
}

Color Painter::colourAt(Vec2 point, const ImageStyle& style, const Rect& pictureBounds) const {
    // Past the edge only by the fringe or the shadow, where a gradient keeps its slope.
    const float up = (point.y - pictureBounds.min.y) / pictureBounds.size().y;
    return extrapolate(style.bottomColor.value_or(style.color), style.color, up) * tint;
}

void Painter::shadow(const Rect& bounds, const ImageStyle& style) {
    // Full from half its reach within the lowered box, three tenths at a quarter of its reach
    // without, none at its reach. The box itself hides the middle.
    const float reach = style.shadow;
    const float pixels = reach * pixelsPerUnit();
    const Rect lowered{bounds.min - Vec2(0, reach / 3), bounds.max - Vec2(0, reach / 3)};
    const float radius = std::min(
        {std::max(style.cornerRadius, reach / 2), lowered.size().x / 2, lowered.size().y / 2});
    const Vec2 middle(-pixels / 2, 1);
    const Vec2 quarter(pixels / 4, 0.3f);
    const Vec2 far(pixels, 0);
    const Vec4 fall(falloff(middle, quarter), falloff(quarter, far));
    shape(lowered, radius, {pixels / 2 + 0.5f, fall}, reach,
          {.color = kShadowColor * kWhite.withAlpha(style.color.a)}, nullptr, lowered);
}

void Painter::shape(const Rect& bounds, float radius, const Edge& edge, float reach,
                    const ImageStyle& style, Texture* texture, const Rect& pictureBounds,
                    const std::optional<Rect>& solid) {
    const Rect quad = bounds.grown(reach);
    const Rect pixels = toPixels(quad);
    if (!pixels.overlaps(screenBounds()) || solid == quad) return;

    const float scale = pixelsPerUnit();
    const UiShape shape{.halfSize = glm::max(bounds.size(), 0.0f) * (scale / 2),
                        .radius = std::max(radius, 0.0f) * scale,
                        .inner = edge.inner,
                        .falloff = edge.falloff};
    const auto first = static_cast<std::uint32_t>(list_.vertices.size());
    const auto add = [&](Vec2 corner) {
        const Vec2 uv = (corner - pictureBounds.min) / pictureBounds.size();
        list_.vertices.push_back({.position = toPixels(corner),
                                  .color = toColor32(colourAt(corner, style, pictureBounds)),
                                  .uv = {uv.x, 1 - uv.y},
                                  .edge = Vec2(0),
                                  .depth = list_.depth(),
                                  .local = (corner - bounds.centre()) * scale,
                                  .shape = shape});
    };
    for (const Vec2& corner : cornersOf(quad)) add(corner);
    auto& indices =
        list_.indicesFor(texture ? UiShading::Picture : UiShading::Shape, texture, pixels);

    // Where a rim or a shadow leaves the middle out, or a solid fills it, a frame around it spares
    // its fragments. A rim's middle is the box drawn in by `inner`, rounded by what is left of the
    // radius, of which three tenths clear a corner.
    const float rounding = std::max(shape.radius - edge.inner, 0.0f);
    const Rect hole = solid.value_or(bounds.grown(-(edge.inner + 0.3f * rounding) / scale));
    if ((edge.inner >= kNoRim && !solid) || hole.size().x <= 0 || hole.size().y <= 0) {
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
        return;
    }
    for (const Vec2& corner : cornersOf(hole)) add(corner);
    for (std::uint32_t side = 0; side < 4; ++side) {
        const std::uint32_t next = (side + 1) % 4;
        indices.insert(indices.end(), {first + side, first + next, first + 4 + side, first + next,
                                       first + 4 + next, first + 4 + side});
    }
}

void Painter::arc(const Rect& bounds, const ImageStyle& style, float share) {
    const float radius = std::min(bounds.size().x, bounds.size().y) / 2;
    const int segments = 4 * segmentsFor(radius * pixelsPerUnit());
    outline_.clear();
    for (int i = 0; i <= segments; ++i) {
        const float angle = 2 * kPi * share * float(i) / float(segments);
        const Vec2 outward(std::sin(angle), std::cos(angle));
        outline_.push_back({bounds.centre() + outward * radius, outward});
    }
    ImageStyle band = style;
    if (band.rimWidth == 0) band.rimWidth = radius;
    ring(bounds, band);
}

void Painter::text(const std::vector<CharacterInfo>& characters, const TextMesh& mesh,
                   const TextInk& ink) {
    for (const CharacterInfo& character : characters) {
        if (!character.isVisible) continue;
        std::array<Corner, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Color own = toColor(mesh.colors.at(character.vertexIndex + i));
            corners[i] = {Vec2(mesh.vertices.at(character.vertexIndex + i)) + ink.offset,
                          ink.color ? ink.color->withAlpha(ink.color->a * own.a) : own};
        }
        glyph(*character.glyph, corners, ink.dilate);
    }
}

void Painter::glyph(const Glyph& glyph, const std::array<Corner, 4>& corners, float dilate) {
    constexpr float kFarthest = 1e5f;
    std::array<Vec2, 4> points;
    Rect bounds{Vec2(kFarthest), Vec2(-kFarthest)};
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = toPixels(corners[i].position);
        if (!(glm::length(points[i]) < kFarthest)) return;
        bounds = {glm::min(bounds.min, points[i]), glm::max(bounds.max, points[i])};
    }
    if (!bounds.overlaps(screenBounds())) return;

    // The field runs from 0 to 1 over twice the spread; the edge is to be one pixel wide.
    const float pixelsPerTexel =
        glm::distance(points[0], points[1]) / (glyph.box.size().y * Fonts::kTexelsPerEm);
    const float sharpness = std::max(2 * Fonts::kSpread * pixelsPerTexel, 2.0f);
    const float threshold = blend(0.85f, 0.15f, (dilate + 1) / 2);
    const Vec2 edge(sharpness, 0.5f - threshold * sharpness);

    Fonts& fonts = perRun<Fonts>();
    const Rect region = fonts.region(glyph);
    const std::array uvs{Vec2(region.min.x, region.max.y), region.min,
                         Vec2(region.max.x, region.min.y), region.max};
    const auto first = static_cast<std::uint32_t>(list_.vertices.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        list_.vertices.push_back(
            {points[i], toColor32(corners[i].color * tint), uvs[i], edge, list_.depth()});
    }
    auto& indices = list_.indicesFor(UiShading::Glyph, &fonts.atlas(), bounds);
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

void Painter::ring(const Rect& bounds, const ImageStyle& style) {
    const float fringe = 0.5f / pixelsPerUnit();
    const float inner = -style.rimWidth;
    const std::array<Contour, 4> contours{
        {{inner - fringe, 0}, {inner + fringe, 1}, {-fringe, 1}, {fringe, 0}}};
    const Rect pixels = toPixels(bounds.grown(fringe));
    if (!pixels.overlaps(screenBounds())) return;

    const auto first = static_cast<std::uint32_t>(list_.vertices.size());
    for (const Contour& contour : contours) {
        for (const OutlinePoint& point : outline_) {
            const Vec2 position = point.position + point.outward * contour.distance;
            const float up = (position.y - bounds.min.y) / bounds.size().y;
            const Color color =
                blend(style.bottomColor.value_or(style.color), style.color, up) * tint;
            list_.vertices.push_back(
                {.position = toPixels(position),
                 .color = toColor32(color.withAlpha(color.a * contour.opacity)),
                 .depth = list_.depth()});
        }
    }

    auto& indices = list_.indicesFor(UiShading::Flat, nullptr, pixels);
    const auto count = static_cast<std::uint32_t>(outline_.size());
    for (std::uint32_t inner = first; inner + count < list_.vertices.size(); inner += count) {
        for (std::uint32_t i = inner; i + 1 < inner + count; ++i) {
            indices.insert(indices.end(), {i, i + 1, i + count, i + 1, i + count + 1, i + count});
        }
    }
}

Vec2 Painter::toPixels(Vec2 point) const {
    return Vec2(transform[0]) * point.x + Vec2(transform[1]) * point.y + Vec2(transform[3]);
}

Rect Painter::toPixels(const Rect& bounds) const {
    const Vec2 half = bounds.size() / 2.0f;
    const Vec2 reach =
        glm::abs(Vec2(transform[0])) * half.x + glm::abs(Vec2(transform[1])) * half.y;
    const Vec2 centre = toPixels(bounds.centre());
    return {centre - reach, centre + reach};
}

} // namespace od
