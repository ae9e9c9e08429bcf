// The reminder to take a rest, which a rest time above zero in the configuration switches on.

#include <fmt/core.h>

#include "screens/controllers.h"
#include "screens/parsing.h"
#include "screens/toolkit.h"

namespace screens {
namespace {

// Shared by the timer, which loads this scene, and the dialog, which unloads it; both must use the
// same name.
constexpr const char* dialogScene = "8_ModalHalfTime";

/// The timer. It lives in the game scene, so leaving that scene starts the count again.
class z_KQGa_HalfTime : public engine::Component {
public:
    // Called by the dialog when it closes, because the count ends once the dialog has been opened.
    void ReturnToMainScene() { startTimer(); }

private:
    void configure(engine::Fields& fields) override {
        // The current value doubles as the fallback, so a scene that sets nothing keeps 900
        // seconds, which is 15 minutes.
        gameRestTime = fields.number("gameRestTime", gameRestTime);
    }

    void start() override {
        // A rest time that is not an integer counts as 0, and then the timer never starts by
        // itself. The setting only switches the reminder on: a value of 5 still waits gameRestTime
        // seconds, not 5.
        const int setting = parseInteger(KQGD::restTime).value_or(0);
        KQ_Debug::Log(fmt::format("整数です：{}", setting));
        if (setting > 0) startTimer();
    }

    void startTimer() {
        // The earlier count is stopped first, so that two counts never run side by side and open
        // the dialog too early.
        sceneTransitionStepper.stop();
        sceneTransitionStepper = run(TransitionToSceneAfterDelay());
    }

    engine::Routine TransitionToSceneAfterDelay() const {
        KQ_Debug::Log("(TransitionToSceneAfterDelay()");
        co_await engine::seconds(gameRestTime);
        // The dialog is laid over the game, which stays loaded. The test keeps a second copy from
        // being stacked on one that is already open.
        if (!engine::isSceneLoaded(dialogScene)) engine::loadSceneAdditive(dialogScene);
    }

    float gameRestTime = 900;
    // Kept so that a restart can stop the count in progress.
    engine::RoutineHandle sceneTransitionStepper;
};

class KQ_8HalfTime : public engine::Component {
    void configure(engine::Fields& fields) override {
        TextTitle = fields.object("TextTitle");
        TextDetail1 = fields.object("TextDetail1");
        TextDetail2 = fields.object("TextDetail2");
        TextBtnContinue = fields.object("TextBtnContinue");
        fields.offer("OnTouchBtn", [](const std::string&) { OnTouchBtn(); });
    }

    void start() override {
        constexpr float margin = 200;
        KQD::SetBackBlur("backHalf");
        KQD::OptimizeBtnHeader("TextTitle", margin);
        KQD::OptimizeBtnFooter("btnContinue", margin, true);
        TextTitle.setText(KQ_DB::localizeText("ハーフタイム"));
        TextDetail1.setText(KQ_DB::localizeText("人間の集中力が続くのは15分"));
        TextDetail2.setText(KQ_DB::localizeText("15分に一度頭を休めよう"));
        TextBtnContinue.setText(KQ_DB::localizeText("継続する"));
    }

    static void OnTouchBtn() {
        engine::unloadScene(dialogScene);
        showInterstitialBefore("4_Game");
        // The timer belongs to another scene, so it is looked up at the moment of the press; if
        // there is none, nothing is restarted.
        if (auto* timer = engine::findComponent<z_KQGa_HalfTime>()) timer->ReturnToMainScene();
    }

    engine::Object TextTitle, TextDetail1, TextDetail2, TextBtnContinue;
};

}  // namespace

void registerHalfTime() {
    engine::registerComponent<z_KQGa_HalfTime>("z_KQGa_HalfTime");
    engine::registerComponent<KQ_8HalfTime>("KQ_8HalfTime");
}

}  // namespace screens
