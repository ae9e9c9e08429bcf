/*
 * Paints the prepared sprites in order over opaque black with Cairo. Each one is a unit square
 * under its own transform, and saving and restoring the state keeps its clip, transform and
 * operator from reaching the next.
 */
#include "platform/backend/software_painter.h"

#include "platform/backend/cairo_image.h"
#include "platform/backend/preparation.h"

namespace platform::backend {
namespace {

void clipTo(cairo_t* cairo, const Rect& rect) {
    cairo_rectangle(cairo, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(cairo);
}

void applyTransform(cairo_t* cairo, const Transform& map) {
    const cairo_matrix_t matrix{map.xAxis.x, map.xAxis.y,  map.yAxis.x,
                                map.yAxis.y, map.origin.x, map.origin.y};
    cairo_transform(cairo, &matrix);
}

// Cairo cannot multiply by a colour and keep the alpha, so the pixels are tinted beforehand.
Image tinted(Image image, Color tint) {
    constexpr float one = 256;
    // A factor of 1 becomes 256, which the shift by 8 undoes exactly: 200 stays 200, and a factor
    // of 0.5 makes it 100.
    const auto red = static_cast<std::uint32_t>(tint.r * one);
    const auto green = static_cast<std::uint32_t>(tint.g * one);
    const auto blue = static_cast<std::uint32_t>(tint.b * one);
    for (std::uint32_t& pixel : image.pixels) {
        // Each channel is multiplied in place, and the masks drop what spills into its neighbour.
        // Factors must not exceed 1, which prepared() ensures; the largest product, 0xFF0000 *
        // 256, then just fits in 32 bits.
        pixel = (pixel & 0xFF000000) | ((pixel & 0xFF0000) * red >> 8 & 0xFF0000) |
                ((pixel & 0xFF00) * green >> 8 & 0xFF00) | (pixel & 0xFF) * blue >> 8;
    }
    return image;
}

void paintImage(cairo_t* cairo, const Image& image, const Sprite& sprite) {
    // Makes one unit equal one texel, so that the source rectangle fills the unit square once its
    // corner is moved to the origin.
    cairo_scale(cairo, 1 / sprite.source.width, 1 / sprite.source.height);
    cairo_set_source_surface(cairo, surfaceOver(image).get(), -sprite.source.x, -sprite.source.y);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    // Smoothing at the border repeats the edge pixels instead of blending with transparency.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_paint_with_alpha(cairo, sprite.tint.a);
}

void paint(cairo_t* cairo, const Sprite& sprite) {
    const Color tint = sprite.tint;
    cairo_save(cairo);
    cairo_set_operator(cairo, sprite.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    // The sprite's clip is in screen pixels, so it must be set before the transform; the unit
    // square is clipped after it.
    if (sprite.clip) clipTo(cairo, *sprite.clip);
    applyTransform(cairo, sprite.placement);
    clipTo(cairo, {0, 0, 1, 1});
    if (!sprite.texture) {
        cairo_set_source_rgba(cairo, tint.r, tint.g, tint.b, tint.a);
        cairo_paint(cairo);
    } else if (tint == Color{.a = tint.a}) {
        paintImage(cairo, *sprite.texture, sprite);
    } else {
        paintImage(cairo, tinted(*sprite.texture, tint), sprite);
    }
    cairo_restore(cairo);
}

}  // namespace

Image paintInSoftware(const Frame& frame, Vec2 size) {
    Image image = Image::filled(static_cast<int>(size.x), static_cast<int>(size.y), {0, 0, 0, 1});
    {
        const CairoContext cairo = drawingInto(image);
        for (const Sprite& sprite : prepared(frame, size)) paint(cairo.get(), sprite);
    }
    return image;
}

}  // namespace platform::backend
