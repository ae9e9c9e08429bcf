/*
 * Binds the buttons around the view to their handlers and ignores presses while the touch count is
 * above 1. The turns pass their direction on to z_KQGa_RL, Back goes to KQ_4Ga_Revert, and the
 * settings button leaves the scene through leaveFor. Because leaveFor is public and can be called
 * without the wrapper in configure, it tests the touch count itself.
 */
#include "scene/toolbar.h"

#include "core/global_data.h"
#include "core/log.h"
#include "core/sound.h"
#include "engine/fields.h"
#include "engine/scenes.h"
#include "engine/timers.h"
#include "play/camera.h"
#include "scene/going_back.h"
#include "scene/navigation.h"

void TouchTool::configure(engine::Fields& fields) {
    const auto offer = [&](std::string_view name, void (*handler)()) {
        fields.offer(name, [handler](const std::string&) {
            if (KQGD::TouchCnt <= 1) handler();
        });
    };
    offer("OnTouchLeft", OnTouchLeft);
    offer("OnTouchRight", OnTouchRight);
    offer("OnTouchBack", OnTouchBack);
    offer("OnTouchSet", OnTouchSet);
    offer("OnTouchCamera", camera::OnTouchCamera);
}

void TouchTool::leaveFor(const std::string& scene) {
    constexpr double kReactionTime = 0.1;
    // The name is captured by value, because the call runs 0.1 seconds later, when the caller's
    // string may be gone.
    if (KQGD::TouchCnt <= 1) engine::delayedCall(kReactionTime, [scene] { engine::loadScene(scene); });
}

void TouchTool::OnTouchLeft() {
    z_KQGa_RL::TouchEventRL(btnTag::LeftBtnTag);
}

void TouchTool::OnTouchRight() {
    z_KQGa_RL::TouchEventRL(btnTag::RightBtnTag);
}

void TouchTool::OnTouchBack() {
    if (KQGD::isBackButtonInputDisabled == 1) return KQ_Debug::Log("isBackButtonInputDisabled");
    // Read before the revert, since it must describe the view that is being left.
    const bool inCloseUp = KQGD::hirID > 0;
    KQ_4Ga_Revert::TouchEventRevert();
    // The step comes second, because leaving a close-up silences every effect that is sounding.
    if (inCloseUp) KQD::PlaySE(footstep("bootsWalk_03"));
}

void TouchTool::OnTouchSet() {
    leaveFor("6_0Set");
}
