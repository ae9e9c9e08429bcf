/*
 * Works out overlaps of rectangles and combines, inverts and applies affine maps. The axes of a
 * Transform act on directions and its origin shifts points, so products and inverses handle the
 * two parts separately.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Rect intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    // Spans 0 to 10 and 20 to 30 give 10 - 20, raised to 0, so the result is empty().
    return {x, y, std::max(0.0F, std::min(a.x + a.width, b.x + b.width) - x),
            std::max(0.0F, std::min(a.y + a.height, b.y + b.height) - y)};
}

Transform Transform::rotation(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {.xAxis = {cosine, sine}, .yAxis = {-sine, cosine}};
}

Transform Transform::operator*(const Transform& inner) const {
    const Transform linear{xAxis, yAxis};
    return {linear.apply(inner.xAxis), linear.apply(inner.yAxis), apply(inner.origin)};
}

Transform Transform::inverse() const {
    const float d = determinant();
    Transform result{Vec2{yAxis.y, -xAxis.y} / d, Vec2{-yAxis.x, xAxis.x} / d};
    // The origin is still zero here, so apply() only turns and scales. For a scale of 2 with
    // origin (6, 0) it becomes (-3, 0).
    result.origin = result.apply(origin) * -1;
    return result;
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 middle = apply(rect.center());
    // Absolute values make each side count whichever way it points: turned by 90 degrees, 4 by 2
    // becomes 2 by 4.
    const float width = std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height);
    const float height = std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height);
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

}  // namespace platform
