/*
 * A tap changes one number in the pad's values, updates the label or picture that shows it, and
 * leads to a verdict on all the values together. Most reactions go through checkSoon, so that each
 * new tap replaces the pending check and a player can turn past the right answer. The value is
 * always stepped first, because the entry is read from the pad.
 */
#include <fmt/core.h>

#include "core/log.h"
#include "core/sound.h"
#include "play/pad_effects.h"
#include "play/pad_families.h"
#include "play/pad_input.h"
#include "scene/detail_layer.h"

namespace {

constexpr int kFullTurn = 360;

void updateLabelPass(const std::string& text, KQTag::tagkey label) {
    KQ_4Ga_Detail::onLayer(KQTag::nameOf(label)).setText(text);
}

/// Steps a wheel by one symbol in either direction, round its ends.
int step(const Pad& pad, int wheel, int direction) {
    KQD::PlaySE(pad.sound);
    const int range = pad.symbols - pad.lowest;
    int& value = pad.values().at(wheel);
    // Adding the range keeps the left side of % from going negative. With lowest 1 and symbols 10
    // the range is 9: forward from 9 gives 1 + 18 % 9 = 1, and back from 1 gives 1 + 8 % 9 = 9.
    // The value symbols itself is never reached.
    value = pad.lowest + (value - pad.lowest + direction + range) % range;
    return value;
}

void turnWheel(const Pad& pad, int wheel, int labelOffset = 0) {
    // The offset is 0 when the label bears its button's tag, or the number of wheels when label
    // tags follow the button tags.
    updateLabelPass(std::to_string(step(pad, wheel, 1)), pad.first + labelOffset + wheel);
}

void checkSoon(const Pad& pad) {
    KQ_4Ga_Pass::Sh->checkSoon(pad, pad.valuesAsText());
}

void turnShrinkAndCheck(const Pad& pad, int wheel, int labelOffset) {
    turnWheel(pad, wheel, labelOffset);
    PlayPushBtnFt_Shrink(KQTag::nameOf(pad.first + labelOffset + wheel), KQGD::TOUCH_BUTTON);
    checkSoon(pad);
}

void stepPair(const Pad& pad, int button, std::string (*spell)(int value)) {
    // The upper buttons come first, then the lower ones in the same order. With four columns,
    // button 2 steps column 2 back and button 6 steps it forward.
    const int column = button % pad.controls();
    updateLabelPass(spell(step(pad, column, button == column ? -1 : 1)), pad.first + column);
    std::string entry;
    // The entry is spelled as the labels are, so a letter pad needs its answer in letters.
    for (const int value : pad.values()) entry += spell(value);
    KQ_4Ga_Pass::Sh->checkSoon(pad, entry);
}

}  // namespace

void ReactWheel(const Pad& pad, int button) {
    turnWheel(pad, button);
    checkSoon(pad);
}

void ReactTouchChangeFontBtnAndJudge(const Pad& pad, int button) {
    turnShrinkAndCheck(pad, button, pad.controls());
}

void ReactTouchChangeFontBtnAndJudge_21L(const Pad& pad, int button) {
    turnShrinkAndCheck(pad, button, 0);
}

void ReactTouchChangeFontBtnAndJudge_NoShrinkNoTagcount(const Pad& pad, int button) {
    if (KQ_4Ga_Pass::Sh->acceptsTap()) ReactWheel(pad, button);
}

void ReactTouchChangeFontBtnNoShrink(const Pad& pad, int button) {
    if (pad.isEnter(button)) {
        pad.enter.effect(pad.enter.picture, pad.sound);
        return judge::JudgeEnterBtn(pad, pad.valuesAsText());
    }
    turnWheel(pad, button);
    KQ_Debug::Log(
        fmt::format(" updateLabelPass ( {} ,{} )", pad.values()[button], KQTag::nameOf(pad.first + button)));
    // Without an enter button a wrong value passes silently, as the player is still turning.
    if (pad.enter.effect == nullptr && judge::isRight(pad, pad.valuesAsText())) judge::accept(pad);
}

void ReactDigitPairs(const Pad& pad, int button) {
    stepPair(pad, button, [](int value) { return std::to_string(value); });
}

void ReactLetterPairs(const Pad& pad, int button) {
    stepPair(pad, button, letterOf);
}

std::string letterOf(int value) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Values run from 0 for A to 25 for Z; at() throws on anything else.
    return {alphabet.at(value)};
}

void ReactDial(const Pad& pad, int button) {
    constexpr int kEighths = 8;
    // Eight positions give steps of 45 degrees, twelve give 30. The division is whole, so symbols
    // has to divide 360 for a full turn to close.
    const int degrees = kFullTurn / pad.symbols;
    KQD::PlaySE(pad.sound);
    const engine::Object dial = KQ_4Ga_Detail::partOf(pad.pictureOf(button));
    dial.setRotation(dial.rotation() - static_cast<float>(degrees));

    // A dial of eight positions reads -360 after a full turn; one of twelve reads 0 again.
    int& angle = pad.values().at(button);
    angle -= degrees;
    // With eight, -360 is kept and the next tap makes -405 into -45. With twelve, -330 less 30 is
    // -360 and becomes 0 at once. Answers are compared with these numbers as text.
    if (pad.symbols == kEighths ? angle < -kFullTurn : angle <= -kFullTurn) angle += kFullTurn;
    checkSoon(pad);
}
