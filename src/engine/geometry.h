#pragma once

#include "platform/geometry.h"

namespace engine {

// On the canvas y grows upwards; on the screen, downwards.
using platform::Color;
using platform::Rect;
using platform::Transform;
using platform::Vec2;

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color transparent{0, 0, 0, 0};

constexpr Vec2 cornerOf(const Rect& rect) {
    return {rect.x, rect.y};
}

constexpr Rect rectAround(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

constexpr Color withOpacity(Color color, float opacity) {
    return {color.r, color.g, color.b, opacity};
}

constexpr Color multiplied(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

/// Gives exactly `to` at a share of 1.
template <class T>
constexpr T between(T from, T to, float share) {
    return from * (1 - share) + to * share;
}

}  // namespace engine
