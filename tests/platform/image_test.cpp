// Reading pictures: PNG and WebP decoding, damaged files, and decoding at the size a picture is shown.

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/image.h"

namespace platform {
namespace {

constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t green = 0xFF00FF00;

TEST(Pictures, APngKeepsItsPixelsAndADamagedOneIsRefused) {
    const Image image{2, 2, {red, green, 0x80800000, 0}};
    const std::string png = encodePng(image);
    EXPECT_EQ(decodeImage(png), image);
    EXPECT_FALSE(decodeImage(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(decodeImage("RIFF but no picture"));
    EXPECT_FALSE(decodeImage(""));
    EXPECT_EQ(cropped(image, {1, -5, 10, 6}), (Image{1, 1, {green}}));
}

// A picture of the screen has no transparency to keep: each pixel is written as it shows over black.
TEST(Pictures, AnRgbPngHasThreeChannelsOfEightBits) {
    const std::string png = encodeRgbPng(Image{2, 1, {red, 0x80800000}});
    ASSERT_GT(png.size(), 25U);
    EXPECT_EQ(png[24], 8) << "bits per channel";
    EXPECT_EQ(png[25], 2) << "colour type: red, green and blue, without alpha";
    EXPECT_EQ(decodeImage(png), (Image{2, 1, {red, 0xFF800000}}));
}

// A room's picture is larger than the screen shows it, for the sake of sharper screens.
TEST(Pictures, AreDecodedNoLargerThanTheyAreShown) {
    const auto file = files::read(files::assetPath("room0/00.webp"));
    ASSERT_TRUE(file);
    const auto sizeOf = [&](std::optional<Vec2> shown) { return decodeImage(*file, shown)->size(); };
    EXPECT_EQ(imageSize(*file), (Vec2{1125, 2433}));
    EXPECT_EQ(sizeOf(std::nullopt), (Vec2{1125, 2433}));
    EXPECT_EQ(sizeOf(Vec2{750, 1622}), (Vec2{750, 1622}));
    EXPECT_EQ(sizeOf(Vec2{751, 1}), (Vec2{844, 1825}));
    EXPECT_EQ(sizeOf(Vec2{1, 1700}), (Vec2{844, 1825}));
    EXPECT_EQ(sizeOf(Vec2{2000, 3000}), (Vec2{1125, 2433}));
    EXPECT_FALSE(imageSize("RIFF but no picture"));

    const std::string png = encodePng(Image::filled(30, 20, {}));
    EXPECT_EQ(imageSize(png), (Vec2{30, 20}));
    EXPECT_EQ(decodeImage(png, Vec2{3, 2})->size(), (Vec2{30, 20}));
}

}  // namespace
}  // namespace platform
