/*
 * Finds buttons by object name and wires clicks to an action and a shared reaction of sound and
 * bounce. SetupButton goes through GetButton, so a button that is missing or inactive at that
 * moment gets no listeners.
 */
#include "core/buttons.h"

#include "core/effects.h"
#include "core/log.h"
#include "core/objects.h"
#include "core/sound.h"

namespace KQD {

using engine::Button;

engine::Handle<Button> Btn(const std::string& name) {
    return Obj(name).get<Button>();
}

engine::Handle<Button> GetButton(const std::string& objName) {
    for (const Object object : engine::allObjects()) {
        // Objects of that name without a button are passed over, but the first one with a button
        // decides: if it is inactive, a later active one is not looked for.
        if (object.name() != objName || object.get<Button>() == nullptr) continue;
        if (object.isActive()) return object.get<Button>();
        KQ_Debug::Log("Button '" + objName + "' は非アクティブ状態のため、nullを返します。");
        return {};
    }
    KQ_Debug::LogError("Button '" + objName + "' は存在しません。");
    return {};
}

engine::Handle<Button> AddButtonComponent(Object node) {
    node.setName("Button");
    return node.getOrAdd<Button>();
}

void SetupButton(const std::string& buttonName, std::function<void()> action) {
    const auto button = GetButton(buttonName);
    if (!button) return;
    button->onClick.add(std::move(action));
    button->onClick.add([object = button.object()] { OnClickReact(object); });
}

engine::TweenHandle OnClickReact(Object node) {
    return OnClickReactWithSE(node, "fClick_01");
}

engine::TweenHandle OnClickReactWithSE(Object node, const std::string& seName) {
    PlaySE(seName);
    return Bounce(node, 1.1F, engine::Ease::OutQuart);
}

}  // namespace KQD
