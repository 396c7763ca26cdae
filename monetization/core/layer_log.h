#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "monetization/core/vocabulary.h"

namespace od {

/// Prints "Quorvex: " and the line, if the facade's logs are on.
void logThroughFacade(std::string_view line);

/// A value as the layer's messages show it.
template <class T>
auto asLogged(const T& value) {
    if constexpr (std::is_enum_v<T> || std::is_same_v<T, bool>) {
        return nameOf(value);
    } else if constexpr (std::is_same_v<T, std::optional<bool>>) {
        return value ? nameOf(*value) : std::string();
    } else if constexpr (std::is_base_of_v<std::exception, T>) {
        return value.what();
    } else {
        return value;
    }
}

/// The `log` of the layer's classes: call it with a finished line, or with a format and its
/// arguments.
struct LayerLog {
    std::string_view prefix;
    void (*write)(std::string_view) = logThroughFacade;

    void operator()(std::string_view line) const { write(fmt::format("{}{}", prefix, line)); }

    template <class... Args>
    void operator()(fmt::format_string<decltype(asLogged(std::declval<const Args&>()))...> format,
                    const Args&... arguments) const requires(sizeof...(Args) > 0) {
        (*this)(fmt::format(format, asLogged(arguments)...));
    }
};

} // namespace od
