/*
 * Prepares the game while the loading scene shows, then fades to the next scene. The debug and ad
 * flags, the language, the saved settings and the canvas size are written to preferences and
 * globals in turn, from where the other screens read them. A language or setting that is missing
 * or out of range is replaced on the way. The dots beside the word "Loading" run on their own
 * timer and do not measure progress.
 */
#include "screens/start/loading.h"

#include <fmt/core.h>

#include "core/configuration.h"
#include "core/content_tables.h"
#include "engine/tween.h"
#include "platform/config.h"
#include "platform/console.h"
#include "platform/device.h"
#include "platform/text.h"
#include "screens/controllers.h"
#include "screens/report/mail.h"
#include "screens/toolkit.h"

namespace screens {
namespace {

/// Of both volumes, and of the seconds that a turn takes.
constexpr float defaultSetting = 0.5F;

/// No slider goes beyond this.
constexpr float highestSetting = 10;

bool isLanguage(const std::string& code) {
    return std::ranges::count(kLanguages, code) > 0;
}

void SetLocalize() {
    // An unknown code, from a damaged save, would blank every text.
    if (KQD::itKey("languageSelected") != 1 || !isLanguage(KQD::strKey("loc"))) {
        // Reached on a first start too, when no language has been chosen. A device language
        // outside kLanguages falls back to English.
        const std::string system = platform::device::language();
        KQD::setStr("loc", isLanguage(system) ? system : "en");
    }
    // Stands outside the condition because a saved choice has to be applied at each start as well.
    platform::setTextLanguage(KQD::strKey("loc"));
    KQ_Debug::Log(" 言語設定 = " + KQD::strKey("loc"));
}

void keepOrDefault(const std::string& setting, const std::string& chosenFlag) {
    const float value = KQD::floatKey(setting);
    // Phrased as what is accepted, so that a damaged value which is not a number fails both
    // comparisons and is replaced.
    const bool isPossible = value >= 0 && value <= highestSetting;
    // The flag tells a chosen 0 from a missing value: a player who turned the music off keeps 0,
    // while without the flag the setting becomes 0.5.
    if (KQD::itKey(chosenFlag) == 0 || !isPossible) KQD::setFloat(setting, defaultSetting);
}

void InitializeSound() {
    KQ_Sound::setBGMVolume(0);
    keepOrDefault("SeVol", "SeVolSet");
    keepOrDefault("BgmVol", "BgmVolSet");
    keepOrDefault("RoomMoveTime", "RoomMoveTimeSet");
    // Copied after keepOrDefault, so the global gets a value within the range.
    KQGD::RoomMoveTime = KQD::floatKey("RoomMoveTime");
}

void GetCanvasSize() {
    // Without a canvas the size keeps its former values.
    if (const engine::Object canvas = KQD::Obj("Canvas")) {
        KQGD::width = canvas.size().x;
        KQGD::height = canvas.size().y;
    }
}

void OnTouchBtnReport() {
    KQD::OpenMail(KQD::problemReport);
}

std::string nextScene() {
    // Takes the requested scene and clears it in one step, so a later pass through loading does
    // not go there again.
    if (!KQ_0Load::sceneAfterLoading.empty()) return std::exchange(KQ_0Load::sceneAfterLoading, "");
    return KQD::itKey("OpenMovieStartOnce") == 0 ? "0_VideoOpening" : "1_Title";
}

/// "Loading" with a growing row of dots.
class KQ_0LoadingAnimation : public engine::Component {
    void configure(engine::Fields& fields) override { interval = fields.number("interval", interval); }

    void update(double seconds) override {
        constexpr std::size_t mostDots = 3;
        timer += seconds;
        if (timer < interval) return;
        // Subtracting keeps the excess: at 0.52 seconds 0.02 carry over, and the pace does not
        // drift with the frame rate.
        timer -= interval;
        object().setText("Loading" + std::string(dotCount, '.'));
        // Goes through 0, 1, 2 and 3 dots and then back to 0.
        dotCount = (dotCount + 1) % (mostDots + 1);
    }

    float interval = 0.5F;
    double timer = 0;
    std::size_t dotCount = 0;
};

}  // namespace

void registerLoading() {
    engine::registerComponent<KQ_0Load>("KQ_0Load");
    engine::registerComponent<KQ_0LoadingAnimation>("KQ_0LoadingAnimation");
}

}  // namespace screens

void KQ_GlideInitializer::InitializeGlide() {
    // The engine's tweens need no settings: one whose object has gone does nothing.
    KQ_Debug::Log("Glideを初期化しました。(SafeMode有効)");
}

void KQ_0Load::configure(engine::Fields& fields) {
    isProductionMode = fields.flag("isProductionMode", isProductionMode);
    isAdFixed = fields.flag("isAdFixed", isAdFixed);
    isImagePrepared = fields.flag("isImagePrepared", isImagePrepared);
    isSimpleLog = fields.flag("isSimpleLog", isSimpleLog);
}

void KQ_0Load::wake() {
    // Set in wake() so that it already holds for the lines logged in start().
    KQ_Debug::isSimpleLog = isSimpleLog;
    platform::console::log(fmt::format("isSimpleLog = {}", isSimpleLog));
}

void KQ_0Load::start() {
    KQD::SetupAdPlatform();
    KQGD::restTime = fmt::format("{}", platform::config::number("KQGD.restTime").value_or(0));
    // The fade replaces this scene within a second, so the wait before the mail must outlive it.
    KQD::SetupButton("ButtonReport",
                     [] { engine::pause(screens::reactionTime).then(screens::OnTouchBtnReport).play(); });
    SetStartupInitialFlags();
    screens::SetLocalize();
    screens::InitializeSound();
    screens::GetCanvasSize();

    // Called once and kept, because the call clears sceneAfterLoading and a second one could give
    // another scene.
    const std::string next = screens::nextScene();
    KQ_Debug::Log("Move to Scene: " + next);
    run(screens::fadeWhenFree(next));
}

void KQ_0Load::SetStartupInitialFlags() const {
    // Inverted: production mode turns DebugMode off. All three flags are written at each start,
    // over whatever was saved before.
    KQD::setIt("DebugMode", isProductionMode ? 0 : 1);
    KQD::setIt("AdFixed", isAdFixed ? 1 : 0);
    KQD::setIt("ImagePrepared", isImagePrepared ? 1 : 0);
}
