/*
 * Each press plays its sound and then animates one object of the close-up. The object is found by
 * button number, by picture key or by label name, so the name a caller passes must be one that the
 * layer was built with.
 */
#include "play/pad_effects.h"

#include "core/effects.h"
#include "core/objects.h"
#include "core/sound.h"
#include "core/text.h"
#include "scene/detail_layer.h"
#include "scene/timeline.h"

namespace {

using KQ_4Ga_Detail::partOf;

engine::Object buttonPicture(int button) {
    return KQ_4Ga_Detail::onLayer("btnImg_" + std::to_string(button));
}

}  // namespace

void PlayPushBtn_Blink(int button, const std::string& sound) {
    KQD::PlaySE(sound);
    KQD::Blink(buttonPicture(button));
}

void PlayPushBtn_Shrink(int button, const std::string& sound) {
    KQD::PlaySE(sound);
    KQD::ShrinkObject(buttonPicture(button));
}

void PlayPushBtnByBlink(const std::string& picture, const std::string& sound) {
    KQD::PlaySE(sound);
    KQD::Blink(partOf(picture));
}

void PlayPushBtnByShrink(const std::string& picture, const std::string& sound) {
    KQD::PlaySE(sound);
    KQD::ShrinkObject(partOf(picture));
}

// The label bounces to nine tenths of its size; the picture under it is left alone.
void PlayPushBtnFt_Shrink(const std::string& label, const std::string& sound) {
    constexpr float kShrunk = 0.9F;
    KQD::PlaySE(sound);
    KQD::Bounce(KQ_4Ga_Detail::onLayer(label), kShrunk);
}

void PlayPushBtnReplace(const std::string& picture, const std::string& sound) {
    constexpr double kPressTime = 0.1;
    KQD::PlaySE(sound);
    const engine::Object button = partOf(picture);
    // A key such as "knob0" gives "knob1" for the pressed look.
    KQD::SetImageAndNativeSizeSync(button, KQD::WithoutSuffix(picture, "0") + '1');
    // The capture copies the object and the key, because the swap back runs after this function
    // has returned.
    timeline::at(kPressTime, [=] { KQD::SetImageAndNativeSizeSync(button, picture); });
}
