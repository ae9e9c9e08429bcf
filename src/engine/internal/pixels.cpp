/*
 * Decodes pictures when they are first drawn and drops those drawn longest ago once too many bytes
 * are held. Asking for a texture decodes the file if need be, makes smaller halvings on demand and
 * stamps the picture with the current draw. The trim that ends a drawn frame compares these
 * stamps, frees memory and starts the next draw.
 */
#include <algorithm>
#include <utility>

#include "engine/internal/asset_records.h"
#include "engine/internal/frame_work.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/screen.h"

namespace engine {
namespace {

/// Room for a turn between two main views and a few close-ups, at the size the screen shows them.
std::size_t decodedBudget() {
    constexpr std::size_t least = std::size_t{16} << 20U;
    constexpr std::size_t most = std::size_t{40} << 20U;
    constexpr std::size_t screensWorth = 4;
    // A screen of 1920 by 1080 takes 8,294,400 bytes, and four of them, 33,177,600, lie within the
    // limits. For 1280 by 720, the 14,745,600 bytes are raised to 16 MiB.
    const Vec2 screen = platform::screen::size();
    const auto screenBytes = static_cast<std::size_t>(screen.x * screen.y) * sizeof(std::uint32_t);
    return std::clamp(screensWorth * screenBytes, least, most);
}

// Lists each Pixels that has halvings, once. Releasing one without taking it off this list would
// make textureFor add it again.
std::vector<std::shared_ptr<Pixels>> decoded;
std::uint64_t currentDraw = 1;

}  // namespace

// For a picture with a file, this must come before the first textureFor, since a failed decode
// marks it damaged for good. A file that cannot be read is not tried again.
void Pixels::makeResident() {
    if (!encoded_) encoded_ = platform::files::read(path_).value_or("");
}

bool Pixels::decode(Vec2 shownSize) {
    if (damaged_) return false;
    if (raw_) {
        halvings_ = {raw_};
        return true;
    }
    const std::string_view file = encoded_ ? std::string_view(*encoded_) : std::string_view();
    auto image = platform::decodeImage(file, shownSize);
    if (!image) {
        platform::console::error(path_ + ": cannot be read as a picture");
        damaged_ = true;
        return false;
    }
    fileSize_ = platform::imageSize(file).value_or(image->size());
    halvings_ = {platform::makeTexture(std::move(*image))};
    return true;
}

bool Pixels::isTooSmallFor(Vec2 shownSize) const {
    // Half a pixel is rounding, not a larger size.
    constexpr float rounding = 0.5F;
    const Vec2 decodedSize = halvings_.front()->size();
    return !raw_ && decodedSize.x < fileSize_.x &&
           (decodedSize.x + rounding < shownSize.x || decodedSize.y + rounding < shownSize.y);
}

platform::Texture Pixels::textureFor(Vec2 shownSize) {
    if (halvings_.empty()) {
        if (!decode(shownSize)) return nullptr;
        decoded.push_back(shared_from_this());
    } else if (isTooSmallFor(shownSize) && !decode(shownSize)) {
        return nullptr;
    }
    lastDrawn_ = currentDraw;
    // Plain filtering skips pixels, and shimmers, once a picture is shown at less than half its size.
    for (std::size_t level = 0;; ++level) {
        const Vec2 half = halvings_[level]->size() / 2;
        // A square of 1024 shown at 200 passes 512 and stops at 256, whose half, 128, would be too
        // small. The floor of 1 ends the loop even for a shown size of zero.
        if (half.x < std::max(shownSize.x, 1.0F) || half.y < std::max(shownSize.y, 1.0F))
            return halvings_[level];
        if (level + 1 == halvings_.size()) {
            halvings_.push_back(platform::makeTexture(platform::halved(*halvings_[level])));
        }
    }
}

std::size_t Pixels::decodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& texture : halvings_) bytes += texture->pixels.size() * sizeof(std::uint32_t);
    return bytes;
}

std::size_t decodedPictureBytes() {
    std::size_t bytes = 0;
    for (const auto& pixels : decoded) bytes += pixels->decodedBytes();
    return bytes;
}

void trimDecodedPictures() {
    // Those that stay decoded lie at the front, outside the budget.
    std::ranges::sort(decoded, [](const auto& a, const auto& b) {
        return std::pair(a->staysDecoded(), a->lastDrawn()) > std::pair(b->staysDecoded(), b->lastDrawn());
    });
    const auto kept = std::ranges::find_if_not(decoded, &Pixels::staysDecoded);
    std::size_t bytes = 0;
    for (auto pixels = kept; pixels != decoded.end(); ++pixels) bytes += (*pixels)->decodedBytes();
    // The back holds the picture drawn longest ago. One shown in this draw stays, even if that
    // exceeds the budget.
    while (bytes > decodedBudget() && !decoded.back()->staysDecoded() &&
           decoded.back()->lastDrawn() != currentDraw) {
        bytes -= decoded.back()->decodedBytes();
        decoded.back()->releaseDecoded();
        decoded.pop_back();
    }
    ++currentDraw;
}

void releaseDecodedPictures() {
    // This releases even the pictures that a trim would keep.
    for (const auto& pixels : std::exchange(decoded, {})) pixels->releaseDecoded();
}

}  // namespace engine
