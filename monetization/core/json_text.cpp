/*
 * Parses JSON under a nesting limit, and turns any standard exception, from bad syntax or from the
 * depth check, into an empty result.
 */
#include "monetization/core/json_text.h"

#include <stdexcept>

namespace od {

std::optional<nlohmann::json> parseJsonText(std::string_view text) try {
    constexpr int kDeepest = 64;
    return nlohmann::json::parse(text, [](int depth, auto /*event*/, const nlohmann::json&) {
        if (depth > kDeepest) throw std::length_error("nested too deeply");
        return true;
    });
} catch (const std::exception&) {
    return std::nullopt;
}

} // namespace od
