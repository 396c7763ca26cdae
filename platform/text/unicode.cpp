/*
 * Converts between UTF-8 and code points, and trims by whole characters. Trimming decodes the
 * text, narrows a view from both ends and encodes what is left, so invalid bytes come out replaced
 * even where there is nothing to trim.
 */
#include "platform/text/unicode.h"

#include <iterator>

#include <utf8.h>

namespace od {

std::u32string toCodePoints(std::string_view text) {
    // The library throws on a character that the end of the text cuts short.
    const std::string padded = std::string(text) + ' ';
    std::string valid;
    // The added space ends a sequence that was cut short, which is then replaced like other
    // invalid input. It stays the last byte, so pop_back takes off just that, even when the text
    // is empty.
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    valid.pop_back();

    std::u32string codePoints;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(codePoints));
    return codePoints;
}

std::string toUtf8(std::u32string_view codePoints) {
    std::string text;
    utf8::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(text));
    return text;
}

bool isWhiteSpace(char32_t c) {
    constexpr std::u32string_view kOthers = U" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (c >= U'\t' && c <= U'\r') || (c >= 0x2000 && c <= 0x200A) ||
           kOthers.find(c) != std::u32string_view::npos;
}

std::string trimmed(std::string_view text) {
    const std::u32string codePoints = toCodePoints(text);
    std::u32string_view rest = codePoints;
    while (!rest.empty() && isWhiteSpace(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && isWhiteSpace(rest.back())) rest.remove_suffix(1);
    return toUtf8(rest);
}

} // namespace od
