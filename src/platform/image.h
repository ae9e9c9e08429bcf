#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace platform {

// A picture in memory.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // Rows from the top; 0xAARRGGBB with alpha multiplied in.

    bool operator==(const Image&) const = default;
    static Image filled(int width, int height, Color color);
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

// An image that no longer changes, so the screen may keep its own copy for as long as it lives.
using Texture = std::shared_ptr<const Image>;

Texture makeTexture(Image image);

// Reads WebP or PNG bytes; nothing when they are neither, or damaged. A WebP picture that is to be shown
// smaller than it is comes out smaller, though never smaller than `shownSize`, which is quicker and takes
// less memory.
std::optional<Image> decodeImage(std::string_view bytes, std::optional<Vec2> shownSize = std::nullopt);
// Its width and height, without decoding it; nothing when it is neither WebP nor PNG.
std::optional<Vec2> imageSize(std::string_view bytes);
std::string encodePng(const Image& image);
// 24-bit RGB, each pixel as it shows over black: for pictures of the screen, which has no transparency.
std::string encodeRgbPng(const Image& image);

// The part of `area` (pixels from the top left) that lies inside the image.
Image cropped(const Image& image, const Rect& area);
// Half as wide and half as high, each pixel the mean of four.
Image halved(const Image& image);

}  // namespace platform
