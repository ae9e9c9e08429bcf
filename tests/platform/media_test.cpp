// Sound and movies, which the system's libraries decode and play.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/video.h"
#include "support/console_capture.h"

namespace platform {
namespace {

TEST(Audio, NoSoundCardMeansSilence) {
    // SDL knows no driver of this name, so opening fails and the calls below have no device to
    // play on.
    setenv("SDL_AUDIODRIVER", "none such", 1);
    const ConsoleCapture console;
    audio::open();
    audio::Source source;
    source.playLoop(files::assetPath("sounds/BirdsSing.ogg"));
    source.playSamples({1, 2});
    source.setVolume(0.5F);
    // Reported once, however many sounds are asked for, and not as an error.
    EXPECT_EQ(console.count("without sound"), 1);
    EXPECT_TRUE(console.errors().empty());
}

TEST(Audio, PlaysTheShippedFormatAndReportsABadFileOnce) {
    // SDL's dummy driver accepts sound without a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const ConsoleCapture console;
    audio::open();
    ASSERT_TRUE(audio::isOpen());
    audio::Source source;
    // The bad file is asked for 40 times but may be reported only once, and running out of
    // channels must not be an error.
    for (int i = 0; i < 40; ++i) {  // More than there are channels.
        source.playOnce(files::assetPath("sounds/UnLock4.ogg"));
        source.playOnce(files::contentPath("answers.json"));
    }
    audio::close();
    EXPECT_EQ(console.errors().size(), 1);
    EXPECT_EQ(console.count("answers.json"), 1);
}

TEST(Video, ShowsThePictureOfEachMoment) {
    // One second of red, then one of blue, with a tone.
    const auto video = Video::open(files::contentPath("../tests/platform/red_then_blue.mp4"));
    ASSERT_TRUE(video);
    EXPECT_NEAR(video->duration(), 2, 0.1);
    EXPECT_EQ(video->size(), (Vec2{34, 18}));
    const auto isRed = [&](double seconds) {
        // The last pixel of a 34 by 18 picture, which a wrong row length would misplace.
        const std::uint32_t pixel = video->frameAt(seconds)->at(33, 17);
        // The bounds leave room for the small colour shifts of lossy video.
        return (pixel >> 16 & 0xFF) > 240 && (pixel & 0xFF) < 15;
    };
    EXPECT_TRUE(isRed(0.95));
    EXPECT_FALSE(isRed(1));
    EXPECT_EQ(video->frameAt(1.01), video->frameAt(1.02));
    // Past the end the last picture stays, and the next line goes back to the start from there.
    EXPECT_FALSE(isRed(60));
    EXPECT_TRUE(isRed(0));

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio::open();
    video->playSound(1);
    audio::close();
    EXPECT_FALSE(Video::open(files::contentPath("answers.json")));
}

}  // namespace
}  // namespace platform
