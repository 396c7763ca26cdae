#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/text/text_label.h"

namespace od::Scrivane {

/// One visible glyph in a label's mesh, good until the mesh is next rebuilt. Edits show once the
/// label uploads them, and whatever they ask for, the vertices stay finite.
class GlyphQuad {
public:
    /// Bottom left, top left, top right, bottom right.
    using Corners = std::array<Vec3, 4>;

    /// Empty for a blank, and for an index beyond the text.
    static std::optional<GlyphQuad> at(TextInfo& textInfo, std::size_t index);

    /// Among the label's characters, blanks included.
    std::size_t index() const { return index_; }
    /// The x of the pen before the glyph, as it was laid out.
    float origin() const { return origin_; }
    Corners corners() const { return {vertices_[0], vertices_[1], vertices_[2], vertices_[3]}; }
    Vec3 centre() const { return (vertices_[0] + vertices_[2]) / 2.0f; }

    void moveBy(Vec3 offset);
    void placeAt(Vec3 point) { moveBy(point - centre()); }
    void scaleAbout(Vec3 pivot, float scale);
    void blendTowards(const Corners& target, float t);
    void collapseTo(Vec3 point);
    /// Out of 255: truncated, and kept within a byte.
    void setAlpha(float alpha);

private:
    GlyphQuad(TextInfo& textInfo, std::size_t index);

    std::size_t index_;
    float origin_;
    std::span<Vec3, 4> vertices_;
    std::span<Color32, 4> colors_;
};

} // namespace od::Scrivane
