/*
 * Shows the title and takes the player from there into the game, the how-to, the opening movie or
 * the report form. On start it fades the background in while the online checks run, and the start
 * buttons appear once those checks call back. A button reports its tag to OnTouchBtn, which picks
 * the way on. Entering the game or the how-to goes through a loading panel that preloads assets
 * label by label before the scene fades. With DebugMode set or AdFixed unset, the screen goes
 * straight to loading the game.
 */
#include <fmt/core.h>

#include "ads/ad_manager.h"
#include "ads/analytics.h"
#include "core/assets.h"
#include "engine/utf8.h"
#include "platform/device.h"
#include "screens/controllers.h"
#include "screens/start/online_checks.h"
#include "screens/toolkit.h"

namespace screens {
namespace {

using engine::fadeTo;
using engine::Object;

// Each tag has three uses: the key of the button's label, the end of its object name, and the
// value that OnTouchBtn compares.
constexpr const char* newGameTag = "はじめから";
constexpr const char* continueTag = "つづきから";
constexpr float nearlyOpaque = 0.95F;
constexpr float openingButtonMargin = 120;

/// Every other character, so that the names of assets give no puzzle away.
std::string GetObfuscatedText(const std::string& text) {
    // Splits into characters and not bytes, so a multi-byte name is not cut apart. "Stage1"
    // becomes "Sae".
    const auto characters = engine::charactersOf(text);
    std::string thinned;
    for (std::size_t i = 0; i < characters.size(); i += 2) thinned += characters[i];
    return thinned;
}

std::string labelOfSavedStage() {
    const int stage = KQD::itKey("STAGE");
    // Any other number, such as 0, is logged and then treated as stage 1.
    if (stage != 1 && stage != 2) KQ_Debug::LogWarning(fmt::format("想定外のSTAGE番号です: {}", stage));
    return stage == 2 ? "Stage2" : "Stage1";
}

void OperateOpenAd() {
    if (KQD::Yes("AdFixed") && KQD::No("DebugMode") && KQD::Yes("PlayedOnce") && KQGD::debugTest == "0") {
        KQ_AdManager::ShowAppOpenAd();
    }
}

class KQ_1Title : public engine::Component {
    void configure(engine::Fields& fields) override {
        showOriginalText = fields.flag("showOriginalText", false);
        titleVeil = fields.object("titleVeil");
        BackImgBlurVeil = fields.object("BackImgBlurVeil");
        buttonLayout = fields.object("buttonLayout");
        gayaBtnBack = fields.object("gayaBtnBack");
        versionText = fields.object("versionText");
        buildNumText = fields.object("buildNumText");
        loadingPanel = fields.object("loadingPanel");
        spinner = fields.object("spinner");
        loadingText = fields.object("loadingText");
        // Offered by name, so these can be called from outside the class. The last three ignore
        // the text they are given.
        fields.offer("OnTouchBtn", [this](const std::string& tag) { OnTouchBtn(tag); });
        fields.offer("HideLoading", [this](const std::string&) { HideLoading(); });
        fields.offer("FadeInTitle", [this](const std::string&) { FadeInTitle(); });
        fields.offer("OperateOpenAd", [](const std::string&) { OperateOpenAd(); });
    }

    void start() override {
        KQ_AdManager::HideRectangleAd();
        if (KQD::Yes("DebugMode") || KQD::No("AdFixed")) {
            AutoStart();
        } else {
            SetUpUI();
            FadeInBackAndTitle();
        }
        // Started on both paths. The callback uses this object, which is also the owner that the
        // checks end with.
        run(CheckInternetConnection(object(), [this] { InitializeServicesAndShowStartButton(); }));
    }

    void AutoStart() { run(LoadResourcesThenScene("4_Game")); }

    void SetUpUI() {
        OptimizeTopAndBottomMargins();
        loadingPanel.setActive(false);
        // Everything that fades in later has to begin at 0. The buttons stay unseen until the
        // online checks succeed.
        for (const Object group : {loadingPanel, BackImgBlurVeil, titleVeil, buttonLayout, gayaBtnBack}) {
            group.setOpacity(0);
        }
        OptimizeLogVersionInfo();
        OptimizeStartButtons();
    }

    static void OptimizeTopAndBottomMargins() {
        KQD::OptimizeBtnFooter("FooterBtnGp", 0, true);
        KQD::OptimizeBtnHeader_R("BtnOpening", openingButtonMargin);
    }

    void OptimizeLogVersionInfo() const {
        const std::string buildNumber = std::to_string(platform::device::appVersionCode());
        KQ_Debug::Log("version: " + platform::device::appVersion());
        KQ_Debug::Log("buildNumber = " + buildNumber);
        versionText.setText("Ver " + platform::device::appVersion());
        buildNumText.setText("# " + buildNumber);
    }

    void OptimizeStartButtons() {
        // The first start offers one button. Later ones offer two, with indexes 0 and 1 keeping
        // their label names apart.
        if (KQD::No("PlayedOnce")) return addStartButton("btnTitle", newGameTag, 0);
        // Brass marks what to press next, and for a player who comes back that is Continue.
        addStartButton("btnTitleQuiet", newGameTag, 0);
        addStartButton("btnTitle", continueTag, 1);
    }

