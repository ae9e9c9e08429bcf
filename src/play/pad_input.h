#pragma once

#include <string>

#include "engine/component.h"
#include "play/pad.h"

/// Receives every tap on a pad, and keeps the one check that may be pending.
class KQ_4Ga_Pass : public engine::Component {
public:
    static inline engine::Handle<KQ_4Ga_Pass> Sh;

    void TouchEventPass(KQTag::tagkey tag);

    /// Judges the entry half a second from now, unless another tap comes first. Back waits for the verdict.
    void checkSoon(const Pad& pad, std::string entry);
    void cancelCheck() const { answerCheckStepper.stop(); }
    /// False for a tap that follows the last accepted one too closely.
    bool acceptsTap();

private:
    void wake() override { Sh = this; }

    engine::RoutineHandle answerCheckStepper;
    double lastTapTime = 0;
};

/// The verdicts that the pad families share.
namespace judge {

bool isRight(const Pad& pad, const std::string& entry);
bool isTooEarly(const Pad& pad);
/// The open sequence.
void open(const Pad& pad);
/// For a right entry: opens the pad, or says that something else comes first.
void accept(const Pad& pad);
/// For an enter button: the same, but a wrong entry is told so.
void JudgeEnterBtn(const Pad& pad, const std::string& entry);

}  // namespace judge
