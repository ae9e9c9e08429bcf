/*
 * Takes a frame's sprites in order through clipping, a visibility test, tint clamping, pixel
 * snapping and texture reduction, and works on copies, so the caller's frame stays as it was.
 * Reduced textures outlive the call in a cache without a lock, so calls must not overlap.
 */
#include "platform/backend/preparation.h"

#include <algorithm>
#include <cmath>

namespace platform::backend {
namespace {

// A half can itself be the key of a smaller half. Once the first texture is gone, the chain falls
// away over one or more sweeps.
PerTexture<Texture> halves;

float length(Vec2 v) {
    return std::hypot(v.x, v.y);
}

Vec2 rounded(Vec2 v) {
    // Halves go up on both sides of zero: 1.5 becomes 2 and -1.5 becomes -1.
    return {std::floor(v.x + 0.5F), std::floor(v.y + 0.5F)};
}

// A hairline keeps one pixel rather than vanish.
float atLeastOnePixel(float snapped, float exact) {
    return snapped != 0 ? snapped : std::copysign(1.0F, exact);
}

void snapToPixels(Transform& placement) {
    if (placement.xAxis.y != 0 || placement.yAxis.x != 0) return;
    const Vec2 origin = rounded(placement.origin);
    // Rounds both corners, not the size, so that sprites sharing an edge still share it: a left
    // edge at 10.4 and a width of 5.3 give 10 to 16.
    const Vec2 extent = rounded(placement.apply({1, 1})) - origin;
    placement = {{atLeastOnePixel(extent.x, placement.xAxis.x), 0},
                 {0, atLeastOnePixel(extent.y, placement.yAxis.y)},
                 origin};
}

bool skipsPixels(const Sprite& sprite) {
    // The axis lengths are the drawn size. A source of 100 by 100 drawn at 30 by 30 is halved
    // once, as 50 no longer exceeds 60.
    return sprite.source.width > 2 * length(sprite.placement.xAxis) &&
           sprite.source.height > 2 * length(sprite.placement.yAxis);
}

void reduce(Sprite& sprite) {
    const Rect whole{0, 0, sprite.texture->size().x, sprite.texture->size().y};
    Rect& source = sprite.source;
    source = source.empty() ? whole : intersection(source, whole);
    while (skipsPixels(sprite) && source.width > 1) {
        sprite.texture = halves.get(sprite.texture, [&] { return makeTexture(halved(*sprite.texture)); });
        source = {source.x / 2, source.y / 2, source.width / 2, source.height / 2};
    }
}

bool canBeSeen(const Sprite& sprite, const Rect& clip) {
    constexpr float smallestArea = 0.01F;
    const float area = std::abs(sprite.placement.determinant());
    return sprite.tint.a > 0 && std::isfinite(area) && area > smallestArea &&
           !intersection(sprite.placement.bounds({0, 0, 1, 1}), clip).empty();
}

Color clamped(Color color) {
    const auto unit = [](float value) { return std::clamp(value, 0.0F, 1.0F); };
    return {unit(color.r), unit(color.g), unit(color.b), unit(color.a)};
}

Rect onWholePixels(const Rect& rect) {
    const Vec2 corner = rounded({rect.x, rect.y});
    const Vec2 size = rounded({rect.x + rect.width, rect.y + rect.height}) - corner;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

Frame prepared(const Frame& frame, Vec2 screenSize) {
    halves.sweep();
    const Rect screen{0, 0, screenSize.x, screenSize.y};
    Frame visible;
    for (Sprite sprite : frame) {
        sprite.clip = onWholePixels(intersection(sprite.clip.value_or(screen), screen));
        if (!canBeSeen(sprite, *sprite.clip)) continue;
        sprite.tint = clamped(sprite.tint);
        snapToPixels(sprite.placement);
        if (sprite.texture) reduce(sprite);
        // A source wholly outside its texture has become empty by now, and the sprite is dropped.
        if (!sprite.texture || !sprite.source.empty()) visible.push_back(std::move(sprite));
    }
    return visible;
}

}  // namespace platform::backend