    void addStartButton(const char* templateName, const std::string& tag, int index) {
        // The object has to exist under its "btn_" name before SetupButton looks for that name.
        // With index 1 the label is renamed "btnSetText1".
        addToButtonLayout({templateName, "textTitle", "btn_" + tag, fmt::format("btnSetText{}", index),
                           KQ_DB::localizeText(tag)});
        // The tag is captured by value, since the parameter is gone by the time of a tap.
        KQD::SetupButton("btn_" + tag, [this, tag] { OnTouchBtn(tag); });
    }

    void FadeInBackAndTitle() const {
        fadeTo(BackImgBlurVeil, 1, 4).play();
        // Starts at 3, while the background is still fading, and ends at 7.
        fadeTo(titleVeil, nearlyOpaque, 4).delayed(3).play();
    }

    // Ads and analytics wait until the online checks have let the game start. The buttons come
    // last, so none is revealed before both have been started.
    void InitializeServicesAndShowStartButton() const {
        KQ_AdManager::InitializeAds();
        KQ_AdManager::HideRectangleAd();
        KQ_Analytics::Start();
        FadeInButtons();
    }

    void FadeInButtons() const {
        // The two fades overlap: this one runs from 5 to 8 and the next from 6 to 9.
        fadeTo(buttonLayout, nearlyOpaque, 3).delayed(5).play();
        fadeTo(gayaBtnBack, nearlyOpaque, 3).delayed(6).play();
    }

    void FadeInTitle() const {
        titleVeil.setOpacity(0);
        fadeTo(titleVeil, 1, 1.5).ease(engine::Ease::OutCubic).play();
    }

    void OnTouchBtn(const std::string& tag) {
        KQ_Debug::Log("KQTitle OnTouchBtn = " + tag);
        if (tag == newGameTag) {
            startNewGame();
        } else if (tag == continueTag) {
            run(LoadResourcesThenScene("4_Game"));
        } else if (tag == "Opening") {
            engine::loadScene("9_VideoPlay");
        } else if (tag == "Report") {
            // Noted before the scene is loaded, while the title is still the active one.
            KQGD::pastScene = engine::activeScene();
            KQGD::flagMailCategory = "Bug";
            engine::loadScene("7_Report_1Top");
        } else {
            KQ_Debug::LogWarning("Unknown button tag: " + tag);
        }
    }

    void startNewGame() {
        KQ_Debug::Log("はじめからボタンが押されました。");
        // A player with a game to lose is asked first, and nothing is loaded here. Without one,
        // the how-to follows directly.
        if (KQD::Yes("PlayedOnce")) {
            KQ_Debug::Log("PlayedOnce = true。モーダル画面遷移します。");
            KQGD::pastScene = engine::activeScene();
            askToReset();
        } else {
            KQ_Debug::Log("PlayedOnce = false。ShowLoadingThenStartScene開始します。");
            run(LoadResourcesThenScene("2_HowToAndTrack"));
        }
    }

    // The scene name is taken by value because it is still needed after many frames of waiting.
    engine::Routine LoadResourcesThenScene(std::string scene) {
        ShowLoading();
        co_await engine::nextFrame();
        // ShowLoading() has begun a fade of length 1 on the same panel. It is stopped so that it
        // does not compete with the shorter fade awaited next; the spinner is a different object
        // and goes on turning.
        engine::stopTweens(loadingPanel);
        co_await fadeTo(loadingPanel, 1, 0.5).play();
        co_await engine::nextFrame();

        // Kept in a local so that it lives through all four preloads, which run one after another.
        const KQ_CatalogManager::Report report = [this](const std::string& name) { UpdateLoadingText(name); };
        co_await KQ_CatalogManager::PreloadSpritesByLabelStepper("Common", report);
        co_await KQ_CatalogManager::PreloadAudioByLabelStepper("Sound", report);
        co_await KQ_CatalogManager::PreloadFontsByLabelStepper("Glyph", report);
        co_await KQ_CatalogManager::PreloadSpritesByLabelStepper(labelOfSavedStage(), report);
        co_await fadeWhenFree(scene);
    }

    void ShowLoading() const {
        constexpr float turnClockwise = -360;
        loadingPanel.setActive(true);
        fadeTo(loadingPanel, 1, 1).play();
        // Linear easing makes the repeated turns join evenly, where an eased turn would slow down
        // at each full circle.
        engine::rotateTo(spinner, turnClockwise, 1)
            .ease(engine::Ease::Linear)
            .repeat(engine::Tween::forever)
            .play();
    }

    void HideLoading() const {
        fadeTo(loadingPanel, 0, 0.5)
            .then(guarded([this] {
                engine::stopTweens(spinner);
                loadingPanel.setActive(false);
            }))
            .play();
    }

    void UpdateLoadingText(const std::string& name) const {
        loadingText.setText(showOriginalText ? name : GetObfuscatedText(name));
    }

    bool showOriginalText = false;
    Object titleVeil, BackImgBlurVeil, buttonLayout, gayaBtnBack;
    Object versionText, buildNumText;
    Object loadingPanel, spinner, loadingText;
};

}  // namespace

void registerTitle() {
    engine::registerComponent<KQ_1Title>("KQ_1Title");
}

}  // namespace screens
