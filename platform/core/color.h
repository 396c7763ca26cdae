/*
 * Holds colours as floats for calculation and as bytes for vertices, and converts between the two.
 * The operators treat alpha like the other channels and do not clamp, so a sum may exceed 1 until
 * toColor32 brings it back into range.
 */
#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace od {

/// A colour as the screen shows it (sRGB), each channel in 0..1, alpha not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        // The shift binds before the mask: 0xFF8000 gives red 255 / 255 = 1, green 128 / 255,
        // about 0.5, and blue 0. Bits above the lowest 24 are ignored.
        return {float(rgb >> 16 & 0xFF) / 255, float(rgb >> 8 & 0xFF) / 255,
                float(rgb & 0xFF) / 255, alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too, so kWhite * 0.5f is a half-transparent grey. To fade alone, use withAlpha.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A colour as a vertex holds it.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color32&) const = default;
};

inline Color32 toColor32(Color color) {
    const auto byte = [](float v) {
        // Clamped first, since 1.2 * 255 = 306 would not fit a byte. Rounding to the nearest lets
        // each byte survive the way through toColor and back.
        return static_cast<std::uint8_t>(std::lrint(clamp01(v) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

constexpr Color toColor(Color32 color) {
    return Color{float(color.r), float(color.g), float(color.b), float(color.a)} * (1.0f / 255);
}

} // namespace od
