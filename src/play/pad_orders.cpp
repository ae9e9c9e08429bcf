/*
 * Presses are strung together as digits and compared with the pad's answer. The entry lives either
 * in the pad, for push orders and arrows, or in a saved preference, for saved orders and lights.
 * Push orders and saved orders wait for the enter button, while arrows are judged at every press.
 */
#include <fmt/core.h>

#include "core/flags.h"
#include "core/log.h"
#include "core/objects.h"
#include "core/sound.h"
#include "play/pad_effects.h"
#include "play/pad_families.h"
#include "play/pad_input.h"
#include "scene/detail_layer.h"
#include "scene/detail_view.h"

namespace {

/// Unlike the event of the other pads, this message leaves the selection alone.
void acceptOrder(const Pad& pad) {
    judge::isTooEarly(pad) ? KQ_4Ga_Detail::showTextShortTime("まだやることがあるようだ") : judge::open(pad);
}

void CalcutateBtnPushOrder(const Pad& pad, int button) {
    // Button 0 enters "1", so the answer is written with digits from 1; the other reactions here
    // count from 0.
    pad.entry() += std::to_string(button + 1);
    KQ_Debug::Log(fmt::format(" {0} Enter : {1}  {0} Cnt : {2}", KQTag::nameOf(pad.first), pad.entry(),
                              pad.entry().size()));
}

void JudgePushOrder(const Pad& pad) {
    // The return keeps a right entry from being cleared; just the wrong one is emptied below.
    if (judge::isRight(pad, pad.entry())) return acceptOrder(pad);
    KQ_4Ga_Detail::showTextShortTime("違うようだ。");
    pad.entry().clear();
}

void JudgePushOrder_NoText(const Pad& pad) {
    const std::string answer = pad.answer();
    KQ_Debug::Log(
        fmt::format("入力: {}（{}） 答え: {}（{}）", pad.entry(), pad.entry().size(), answer, answer.size()));
    if (judge::isRight(pad, pad.entry())) acceptOrder(pad);
}

void saveButton(const Pad& pad, int button) {
    // The preference is rewritten at every press, so a half-made entry survives leaving the view.
    KQD::setStr(pad.savedEntry, KQD::strKey(pad.savedEntry) + std::to_string(button));
}

void judgeSavedOrder(const Pad& pad) {
    // The entry is copied before the preference is emptied, since the judge needs it afterwards.
    // Emptying comes before the verdict, so right and wrong entries alike start over.
    const std::string entry = KQD::strKey(pad.savedEntry);
    KQD::setStr(pad.savedEntry, "");
    pad.enter.effect(pad.enter.picture, pad.sound);
    KQ_4Ga_Pass::Sh->cancelCheck();
    judge::JudgeEnterBtn(pad, entry);
}

void setLight(const Pad& pad, int light, bool lit) {
    pad.values().at(light) = lit ? 1 : 0;
    // The object is looked up by its unlit key even while it shows the lit picture, and all lit
    // buttons share one "On" picture.
    KQD::SetImageSync(KQ_4Ga_Detail::partOf(pad.pictureOf(light)),
                      lit ? pad.picture + std::string("On") : pad.pictureOf(light));
}

}  // namespace

void ReactPushOrder(const Pad& pad, int button) {
    if (pad.isEnter(button)) {
        pad.enter.effect(pad.enter.picture, pad.sound);
        return JudgePushOrder(pad);
    }
    CalcutateBtnPushOrder(pad, button);
    pad.press(button, pad.sound);
}

void ReactArrows(const Pad& pad, int button) {
    // Only the latest presses count, as many as the answer has: a slip is undone by pressing on, and the
    // right order opens the pad whatever came before it, without leaving the view.
    std::string& entry = pad.entry();
    entry += std::to_string(button);
    const std::size_t length = pad.answer().size();
    // With an answer of four digits, "0123" followed by button 1 becomes "01231" and is cut to
    // "1231". The count holds as long as each button index is a single digit.
    if (entry.size() > length) entry.erase(0, entry.size() - length);
    PlayPushBtnByBlink(pad.pictureOf(button), pad.sound);
    JudgePushOrder_NoText(pad);
}

void ReactSavedOrder(const Pad& pad, int button) {
    if (pad.isEnter(button)) return judgeSavedOrder(pad);
    saveButton(pad, button);
    PlayPushBtnByShrink(pad.pictureOf(button), pad.sound);
}

void ReactLights(const Pad& pad, int button) {
    if (pad.isEnter(button)) {
        judgeSavedOrder(pad);
        // The lights go out whatever the verdict, matching the entry that was just emptied.
        for (int light = 0; light < pad.controls(); ++light) setLight(pad, light, false);
    } else if (pad.values().at(button) == 0) {
        saveButton(pad, button);
        KQD::PlaySE(pad.sound);
        setLight(pad, button, true);
    }
}
