/*
 * Creates the invisible and pictured buttons of the game scene and wires their pointer events.
 * addHitBox is the base for spots on the close-up and in the room, while AddPointerDownButton
 * makes buttons that play a reaction before they act. Both end in AddPointerDownEvent, which
 * clears earlier handlers, so anything extra has to be added afterwards.
 */
#include "scene/hot_spots.h"

#include "core/buttons.h"
#include "core/flags.h"
#include "core/log.h"
#include "core/objects.h"
#include "core/rectangles.h"
#include "engine/routine.h"
#include "engine/scenes.h"
#include "play/pad_input.h"
#include "scene/detail_layer.h"
#include "scene/detail_touch.h"
#include "scene/timeline.h"

using engine::Object;

namespace {

Object addPadButton(const std::string& templateName, Area area, KQTag::tagkey tag) {
    return KQ_Button::addHitBox(templateName, KQ_4Ga_Detail::currentLayer(), area,
                                "btnPass_" + KQTag::nameOf(tag),
                                [tag] { KQ_4Ga_Pass::Sh->TouchEventPass(tag); });
}

// The parameters are taken by value because the routine goes on after its caller has returned;
// references could dangle across the wait.
engine::Routine reactThenAct(Object button, std::string sound, KQ_Button::Action action) {
    const engine::TweenHandle reaction = KQD::OnClickReactWithSE(button, sound);
    co_await reaction;
    action();
}

}  // namespace

namespace KQ_Button {

Object addHitBox(const std::string& templateName, Object parent, Area area, const std::string& name,
                 Action action) {
    const Object box = timeline::put(templateName, parent);
    // The area holds two corners, so x0 = 100 and x1 = 300 give a width of 200. The first corner
    // must be the lower one on both axes.
    KQD::SetSize(box, area.x1 - area.x0, area.y1 - area.y0);
    KQD::SetLocalPosition(box, area.x0, area.y0);
    box.setName(name);
    AddPointerDownEvent(box, std::move(action));
    return box;
}

void AddBtnAtDetail(Area area, const std::string& tag) {
    using namespace KQ_4Ga_TouchDetail;
    const Object box =
        addHitBox("ButtonFlex2", KQ_4Ga_Detail::currentLayer(), area, "btnDetail_" + tag, [tag] {
            TouchEventDetail(tag);
            TouchDownEventDetail(tag);
        });
    // There is no box when there is no layer to put it on.
    if (!box) return;
    // Has to follow addHitBox, which empties `onUp`.
    box.get<engine::PointerEvents>()->onUp.add([tag] { TouchUpEventDetail(tag); });
    // In debug mode the tag is written on its spot.
    if (KQD::Yes("DebugMode")) timeline::put("TextBtnDetail", box).setText(tag);
}

void addBtnPassAtDetail(Area area, KQTag::tagkey tag) {
    addPadButton("ButtonFlex2", area, tag);
}

Object addBtnPassAtDetail_Mask(const std::string& imageFileName, Area area, KQTag::tagkey tag) {
    const Object button = addPadButton("ButtonFlex2Mask", area, tag);
    if (button) KQD::SetImageSync(button, imageFileName);
    return button;
}

void AddPointerDownButton(const std::string& templateName, const std::string& parent, Point position,
                          const std::string& name, Action action, const std::string& sound) {
    const Object button = engine::instantiate(templateName);
    if (!button) return KQ_Debug::LogError("Template not found: " + templateName);
    // The parent comes first, since the position set next is relative to it.
    KQD::SetChildAndParent(button, parent);
    KQD::SetLocalPosition(button, position.x, position.y);
    button.setName(name);
    AddPointerDownEvent(button, [button, sound, action = std::move(action)] {
        // Each press hands the routine its own copy of the action, so the button works more than
        // once.
        engine::run(button, reactThenAct(button, sound, action));
    });
}

void addBtnCamera(Action shoot) {
    AddPointerDownButton("BtnCamShoot", "cameraFrame", {0, 0}, "btnCamera", std::move(shoot), "camera");
}

void addBtnCameraBack(Action close) {
    AddPointerDownButton("BtnBackLeft", "cameraFrame", {-360, 450}, "BtnBack", std::move(close), "fClick_01");
}

void addBtnCameraShotDelete(Action deleteShot) {
    AddPointerDownButton("BtnDelete", "cameraFrame", {300, 300}, "btnDelete", std::move(deleteShot),
                         "delete01");
}

void AddPointerDownEvent(Object target, Action action) {
    auto* events = target.getOrAdd<engine::PointerEvents>();
    if (events == nullptr) return;
    // Drops what the template or an earlier call attached, releases included, so that one press
    // cannot run two actions.
    events->onDown.clear();
    events->onUp.clear();
    events->onDown.add(std::move(action));
}

}  // namespace KQ_Button
