#pragma once

#include <functional>
#include <string>

#include "engine/object.h"
#include "play/tags.h"
#include "scene/area.h"

/// Makes the game scene's touch targets. They all act when the finger goes down, not when it lifts.
namespace KQ_Button {

using Action = std::function<void()>;

engine::Object addHitBox(const std::string& templateName, engine::Object parent, Area area,
                         const std::string& name, Action action);

// On the close-up's current layer.
void AddBtnAtDetail(Area area, const std::string& tag);
void addBtnPassAtDetail(Area area, KQTag::tagkey tag);
engine::Object addBtnPassAtDetail_Mask(const std::string& imageFileName, Area area, KQTag::tagkey tag);

/// A button from a template whose action follows its click reaction.
void AddPointerDownButton(const std::string& templateName, const std::string& parent, Point position,
                          const std::string& name, Action action, const std::string& sound);
// The camera overlay's three.
void addBtnCamera(Action shoot);
void addBtnCameraBack(Action close);
void addBtnCameraShotDelete(Action deleteShot);

/// Makes this the object's only action.
void AddPointerDownEvent(engine::Object target, Action action);

}  // namespace KQ_Button
