// Two offers of a rewarded video that no screen leads to. Their Yes buttons have no action.

#include "ads/ad_manager.h"
#include "screens/controllers.h"
#include "screens/toolkit.h"

namespace screens {
namespace {

// Sets up what both offers share; `leave` decides where No leads. It is a plain function pointer,
// so the lambdas passed in cannot capture anything.
void setUpOffer(void (*leave)()) {
    KQD::SetBackgroundImages();
    KQD::SetText("TextOffer", KQ_DB::localizeText("動画広告を再生します"));
    KQD::SetText("textYes", KQ_DB::localizeText("はい"));
    KQD::SetText("textNo", KQ_DB::localizeText("いいえ"));
    setupDelayedButton("btnNo", [leave] {
        // Cleared before leaving, so that the next scene does not find the flag of a declined
        // offer.
        KQGD::ConfirmCoinFlag.clear();
        leave();
    });
}

class KQ8_AdMovieForCamera : public engine::Component {
    void configure(engine::Fields& fields) override { CgBtnYes = fields.component<KQD::Veil>("CgBtnYes"); }

    void start() override {
        setUpOffer([] { engine::loadScene("4_Game"); });
        // Yes starts out veiled, because a video may not be ready yet; update() lifts the veil.
        KQD::SwitchVeil(CgBtnYes, false);
    }

    void update(double /*seconds*/) override {
        // The ad manager is asked on each update only while Yes is not interactable. Once the
        // button is, the first test fails and the asking stops.
        if (!CgBtnYes->interactable && KQ_AdManager::PrepareRewardAd()) KQD::SwitchVeil(CgBtnYes, true);
    }

    engine::Handle<KQD::Veil> CgBtnYes;
};

class KQ_8ConfirmWatchAdMovie : public engine::Component {
    void start() override {
        KQ_Debug::Log("【KQ_8ConfirmWatchAdMovie】= Start");
        KQD::Obj("blackPanel").setOpacity(0);
        // Unlike the camera offer, this one returns to the hint list, and does so with a fade.
        setUpOffer([] { engine::fadeToScene("5_0HintAnsList"); });
        KQD::SetText(
            "TextWarning",
            KQ_DB::localizeText("※動画を途中で中断すると次回の広告¥ロード時までヒントを見られなくなります"));
    }
};

}  // namespace

void registerVideoOffers() {
    engine::registerComponent<KQ8_AdMovieForCamera>("KQ8_AdMovieForCamera");
    engine::registerComponent<KQ_8ConfirmWatchAdMovie>("KQ_8ConfirmWatchAdMovie");
}

}  // namespace screens
