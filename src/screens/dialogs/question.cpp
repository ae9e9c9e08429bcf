// The yes/no question, and the notice that follows a Yes to the data reset.

#include "ads/ad_manager.h"
#include "platform/url.h"
#include "play/inventory.h"
#include "screens/controllers.h"
#include "screens/toolkit.h"

namespace screens {
namespace {

class KQModalTwoBtn : public engine::Component {
    void configure(engine::Fields& fields) override {
        textModal0 = fields.object("textModal0");
        textModal1 = fields.object("textModal1");
        textYes = fields.object("textYes");
        textNo = fields.object("textNo");
    }

    void start() override {
        KQD::SetBackgroundImages();
        if (KQGD::flagTwoBtn == "OpenWexmoor")
            ask("こちらのアプリ紹介が開きます。", "アプリ紹介を見ますか？");
        if (KQGD::flagTwoBtn == "Reset") {
            ask("今までのデータが全てリセットされます。", "データをリセットしますか？");
            // Looked up now, because the reset erases the choice of language.
            KQGD::tempText = KQ_DB::localizeTextFrKey("ShowAdNotice_Message");
        }
        textYes.setText(KQ_DB::localizeText("はい"));
        textNo.setText(KQ_DB::localizeText("いいえ"));
        setupDelayedButton("btnYes", OnTouchYes);
        KQD::SetupButton("btnNo", [this] { OnTouchNo(); });
    }

    void ask(const std::string& first, const std::string& second) const {
        textModal0.setText(KQ_DB::localizeText(first));
        textModal1.setText(KQ_DB::localizeText(second));
    }

    static void OnTouchYes() {
        if (KQGD::flagTwoBtn == "OpenWexmoor") return platform::url::open(KQGD::AppWexUrl);
        KQGD::NextViewAfterInterstitial = "0_Load";
        // Otherwise the title would replay the old game's clear, whose Next skips the new game's first stage.
        KQGD::ClearSTAGE = 0;
        engine::loadScene("8_ShowAdNotice");
        KQ_GaData::ResetAll();
    }

    void OnTouchNo() const {
        KQ_Debug::Log("【OnTouchNo】= ");
        after(reactionTime, [] { engine::loadScene(KQGD::prevSceneName); });
    }

    engine::Object textModal0, textModal1, textYes, textNo;
};

class KQ_8ShowAdNotice : public engine::Component {
    void configure(engine::Fields& fields) override { TextDetail = fields.object("TextDetail"); }

    void start() override {
        constexpr double adDelay = 1.1;
        TextDetail.setText(KQGD::tempText);
        engine::delayedCall(adDelay, [] { KQ_AdManager::ShowInterstitialAd(); });
        // The reset's own fade normally ends this scene first, but it is ignored if another was running.
        run(fadeWhenFree("0_Load"));
    }

    engine::Object TextDetail;
};

}  // namespace

void registerQuestion() {
    engine::registerComponent<KQModalTwoBtn>("KQModalTwoBtn");
    engine::registerComponent<KQ_8ShowAdNotice>("KQ_8ShowAdNotice");
}

}  // namespace screens
