/*
 * Edits the four vertices and colours of one glyph directly in the label's mesh. Every move goes
 * through moveVertex, which keeps the positions finite.
 */
#include "text_effects/glyph_effects/glyph_quad.h"

namespace od::Scrivane {
namespace {

/// Offsets add up and scales compound; this is far off any screen, and far from overflowing.
constexpr float kFarthest = 1e6f;

void moveVertex(Vec3& vertex, Vec3 to) {
    // Clamping tames infinities but not NaN, so a target with a NaN in any component leaves the
    // vertex where it is.
    if (!glm::any(glm::isnan(to))) vertex = glm::clamp(to, -kFarthest, kFarthest);
}

} // namespace

std::optional<GlyphQuad> GlyphQuad::at(TextInfo& textInfo, std::size_t index) {
    // The bounds check has to come first, as the second test reads the character.
    if (index >= textInfo.characters.size() || !textInfo.characters[index].isVisible) return {};
    return GlyphQuad(textInfo, index);
}

GlyphQuad::GlyphQuad(TextInfo& textInfo, std::size_t index)
    : index_(index),
      origin_(textInfo.characters[index].origin),
      vertices_(&textInfo.mesh.vertices[textInfo.characters[index].vertexIndex], 4),
      colors_(&textInfo.mesh.colors[textInfo.characters[index].vertexIndex], 4) {}

void GlyphQuad::moveBy(Vec3 offset) {
    for (Vec3& vertex : vertices_) moveVertex(vertex, vertex + offset);
}

void GlyphQuad::scaleAbout(Vec3 pivot, float scale) {
    for (Vec3& vertex : vertices_) moveVertex(vertex, pivot + (vertex - pivot) * scale);
}

void GlyphQuad::blendTowards(const Corners& target, float t) {
    for (std::size_t i = 0; i < target.size(); ++i) {
        // Starts from the current place, so calls compound: 0.5 twice covers 0.75 of the way.
        moveVertex(vertices_[i], blend(vertices_[i], target[i], t));
    }
}

void GlyphQuad::collapseTo(Vec3 point) {
    for (Vec3& vertex : vertices_) moveVertex(vertex, point);
}

void GlyphQuad::setAlpha(float alpha) {
    // NaN fails the comparison and gives 0; converting it, or a value beyond the byte's range,
    // would be undefined.
    const auto byte = static_cast<std::uint8_t>(alpha > 0 ? std::min(alpha, 255.0f) : 0);
    for (Color32& color : colors_) color.a = byte;
}

} // namespace od::Scrivane
