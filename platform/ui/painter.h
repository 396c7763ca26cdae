#pragma once

#include <array>
#include <optional>

#include "platform/text/text_layout.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/image.h"

namespace od {

/// Turns shapes into triangles. A box is one quad whose rounded edge, rim and shadow the fragment
/// shader works out from the distance to its edge; an arc smooths its edges with a fringe of
/// geometry one pixel wide.
class Painter {
public:
    struct TextInk {
        float dilate = 0;
        Vec2 offset{0};
        /// In place of the mesh's own colours, but for their alpha.
        std::optional<Color> color;
    };

    /// From the space that shapes are given in to the screen's pixels.
    Mat4 transform{1};
    /// Multiplies every colour.
    Color tint = kWhite;

    explicit Painter(DrawList& list) : list_(list) {}

    /// The texture, if any, is stretched over `pictureBounds`.
    void box(const Rect& bounds, const ImageStyle& style, Texture* texture,
             const Rect& pictureBounds);
    void shadow(const Rect& bounds, const ImageStyle& style);
    /// A share of the circle in `bounds`, clockwise from its top.
    void arc(const Rect& bounds, const ImageStyle& style, float share);
    /// A glyph with a vertex that is not finite is left out.
    void text(const std::vector<CharacterInfo>& characters, const TextMesh& mesh,
              const TextInk& ink);

private:
    struct Corner {
        Vec2 position;
        Color color;
    };

    /// A point of an outline, and the way out from it.
    struct OutlinePoint {
        Vec2 position;
        Vec2 outward;
    };
    /// How a shape's opacity goes with the distance from its edge, as `UiShape` has it.
    struct Edge {
        float inner;
        Vec4 falloff;
    };

    /// A copy of the outline, moved outward.
    struct Contour {
        float distance;
        float opacity;
    };

    void glyph(const Glyph& glyph, const std::array<Corner, 4>& corners, float dilate);
    /// `bounds` grown by `reach` takes every fragment that the edge leaves any opacity, but for
    /// those of the `solid` within it.
    void shape(const Rect& bounds, float radius, const Edge& edge, float reach,
               const ImageStyle& style, Texture* texture, const Rect& pictureBounds,
               const std::optional<Rect>& solid = std::nullopt);
    /// Adds a solid for the middle of an opaque box, and gives where it lies.
    std::optional<Rect> solid(const Rect& bounds, float radius, const ImageStyle& style,
                              const Rect& pictureBounds);
    Color colourAt(Vec2 point, const ImageStyle& style, const Rect& pictureBounds) const;
    /// Inks a band along `outline_`, as wide as the style's rim.
    void ring(const Rect& bounds, const ImageStyle& style);
    Vec2 toPixels(Vec2 point) const;
    Rect toPixels(const Rect& bounds) const;
    float pixelsPerUnit() const { return glm::length(Vec2(transform[1])); }

    DrawList& list_;
    std::vector<OutlinePoint> outline_;
};

} // namespace od
