/*
 * Turns rectangles in an object's own space into entries of the frame. within, clippedTo, glowing
 * and snapped each return a changed copy that still adds to the same frame, so they can be chained
 * without affecting the painter they came from. All drawing ends in texture, which works out the
 * placement on the screen and appends the entry. pixels and sliced first test whether the area
 * would show, so that hidden pictures are not decoded.
 */
#include "engine/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/internal/asset_records.h"

namespace engine {
namespace {

Transform onWholePixels(const Transform& placement) {
    // Turned or skewed placements have no upright edges to align and pass through unchanged.
    if (placement.xAxis.y != 0 || placement.yAxis.x != 0) return placement;
    // The bias keeps two edges that fall on the same half pixel from being rounded apart.
    const auto rounded = [](Vec2 p) { return Vec2{std::floor(p.x + 0.51F), std::floor(p.y + 0.51F)}; };
    // Rounds the two corners rather than the size: edges at 10.4 and 20.6 become 10 and 21, and a
    // neighbour that starts at 20.6 starts at 21 too, leaving no gap.
    const Vec2 near = rounded(placement.origin);
    const Vec2 far = rounded(placement.apply({1, 1}));
    return {{far.x - near.x, 0}, {0, far.y - near.y}, near};
}

}  // namespace

Rect containedIn(const Rect& area, Vec2 shape) {
    // Only the ratio of the shape counts, and neither side may be zero. Shape 1 by 2 in an area of
    // 200 by 100 gives min(200, 50), so 50 by 100; covering takes 200 and gives 200 by 400.
    return rectAround(area.center(), shape * std::min(area.width / shape.x, area.height / shape.y));
}

Rect covering(const Rect& area, Vec2 shape) {
    return rectAround(area.center(), shape * std::max(area.width / shape.x, area.height / shape.y));
}

Painter Painter::within(const Transform& inner) const {
    Painter painter = *this;
    painter.toScreen_ = toScreen_ * inner;
    return painter;
}

Painter Painter::clippedTo(const Rect& area) const {
    Painter painter = *this;
    // The clip is an upright screen rectangle and can only shrink. For a turned painter it is cut
    // to the box around the area, not to the area itself.
    painter.clip_ = platform::intersection(clip_, toScreen_.bounds(area));
    return painter;
}

Painter Painter::glowing() const {
    Painter painter = *this;
    painter.glows_ = true;
    return painter;
}

Painter Painter::snapped() const {
    Painter painter = *this;
    painter.snaps_ = true;
    return painter;
}

Vec2 Painter::scale() const {
    // The lengths of the axes, so rotation does not change the result and a mirrored axis still
    // counts as positive.
    return {std::hypot(toScreen_.xAxis.x, toScreen_.xAxis.y),
            std::hypot(toScreen_.yAxis.x, toScreen_.yAxis.y)};
}

bool Painter::wouldShow(const Rect& area, Color color) const {
    // Tests the box around the area, so a turned area whose corner misses the clip may still count
    // as shown.
    return tint_.a * color.a > 0 && !area.empty() && toScreen_.determinant() != 0 &&
           !platform::intersection(toScreen_.bounds(area), clip_).empty();
}

void Painter::fill(const Rect& area, Color color) const {
    texture(nullptr, whole, area, color);
}

void Painter::texture(const platform::Texture& texture, const Rect& part, const Rect& area,
                      Color color) const {
    if (!wouldShow(area, color)) return;
    // Maps the unit square to the area with y flipped: for an area from -50 to 50 both ways, (0,
    // 0) goes to its top left (-50, 50) and (1, 1) to (50, -50).
    const Transform exact =
        toScreen_ * Transform{{area.width, 0}, {0, -area.height}, {area.x, area.y + area.height}};
    const Transform placement = snaps_ ? onWholePixels(exact) : exact;
    // Snapping can flatten a thin area: edges at 10.1 and 10.3 both round to 10.
    if (placement.determinant() == 0) return;
    const Rect source = texture ? Transform::scaling(texture->size()).bounds(part) : Rect();
    frame_->push_back({texture, source, placement, multiplied(tint_, color), clip_, glows_});
}

void Painter::pixels(Pixels& pixels, const Rect& part, const Rect& area, Color color) const {
    if (!wouldShow(area, color) || part.empty()) return;
    // The size at which the whole texture would be shown, not just the part: half its width drawn
    // 100 pixels wide asks for 200.
    const Vec2 shownSize = scale() * Vec2{area.width / part.width, area.height / part.height};
    if (const auto decoded = pixels.textureFor(shownSize)) texture(decoded, part, area, color);
}

void Painter::picture(const PictureAsset& picture, const Rect& area, Color color) const {
    if (picture.border) return snapped().sliced(picture, *picture.border, area, color);
    const Vec2 stretch{area.width / picture.size.x, area.height / picture.size.y};
    const Transform fromTopLeft{{stretch.x, 0}, {0, -stretch.y}, {area.x, area.y + area.height}};
    // The pixels fill only the crop's share of the area. With a picture of 100 by 100 in an area
    // of 200 by 200 at the origin, the crop {10, 20, 50, 50} lands at x 20 to 120 and y 60 to 160.
    if (!area.empty()) pixels(*picture.pixels, whole, fromTopLeft.bounds(picture.crop), color);
}

void Painter::sliced(const PictureAsset& picture, const Insets& border, const Rect& area, Color color) const {
    if (!wouldShow(area, color)) return;
    // In an area too small for the border, all of it shrinks alike so that round corners stay round.
    const float shrink = std::min(
        {1.0F, area.width / (border.left + border.right), area.height / (border.top + border.bottom)});
    // Corners keep the picture's own scale times the shrink, so the decoded size follows the
    // picture and not the area.
    const auto decoded = picture.pixels->textureFor(scale() * picture.size * shrink);
    if (!decoded) return;

    const float right = area.x + area.width;
    const float top = area.y + area.height;
    const std::array xs{area.x, area.x + border.left * shrink, right - border.right * shrink, right};
    // Runs from the top down, in step with vs, so ys[row + 1] is the lower edge of a slice.
    const std::array ys{top, top - border.top * shrink, area.y + border.bottom * shrink, area.y};
    const std::array us{0.0F, border.left / picture.size.x, 1 - border.right / picture.size.x, 1.0F};
    const std::array vs{0.0F, border.top / picture.size.y, 1 - border.bottom / picture.size.y, 1.0F};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect part{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            const Rect slice{xs[column], ys[row + 1], xs[column + 1] - xs[column], ys[row] - ys[row + 1]};
            // A missing border leaves an empty part, skipped here; slices with no area are dropped
            // inside texture.
            if (!part.empty()) texture(decoded, part, slice, color);
        }
    }
}

}  // namespace engine
