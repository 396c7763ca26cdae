#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/render/texture.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace od {

enum class Typeface { Regular, Bold, Icons };

/// Lengths are in ems, from the pen's place on the baseline, y up.
struct Glyph {
    Typeface typeface = Typeface::Regular;
    unsigned index = 0;
    float advance = 0;
    /// What the distance field covers, margin included. Empty for a blank.
    Rect box;
    /// Where the field is in the atlas, once it has been drawn.
    mutable std::optional<Rect> region;

    bool isBlank() const { return box.size().x == 0; }
};

/// The run's fonts, and the one atlas of their distance fields.
class Fonts {
public:
    /// The fields are made at this many texels to the em, and reach this many from the outline.
    static constexpr int kTexelsPerEm = 48;
    static constexpr int kSpread = 6;

    Fonts();

    /// A character that the font lacks gives its missing-glyph box. A font that cannot be read
    /// gives blanks, and is logged as an error once, with its file, and then counted.
    const Glyph& glyph(Typeface typeface, char32_t codePoint);
    /// The glyph's place in the atlas, in texture coordinates; its field is made on first use.
    Rect region(const Glyph& glyph);
    /// Makes the fields of the printable characters of the text typefaces, a millisecond or two
    /// each, so that a text shown in play does not wait for its letters.
    void prepare();
    Texture& atlas();

private:
    struct Face {
        std::string file;
        std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> handle{nullptr, nullptr};
        std::unordered_map<char32_t, Glyph> glyphs;
        /// Why the font cannot be read.
        std::optional<std::string> fault;
    };

    /// Null for a font that cannot be read.
    Face* face(Typeface typeface);
    /// Throws `AssetError`.
    void open(Face& face, const char* name);
    Bitmap renderField(const Glyph& glyph);
    std::optional<glm::ivec2> reserve(glm::ivec2 size);

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
    std::map<Typeface, Face> faces_;
    std::optional<Texture> atlas_;
    glm::ivec2 cursor_{0};
    int shelfHeight_ = 0;
};

} // namespace od
