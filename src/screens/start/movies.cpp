// The two scenes that play a movie and move on.

#include <fmt/core.h>

#include <algorithm>

#include "engine/widgets/video_player.h"
#include "platform/console.h"
#include "screens/controllers.h"
#include "screens/toolkit.h"

namespace screens {
namespace {

namespace console = platform::console;

// Both screens leave for nextScene at the movie's end, or at a timeout if the movie is still being
// prepared by then. The opening adds a skip button as a third way out.
class MovieScreen : public engine::Component {
protected:
    void configure(engine::Fields& fields) override {
        videoPlayer = fields.component<engine::VideoPlayer>("videoPlayer");
        textComponent = fields.object("textComponent");
        timeout = fields.number("timeout", timeout);
    }

    void playThenLeave() {
        KQD::setIt("DisableTouch", 0);
        videoPlayer->setVolume(KQD::floatKey("BgmVol"));
        // Both handlers are in place before prepare() is called, so a preparation that completes
        // at once is still heard.
        videoPlayer->onEnded.add(guarded([this] { OnLoopPointReached(); }));
        videoPlayer->onPrepared.add(guarded([this] { OnPrepareCompleted(); }));
        videoPlayer->prepare();
        showCaption();
        timeoutStepper = run(VideoLoadTimeout());
    }

    virtual void OnLoopPointReached() const { LoadNextScene(); }

    void LoadNextScene() const {
        // The timeout is stopped first so that it cannot ask for the scene a second time, say when
        // the player skips at second 1 of 3.
        timeoutStepper.stop();
        engine::loadScene(nextScene);
    }

    engine::Handle<engine::VideoPlayer> videoPlayer;
    engine::Object textComponent;
    std::string nextScene = "1_Title";

private:
    void OnPrepareCompleted() {
        videoStarted = true;
        videoPlayer->play();
    }

    void showCaption() const {
        using namespace engine;
        constexpr float faint = 0.15F;
        // Starts invisible, waits 2, rises to 0.15 over 10, holds for 15 and fades over 3, so the
        // caption is done after 30.
        sequence({fadeTo(textComponent, 0, 0), pause(2), fadeTo(textComponent, faint, 10), pause(15),
                  fadeTo(textComponent, 0, 3)})
            .play();
    }

    // Limits the preparation, not the length of the movie. With the default of 3 seconds, a movie
    // prepared at second 2 plays on, while one still unprepared at second 3 is given up for the
    // next scene.
    engine::Routine VideoLoadTimeout() const {
        co_await engine::seconds(timeout);
        if (videoStarted) co_return console::log("ビデオは問題なく再生されているので何もしない");
        console::error("Video load timeout. Skipping to the next scene.");
        LoadNextScene();
    }

    float timeout = 3;
    bool videoStarted = false;
    engine::RoutineHandle timeoutStepper;
};

class KQ_0VideoOpening : public MovieScreen {
    void start() override {
        // Set before anything plays, so an opening that is skipped or times out counts too.
        KQD::set("OpenMovieStartOnce");
        KQD::SetupButton("BtnSkip", [this] { OnSkipButtonClicked(); });
        playThenLeave();
    }

    void OnSkipButtonClicked() const { LoadNextScene(); }
};

struct Reel {
    int clearStage;
    const char* clip;
    const char* nextScene;
    // Null leaves the text of textComponent as it is.
    const char* caption = nullptr;
};

constexpr Reel openingReel{0, "open_ios03", "1_Title", "OpeningCaption"};
constexpr Reel clearReels[] = {
    {1, "Stage1clear_03", "9_2StageClear"},
    {2, "Stage2clear_02", "9_2StageClear"},
    {30, "EndNomal05", "9_0End"},
    {31, "Ending01", "9_0End", "EndingCaption"},
};

/// Plays the movie of the player's latest clear, or the opening before there is one.
class KQ1_Video : public MovieScreen {
    void start() override {
        console::log(fmt::format("KQGD.ClearSTAGE = {}", KQGD::ClearSTAGE));
        // A ClearSTAGE of 30 plays EndNomal05 and leads to 9_0End. A value that is not in the
        // table, such as 0, falls through to the opening.
        const auto* cleared = std::ranges::find(clearReels, KQGD::ClearSTAGE, &Reel::clearStage);
        if (cleared != std::end(clearReels)) return LoadAndPlayVideo(*cleared);
        KQD::set("OpenMovieStartOnce");
        LoadAndPlayVideo(openingReel);
    }

    void LoadAndPlayVideo(const Reel& reel) {
        console::log(fmt::format("LoadAndPlayVideo= {},{}", reel.clip, reel.nextScene));
        // Has to come before the movie is looked up, because a missing movie leaves for nextScene
        // at once.
        nextScene = reel.nextScene;
        if (reel.caption) textComponent.setText(KQ_DB::localizeTextFrKey(reel.caption));
        LoadReelStepper(reel.clip);
    }

    void LoadReelStepper(const std::string& key) {
        const engine::Movie movie = engine::findMovie(key);
        videoPlayer->setMovie(movie);
        playThenLeave();
        // Without a movie the screen leaves now and does not wait out the timeout, which
        // playThenLeave() has just started and LoadNextScene() stops.
        if (movie) return;
        console::error("Failed to load Reel from Catalogs at path: " + key);
        LoadNextScene();
    }

    void OnLoopPointReached() const override {
        console::log("Loop point reached! Argument: " + nextScene);
        console::log("LoopPointReached" + videoPlayer.object().name() + " arg : " + nextScene);
        LoadNextScene();
    }
};

}  // namespace

void registerMovies() {
    engine::registerComponent<KQ_0VideoOpening>("KQ_0VideoOpening");
    engine::registerComponent<KQ1_Video>("KQ1_Video");
}

}  // namespace screens
