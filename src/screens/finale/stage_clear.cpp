/*
 * Celebrates a cleared stage and sends the player on to the next. start() shows the ad, lets two
 * texts drop in one after the other and then fades in the button. OnTouchBtn() picks the next
 * stage from KQGD::ClearSTAGE, stores its starting point if needed and fades to the game.
 */
#include <fmt/core.h>

#include "ads/ad_manager.h"
#include "core/effects.h"
#include "scene/saved_position.h"
#include "screens/controllers.h"
#include "screens/toolkit.h"

namespace screens {
namespace {

struct Entrance {
    const char* name;
    float firstY;
    float endY;
    double wait;
};

// The texts take turns: the first moves from 1 s to 3 s, the second from 3 s to 5 s, and the
// button follows at 5 s. A change to one wait or to entranceTime shifts this chain.
constexpr Entrance entrances[] = {{"txCongrat", 700, 500, 1}, {"txStageClear", 300, 264, 3}};
constexpr double entranceTime = 2;
constexpr double nextButtonWait = 5;
constexpr float slowFade = 0.5F;

struct StageStart {
    int stage, room, direction;
};

constexpr StageStart secondStage{2, 10, 0};
constexpr StageStart thirdStage{3, 13, 3};

void enter(const Entrance& entrance) {
    using namespace engine;
    const Object object = KQD::Obj(entrance.name);
    // A missing text is logged and skipped, and the rest of the screen still plays.
    if (!object)
        return KQ_Debug::LogError(fmt::format("SetCanvasAlphaZero: Node '{}' not found.", entrance.name));
    object.setOpacity(0);
    object.setScale(0);
    object.setPosition({0, entrance.firstY});
    together({fadeTo(object, 1, entranceTime), scaleTo(object, 1, entranceTime),
              moveYTo(object, entrance.endY, entranceTime)})
        .delayed(entrance.wait)
        .play();
}

class KQ_9_2StageClear : public engine::Component {
    void configure(engine::Fields& fields) override { caption = fields.object("caption"); }

    void start() override {
        KQ_AdManager::ShowRectangleAd();
        KQ_AdManager::HideFooterBannerAd();
        // For other values the caption keeps the text it has in the scene.
        if (KQGD::ClearSTAGE == 1 || KQGD::ClearSTAGE == 2)
            caption.setText(fmt::format("Stage {} Clear", KQGD::ClearSTAGE));
        KQD::SetText("btnTextNext", KQ_DB::localizeText("次のステージへ"));
        KQD::SetupButton("btnNext", OnTouchBtn, "BtnNext");

        KQD::PlaySE("Shortbridge22-1");
        for (const Entrance& entrance : entrances) enter(entrance);
        KQD::DelayFadeIn("btnNext", 1, nextButtonWait);
    }

    static void OnTouchBtn(const std::string& tagName) {
        KQ_AdManager::HideRectangleAd();
        KQ_Debug::Log(" OnTouchBtn : " + tagName);
        if (tagName != "BtnNext") return;
        showInterstitialBefore("4_Game");
        // Only a cleared stage 2 leads to stage 3; every other value leads to stage 2, room 10.
        const StageStart& next = KQGD::ClearSTAGE == 2 ? thirdStage : secondStage;
        KQGD::STAGE = next.stage;
        // The title can replay this screen, and by then the next stage has a position of its own.
        if (KQD::itKey("STAGE") != next.stage)
            KQ_4Ga::SAVE_StageAndRoomDir(next.stage, next.room, next.direction);
        engine::fadeToScene("4_Game", engine::black, slowFade);
    }

    engine::Object caption;
};

}  // namespace

void registerStageClear() {
    engine::registerComponent<KQ_9_2StageClear>("KQ_9_2StageClear");
}

}  // namespace screens
