#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace tessaline {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;

/// Red, green, blue and opacity from 0 to 1. Templates write it "#RRGGBB" or "#RRGGBBAA".
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

inline Color Mix(const Color& from, const Color& to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

/// Reads "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// Half open, so that rectangles laid edge to edge share no point and leave none out.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    /// Clockwise from the bottom left.
    std::array<Vec2, 4> Corners() const { return {min, Vec2{min.x, max.y}, max, Vec2{max.x, min.y}}; }
    bool operator==(const Rect&) const = default;
};

/// A map of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float cos = std::cos(glm::radians(degrees)), sin = std::sin(glm::radians(degrees));
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
    }

    Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
    Affine operator*(const Affine& o) const { return {Direction(o.x), Direction(o.y), (*this)(o.origin)}; }

    /// The upright box around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        Rect bounds{(*this)(rect.min), (*this)(rect.min)};
        for (Vec2 corner : rect.Corners()) bounds = bounds.Including((*this)(corner));
        return bounds;
    }

    /// None for a map that flattens the plane, as a scale of 0 does.
    std::optional<Affine> Inverse() const {
        const float determinant = x.x * y.y - x.y * y.x;
        if (std::abs(determinant) < 1e-12f) return std::nullopt;
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

}  // namespace tessaline
