#pragma once

#include <cairo.h>

#include <memory>

#include "platform/image.h"

namespace platform::backend {

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CairoContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Cairo's pixel format is ours, so the surface shares the image's memory. It is only read from.
inline CairoSurface surfaceOver(const Image& image) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
    const int stride = image.width * static_cast<int>(sizeof(std::uint32_t));
    return {
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width, image.height, stride),
        cairo_surface_destroy};
}

inline CairoContext drawingInto(Image& image) {
    return {cairo_create(surfaceOver(image).get()), cairo_destroy};
}

}  // namespace platform::backend
