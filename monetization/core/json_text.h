#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace od {

/// For text from outside. None if it is not JSON, is not UTF-8, or is nested beyond reason.
std::optional<nlohmann::json> parseJsonText(std::string_view text);

} // namespace od
