/*
 * Turns a string into positioned glyph quads. `lettersOf` decodes the text and resolves colour
 * tags into letters, `wrapLines` splits these into lines, and `layOutText` shrinks the size until
 * the lines fit, or else cuts them with an ellipsis, before it places them. Lengths are in ems
 * until the letters are placed, so a new size needs new lines but not new letters.
 */
#include "platform/text/text_layout.h"

#include <charconv>
#include <span>

#include "platform/core/run.h"
#include "platform/text/unicode.h"

namespace od {
namespace {

// In ems.
constexpr float kLinePitch = 1.3f;
constexpr float kCapitalsBaseline = 0.865f; // Below a line's top, so that capitals look centred.

struct Letter {
    char32_t codePoint;
    const Glyph* glyph;
    Color32 color;
};

// A view into a vector of letters, which must outlive it unchanged. `width` ends at the last
// visible letter, though `letters` includes the blanks after it.
struct Line {
    std::span<const Letter> letters;
    float width = 0;
};

/// Takes "<color=#RRGGBB>" off the front of `text`, if it is there.
std::optional<Color> takeColorTag(std::u32string_view& text) {
    constexpr std::u32string_view kOpening = U"<color=#";
    constexpr std::size_t kClose = kOpening.size() + 6;
    if (!text.starts_with(kOpening) || text.size() <= kClose || text[kClose] != U'>') return {};

    const std::string digits = toUtf8(text.substr(kOpening.size(), 6));
    const char* end = digits.data() + digits.size();
    std::uint32_t rgb = 0;
    // All six digits must parse. Otherwise nothing is taken off, and the would-be tag is shown as
    // text.
    if (std::from_chars(digits.data(), end, rgb, 16).ptr != end) return {};
    text.remove_prefix(kClose + 1);
    return Color::hex(rgb);
}

std::vector<Letter> lettersOf(std::string_view text, const TextStyle& style) {
    constexpr std::u32string_view kClosing = U"</color>";
    const std::u32string codePoints = toCodePoints(text);
    std::vector<Color> colors{style.color};
    std::vector<Letter> letters;

    for (std::u32string_view rest = codePoints; !rest.empty();) {
        if (const auto tagged = style.richText ? takeColorTag(rest) : std::nullopt) {
            // A tag sets no alpha, so a faded style fades its tagged letters as well.
            colors.push_back(tagged->withAlpha(style.color.a));
        } else if (style.richText && rest.starts_with(kClosing)) {
            // The style's own colour stays at the bottom, so a closing tag too many disappears
            // without effect.
            if (colors.size() > 1) colors.pop_back();
            rest.remove_prefix(kClosing.size());
        } else {
            // Tabs and line breaks borrow the space's glyph, but the letter keeps its own code
            // point, by which `firstLine` recognises a line break.
            const char32_t drawn = isWhiteSpace(rest.front()) ? U' ' : rest.front();
            letters.push_back({rest.front(), &perRun<Fonts>().glyph(style.typeface, drawn),
                               toColor32(colors.back())});
            rest.remove_prefix(1);
        }
    }
    return letters;
}

/// As many whole words as fit in `width` ems, and at least one, with the blanks that follow them.
Line firstLine(std::span<const Letter> letters, float width) {
    Line line;
    float pen = 0;
    float inked = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        pen += letters[i].glyph->advance;
        if (!isWhiteSpace(letters[i].codePoint)) {
            inked = pen;
            // `line` holds the last place to break. With letters and blanks 1 em wide and a width
            // of 5, "aaa bbb" reaches 6 at the second "b" and returns "aaa " with a width of 3. A
            // first word that is too wide has no such place and runs on.
            if (inked > width && !line.letters.empty()) return line;
            continue;
        }
        line = {letters.first(i + 1), inked};
        if (letters[i].codePoint == U'\n') return line;
    }
    return {letters, inked};
}

std::vector<Line> wrapLines(std::span<const Letter> letters, float width) {
    std::vector<Line> lines;
    // `firstLine` takes at least one letter from a text that is not empty, so this ends.
    while (!letters.empty()) {
        letters = letters.subspan(lines.emplace_back(firstLine(letters, width)).letters.size());
    }
    return lines;
}

float heightOf(const std::vector<Line>& lines) {
    // The first line counts 1 em and each further one the pitch, so three lines make 3.6.
    return 1 + kLinePitch * float(std::ssize(lines) - 1);
}

bool fits(const std::vector<Line>& lines, Vec2 room) {
    // Keeps rounding errors from shrinking a text that fits its box exactly.
    constexpr float kSlack = 1e-3f;
    return heightOf(lines) <= room.y + kSlack && std::ranges::all_of(lines, [&](const Line& line) {
               return line.width <= room.x + kSlack;
           });
}

/// The lines that fit in `room` ems, the last of them cut short to end in an ellipsis.
std::vector<Letter> cutToFit(const std::vector<Line>& lines, Vec2 room, const TextStyle& style) {
    // A room of 4 ems gives floor(3 / 1.3) + 1 = 3 lines. One line is kept even in a lower box, so
    // `lines` must not be empty.
    const auto shown = std::clamp<std::ptrdiff_t>(
        std::ptrdiff_t(std::floor((room.y - 1) / kLinePitch)) + 1, 1, std::ssize(lines));
    std::vector<Letter> kept;
    for (const Line& line : std::span(lines).first(shown))
        kept.insert(kept.end(), line.letters.begin(), line.letters.end());

    const Glyph& ellipsis = perRun<Fonts>().glyph(style.typeface, U'\u2026');
    std::span<const Letter> last = lines[shown - 1].letters;
    float width = 0;
    for (const Letter& letter : last) width += letter.glyph->advance;
    // Drops letters until the ellipsis fits, and blanks so that it follows a visible letter.
    // `last` mirrors the tail of `kept`, so both shrink together, and earlier lines are left
    // whole.
    while (!last.empty() &&
           (width + ellipsis.advance > room.x || isWhiteSpace(last.back().codePoint))) {
        width -= last.back().glyph->advance;
        last = last.first(last.size() - 1);
        kept.pop_back();
    }
    kept.push_back(
        {U'\u2026', &ellipsis, kept.empty() ? toColor32(style.color) : kept.back().color});
    return kept;
}

void appendLetter(TextInfo& info, const Letter& letter, Vec2 pen, float size) {
    const Glyph& glyph = *letter.glyph;
    // The vertex index is noted before any corner is added; a blank gets the index that the next
    // visible glyph will use. With the pen at 10, an advance of 0.5 and a size of 36, the
    // character ends at 28.
    info.characters.push_back(
        {&glyph, !glyph.isBlank(), info.mesh.vertices.size(), pen.x, pen.x + glyph.advance * size});
    if (glyph.isBlank()) return;

    const Vec2 low = pen + glyph.box.min * size;
    const Vec2 high = pen + glyph.box.max * size;
    for (const Vec2& corner : {low, Vec2(low.x, high.y), high, Vec2(high.x, low.y)}) {
        info.mesh.vertices.emplace_back(corner, 0);
        info.mesh.colors.push_back(letter.color);
    }
}

} // namespace

