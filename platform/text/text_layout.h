#pragma once

#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/text/font.h"

namespace od {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    /// The em, in canvas units.
    float size = 36;
    Color color = kWhite;
    Typeface typeface = Typeface::Regular;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Whether "<color=#RRGGBB>" and "</color>" are tags rather than text.
    bool richText = true;
};

/// One displayed character. Tags make none.
struct CharacterInfo {
    const Glyph* glyph = nullptr;
    /// Blanks are not visible, and own no vertices.
    bool isVisible = false;
    /// The first of its four vertices: bottom left, top left, top right, bottom right.
    std::size_t vertexIndex = 0;
    /// The x of the pen before the character, and after it.
    float origin = 0;
    float end = 0;
};

struct TextMesh {
    std::vector<Vec3> vertices;
    std::vector<Color32> colors;
};

struct TextInfo {
    std::vector<CharacterInfo> characters;
    TextMesh mesh;
};

/// Sets `text` in `box`, wrapping at spaces and shrinking it as far as it takes to fit.
TextInfo layOutText(std::string_view text, const TextStyle& style, const Rect& box);

} // namespace od
