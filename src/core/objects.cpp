/*
 * Looks up scene objects by name and applies one change to what it finds. Most functions pass the
 * result of a lookup straight on, so an empty `Object` travels through the chain instead of being
 * tested at each step. The picture functions meet in `SetImageSync`, which fetches the picture,
 * and `SetImageBySprite`, which puts it on the image; sizing comes afterwards, because it starts
 * from the picture's native size.
 */
#include "core/objects.h"

#include "core/assets.h"
#include "core/global_data.h"
#include "core/log.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace KQD {
namespace {

constexpr float kSwitchedOffOpacity = 0.1F;
// Set a little below the canvas width, so that a picture a few units short of it still counts as
// full width in `SetImageWithResizeSync`.
constexpr float kNearlyCanvasWide = 740;

void reportMissing(const std::string& objName) {
    KQ_Debug::LogError("【" + objName + "が見つからない】");
}

/// Whether the object now shows a picture at its native size.
bool showAtNativeSize(Object object, const std::string& imageName) {
    // An empty object ends here without an error, whereas `SetImageSync` would log one.
    if (!object) return false;
    SetImageSync(object, imageName);
    const auto* image = object.get<engine::Image>();
    // A missing image was already logged by `SetImageBySprite`. False tells the callers to leave
    // the size alone.
    if (image == nullptr || !image->picture()) return false;
    image->setNativeSize();
    return true;
}

/// The same, but an object without an image is passed over without a word.
bool showAtNativeSizeIfImage(Object object, const std::string& imageName) {
    // The image is looked for first because `SetImageSync` would log its absence.
    return object.get<engine::Image>() != nullptr && showAtNativeSize(object, imageName);
}

/// A parent is named, or already found.
template <class Parent>
Object fromTemplateUnder(const std::string& templateName, const Parent& parent) {
    const Object object = GetFromTemplate(templateName);
    // The type of `parent` picks the overload: a name is looked up and a miss is logged, while an
    // `Object` is used as it is.
    SetChildAndParent(object, parent);
    return object;
}

}  // namespace

Object Obj(const std::string& name) {
    return name.empty() ? Object() : engine::find(name);
}

Object NodeFind(const std::string& objName) {
    const Object object = Obj(objName);
    if (!object) KQ_Debug::LogError("Nodeの" + objName + " が見つかりません。名前を確認してください。");
    return object;
}

Object NodeFromParent(Object parentObj, const std::string& childName) {
    return parentObj.child(childName);
}

Object GetChildFromParent(const std::string& objName, int index) {
    return Obj(objName).childAt(index);
}

void Destroy(const std::string& name) {
    Obj(name).destroy();
}

void DestroyAllChildren(const std::string& parentsName) {
    Obj(parentsName).destroyChildren();
}

void HideObject(const std::string& parentObjName, const std::string& childName) {
    KQ_Debug::Log(" HideObject" + childName);
    Obj(parentObjName).child(childName).setActive(false);
}

void ShowObject(const std::string& parentObjName, const std::string& childName) {
    Obj(parentObjName).child(childName).setActive(true);
}

Object GetFromTemplate(const std::string& name) {
    const Object object = engine::instantiate(name);
    if (!object) KQ_Debug::LogError("プレファブが見つかりません: " + name);
    return object;
}

Object GetFromTemplate_Parents(const std::string& templateName, const std::string& parent) {
    return fromTemplateUnder(templateName, parent);
}

Object GetFromTemplate_Parents(const std::string& templateName, Object parent) {
    return fromTemplateUnder(templateName, parent);
}

Object GetFromTemplate_Image_Parents(const std::string& templateName, const std::string& imageFileName,
                                     const std::string& parent) {
    const Object object = GetFromTemplate(templateName);
    // Runs for an empty object too, so a missing template is logged here a second time, as "null".
    SetImageSync(object, imageFileName);
    SetChildAndParent(object, parent);
    return object;
}

Object GetFromTemplate_Image_Parents(const std::string& templateName, const std::string& imageFileName,
                                     Object parent) {
    const Object object = GetFromTemplate(templateName);
    if (object) SetImageSync(object, imageFileName);
    SetChildAndParent(object, parent);
    return object;
}

