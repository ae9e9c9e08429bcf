#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct PictureAsset;
struct FontAsset;
struct SoundAsset;
struct MovieAsset;

// Shared references, null for "none".
using Picture = std::shared_ptr<const PictureAsset>;
using BitmapFont = std::shared_ptr<const FontAsset>;
using Sound = std::shared_ptr<const SoundAsset>;
using Movie = std::shared_ptr<const MovieAsset>;

// Loads by key; null when the catalogue has no such asset. A file is read once and stays resident in its
// encoded form. It is decoded only when it is really drawn or heard.
Picture findPicture(std::string_view key);
BitmapFont findFont(std::string_view key);
Sound findSound(std::string_view key);
Movie findMovie(std::string_view key);

/// The size in canvas units; zero for no picture.
Vec2 nativeSize(const Picture& picture);

enum class AssetKind { Picture, Font, Sound };

/// The keys under a preloading label. Finding each of them makes the label resident.
std::vector<std::string> keysWithLabel(AssetKind kind, std::string_view label);

/// Drops the decoded form of every picture; those still shown are decoded again.
void releaseDecodedPictures();
std::size_t decodedPictureBytes();

}  // namespace engine
