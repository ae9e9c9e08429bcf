/*
 * Slides two black bars in from above and below and later out again. showBlackMove creates them
 * under BlackBase with the names by which delayRemoveBlack finds them, so it has to run first.
 * Locking touch is left to the caller; only the unlocking is scheduled here.
 */
#include "core/letterbox.h"

#include "core/flags.h"
#include "core/global_data.h"
#include "core/layout.h"
#include "core/objects.h"
#include "engine/timers.h"
#include "engine/tween.h"

namespace KQD {
namespace {

struct Bar {
    const char* name;
    float side;      ///< 1 above the centre, -1 below.
    float restingY;  ///< Leaves just the close-up uncovered.
};
constexpr Bar kBars[] = {{"BlackRectHeader", 1, 1150}, {"BlackRectFooter", -1, -1215}};

void slide(Object bar, float y, double seconds) {
    engine::moveYTo(bar, y, seconds).ease(engine::Ease::Linear).play();
}

}  // namespace

void showBlackMove() {
    const Object canvas = Obj("Canvas");
    if (!canvas) return;
    for (const Bar& bar : kBars) {
        const Object rect = GetFromTemplate_Parents("BlackRect", "BlackBase");
        rect.setName(bar.name);
        rect.setPosition({0, bar.side * canvas.size().y});
        slide(rect, bar.restingY, KQGD::BLACK_TM);
    }
}

void delayRemoveBlack(double delay, double slideTime) {
    for (const Bar& bar : kBars) {
        // Each bar is looked up now rather than after the delay, so one created under the same
        // name in the meantime isn't moved.
        engine::delayedCall(delay,
                            [=, rect = Obj(bar.name)] { slide(rect, bar.side * kMainHeight, slideTime); });
    }
    // Waits until the slide is over: with a delay of 1 and a slide of 0.5 seconds, the bars go at
    // 1.5 and touch returns at 1.6.
    engine::delayedCall(delay + slideTime, [base = Obj("BlackBase")] { base.destroyChildren(); });
    delayEnableTouch(delay + slideTime);
}

}  // namespace KQD
