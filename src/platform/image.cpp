/*
 * Decodes WebP and PNG bytes into Images, encodes Images as PNG, and makes filled, cropped and
 * halved ones. Pixels are unpadded rows of 0xAARRGGBB words with alpha multiplied in, so the
 * decoders convert to that form and encodePng converts back. The WebP library writes straight into
 * the Image's own pixels, while PNG passes through SDL surfaces on the way in and out. Bytes that
 * cannot be decoded give nullopt.
 */
#include "platform/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <webp/decode.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int bytesPerPixel = 4;
constexpr std::uint32_t opaque = 255;

Image blank(int width, int height) {
    return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
}

std::uint32_t packed(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

// Division rounds down: alpha 128 with a channel of 64 gives 64 * 255 / 128 = 127. The cap keeps a
// channel larger than its alpha from spilling into its neighbour, and alpha 0 is left out because
// it would divide by zero.
std::uint32_t withoutAlphaMultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == opaque) return pixel;
    const auto channel = [&](int shift) {
        return std::min(opaque, (pixel >> shift & 0xFF) * opaque / alpha);
    };
    return packed(alpha, channel(16), channel(8), channel(0));
}

// The size to decode at: a twelfth-step smaller for each twelfth that the picture is shown smaller, so that
// the few sizes a picture is shown at share one decoding.
std::pair<int, int> scaledSize(int width, int height, std::optional<Vec2> shownSize) {
    if (!shownSize || width <= 0 || height <= 0) return {width, height};
    constexpr double steps = 12;
    // The larger ratio decides, so that neither side falls below the shown size: 1200x600 shown at
    // 550x200 needs 5.5 steps, takes 6 and comes out as 600x300. The small subtraction keeps a
    // rounding error just above a whole step from costing one more.
    const double needed = std::max(shownSize->x / width, shownSize->y / height);
    const double scale = std::ceil(needed * steps - 1e-3) / steps;
    // A shown size of zero gives no usable scale, so the picture keeps its full size, as it does
    // when it would have to grow.
    if (scale >= 1 || scale <= 0) return {width, height};
    return {static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(height * scale))};
}

std::optional<Image> decodeWebp(std::string_view bytes, std::optional<Vec2> shownSize) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) return std::nullopt;
    if (WebPGetFeatures(data, bytes.size(), &config.input) != VP8_STATUS_OK) return std::nullopt;
    // A second thread filters while the first decodes: a room comes a fifth sooner.
    config.options.use_threads = 1;
    const auto [width, height] = scaledSize(config.input.width, config.input.height, shownSize);
    if (width != config.input.width) {
        config.options.use_scaling = 1;
        config.options.scaled_width = width;
        config.options.scaled_height = height;
    }
    Image image = blank(width, height);
    // On a little-endian machine the word 0xAARRGGBB lies in memory as B, G, R, A. These modes
    // also multiply alpha in, so the pixels need no second pass.
    config.output.colorspace = SDL_BYTEORDER == SDL_LIL_ENDIAN ? MODE_bgrA : MODE_Argb;
    // The library allocates no output of its own this way, so there is nothing to free afterwards.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(image.pixels.data()), image.width * bytesPerPixel,
                            image.pixels.size() * bytesPerPixel};
    if (WebPDecode(data, bytes.size(), &config) != VP8_STATUS_OK) return std::nullopt;
    return image;
}

std::optional<Image> decodePng(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The loader leaves the stream open, so it is closed here whether or not loading succeeded.
    const Surface read(IMG_LoadPNG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!read) return std::nullopt;
    const Surface argb(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!argb) return std::nullopt;
    Image image = blank(argb->w, argb->h);
    SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), image.width * bytesPerPixel);
    return image;
}

// A stream that appends whatever is written to `bytes`.
SDL_RWops streamInto(std::string& bytes) {
    SDL_RWops stream{};
    // The stream keeps only the address, so `bytes` must outlive it.
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

// A PNG of pixels laid out in `format`; empty when there are none.
std::string encodedSurface(void* pixels, int width, int height, int pixelBytes, std::uint32_t format) {
    // The surface borrows `pixels` instead of copying them, so they must stay until it is freed.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, pixelBytes * 8, width * pixelBytes, format),
        SDL_FreeSurface);
    std::string bytes;
    SDL_RWops stream = streamInto(bytes);
    if (surface && width > 0 && height > 0) IMG_SavePNG_RW(surface.get(), &stream, 0);
    return bytes;
}

