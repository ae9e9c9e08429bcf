/*
 * Turns raw input events into calls on the components under the finger. One touch is tracked at a
 * time: pressing finds the graphic and its target, moving may hand the touch over to something
 * that takes drags, and lifting decides whether it was a click. The wheel goes straight to the
 * nearest scroll view, and typed text to the focused field. Each listener runs as a step of its
 * own.
 */
#include "engine/input.h"

#include <cmath>

#include "engine/internal/frame_work.h"
#include "engine/internal/placement.h"
#include "engine/screen.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"

namespace engine {
namespace {

/// A finger trembles, so it has to travel this many units before a tap turns into a drag.
constexpr float dragThreshold = 14;
constexpr float unitsPerWheelNotch = 90;

struct Touch {
    Object graphic;
    Object target;  ///< What is held now.
    Vec2 point;     ///< Where the finger went down, and during a drag where it last was.
    bool isDrag = false;
};

Touch touch;
std::optional<Vec2> began;

void tell(Object object, const std::function<void(PointerTarget&)>& event) {
    // A listener may add components, so the list is read afresh each time.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        if (auto* target = dynamic_cast<PointerTarget*>(object.components()[i].get())) {
            runStep([&] { event(*target); });
        }
    }
}

void hold(Object object) {
    // The new target is stored before the old one hears of its release, so a listener that cancels
    // the touch acts on the new one.
    tell(std::exchange(touch.target, object), &PointerTarget::released);
    tell(object, [](PointerTarget& target) { target.pressed(touch.point); });
}

void pointerDown(Vec2 pixel) {
    // A press that arrives while another is held releases that one first.
    cancelTouch();
    const HitMap hits;
    touch = {.graphic = hits.graphicAt(pixel), .point = screenToWorld(pixel)};
    began = touch.point;
    const Object target = hits.targetAt(pixel);
    if (!target.get<TextField>()) TextField::dropFocus();
    hold(target);
}

void beginDrag() {
    // The climb starts at the graphic, not at the held target. If nothing takes drags, the touch
    // stays a possible click and the next movement tries again.
    for (Object object = touch.graphic; object; object = object.parent()) {
        const auto* target = object.get<PointerTarget>();
        if (!target || !target->takesDrags()) continue;
        touch.isDrag = true;
        // A button inside a draggable list is thus released and the list pressed before the first
        // drag arrives.
        if (object != touch.target) hold(object);
        return;
    }
}

void pointerMove(Vec2 pixel) {
    const Vec2 point = screenToWorld(pixel);
    const Vec2 movement = point - touch.point;
    // Until a drag begins, the movement is counted from where the finger went down: 10 by 9 units
    // is about 13.5 and still a tap, 10 by 10 is about 14.1 and a drag.
    if (!touch.isDrag && std::hypot(movement.x, movement.y) > dragThreshold) beginDrag();
    if (!touch.isDrag) return;
    touch.point = point;
    tell(touch.target, [&](PointerTarget& target) { target.dragged(point, movement); });
}

void pointerUp(Vec2 pixel) {
    const Object held = touch.target;
    // Settled before cancelTouch clears the touch. The hit map is built afresh because objects may
    // have moved since the press.
    const bool isClick = held && !touch.isDrag && HitMap().targetAt(pixel) == held;
    cancelTouch();
    if (isClick) tell(held, &PointerTarget::clicked);
}

void turnWheel(Vec2 pixel, float notches) {
    for (Object object = HitMap().graphicAt(pixel); object; object = object.parent()) {
        // Two notches take an offset of 300 to 120.
        if (auto* view = object.get<ScrollView>())
            return view->scrollTo(view->offset() - notches * unitsPerWheelNotch);
    }
}

}  // namespace

std::optional<Vec2> touchBeganThisFrame() {
    return began;
}

void beginInputFrame() {
    // Has to happen before the frame's events are delivered, or a new touch would be forgotten.
    began.reset();
}

void cancelTouch() {
    // The touch is emptied before the listener runs, so a nested cancel finds nothing held.
    tell(std::exchange(touch, {}).target, &PointerTarget::released);
}

void deliver(const platform::InputEvent& event) {
    using Kind = platform::InputEvent::Kind;
    if (event.kind == Kind::PointerDown) pointerDown(event.position);
    if (event.kind == Kind::PointerMove) pointerMove(event.position);
    if (event.kind == Kind::PointerUp) pointerUp(event.position);
    if (event.kind == Kind::Wheel) turnWheel(event.position, event.wheel);

    TextField* field = TextField::focused();
    if (!field) return;
    if (event.kind == Kind::Text) field->insert(event.text);
    if (event.kind == Kind::Composition) field->compose(event.text);
    if (event.kind == Kind::KeyPress) field->press(event.key);
}

}  // namespace engine
