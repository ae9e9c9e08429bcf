#pragma once

namespace platform {

struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
};

// (x, y) is the corner with the smallest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Rect&) const = default;
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
};

Rect intersection(const Rect& a, const Rect& b);

// Channels run from 0 to 1, and alpha is not multiplied in.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
};

// An affine map: a point p goes to origin + xAxis * p.x + yAxis * p.y.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    bool operator==(const Transform&) const = default;
    static Transform translation(Vec2 offset) { return {.origin = offset}; }
    static Transform scaling(Vec2 factor) { return {.xAxis = {factor.x, 0}, .yAxis = {0, factor.y}}; }
    // Turns the x axis towards the y axis.
    static Transform rotation(float degrees);

    Vec2 apply(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    // The map that applies `inner` first and then this one.
    Transform operator*(const Transform& inner) const;
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // The determinant must not be zero.
    Transform inverse() const;
    // The upright box around the mapped rectangle.
    Rect bounds(const Rect& rect) const;
};

}  // namespace platform
