/*
 * Holds the small steps that screens share for buttons, fades, ads and the reset question.
 */
#include "screens/toolkit.h"

#include <fmt/core.h>

#include "ads/ad_manager.h"

namespace screens {

void setupDelayedButton(const std::string& buttonName, std::function<void()> action) {
    KQD::SetupButton(buttonName, [button = KQD::Btn(buttonName), action = std::move(action)] {
        button->after(reactionTime, action);
    });
}

engine::Object addToButtonLayout(const MadeButton& button) {
    const engine::Object made = KQD::GetFromTemplate_Parents(button.templateName, "ButtonLayout");
    const engine::Object label = made.child(button.labelInTemplate);
    // The label is found by its template name, so renaming has to follow the lookup.
    label.setText(button.label);
    label.setName(button.labelName);
    made.setName(button.name);
    return made;
}

// Checks again each frame, and takes the name by value to keep it meanwhile.
engine::Routine fadeWhenFree(std::string scene) {
    while (engine::isFading()) co_await engine::nextFrame();
    engine::fadeToScene(scene);
}

bool showInterstitialBefore(const std::string& scene) {
    // Stored before the ad is asked for, whatever that call then returns.
    KQGD::NextViewAfterInterstitial = scene;
    return KQ_AdManager::ShowInterstitialAd();
}

void askToReset() {
    KQGD::flagTwoBtn = "Reset";
    KQD::LoadNextScene("8_ModalTwoBtn");
}

std::string progressMark() {
    return fmt::format("#{}-{}", KQD::itKey("STAGE"), KQGD::itFlag);
}

}  // namespace screens
