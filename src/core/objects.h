#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/group.h"
#include "engine/widgets/text.h"

// Scene objects by name, templates and pictures. Nothing here throws for a missing object: the miss is logged
// where a comment says so, and the step that needed the object does nothing.
namespace KQD {

using engine::Object;
using Veil = engine::Group;

/// The active object of that name.
Object Obj(const std::string& name);
/// The same, but a miss is logged.
Object NodeFind(const std::string& objName);
/// A direct child, active or not.
Object NodeFromParent(Object parentObj, const std::string& childName);
Object GetChildFromParent(const std::string& objName, int index);

void Destroy(const std::string& name);
void DestroyAllChildren(const std::string& parentsName);
void HideObject(const std::string& parentObjName, const std::string& childName);
void ShowObject(const std::string& parentObjName, const std::string& childName);

// Templates. A missing template or parent is logged.

Object GetFromTemplate(const std::string& name);
Object GetFromTemplate_Parents(const std::string& templateName, const std::string& parent);
Object GetFromTemplate_Parents(const std::string& templateName, Object parent);
Object GetFromTemplate_Image_Parents(const std::string& templateName, const std::string& imageFileName,
                                     const std::string& parent);
/// With a parent already found, a missing template is logged once: there is then nothing to give a picture.
Object GetFromTemplate_Image_Parents(const std::string& templateName, const std::string& imageFileName,
                                     Object parent);
/// Keeps the child's local position, rotation and scale.
void SetChildAndParent(Object child, const std::string& parent);
void SetChildAndParent(Object child, Object parent);
/// Renames the object "mask" and lets it clip its children, without being drawn itself.
void SetMask(Object object);

// Components. A miss is logged.

engine::Handle<Veil> GetVeil(const std::string& objName);
void SetCanvasAlphaZero(const std::string& objName);
/// A group that is switched off stays faintly visible and is deaf to taps.
void SwitchVeil(engine::Handle<Veil> target, bool enable);
engine::Handle<engine::Text> GetTextComponent(const std::string& name);
std::vector<engine::Handle<engine::Text>> GetAllTextComponents(const std::string& name);
/// Sets the text of the active object of that name.
void SetText(const std::string& name, const std::string& text);
void SetScaleZero(const std::string& objName);

// Pictures by key. A missing picture falls back to "itemBack".

void SetImageBySprite(Object targetObject, engine::Picture sprite);
void SetImageSync(Object object, const std::string& imageName);
void SetImageFromObjNameSync(const std::string& objName, const std::string& imageName);
void SetImageAndNativeSizeSync(Object object, const std::string& imageName);
void SetImageWithScaleSync(Object object, const std::string& imageName, float scale);
/// A picture as wide as the canvas is scaled by `endWidth` / 750; a narrower one only grows to `endWidth`.
void SetImageWithResizeSync(Object object, const std::string& imageName, float endWidth);

/// Loads a scene and remembers the one it replaces, for the yes/no question to return to.
void LoadNextScene(const std::string& nextSceneName);
/// The place to ask for tracking permission, on a platform that has such a dialog.
inline void ATTDialogRequester() {}

}  // namespace KQD
