#include "scene/hot_spots.h"

#include <charconv>

#include "core/buttons.h"
#include "core/content.h"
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

std::optional<float> getFlt(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    return text.empty() || (fault == std::errc() && stop == end) ? std::optional(value) : std::nullopt;
}

Object addPadButton(const std::string& templateName, Area area, KQTag::tagkey tag) {
    return KQ_Button::addHitBox(templateName, KQ_4Ga_Detail::currentLayer(), area,
                                "btnPass_" + KQTag::nameOf(tag),
                                [tag] { KQ_4Ga_Pass::Sh->TouchEventPass(tag); });
}

engine::Routine reactThenAct(Object button, std::string sound, KQ_Button::Action action) {
    const engine::TweenHandle reaction = KQD::OnClickReactWithSE(button, sound);
    co_await reaction;
    action();
}

}  // namespace

std::optional<Area> readArea(const std::function<std::string(const std::string& edge)>& cell) {
    const auto x0 = getFlt(cell("x0"));
    const auto y0 = getFlt(cell("y0"));
    const auto x1 = getFlt(cell("x1"));
    const auto y1 = getFlt(cell("y1"));
    if (!x0 || !y0 || !x1 || !y1) return std::nullopt;
    return Area{*x0, *y0, *x1, *y1};
}

std::optional<Area> findSpot(const std::string& picture, const std::string& name) {
    if (!KQ_DB::GetStringFromSpot("name", picture, name)) {
        KQ_Debug::LogError("spot " + picture + '/' + name + " is missing");
        return std::nullopt;
    }
    return readArea(
        [&](const std::string& edge) { return KQ_DB::GetStringFromSpot(edge, picture, name).value_or(""); });
}

namespace KQ_Button {

Object addHitBox(const std::string& templateName, Object parent, Area area, const std::string& name,
                 Action action) {
    const Object box = timeline::put(templateName, parent);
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
    if (!box) return;
    box.get<engine::PointerEvents>()->onUp.add([tag] { TouchUpEventDetail(tag); });
    if (KQD::Yes("DebugMode")) timeline::put("TextBtnDetail", box).setText(tag);
}

void addBtnPassAtDetail(Area area, KQTag::tagkey tag) {
    addPadButton("ButtonFlex2", area, tag);
}

void addBtnPassAtDetail_Mask(const std::string& imageFileName, Area area, KQTag::tagkey tag) {
    if (const Object button = addPadButton("ButtonFlex2Mask", area, tag)) {
        KQD::SetImageSync(button, imageFileName);
    }
}

void AddPointerDownButton(const std::string& templateName, const std::string& parent, Point position,
                          const std::string& name, Action action, const std::string& sound) {
    const Object button = engine::instantiate(templateName);
    if (!button) return KQ_Debug::LogError("Template not found: " + templateName);
    KQD::SetChildAndParent(button, parent);
    KQD::SetLocalPosition(button, position.x, position.y);
    button.setName(name);
    AddPointerDownEvent(button, [button, sound, action = std::move(action)] {
        engine::run(button, reactThenAct(button, sound, action));
    });
}

void AddPointerDownEvent(Object target, Action action) {
    auto* events = target.getOrAdd<engine::PointerEvents>();
    if (events == nullptr) return;
    events->onDown.clear();
    events->onUp.clear();
    events->onDown.add(std::move(action));
}

}  // namespace KQ_Button
