/*
 * Maps typed values onto the int, float and string entries of the preference store. Vectors and
 * colours go through setComponents and getComponents, which spread them over one float entry per
 * component; dates go through text. Setter and getter must agree on key and suffix letters, and a
 * change on one side loses the saved values.
 */
#include "game/progress/player_prefs_extensions.h"

#include <charconv>

#include "platform/storage/prefs.h"

namespace od::PlayerPrefsExtensions {
namespace {

constexpr UtcTime kYearOne = std::chrono::sys_days(std::chrono::January / 1 / 1);

// SetVector2 with the key "pos" and the value (3, 4) writes pos_x = 3 and pos_y = 4. The suffixes
// need at least as many letters as the vector has components.
template <class Vector>
void setComponents(const std::string& key, std::string_view suffixes, Vector value) {
    for (int i = 0; i < Vector::length(); ++i) prefs().setFloat(key + '_' + suffixes[i], value[i]);
}

// The value comes in as the default and is overwritten one component at a time, so if only pos_x
// is stored, y keeps its default.
template <class Vector>
Vector getComponents(const std::string& key, std::string_view suffixes, Vector value) {
    for (int i = 0; i < Vector::length(); ++i)
        value[i] = prefs().getFloat(key + '_' + suffixes[i], value[i]);
    return value;
}

Vec4 channelsOf(Color color) {
    return {color.r, color.g, color.b, color.a};
}

} // namespace

void SetBool(const std::string& key, bool value) {
    prefs().setInt(key, value ? 1 : 0);
}

bool GetBool(const std::string& key, bool defaultValue) {
    return prefs().getInt(key, defaultValue ? 1 : 0) == 1;
}

void SetIntValue(const std::string& key, int value) {
    prefs().setInt(key, value);
}

int GetIntValue(const std::string& key, int defaultValue) {
    return prefs().getInt(key, defaultValue);
}

void SetFloatValue(const std::string& key, float value) {
    prefs().setFloat(key, value);
}

float GetFloatValue(const std::string& key, float defaultValue) {
    return prefs().getFloat(key, defaultValue);
}

void SetStringValue(const std::string& key, std::string value) {
    prefs().setString(key, std::move(value));
}

std::string GetStringValue(const std::string& key, std::string defaultValue) {
    return prefs().getString(key, std::move(defaultValue));
}

void SetVector2(const std::string& key, Vec2 value) {
    setComponents(key, "xy", value);
}

Vec2 GetVector2(const std::string& key, Vec2 defaultValue) {
    return getComponents(key, "xy", defaultValue);
}

void SetVector3(const std::string& key, Vec3 value) {
    setComponents(key, "xyz", value);
}

Vec3 GetVector3(const std::string& key, Vec3 defaultValue) {
    return getComponents(key, "xyz", defaultValue);
}

void SetColor(const std::string& key, Color value) {
    setComponents(key, "rgba", channelsOf(value));
}

Color GetColor(const std::string& key, Color defaultValue) {
    const Vec4 channels = getComponents(key, "rgba", channelsOf(defaultValue));
    return {channels.r, channels.g, channels.b, channels.a};
}

void SetDateTime(const std::string& key, UtcTime value) {
    // Text holds the full 64-bit count, which an int entry could not. One second past the start of
    // year one is saved as "10000000".
    prefs().setString(key, std::to_string((value - kYearOne).count()));
}

UtcTime GetDateTime(const std::string& key, UtcTime defaultValue) {
    const std::string text = prefs().getString(key);
    const char* end = text.data() + text.size();
    std::int64_t ticks = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, ticks);
    // The whole text must be one non-negative number: empty text, "12x", "-5" and a count too big
    // for 64 bits give the default.
    return error == std::errc() && stop == end && ticks >= 0 ? kYearOne + Ticks(ticks)
                                                             : defaultValue;
}

} // namespace od::PlayerPrefsExtensions