void SetChildAndParent(Object child, const std::string& parent) {
    const Object found = Obj(parent);
    if (!found) KQ_Debug::LogError("親オブジェクトが見つかりません: " + parent);
    child.setParent(found);
}

void SetChildAndParent(Object child, Object parent) {
    child.setParent(parent);
}

void SetMask(Object object) {
    object.setName("mask");
    // Calling this again on the same object finds the mask already there and adds no second one.
    object.getOrAdd<engine::Mask>();
}

engine::Handle<Veil> GetVeil(const std::string& objName) {
    auto* veil = NodeFind(objName).get<Veil>();
    // A missing object leads here as well, so it gives two errors: one from `NodeFind` and this
    // one.
    if (veil == nullptr) KQ_Debug::LogError("Veil が '" + objName + "' にありません。");
    return veil;
}

void SetCanvasAlphaZero(const std::string& objName) {
    GetVeil(objName).object().setOpacity(0);
}

void SwitchVeil(engine::Handle<Veil> target, bool enable) {
    if (!target) return;
    target->setOpacity(enable ? 1 : kSwitchedOffOpacity);
    target->interactable = enable;
    target->blocksTouches = enable;
}

engine::Handle<engine::Text> GetTextComponent(const std::string& name) {
    const Object object = NodeFind(name);
    auto* text = object.get<engine::Text>();
    // Tests the object too, so that a missing one gives only the error from `NodeFind`.
    if (object && text == nullptr) KQ_Debug::LogError("'" + name + "' にTextコンポーネントがありません。");
    return text;
}

std::vector<engine::Handle<engine::Text>> GetAllTextComponents(const std::string& name) {
    std::vector<engine::Handle<engine::Text>> texts;
    // Each match without a text is logged and skipped, and the rest are still returned. No match
    // at all gives an empty list and no error.
    for (const Object object : engine::findAll(name)) {
        if (auto* text = object.get<engine::Text>()) {
            texts.emplace_back(text);
        } else {
            KQ_Debug::LogError("'" + name + "' のうち1つにTextコンポーネントがありません。");
        }
    }
    return texts;
}

void SetText(const std::string& name, const std::string& text) {
    GetTextComponent(name).object().setText(text);
}

void SetScaleZero(const std::string& objName) {
    NodeFind(objName).setScale(0);
}

void SetImageBySprite(Object targetObject, engine::Picture sprite) {
    auto* image = targetObject.get<engine::Image>();
    if (image == nullptr) return KQ_Debug::LogError("SetImage失敗: Imageがありません。");
    image->setPicture(std::move(sprite));
}

void SetImageSync(Object object, const std::string& imageName) {
    if (!object) return reportMissing("null");
    SetImageBySprite(object, GetSpriteSync(imageName));
}

void SetImageFromObjNameSync(const std::string& objName, const std::string& imageName) {
    const Object object = Obj(objName);
    // Uses `Obj` and not `NodeFind` for the lookup, so a miss is logged once.
    object ? SetImageSync(object, imageName) : reportMissing(objName);
}

void SetImageAndNativeSizeSync(Object object, const std::string& imageName) {
    showAtNativeSize(object, imageName);
}

void SetImageWithScaleSync(Object object, const std::string& imageName, float scale) {
    // The size was just reset to native, so repeated calls do not add up: with scale 0.5, a 200 x
    // 100 picture is 100 x 50 after the first call and after the second.
    if (showAtNativeSizeIfImage(object, imageName)) object.setSize(object.size() * scale);
}

void SetImageWithResizeSync(Object object, const std::string& imageName, float endWidth) {
    if (!showAtNativeSizeIfImage(object, imageName)) return;
    const engine::Vec2 native = object.size();
    // Height follows width in both branches. With `endWidth` 375, a 750 x 400 picture is halved to
    // 375 x 200. A 200 x 100 picture grows to 300 x 150 for `endWidth` 300, but keeps its native
    // size for `endWidth` 100.
    if (native.x >= kNearlyCanvasWide) {
        object.setSize(native * endWidth / engine::canvasWidth);
    } else if (endWidth > native.x) {
        object.setSize(native * endWidth / native.x);
    }
}

void LoadNextScene(const std::string& nextSceneName) {
    // Noted before the load, while the active scene is still the one being left.
    KQGD::prevSceneName = engine::activeScene();
    engine::loadScene(nextSceneName);
}

}  // namespace KQD
