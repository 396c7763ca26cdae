#pragma once

#include <string>
#include <string_view>

// Text is UTF-8. Whatever in it is not valid becomes U+FFFD here.
namespace od {

std::u32string toCodePoints(std::string_view text);
std::string toUtf8(std::u32string_view codePoints);

/// How many 16-bit units a character takes.
constexpr int unitsOf(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

bool isWhiteSpace(char32_t codePoint);
/// Without the white space at either end.
std::string trimmed(std::string_view text);

} // namespace od
