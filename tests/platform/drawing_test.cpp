/*
 * Draws small frames on a headless screen of 100 by 100 and reads single pixels back, to pin down
 * transforms, clipping, tints, blending and scaling. The first two tests capture a frame through
 * drawn; the last presents frames instead and counts how many were really drawn.
 */
#include <gtest/gtest.h>

#include "platform/screen.h"

namespace platform {
namespace {

// Pixels are packed as alpha, red, green and blue, from the highest byte to the lowest.
constexpr std::uint32_t black = 0xFF000000;
constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t green = 0xFF00FF00;
constexpr std::uint32_t white = 0xFFFFFFFF;

Image drawn(const Frame& frame) {
    screen::setHeadlessSize({100, 100});
    return screen::capture(frame);
}

int greenOf(std::uint32_t pixel) {
    return static_cast<int>(pixel >> 8 & 0xFF);
}

TEST(Drawing, TurnsClipsTintsAndAdds) {
    const Texture redThenGreen = makeTexture({2, 1, {red, green}});
    // Applied from right to left: laid out around the origin, turned there, then moved to the
    // middle. The 80 by 20 strip ends up covering x 40 to 60 and y 10 to 90, red above green, and
    // the clip cuts it off at y 80.
    const Transform quarterTurn =
        Transform::translation({50, 50}) * Transform::rotation(90) * placementOf({-40, -10, 80, 20});
    const Image image = drawn({
        {.texture = redThenGreen, .placement = quarterTurn, .clip = Rect{0, 0, 100, 80}},
        {.texture = makeTexture({1, 1, {white}}),
         .placement = placementOf({0, 0, 10, 10}),
         .tint = {1, 0, 0, 1}},
        {.placement = placementOf({5, 0, 10, 10}), .tint = {0, 1, 0, 1}, .additive = true},
        {.placement = placementOf({90, 0, 10, 10}), .tint = {.a = 0.5F}},
        {.placement = placementOf({0, 0, 0, 100})},
    });
    EXPECT_EQ(image.at(50, 15), red);
    EXPECT_EQ(image.at(50, 75), green);
    EXPECT_EQ(image.at(50, 85), black);
    EXPECT_EQ(image.at(20, 50), black);
    EXPECT_EQ(image.at(2, 2), red);
    EXPECT_EQ(image.at(7, 2), red | green);
    // Half of white over black is 127.5, so rounding either way passes.
    EXPECT_NEAR(greenOf(image.at(95, 5)), 128, 1);
}

TEST(Drawing, AFineGridShrinksToAnEvenGreyAndNeighboursLeaveNoSeam) {
    Image stripes = Image::filled(512, 512, {0, 0, 0, 1});
    // The width is even, so even indices are even columns in every row: upright stripes one pixel
    // wide. About 14 of them fall on each of the 37 pixels and must average to grey.
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 2) stripes.pixels[i] = white;
    const Image image = drawn({
        {.texture = makeTexture(stripes), .placement = placementOf({0, 0, 37, 37})},
        {.placement = placementOf({0, 50, 20.5F, 10})},
        {.placement = placementOf({20.5F, 50, 20, 10})},
    });
    for (int x = 0; x < 37; ++x) {
        EXPECT_NEAR(greenOf(image.at(x, 20)), 128, 4) << x;
        // The two quads meet at 20.5, so each covers half of pixel 20; together they must still
        // make it fully white.
        EXPECT_EQ(image.at(x, 55), white) << x;
    }
}

TEST(Drawing, AnUnchangedFrameIsNotDrawnAgain) {
    Frame frame{{.placement = placementOf({0, 0, 10, 10})}};
    for (int i = 0; i < 3; ++i) screen::present(frame);
    EXPECT_EQ(screen::framesDrawn(), 1);
    frame[0].tint.a = 0.5F;
    screen::present(frame);
    EXPECT_EQ(screen::framesDrawn(), 2);
}

}  // namespace
}  // namespace platform