TextInfo layOutText(std::string_view text, const TextStyle& style, const Rect& box) {
    constexpr float kShrinkStep = 0.95f;
    constexpr float kSmallestShare = 0.3f;

    std::vector<Letter> letters = lettersOf(text, style);
    const Vec2 room = box.size();
    float size = style.size;
    std::vector<Line> lines = wrapLines(letters, room.x / size);
    // The size is tested before each step, so the last step may pass the limit slightly: after at
    // most 24 steps, 36 ends near 10.5.
    while (!fits(lines, room / size) && size > style.size * kSmallestShare) {
        size *= kShrinkStep;
        lines = wrapLines(letters, room.x / size);
    }
    // Whatever is still too long runs out of its box no further than its last whole character.
    if (!lines.empty() && !fits(lines, room / size)) {
        letters = cutToFit(lines, room / size, style);
        // The old lines view the letters just replaced, so they have to be made again before
        // anything reads them.
        lines = wrapLines(letters, room.x / size);
    }

    // Both alignments count 0, 1, 2: that many halves of the spare room come before the text.
    const Vec2 share = Vec2(int(style.align), int(style.verticalAlign)) / 2.0f;
    // With y up, a single line of size 36 in the middle of a box 100 high starts (100 - 36) / 2 =
    // 32 below its top.
    const float top = box.max.y - (room.y - heightOf(lines) * size) * share.y;
    Vec2 pen(0, top - size * (style.typeface == Typeface::Icons ? 1 : kCapitalsBaseline));

    TextInfo info;
    for (const Line& line : lines) {
        // As the width leaves out trailing blanks, they do not push a centred or right-aligned
        // line to the left.
        pen.x = box.min.x + (room.x - line.width * size) * share.x;
        for (const Letter& letter : line.letters) {
            appendLetter(info, letter, pen, size);
            pen.x = info.characters.back().end;
        }
        pen.y -= kLinePitch * size;
    }
    return info;
}

} // namespace od
