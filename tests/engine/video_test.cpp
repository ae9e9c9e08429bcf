/*
 * Plays a short clip through to its end and checks by color which part is showing. Playing starts
 * from onPrepared, after prepare(), and moves on with stepped frames, not with real time.
 */
#include "engine/widgets/video_player.h"
#include "stage.h"

using namespace engine;
using Movies = Stage;

TEST_F(Movies, PrepareThenPlayToTheirEndInGameTime) {
    const std::string sample = platform::files::contentPath("../tests/platform/red_then_blue.mp4");
    write("assets/a/clip.mp4", platform::files::read(sample).value());
    write("assets/a/catalogue.json", R"({"movies": {"clip": {"file": "clip.mp4"}}})");
    open(R"({"name": "screen", "VideoPlayer": {"movie": "clip"}})");
    VideoPlayer& player = *find("screen").get<VideoPlayer>();
    int endings = 0;
    player.onPrepared.add([&] { player.play(); });
    player.onEnded.add([&] { ++endings; });

    player.prepare();
    EXPECT_EQ(colorAt({}), 0U);
    frames(1);
    // Video colors are not exact, so the red byte only has to be 0xE0 or more. For blue, below, it
    // has to be under 0x20.
    EXPECT_GT(colorAt({}), 0xE00000U) << "red";
    EXPECT_EQ(endings, 0);
    frames(150);
    EXPECT_EQ(endings, 1);
    EXPECT_THAT(colorAt({}), testing::AllOf(testing::Gt(0xE0U), testing::Lt(0x200000U))) << "blue";
    // The last picture stays on show and asks for no more drawing once the film has ended.
    EXPECT_FALSE(needsDraw());
}
