#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/color.h"

namespace od {

class Texture;

/// What a fragment of the UI is, from the vertex colour. The values are mixes of the UI shader's
/// features.
enum class UiShading {
    Flat = 0,    ///< The vertex colour.
    Glyph = 2,   ///< With alpha times clamp(texture.r * edge.x + edge.y, 0, 1).
    Shape = 4,   ///< With alpha times the share of the pixel that the vertex's shape covers.
    Picture = 5, ///< A shape, times the texture.
};

/// A rounded box, of which a fragment takes alpha by its signed distance `d` in pixels from the
/// box's edge: clamp(max(a - b * d, c - e * d), 0, 1) for the falloff (a, b, c, e), times
/// clamp(d + inner, 0, 1) so that a rim leaves the middle out.
struct UiShape {
    /// In pixels, along the box's own axes.
    Vec2 halfSize{0};
    float radius = 0;
    float inner = 0;
    Vec4 falloff{0};
};

struct UiVertex {
    /// In pixels from the screen's top left corner.
    Vec2 position;
    Color32 color;
    Vec2 uv;
    Vec2 edge;
    /// From 1, farthest, to -1.
    float depth = 0;
    /// In pixels from the shape's centre, along its axes.
    Vec2 local{0};
    UiShape shape;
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

    /// Triangles at the depths of the opaque pieces. Whatever lies deeper need not be shaded.
    std::span<const std::uint32_t> occluders() const { return occluders_; }
    /// Where the large ones are, in pixels from the screen's top left: the world leaves out what
    /// they hide.
    std::span<const Rect> occludedAreas() const { return occludedAreas_; }
    /// Flat triangles that are opaque all over, drawn before the batches and into the depth
    /// buffer, so that nothing that they hide is shaded.
    std::span<const std::uint32_t> solids() const { return solids_; }
    /// The depth of the pieces that are added now.
    float depth() const { return depth_; }

    /// Announces a piece that will be opaque all over `area`, and gives the depth at which to add
    /// the solid that fills it. Gives none for an area too small to gain from one, or once the
    /// depths run out.
    std::optional<float> occlude(const Rect& area);
    /// Where to put the indices of a solid, at the depth that `occlude` gave.
    std::vector<std::uint32_t>& solidIndices() { return solids_; }
    /// Where to put the indices of a piece that lies within `bounds`.
    std::vector<std::uint32_t>& indicesFor(UiShading shading, Texture* texture, const Rect& bounds);
    void clear();

private:
    std::vector<Batch> batches_; ///< Kept from frame to frame for their memory.
    std::size_t batchCount_ = 0;
    std::vector<std::uint32_t> occluders_;
    std::vector<Rect> occludedAreas_;
    std::vector<std::uint32_t> solids_;
    float depth_ = 0;
    bool coversScreen_ = false;
};

} // namespace od
