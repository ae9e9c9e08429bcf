/*
 * Plays a promotional movie with timed captions and a button that opens the store page.
 * configure() reads the time marks, start() prepares the texts and starts the movie, and each
 * update() passes the movie's time to showMoment(). That method keeps no state of its own: it
 * works out the captions and buttons anew on each call, so it stays right when the time jumps
 * back.
 */
#include <algorithm>
#include <array>

#include "core/configuration.h"
#include "engine/widgets/video_player.h"
#include "platform/url.h"
#include "screens/controllers.h"
#include "screens/extras/time_mark.h"
#include "screens/toolkit.h"

namespace screens {
namespace {

/// Caption i shows from boundary i until the next.
constexpr std::array captions{"あの脱出の舞台を…", "今度はあなたの手で、", "完成させよう"};

double readMark(engine::Fields& fields, const char* key, const char* fallback) {
    // The fallback replaces only an empty mark; a malformed one goes to ToSeconds and becomes 0.
    // "0:18" is 18 of 24 frames, or 0.75 seconds.
    const std::string mark = fields.text(key);
    return ToSeconds(mark.empty() ? fallback : mark);
}

void OnClickJumpToStore() {
    // Without an address the press does nothing.
    if (!KQGD::AppTolvaneUrl.empty()) platform::url::open(KQGD::AppTolvaneUrl);
}

/// A looping movie of the sibling game. What shows follows from the movie's time alone, so each round of the
/// loop starts afresh.
class KQ_9VideoAdCtr : public engine::Component {
    void configure(engine::Fields& fields) override {
        videoPlayer = fields.component<engine::VideoPlayer>("videoPlayer");
        textObject = fields.object("textObject");
        buttonPlayNow = fields.component<engine::Button>("buttonPlayNow");
        buttonPromoted = fields.component<engine::Button>("buttonPromoted");
        playNow = fields.object("playNow");
        playNowS = fields.object("playNowS");
        boundaries = {readMark(fields, "boundary1", "0:18"), readMark(fields, "boundary2", "4:11"),
                      readMark(fields, "boundary3", "8:04"), readMark(fields, "boundary4", "5:13")};
        promotedButtonTime = readMark(fields, "promotedButtonTime", "5:13");
    }

    void start() override {
        KQD::SetupAdPlatform();
        playNow.setText(KQ_DB::localizeText("今すぐプレイ"));
        playNowS.setText(KQ_DB::localizeText("今すぐプレイ"));
        // Translated once here, since showMoment() needs the texts on every update.
        std::ranges::transform(captions, localized.begin(), KQ_DB::localizeText);
        buttonPlayNow->onClick.add(OnClickJumpToStore);
        buttonPromoted->onClick.add(OnClickJumpToStore);
        videoPlayer->setVolume(KQD::floatKey("BgmVol"));
        videoPlayer->play();
        // Sets captions and buttons at once, so that the scene's own initial state does not show
        // until the first update.
        showMoment(0);
    }

    void update(double /*seconds*/) override { showMoment(videoPlayer->time()); }

    void showMoment(double time) const {
        // Exactly one of the two buttons is active at a time, and the promoted one takes over at
        // the mark itself.
        const bool promotedButtonShown = time >= promotedButtonTime;
        buttonPromoted.object().setActive(promotedButtonShown);
        buttonPlayNow.object().setActive(!promotedButtonShown);
        for (std::size_t i = 0; i < localized.size(); ++i) {
            // The lower bound belongs to the caption and the upper one to the next. With the
            // default marks, caption 0 runs from 0.75 to about 4.46 seconds: at 2.0 it shows, at
            // 0.5 the loop finds nothing and the text is hidden.
            if (time >= boundaries[i] && time < boundaries[i + 1]) return ShowText(localized[i]);
        }
        HideText();
    }

    void ShowText(const std::string& text) const {
        textObject.setActive(true);
        textObject.setText(text);
    }

    void HideText() const {
        textObject.setText("");
        textObject.setActive(false);
    }

    engine::Handle<engine::VideoPlayer> videoPlayer;
    engine::Handle<engine::Button> buttonPlayNow, buttonPromoted;
    engine::Object textObject, playNow, playNowS;
    std::array<std::string, captions.size()> localized;
    // One entry more than there are captions, so that `i + 1` stays in range for the last caption.
    std::array<double, captions.size() + 1> boundaries{};
    double promotedButtonTime = 0;
};

}  // namespace

void registerPromotion() {
    engine::registerComponent<KQ_9VideoAdCtr>("KQ_9VideoAdCtr");
}

}  // namespace screens
