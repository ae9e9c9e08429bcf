/*
 * A tap's tag is looked up among the pads and handed to that pad's reaction as an offset from its
 * first tag. Reactions that wait pass their entry to checkSoon, which keeps a single pending
 * routine; the others call the judge functions directly. Both ways end in accept, which opens the
 * pad or says that something else comes first.
 */
#include "play/pad_input.h"

#include "core/flags.h"
#include "core/log.h"
#include "engine/timers.h"
#include "play/events.h"

namespace {

using KQ_4Ga_Event::playEvent;

constexpr double delayBeforeCheck = 0.5;
constexpr double tapInterval = 0.1;

// The entry is held by value, so the verdict is on what was shown at the tap.
engine::Routine CheckAnswerAfterDelay(const Pad* pad, std::string entry) {
    KQGD::isBackButtonInputDisabled = 1;
    co_await engine::seconds(delayBeforeCheck);
    KQ_Debug::Log(" answer = " + entry + ":strAnswer = " + pad->answer());
    if (judge::isRight(*pad, entry)) {
        if (judge::isTooEarly(*pad)) KQ_Debug::Log("1234_ShowHaveToDoSomethingYet");
        judge::accept(*pad);
    }
    // An accepted entry may have locked touch for its sequence; Back then stays locked with it.
    KQGD::isBackButtonInputDisabled = KQD::IsTouchDisabled() ? 1 : 0;
}

}  // namespace

void KQ_4Ga_Pass::TouchEventPass(KQTag::tagkey tag) {
    if (KQD::IsTouchDisabled()) return KQ_Debug::Log("TouchEventPass : DisableTouch" + KQTag::nameOf(tag));
    if (const Pad* pad = findPad(tag)) pad->react(*pad, tag - pad->first);
}

void KQ_4Ga_Pass::checkSoon(const Pad& pad, std::string entry) {
    cancelCheck();
    answerCheckStepper = run(CheckAnswerAfterDelay(&pad, std::move(entry)));
}

bool KQ_4Ga_Pass::acceptsTap() {
    constexpr double kRounding = 1e-6;
    // The tolerance accepts a gap of 0.1 s that floating point yields as 0.0999999.
    if (engine::now() - lastTapTime < tapInterval - kRounding) return false;
    lastTapTime = engine::now();
    return true;
}

namespace judge {

bool isRight(const Pad& pad, const std::string& entry) {
    // An empty entry is never right, not even against an empty answer.
    return !entry.empty() && entry == pad.answer();
}

bool isTooEarly(const Pad& pad) {
    return pad.condition != nullptr && KQD::No(pad.condition);
}

void open(const Pad& pad) {
    // Without an event of its own, a pad that opens "01shelf" sets "01shelfOpen".
    const std::string opened = pad.event != nullptr ? pad.event : pad.opens + std::string("Open");
    KQD::set(opened);
    pad.event != nullptr ? playEvent(opened) : KQ_4Ga_Event::playEventRoutine(pad.opens, opened);
}

void accept(const Pad& pad) {
    isTooEarly(pad) ? playEvent("ShowHaveToDoSomethingYet") : open(pad);
}

void JudgeEnterBtn(const Pad& pad, const std::string& entry) {
    isRight(pad, entry) ? accept(pad) : playEvent("ItSeemsWrong");
}

}  // namespace judge
