/*
 * Wraps the game's actions as steps that a script can place in time. Most of them only hand a
 * lambda to timeline::at, and the lambda holds copies of its arguments because the script has
 * returned long before it runs. What matters is which work is done at the call and which at `t`:
 * anything looked up outside the lambda, such as the current layer, is fixed when the script runs.
 */
#include "play/event_steps.h"

#include <fmt/core.h>

#include "core/effects.h"
#include "core/letterbox.h"
#include "core/log.h"
#include "engine/fader.h"
#include "play/item_zoom.h"
#include "play/items.h"
#include "play/pieces.h"
#include "scene/detail_layer.h"
#include "scene/detail_view.h"
#include "scene/navigation.h"

namespace KQ_4Ga_Event {
namespace {

using engine::Object;

// Takes the layer that is current when it is called, so calling it inside or outside a lambda
// decides where the overlay ends up.
Object clearOverlay(const std::string& picture) {
    const Object overlay = timeline::put("detailImageTransp", picture, KQ_4Ga_Detail::currentLayer());
    overlay.setName(KQ_4Ga_Detail::partName(picture));
    return overlay;
}

}  // namespace

void barsIn() {
    if (timeline::onStage()) KQD::showBlackMove();
}

void barsOut(double t) {
    KQD::delayRemoveBlack(t, KQGD::BLACK_TM);
}

void delaySE(double t, const std::string& key) {
    at(t, [key] { sound(key); });
}

void delaySE_Stop(double t) {
    at(t, timeline::silence);
}

void delayView(double t, const std::string& picture, double fade) {
    delayViewAndSE(t, picture, fade, "");
}

void delayViewAndSE(double t, const std::string& picture, double fade, const std::string& se) {
    const Object overlay = clearOverlay(picture);
    // Kept inactive until its time, and switched on just before the fade, which needs an active
    // picture to be seen.
    overlay.setActive(false);
    at(t, [=] {
        overlay.setActive(true);
        KQD::fadeTo(overlay, fade, 1);
        sound(se);
    });
}

void delayViewAndSE_New(double t, const std::string& picture, double fade, const std::string& se) {
    at(t, [=] {
        sound(se);
        // Made inside the step, so that it lands on a view that an earlier step of the same script
        // has built.
        const Object overlay = clearOverlay(picture);
        const auto [r, g, b, a] = overlay.color();
        KQ_Debug::Log(fmt::format("fadeTime:{}:RGBA({}, {}, {}, {}):{}", fade, r, g, b, a, overlay.name()));
        KQD::fadeTo(overlay, fade, 1);
    });
}

void delayAddPartView(double t, const std::string& picture) {
    at(t, [picture] { KQ_4Ga_Detail::addPartsAtDetail(picture); });
}

void delayMainViewAndSE(double t, const std::string& picture, const std::string& se) {
    at(t, [=] {
        sound(se);
        // The sound does not depend on the stage; only the change to the room picture does.
        if (timeline::onStage()) KQ_4Ga_Main::addPartsAtMain(picture);
    });
}

void delayViewForItem(double t, const std::string& picture, double fade) {
    const Object overlay = timeline::put("detailImageTransp", picture, timeline::stageObject("ItemBase"));
    overlay.setName('I' + picture);
    // Given the size of the zoomed item, so that the overlay covers it whatever the picture's own
    // size.
    overlay.setSize({KQ_4Ga_Item::kZoomSide, KQ_4Ga_Item::kZoomSide});
    at(t, [=] { KQD::fadeTo(overlay, fade, 1); });
}

void delayMakeDetail(double t, const std::string& tag) {
    at(t, [tag] { KQ_4Ga_Detail::makeDetailView(tag); });
}

void delayMoveRoom(double t, const std::string& roomDir) {
    at(t, [roomDir] { z_KQGa_MoveRoom::MoveRoom(roomDir); });
}

void delayGetParts(double t, const std::string& name) {
    at(t, [name] { KQ_4Ga_Item::GetPartsRoutine(name); });
}

void delayGetParts_MultiItem(double t, const std::string& tag) {
    at(t, [tag] { KQD::GetItemAndNameUpdater(tag); });
}

void delay_GO_END(double t) {
    at(t, [] { engine::fadeToScene("9_VideoPlay"); });
}

void addFire(Point wick) {
    if (timeline::onStage()) KQD::AddFireAt(wick.x, wick.y, 0.8F, 0.7F, "DetailBase");
}

void delayAddFire(double t, Point wick) {
    // The stage is checked when the flame is lit, not when the script schedules it.
    at(t, [wick] { addFire(wick); });
}

}  // namespace KQ_4Ga_Event
