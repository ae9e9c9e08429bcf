/*
 * Makes pictures from screen pixels or image files and writes them out as PNG, with one helper
 * turning each captured or decoded image into a texture.
 */
#include "engine/capture.h"

#include "engine/internal/asset_records.h"
#include "engine/loop.h"
#include "platform/files.h"
#include "platform/screen.h"

namespace engine {
namespace {

Picture rawPicture(platform::Image image) {
    if (image.pixels.empty()) return nullptr;
    // Read before the image is moved into the texture, since a moved-from image has no dependable
    // size.
    const Vec2 size = image.size();
    return std::make_shared<const PictureAsset>(
        PictureAsset{.pixels = std::make_shared<Pixels>(platform::makeTexture(std::move(image))),
                     .size = size,
                     .crop = {0, 0, size.x, size.y}});
}

}  // namespace

Picture captureScreen(Rect pixels) {
    return rawPicture(platform::cropped(platform::screen::capture(buildFrame()), pixels));
}

bool savePng(const Picture& picture, const std::string& path) {
    // Without a picture the texture is null, and the file is left untouched.
    const platform::Texture raw = picture ? picture->pixels->raw() : nullptr;
    return raw && platform::files::replace(path, platform::encodeRgbPng(*raw));
}

Picture loadPng(const std::string& path) {
    auto image = platform::decodeImage(platform::files::read(path).value_or(""));
    return image ? rawPicture(std::move(*image)) : nullptr;
}

}  // namespace engine
