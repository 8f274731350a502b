/*
 * Holds a colour and does its arithmetic part by part, without clamping, so sums and products may
 * leave 0..1 on the way.
 */
#pragma once

namespace qh {

/// An sRGB colour with straight alpha, each part 0..1. Scene files write "#rrggbb", "#rrggbbaa" or a list.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Replaces the alpha, whereas multiplying by a factor scales it.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Alpha is scaled too: white times 0.5 is a half-transparent grey.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Compares exactly, with no tolerance for rounding.
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

}  // namespace qh
