/*
 * Paints each shape as a white square whose alpha holds the form, on first use, and keeps one
 * texture per shape for the run.
 */
#include "platform/render/sprite_shape.h"

#include <map>

#include "platform/core/color.h"
#include "platform/core/run.h"

namespace od {
namespace {

constexpr int kShapeSize = 64;

struct ShapeTextures {
    std::map<SpriteShape, std::shared_ptr<Texture>> byShape;
};

/// `point` runs from -1 to 1.
float coverage(SpriteShape shape, Vec2 point) {
    const float radius = glm::length(point);
    switch (shape) {
        // Full up to a radius of 0.9375, then fading to nothing at 1, for a smooth rim.
        case SpriteShape::Disc: return (1 - radius) * 16;
        case SpriteShape::Puff: return glm::smoothstep(0.0f, 0.7f, 1 - radius);
        // Reaches zero at radii 0.78 and 0.98.
        case SpriteShape::Ring: return (0.1f - std::abs(radius - 0.88f)) * 16;
        case SpriteShape::Sparkle:
            // Four points: still 0.64 at the end of an axis, but gone along the diagonals once
            // both coordinates pass about 0.29.
            return (1.08f - std::sqrt(std::abs(point.x)) - std::sqrt(std::abs(point.y))) * 8;
    }
    return 0;
}

Bitmap paint(SpriteShape shape) {
    Bitmap bitmap = Bitmap::blank({kShapeSize, kShapeSize});
    // Clear pixels are white too, so that blending between neighbours does not darken the edges.
    std::ranges::fill(bitmap.bytes, 255);
    for (int y = 0; y < kShapeSize; ++y) {
        for (int x = 0; x < kShapeSize; ++x) {
            // Pixel 0 maps to -1 and pixel 63 to 1.
            const Vec2 point = Vec2(x, y) * (2.0f / (kShapeSize - 1)) - 1.0f;
            bitmap.at({x, y})[3] = toColor32(kWhite.withAlpha(coverage(shape, point))).a;
        }
    }
    return bitmap;
}

} // namespace

std::shared_ptr<Texture> shapeTexture(SpriteShape shape) {
    auto& texture = perRun<ShapeTextures>().byShape[shape];
    if (!texture) texture = std::make_shared<Texture>(paint(shape));
    return texture;
}

} // namespace od
