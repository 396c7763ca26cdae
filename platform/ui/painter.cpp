#include "platform/ui/painter.h"

#include "platform/core/screen.h"

namespace od {
namespace {

constexpr Color kShadowColor = Color::hex(0x101828, 0.3f);

Rect screenBounds() {
    return {Vec2(0), Vec2(screen().size)};
}

/// Enough for a quarter circle to stay within a fifth of a pixel of the true curve.
int segmentsFor(float radiusInPixels) {
    return std::clamp(roundToInt(std::ceil(std::sqrt(radiusInPixels) * 1.3f)), 1, 20);
}

bool isOpaque(const ImageStyle& style, const Texture* texture) {
    return style.color.a >= 1 && style.bottomColor.value_or(kWhite).a >= 1 && style.rimWidth == 0 &&
           !texture;
}

} // namespace

void Painter::box(const Rect& bounds, const ImageStyle& style, Texture* texture,
                  const Rect& pictureBounds) {
    const bool upright = transform[0].y == 0;
    if (upright && tint.a >= 1 && isOpaque(style, texture)) {
        // Three tenths of the radius clear a rounded corner.
        const float radius =
            std::min({style.cornerRadius, bounds.size().x / 2, bounds.size().y / 2});
        list_.occlude(toPixels(bounds.grown(-0.3f * radius)).grown(radius > 0 ? -1 : 0));
    }

    traceBox(bounds, style.cornerRadius);
    if (style.cornerRadius > 0 || style.rimWidth > 0)
        return ink(bounds, style, texture, pictureBounds);
    bands({{0, 1}}, true, bounds, style, texture, pictureBounds);
}

void Painter::shadow(const Rect& bounds, const ImageStyle& style) {
    // Only a band: the box itself hides the middle.
    const float reach = style.shadow;
    const Rect lowered{bounds.min - Vec2(0, reach / 3), bounds.max - Vec2(0, reach / 3)};
    traceBox(lowered, std::max(style.cornerRadius, reach / 2));
    bands({{-reach / 2, 1}, {reach / 4, 0.3f}, {reach, 0}}, false, lowered,
          {.color = kShadowColor * kWhite.withAlpha(style.color.a)}, nullptr, lowered);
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
    ink(bounds, band, nullptr, bounds);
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

void Painter::traceBox(const Rect& bounds, float radius) {
    radius = std::max(0.0f, std::min({radius, bounds.size().x / 2, bounds.size().y / 2}));
    const Rect inner = bounds.grown(-radius);
    const std::array centres{inner.max, Vec2(inner.min.x, inner.max.y), inner.min,
                             Vec2(inner.max.x, inner.min.y)};
    const int segments = radius > 0 ? segmentsFor(radius * pixelsPerUnit()) : 0;

    outline_.clear();
    for (std::size_t corner = 0; corner < centres.size(); ++corner) {
        for (int i = 0; i <= segments; ++i) {
            const float turn = segments > 0 ? float(i) / float(segments) : 0.5f;
            const float angle = (float(corner) + turn) * kPi / 2;
            const Vec2 outward(std::cos(angle), std::sin(angle));
            outline_.push_back(
                {centres[corner] + outward * radius, segments > 0 ? outward : glm::sign(outward)});
        }
    }
    outline_.push_back(outline_.front());
}

void Painter::ink(const Rect& bounds, const ImageStyle& style, Texture* texture,
                  const Rect& pictureBounds) {
    const float fringe = 0.5f / pixelsPerUnit();
    if (style.rimWidth == 0) {
        return bands({{-fringe, 1}, {fringe, 0}}, true, bounds, style, texture, pictureBounds);
    }
    const float inner = -style.rimWidth;
    bands({{inner - fringe, 0}, {inner + fringe, 1}, {-fringe, 1}, {fringe, 0}}, false, bounds,
          style, texture, pictureBounds);
}

void Painter::bands(std::initializer_list<Contour> contours, bool solid, const Rect& bounds,
                    const ImageStyle& style, Texture* texture, const Rect& pictureBounds) {
    const Rect pixels = toPixels(bounds.grown(std::rbegin(contours)->distance));
    if (!pixels.overlaps(screenBounds())) return;

    const auto first = static_cast<std::uint32_t>(list_.vertices.size());
    for (const Contour& contour : contours) {
        for (const OutlinePoint& point : outline_) {
            const Vec2 position = point.position + point.outward * contour.distance;
            const Vec2 uv = (position - pictureBounds.min) / pictureBounds.size();
            const Color color =
                blend(style.bottomColor.value_or(style.color), style.color, uv.y) * tint;
            list_.vertices.push_back({toPixels(position),
                                      toColor32(color.withAlpha(color.a * contour.opacity)),
                                      {uv.x, 1 - uv.y},
                                      Vec2(0),
                                      list_.depth()});
        }
    }

    auto& indices =
        list_.indicesFor(texture ? UiShading::Picture : UiShading::Flat, texture, pixels);
    const auto count = static_cast<std::uint32_t>(outline_.size());
    // Halving the outline again and again gives a few fat triangles, where a fan gives slivers.
    for (std::uint32_t step = 1, last = count - 2; solid && step < last; step *= 2) {
        for (std::uint32_t i = 0; i + step < last; i += 2 * step) {
            indices.insert(indices.end(),
                           {first + i, first + i + step, first + std::min(i + 2 * step, last)});
        }
    }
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