// Alternate channels are summed in the two halves of a word, which have room for the carries.
std::uint32_t mean(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    constexpr std::uint32_t mask = 0x00FF00FF;
    constexpr std::uint32_t rounding = 0x00020002;
    // Each channel has 16 bits here and needs at most 4 * 255 + 2 = 1022. The added 2 rounds to
    // nearest: 1, 1, 0, 0 gives (2 + 2) / 4 = 1.
    const std::uint32_t low = (a & mask) + (b & mask) + (c & mask) + (d & mask) + rounding;
    const std::uint32_t high =
        (a >> 8 & mask) + (b >> 8 & mask) + (c >> 8 & mask) + (d >> 8 & mask) + rounding;
    return (low >> 2 & mask) | (high >> 2 & mask) << 8;
}

}  // namespace

Image Image::filled(int width, int height, Color color) {
    const auto byte = [](float value) { return std::lround(std::clamp(value, 0.0F, 1.0F) * opaque); };
    Image image = blank(width, height);
    // Alpha is multiplied in before rounding: red 1 at alpha 0.5 gives 0x80800000.
    std::ranges::fill(image.pixels, packed(byte(color.a), byte(color.r * color.a), byte(color.g * color.a),
                                           byte(color.b * color.a)));
    return image;
}

Texture makeTexture(Image image) {
    return std::make_shared<const Image>(std::move(image));
}

// The first bytes decide the format. `shownSize` matters to WebP only; a PNG comes out at full
// size.
std::optional<Image> decodeImage(std::string_view bytes, std::optional<Vec2> shownSize) {
    if (bytes.starts_with("RIFF")) return decodeWebp(bytes, shownSize);
    if (bytes.starts_with("\x89PNG")) return decodePng(bytes);
    return std::nullopt;
}

std::optional<Vec2> imageSize(std::string_view bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    int width = 0;
    int height = 0;
    if (bytes.starts_with("RIFF")) {
        if (!WebPGetInfo(data, bytes.size(), &width, &height)) return std::nullopt;
    } else if (bytes.starts_with("\x89PNG") && bytes.size() >= 24) {
        // The header chunk comes first: its width and height, big-endian, follow the chunk's name.
        const auto word = [&](std::size_t at) {
            return static_cast<int>(data[at] << 24 | data[at + 1] << 16 | data[at + 2] << 8 | data[at + 3]);
        };
        // Eight bytes of signature, four of chunk length and four of name come before the width,
        // hence 16, 20 and the 24 bytes asked for.
        width = word(16);
        height = word(20);
    } else {
        return std::nullopt;
    }
    return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

std::string encodePng(const Image& image) {
    std::vector<std::uint32_t> pixels(image.pixels.size());
    // PNG stores colours without alpha multiplied in.
    std::ranges::transform(image.pixels, pixels.begin(), withoutAlphaMultiplied);
    return encodedSurface(pixels.data(), image.width, image.height, bytesPerPixel, SDL_PIXELFORMAT_ARGB8888);
}

std::string encodeRgbPng(const Image& image) {
    // With alpha multiplied in, the colour channels are already the pixel as it shows over black.
    constexpr int rgbBytes = 3;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(image.pixels.size() * rgbBytes);
    for (const std::uint32_t pixel : image.pixels) {
        for (const int shift : {16, 8, 0}) pixels.push_back(static_cast<std::uint8_t>(pixel >> shift & 0xFF));
    }
    return encodedSurface(pixels.data(), image.width, image.height, rgbBytes, SDL_PIXELFORMAT_RGB24);
}

Image cropped(const Image& image, const Rect& area) {
    const auto within = [](float value, int limit) {
        return std::clamp(static_cast<int>(std::lround(value)), 0, limit);
    };
    // Edges are rounded, not the size, so that areas sharing an edge meet: x 0.4 with width 1.2
    // covers columns 0 and 1, and a neighbour at 1.6 starts at 2.
    const int left = within(area.x, image.width);
    const int top = within(area.y, image.height);
    // An area wholly outside has both edges clamped to the same side, which gives an empty image.
    Image part = blank(std::max(0, within(area.x + area.width, image.width) - left),
                       std::max(0, within(area.y + area.height, image.height) - top));
    for (std::ptrdiff_t y = 0; y < part.height; ++y) {
        std::copy_n(image.pixels.begin() + (top + y) * image.width + left, part.width,
                    part.pixels.begin() + y * part.width);
    }
    return part;
}

Image halved(const Image& image) {
    // An odd side rounds up: 5 columns give 3, and the last one is averaged with itself.
    Image half = blank((image.width + 1) / 2, (image.height + 1) / 2);
    std::uint32_t* out = half.pixels.data();
    for (std::ptrdiff_t y = 0; y < image.height; y += 2) {
        const std::uint32_t* upper = image.pixels.data() + y * image.width;
        const std::uint32_t* lower = y + 1 < image.height ? upper + image.width : upper;
        for (int x = 0; x < image.width; x += 2) {
            const int next = x + 1 < image.width ? x + 1 : x;
            *out++ = mean(upper[x], upper[next], lower[x], lower[next]);
        }
    }
    return half;
}

}  // namespace platform
