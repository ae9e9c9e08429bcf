/*
 * Draws small scenes on a headless screen and checks what comes of them: pixels, bytes held by
 * decoded pictures, reported faults and requests for redrawing. The fixture's SetUp() writes only
 * assets; the engine starts when a test calls open(), so a test writes its further files before
 * that. frames() moves time on without drawing, while buildFrame() and colorAt() draw, and drawing
 * is what decodes pictures.
 */
#include <fmt/core.h>

#include "engine/capture.h"
#include "engine/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/particles.h"
#include "engine/widgets/text.h"
#include "stage.h"
#include "support/console_capture.h"

using namespace engine;

namespace {

constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t blue = 0x0000FF;

class Drawing : public Stage {
    void SetUp() override {
        // Red in its left quarter, blue in the rest.
        auto flag = platform::Image::filled(40, 40, {0, 0, 1, 1});
        for (std::size_t i = 0; i < flag.pixels.size(); ++i) {
            // The top byte is alpha, so the pixel stays opaque. i % 40 is the column, as rows of
            // 40 pixels follow one another.
            if (i % 40 < 10) flag.pixels[i] = 0xFF000000 | red;
        }
        write("assets/a/flag.png", platform::encodePng(flag));
        write("assets/a/torn.png", "not a picture");
        write("assets/a/catalogue.json", R"({"label": "Common", "pictures": {
            "overlay": {"file": "flag.png", "size": [100, 100], "crop": [60, 0, 40, 40]},
            "panel": {"file": "flag.png", "size": [40, 40], "border": [10, 10, 10, 10]},
            "torn": {"file": "torn.png", "size": [1, 1]}},
            "fonts": {"flags": {"file": "flag.png", "glyphs": "赤123", "cell": [10, 40], "nominal": 10}}})");
    }
};

}  // namespace

TEST_F(Drawing, CropsBordersMasksAndFontCellsLandWhereTheyShould) {
    // The panel's border keeps its 10 units however wide the image gets: at 400 wide, x = -195 is
    // red and -150 already blue, where plain stretching would make the left 100 units red. The
    // mask cuts its child off at 50 units from its middle, and its own image is not drawn, so 30
    // units above the middle is black.
    open(R"({"size": 200, "Image": {"picture": "overlay"}},
            {"size": [400, 100], "position": [0, 300], "Image": {"picture": "panel"}},
            {"position": [0, -300], "Mask": {}, "Image": {}, "children": [{"size": [300, 20], "Image": {"color": "#ff0000"}}]},
            {"position": [0, 500], "Text": {"font": "flags", "text": "2赤", "size": 40}})");
    // The overlay's crop places the flag at 60..100 across and 0..40 down in a picture of 100. At
    // size 200 that is x 20..100 and y 20..100, with red up to x = 40. In the font, 赤 is the first
    // cell (red) and 2 the third (blue). Size 40 over nominal 10 makes a cell 40 wide, so the two
    // letters span -40..40 and x = 50 is empty.
    const std::pair<Vec2, std::uint32_t> cases[] = {
        {{30, 60}, red},    {{80, 60}, blue},    {{10, 60}, 0},    {{80, 10}, 0},
        {{-195, 300}, red}, {{-150, 300}, blue}, {{0, -300}, red}, {{60, -300}, 0},
        {{0, -270}, 0},     {{-20, 500}, blue},  {{20, 500}, red}, {{50, 500}, 0}};
    for (const auto& [point, color] : cases) EXPECT_EQ(colorAt(point), color) << point.x << "," << point.y;
}

