/*
 * Turns characters into signed distance fields with FreeType and packs them into one gray texture.
 * `glyph` opens a typeface when it is first asked for and caches each character's measurements;
 * `region` draws the field later, on demand, and stores its place in the glyph itself. `prepare`
 * runs both ahead of time for common characters. A failure is remembered like a success, so
 * neither a bad font nor a full atlas is tried again for the same glyph.
 */
#include "platform/text/font.h"

#include <array>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include "platform/core/assets.h"
#include "platform/core/log.h"

namespace od {
namespace {

// In the order of `Typeface`, whose value is the index here.
constexpr std::array kFontFiles{"fonts/Inter-Medium.otf", "fonts/Inter-Bold.otf",
                                "fonts/MaterialIcons-Regular.ttf"};
constexpr glm::ivec2 kAtlasSize{2048, 1024};
// Shared by measuring and drawing, so that a glyph's box and its field come from the same outline.
// Embedded bitmaps are refused because `fieldBox` needs an outline.
constexpr int kLoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

/// FreeType measures in 64ths of a texel.
float texels(FT_Pos length) {
    return static_cast<float>(length) / 64;
}

Rect fieldBox(const FT_Outline& outline) {
    if (outline.n_points == 0) return {};
    FT_BBox bounds;
    FT_Outline_Get_CBox(&outline, &bounds);
    // Rounded outward to whole texels before the margin is added: an outline from 2.3 to 20.6
    // counts as 2 to 21.
    const Rect box = Rect{glm::floor(Vec2(texels(bounds.xMin), texels(bounds.yMin))),
                          glm::ceil(Vec2(texels(bounds.xMax), texels(bounds.yMax)))}
                         .grown(Fonts::kSpread);
    return {box.min / float(Fonts::kTexelsPerEm), box.max / float(Fonts::kTexelsPerEm)};
}

} // namespace

// `library_` is declared before `faces_` and so destroyed after it, as FreeType's faces must be
// released before their library.
Fonts::Fonts() : library_(nullptr, &FT_Done_FreeType) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    library_.reset(library);
    // The renderer that works from bitmaps must use the same spread as the margin in `fieldBox`,
    // or the fields would not match their boxes.
    FT_Property_Set(library, "bsdf", "spread", &kSpread);
}

Fonts::Face* Fonts::face(Typeface typeface) {
    Face& face = faces_[typeface];
    // With neither a handle nor a fault, the font has not been tried yet.
    if (!face.handle && !face.fault) {
        try {
            open(face, kFontFiles.at(static_cast<std::size_t>(typeface)));
        } catch (const AssetError& error) {
            face.fault = error.what();
        }
    }
    if (face.fault) {
        logError.recurring(*face.fault);
        return nullptr;
    }
    return &face;
}

void Fonts::open(Face& face, const char* name) {
    // FreeType reads from this memory for as long as the face is open and makes no copy, so the
    // bytes are kept beside the handle.
    face.file = readAsset(name);
    FT_Face opened = nullptr;
    if (FT_New_Memory_Face(library_.get(), reinterpret_cast<const FT_Byte*>(face.file.data()),
                           std::ssize(face.file), 0, &opened) != 0) {
        throw AssetError(assetPath(name), "it is not a font");
    }
    face.handle = {opened, &FT_Done_Face};
    FT_Set_Pixel_Sizes(opened, 0, kTexelsPerEm);
}

const Glyph& Fonts::glyph(Typeface typeface, char32_t codePoint) {
    // Comes first even when it returns null, since it creates the `faces_` entry that `at` needs
    // below. References into the glyph map survive its growth, so callers can hold on to the
    // result.
    Face* font = face(typeface);
    const auto [entry, isNew] =
        faces_.at(typeface).glyphs.try_emplace(codePoint, Glyph{.typeface = typeface});
    Glyph& glyph = entry->second;
    if (!isNew || !font) return glyph;

    glyph.index = FT_Get_Char_Index(font->handle.get(), codePoint);
    if (FT_Load_Glyph(font->handle.get(), glyph.index, kLoadFlags) == 0) {
        // An advance of 1536 is 24 texels, or 0.5 em.
        glyph.advance = texels(font->handle->glyph->advance.x) / kTexelsPerEm;
        glyph.box = fieldBox(font->handle->glyph->outline);
    }
    return glyph;
}

Rect Fonts::region(const Glyph& glyph) {
    if (glyph.region) return *glyph.region;

    const Bitmap field = renderField(glyph);
    if (const auto corner = reserve(field.size)) {
        atlas().write(*corner, field);
        glyph.region = {Vec2(*corner) / Vec2(kAtlasSize),
                        Vec2(*corner + field.size) / Vec2(kAtlasSize)};
    } else {
        logWarning("The glyph atlas is full; a character is left blank.");
        // The empty region is stored too, so the warning comes once for each glyph left out.
        glyph.region = Rect{};
    }
    return *glyph.region;
}

void Fonts::prepare() {
    for (const Typeface typeface : {Typeface::Regular, Typeface::Bold}) {
        for (char32_t code = U' '; code <= U'~'; ++code) {
            if (const Glyph& each = glyph(typeface, code); !each.isBlank()) region(each);
        }
        for (const char32_t code : {U'\u00B7', U'\u00D7', U'\u2026'}) region(glyph(typeface, code));
    }
}

Texture& Fonts::atlas() {
    if (!atlas_) atlas_.emplace(Bitmap::blank(kAtlasSize, PixelFormat::Gray));
    return *atlas_;
}

Bitmap Fonts::renderField(const Glyph& glyph) {
    const Face* face = this->face(glyph.typeface);
    if (!face) return {.format = PixelFormat::Gray};
    FT_Face font = face->handle.get();
    // By way of a bitmap, which is three times faster than straight from the outline.
    if (FT_Load_Glyph(font, glyph.index, kLoadFlags | FT_LOAD_RENDER) != 0 ||
        FT_Render_Glyph(font->glyph, FT_RENDER_MODE_SDF) != 0) {
        return {.format = PixelFormat::Gray};
    }

    const FT_Bitmap& bitmap = font->glyph->bitmap;
    Bitmap field{{bitmap.width, bitmap.rows}, PixelFormat::Gray};
    for (int row = 0; row < field.size.y; ++row) {
        // Rows lie `pitch` bytes apart, which can be more than the width; the padding is left
        // behind. The copy is needed because the next glyph loaded reuses this buffer.
        const unsigned char* start = bitmap.buffer + row * bitmap.pitch;
        field.bytes.insert(field.bytes.end(), start, start + bitmap.width);
    }
    return field;
}

// Fills shelves from left to right, with a texel between neighbours. Fields of 1000 by 50, 1000 by
// 60 and 100 by 40 go to (0, 0), (1001, 0) and, as 2002 + 100 exceeds 2048, to (0, 61) on the next
// shelf. When there is no room for a tall field, a lower one may still fit later.
std::optional<glm::ivec2> Fonts::reserve(glm::ivec2 size) {
    if (cursor_.x + size.x > kAtlasSize.x)
        cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (cursor_.y + size.y > kAtlasSize.y) return std::nullopt;
    shelfHeight_ = std::max(shelfHeight_, size.y + 1);
    return std::exchange(cursor_, cursor_ + glm::ivec2(size.x + 1, 0));
}

} // namespace od
