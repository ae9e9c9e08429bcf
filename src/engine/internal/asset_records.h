#pragma once

#include <cstdint>
#include <optional>

#include "engine/assets.h"
#include "platform/image.h"

namespace engine {

/// The pixels behind one or more pictures or fonts.
class Pixels : public std::enable_shared_from_this<Pixels> {
public:
    explicit Pixels(std::string path) : path_(std::move(path)) {}
    /// Pixels that have no file stay decoded for as long as they live.
    explicit Pixels(platform::Texture raw) : raw_(std::move(raw)) {}

    /// Reads the file into memory, once.
    void makeResident();
    /// The smallest halving that is still about this many pixels large; null when the file is damaged. The
    /// file is decoded no larger than the first size asked for, and again larger if a larger one is asked.
    platform::Texture textureFor(Vec2 shownSize);
    const platform::Texture& raw() const { return raw_; }

    std::size_t decodedBytes() const;
    std::uint64_t lastDrawn() const { return lastDrawn_; }
    void releaseDecoded() { halvings_.clear(); }
    /// Whether a trim leaves it decoded.
    bool staysDecoded() const { return staysDecoded_; }
    void keepDecoded() { staysDecoded_ = true; }

private:
    bool decode(Vec2 shownSize);
    /// Whether what is decoded is smaller than the file, and smaller than this.
    bool isTooSmallFor(Vec2 shownSize) const;

    std::string path_;
    std::optional<std::string> encoded_;
    platform::Texture raw_;
    std::vector<platform::Texture> halvings_;  ///< The decoded size first.
    Vec2 fileSize_;                            ///< In pixels, once it has been decoded.
    std::uint64_t lastDrawn_ = 0;
    bool damaged_ = false;
    bool staysDecoded_ = false;
};

struct PictureAsset {
    std::shared_ptr<Pixels> pixels;
    Vec2 size;
    Rect crop;  ///< The part of `size` that the pixels cover, from the top left.
    std::optional<Insets> border;
};

struct FontAsset {
    std::shared_ptr<Pixels> pixels;
    std::vector<std::string> glyphs;
    Vec2 cell;
    float nominalSize = 1;
};

struct SoundAsset {
    std::string path;
};

struct MovieAsset {
    std::string path;
};

}  // namespace engine