TEST_F(Drawing, OnlyWhatIsSeenIsDecodedAndTheCacheStaysSmall) {
    const std::string large = platform::encodePng(platform::Image::filled(2000, 2000, white));
    std::string entries;
    for (const std::string key : {"0", "1", "2", "3", "4"}) {
        write("assets/b/" + key + ".png", large);
        // Doubled braces come out as single ones, and the first placeholder puts a comma before
        // all entries but the first.
        entries += fmt::format(R"({}"{}": {{"size": [9, 9], "file": "{}.png"}})", entries.empty() ? "" : ",",
                               key, key);
    }
    write("assets/b/catalogue.json", R"({"pictures": {)" + entries + "}}");
    // One picture is wholly transparent and the other lies beyond the edge of the 750 wide canvas,
    // so building a frame needs neither.
    open(R"({"name": "view", "size": 2000, "Image": {"picture": "0", "color": "#ffffff00"}},
            {"position": [900, 0], "Image": {"picture": "1"}})");
    buildFrame();
    EXPECT_EQ(decodedPictureBytes(), 0U);

    find("view").setOpacity(1);
    const auto showEachInTurn = [&] {
        // Coming back to "0" at the end shows that a picture dropped from the cache is decoded
        // again when needed.
        for (const char* key : {"0", "1", "2", "3", "4", "0"}) {
            find("view").get<Image>()->setPicture(findPicture(key));
            EXPECT_EQ(colorAt({}), 0xFFFFFFU);
        }
    };
    // The cache holds a few screens' worth: here less than two of these pictures, on a large screen two.
    showEachInTurn();
    EXPECT_EQ(decodedPictureBytes(), 1U * 2000 * 2000 * 4);
    // A screen of 2000 by 2000 has as many pixels as one of the pictures, so the limit, which goes
    // by the screen, now has room for two.
    platform::screen::setHeadlessSize({2000, 2000});
    showEachInTurn();
    EXPECT_EQ(decodedPictureBytes(), 2U * 2000 * 2000 * 4);
}

TEST_F(Drawing, FramesOfTheInterfaceStayDecodedWhileTheCacheTurnsOver) {
    const std::string large = platform::encodePng(platform::Image::filled(2000, 2000, white));
    write("assets/b/0.png", large);
    write("assets/b/1.png", large);
    write("assets/b/catalogue.json", R"({"pictures": {"0": {"size": [9, 9], "file": "0.png"},
                                                       "1": {"size": [9, 9], "file": "1.png"}}})");
    open(R"({"name": "view", "size": 2000, "Image": {"picture": "0"}},
            {"name": "card", "size": 40, "Image": {"picture": "panel"}})");
    buildFrame();
    const std::size_t largeBytes = 2000 * 2000 * 4;
    // Must hold before the subtraction below, which is unsigned and would wrap round.
    ASSERT_GT(decodedPictureBytes(), largeBytes);
    const std::size_t cardBytes = decodedPictureBytes() - largeBytes;
    // Long after the card was last shown, the cache has turned over: only the card is left of what was.
    find("card").setOpacity(0);
    for (const char* key : {"1", "0", "1"}) {
        find("view").get<Image>()->setPicture(findPicture(key));
        buildFrame();
    }
    EXPECT_EQ(decodedPictureBytes(), largeBytes + cardBytes);
    releaseDecodedPictures();
    EXPECT_EQ(decodedPictureBytes(), 0U);
}

TEST_F(Drawing, FaultyAssetsAreReportedOnceAndLeftOut) {
    const ConsoleCapture console;
    write("assets/b/catalogue.json", R"({"sounds": {"a": {"file": "a.ogg"}, "b": {"file": "b.ogg"}}})");
    write("assets/c/unlisted.png", "");
    // "untold" is reported before "torn.png", though it comes second in the scene: a missing name
    // shows up while loading, a broken file only when it is first decoded. The console is captured
    // before open() because the first of the three errors, about the files, comes earlier still.
    open(R"({"Image": {"picture": "torn"}}, {"Image": {"picture": "untold"}})");
    buildFrame();
    EXPECT_TRUE(buildFrame().empty());
    EXPECT_FALSE(findSound("a"));
    using testing::HasSubstr;
    EXPECT_THAT(console.errors(), testing::ElementsAre(testing::AllOf(HasSubstr("a.ogg"), HasSubstr("b.ogg"),
                                                                      HasSubstr("c/catalogue.json")),
                                                       HasSubstr("untold"), HasSubstr("torn.png")));
}

