#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/color.h"

namespace od {

class Texture;

enum class UiShading {
    Flat,    ///< The vertex colour.
    Picture, ///< The vertex colour times the texture.
    Glyph,   ///< The vertex colour, with alpha times clamp(texture.r * edge.x + edge.y, 0, 1).
};

struct UiVertex {
    /// In pixels from the screen's top left corner.
    Vec2 position;
    Color32 color;
    Vec2 uv;
    Vec2 edge;
    /// From 1, farthest, to -1.
    float depth = 0;
};

/// One frame of UI as triangles, blended by their alpha, in as few batches as their order allows.
class DrawList {
public:
    struct Batch {
        UiShading shading;
        Texture* texture;
        std::vector<std::uint32_t> indices;
        std::vector<Rect> pieces;
    };

    std::vector<UiVertex> vertices;

    std::span<const Batch> batches() const { return {batches_.data(), batchCount_}; }
    /// Whether the UI is opaque everywhere, so that nothing beneath it need be drawn.
    bool coversScreen() const { return coversScreen_; }

    /// Triangles at the depths of the large opaque pieces. Whatever lies deeper need not be shaded.
    std::span<const std::uint32_t> occluders() const { return occluders_; }
    /// The depth of the pieces that are added now.
    float depth() const { return depth_; }

    /// Announces a piece that will be opaque all over `area`.
    void occlude(const Rect& area);
    /// Where to put the indices of a piece that lies within `bounds`.
    std::vector<std::uint32_t>& indicesFor(UiShading shading, Texture* texture, const Rect& bounds);
    void clear();

private:
    std::vector<Batch> batches_; ///< Kept from frame to frame for their memory.
    std::size_t batchCount_ = 0;
    std::vector<std::uint32_t> occluders_;
    float depth_ = 0;
    bool coversScreen_ = false;
};

} // namespace od
