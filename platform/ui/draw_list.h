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

    /// Where to put the indices of a piece that lies within `bounds`.
    std::vector<std::uint32_t>& indicesFor(UiShading shading, Texture* texture, const Rect& bounds);
    void clear();
    /// Drops everything so far, for a piece that is about to hide it all.
    void coverScreen();

private:
    std::vector<Batch> batches_; ///< Kept from frame to frame for their memory.
    std::size_t batchCount_ = 0;
    bool coversScreen_ = false;
};

} // namespace od