TEST_F(Drawing, AStillSceneAsksForNoFrames) {
    open(
        R"({"name": "column", "Layout": {}, "SafeArea": {}, "children": [{"name": "words", "Text": {"text": "still", "grow": true}}]},
            {"name": "sparks", "Particles": {"burst": 5, "lifetime": 0.1}})");
    // Counts the frames out of 30, one second, that ask to be drawn. Setting the same text again
    // in each of them must not count as a change.
    const auto framesAskedFor = [] {
        int asked = 0;
        for (int i = 0; i < 30; ++i) {
            find("words").setText("still");
            frames(1);
            if (!needsDraw()) continue;
            ++asked;
            buildFrame();
        }
        return asked;
    };
    // The sparks live for 0.1 seconds, which is three frames, and one more may be needed to clear
    // them away.
    EXPECT_THAT(framesAskedFor(), testing::AllOf(testing::Ge(3), testing::Le(4)));
    EXPECT_EQ(framesAskedFor(), 0);
    fadeTo(find("words"), 0, 0.2).delayed(0.5).play();
    // The delay takes 15 frames in which nothing changes, then the fade of 0.2 seconds changes 6.
    EXPECT_EQ(framesAskedFor(), 6);
    platform::screen::setHeadlessSize({400, 800});
    EXPECT_EQ(framesAskedFor(), 1);
}

TEST_F(Drawing, TextShrinksToFitOrSaysThatItDoesNot) {
    open(R"({"name": "label", "size": [200, 50], "Text": {"size": 40}})");
    Text& label = *find("label").get<Text>();
    for (const char* words : {"Spracheinstellungen", "設定を開いて言語を選びます", "Откройте дверь ключом"}) {
        label.setText(words);
        // Zero turns shrinking off, which also undoes the 16 left by the round before. With 16 the
        // text may go from 40 down to that size.
        label.setLeastFontSize(0);
        EXPECT_FALSE(visibleTexts().at(0).fits) << words;
        label.setLeastFontSize(16);
        EXPECT_TRUE(visibleTexts().at(0).fits) << words;
    }
}

TEST_F(Drawing, LettersFadeAndGrowOneByOne) {
    open(
        R"({"name": "label", "size": 400, "Text": {"text": "■■", "size": 100, "family": "Noto Sans CJK JP"}})");
    EXPECT_EQ(colorAt({-50, 0}), 0xFFFFFFU);
    EXPECT_EQ(colorAt({50, 55}), 0U);
    find("label").get<Text>()->setLetter(0, 0, 1);
    // The arguments are the letter's index, its opacity and its scale. At scale 1 the second
    // square ends 50 units above the middle; at 2 it reaches 100 and covers y = 55.
    find("label").get<Text>()->setLetter(1, 1, 2);
    EXPECT_EQ(colorAt({-50, 0}), 0U);
    EXPECT_EQ(colorAt({50, 55}), 0xFFFFFFU);
}

TEST_F(Drawing, ACaptureComesBackFromItsFile) {
    open(R"({"name": "view", "position": [0, 50], "Image": {"color": "#ff0000"}})");
    const std::string path = platform::files::dataPath("shot.png");
    // The view covers y 0..100 and the shot -50..50, so the upper half of the shot is red and the
    // lower black. Shown in the view again, red fills 50..100 and black 0..50; a shot turned
    // upside down would swap the two.
    ASSERT_TRUE(savePng(captureScreen(rectAround(worldToScreen({}), {100, 100})), path));

    // The color tints the picture, so the red has to go before the shot can show its own colors.
    find("view").setColor(white);
    find("view").get<Image>()->setPicture(loadPng(path));
    EXPECT_EQ(colorAt({0, 75}), red);
    EXPECT_EQ(colorAt({0, 25}), 0U);
    EXPECT_FALSE(loadPng(platform::files::dataPath("assets/a/torn.png")));
}
