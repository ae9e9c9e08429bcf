#include "play/camera.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/assets.h"
#include "core/buttons.h"
#include "core/global_data.h"
#include "core/log.h"
#include "core/objects.h"
#include "core/records.h"
#include "core/sound.h"
#include "engine/capture.h"
#include "engine/scenes.h"
#include "engine/screen.h"
#include "engine/timers.h"
#include "engine/widgets/image.h"
#include "platform/files.h"
#include "scene/hot_spots.h"

namespace camera {
namespace {

using engine::Object;

constexpr int kSlotCount = 4;
constexpr double kReactionTime = 0.1;
constexpr engine::Color kSelectionYellow{1, 0.92156863F, 0.015686275F, 1};
constexpr engine::Vec2 kFirstSlotPosition{-160, 450};
constexpr engine::Vec2 kSlotPitch{150, 0};

/// What makes way for the overlay, each with its parent.
constexpr std::pair<const char*, const char*> kControls[] = {{"Canvas", "BtnGpHeader"},
                                                             {"BlackBase2", "BtnGpHeaderItem"},
                                                             {"Canvas", "BtnGpFooter"},
                                                             {"Canvas", "HeaderShade"}};

bool isLocked(int slot) {
    const KQ_CameraSaveData record = KQ_CameraSaveManager::Load();
    return (slot == 2 && !record.cameraSlot1Unlocked) || (slot == 3 && !record.cameraSlot2Unlocked);
}

std::string slotName(int slot) {
    return "RawImgDisplay" + std::to_string(slot);
}

std::string shotPath(int slot) {
    return platform::files::dataPath(slotName(slot) + ".png");
}

/// A file that cannot be shown counts as no shot, and makes way so that the next shot does not replace it.
engine::Picture loadShot(int slot) {
    const std::string path = shotPath(slot);
    engine::Picture shot = engine::loadPng(path);
    if (!shot && platform::files::exists(path)) setAsideDamaged(path);
    return shot;
}

void offer(const std::string& goods) {
    KQGD::ConfirmCoinFlag = goods;
    engine::loadScene("5_3ConfirmUseCoin");
}

void show(Object object, const engine::Picture& picture) {
    if (auto* image = object.get<engine::Image>()) image->setPicture(picture);
}

/// A square as wide as the canvas around the named object, as far as the canvas allows, in screen pixels.
/// As wide as the canvas rather than the screen: beside a canvas narrower than the screen there are only
/// bars, which show no clue, and a square as wide as a wide screen might not fit in its height.
engine::Rect GetCenterPosition(const std::string& objName) {
    const engine::Rect canvas = engine::canvasOnScreen();
    const float side = std::round(canvas.width);
    const float top = engine::worldToScreen(KQD::Obj(objName).worldPosition()).y - side / 2;
    return {std::round(canvas.x), std::round(std::clamp(top, canvas.y, canvas.y + canvas.height - side)),
            side, side};
}

/// Sits on "cameraFrame", and hides the game's controls for exactly as long as that object lives.
class Overlay : public engine::Component {
    void wake() override {
        for (const auto& [parent, group] : kControls) KQD::HideObject(parent, group);
        preview_ = addChild("RawImgDisplay", "ActiveImageDisplay");
        KQ_Button::addBtnCamera(guarded([this] { OnTouchCameraShoot(); }));
        KQ_Button::addBtnCameraShotDelete(guarded([this] { DeleteActiveScreenshot(); }));
        KQ_Button::addBtnCameraBack(guarded([this] { OnTouchCameraBack(); }));
        for (int slot = 0; slot < kSlotCount; ++slot) addSlot(slot);
        selectFirstEligibleSlot();
    }

    /// A main view that is built meanwhile destroys the overlay too, not only its own back button.
    void onDestroy() override {
        for (const auto& [parent, group] : kControls) KQD::ShowObject(parent, group);
    }

    Object addChild(const std::string& templateName, const std::string& name) const {
        const Object child = KQD::GetFromTemplate(templateName);
        child.setName(name);
        child.setParent(object());
        return child;
    }

    void addSlot(int slot) {
        const Object icon = icons_.at(slot) = addChild("RawImgCamIcon", slotName(slot));
        icon.setPosition(kFirstSlotPosition + kSlotPitch * static_cast<float>(slot));
        KQ_Button::AddPointerDownEvent(icon, [this, slot] { OnTouchIconScreenShot(slot); });
        if (isLocked(slot)) return show(icon, KQD::GetTextureSync("ScShIconLock"));
        KQ_Debug::Log(fmt::format("hasScreenshot {} = {}", slot, LoadSavedScreenshot(slot)));
        KQ_Debug::Log(fmt::format("allHaveScreenshots {} = {}", slot, !firstEmptySlot(slot + 1)));
    }

    bool LoadSavedScreenshot(int slot) {
        setShot(slot, loadShot(slot));
        return shots_.at(slot) != nullptr;
    }

    /// Among the first `count` slots, leaving out the locked ones.
    std::optional<int> firstEmptySlot(int count) const {
        for (int slot = 0; slot < count; ++slot) {
            if (!isLocked(slot) && !shots_.at(slot)) return slot;
        }
        return std::nullopt;
    }

    void selectFirstEligibleSlot() {
        const std::optional<int> empty = firstEmptySlot(kSlotCount);
        const int slot = empty.value_or(0);
        KQ_Debug::Log(" ループ直後　firstEligibleIcon = " + slotName(slot));
        KQ_Debug::Log(fmt::format(" ループ直後　allHaveScreenshots = {}", !empty));
        ActivateImageObject(slot);
        KQ_Debug::Log("firstEligibleIcon = " + slotName(slot));
    }

    void OnTouchIconScreenShot(int num) {
        KQ_Debug::Log(fmt::format("OnTouchIconScreenShot{}", num));
        after(kReactionTime, [this, num] {
            KQD::OnClickReact(icons_.at(num));
            isLocked(num) ? LockAction(num) : UnlockAction(num);
        });
    }

    void LockAction(int num) const {
        after(kReactionTime, [num] {
            KQGD::itScreenshotLockNumber = num;
            KQ_Debug::Log(fmt::format("KQGD.itScreenshotLockNumber: {0}", num));
            offer("AddCamera");
        });
    }

    void UnlockAction(int num) {
        ResetImageScShFrame();
        ActivateImageObject(num);
    }

    void ResetImageScShFrame() const {
        for (const Object icon : icons_) icon.child("ImageScShFrame").setColor(engine::white);
    }

    void ActivateImageObject(int slot) {
        selected_ = slot;
        icons_.at(slot).child("ImageScShFrame").setColor(kSelectionYellow);
        UpdateMainShot();
    }

    /// Only an empty slot takes a shot, and only a filled one can be cleared.
    void UpdateMainShot() const {
        const engine::Picture& shot = shots_.at(selected_);
        show(preview_, shot ? shot : KQD::GetTextureSync("blank"));
        KQD::NodeFromParent(object(), "btnCamera").setActive(!shot);
        KQD::NodeFromParent(object(), "btnDelete").setActive(shot != nullptr);
        UpdateCameraFrame(shot ? "cameraFrame2" : "cameraFrame");
    }

    void UpdateCameraFrame(const std::string& imageFrame) const {
        const engine::Picture frame = KQD::GetTextureSync(imageFrame);
        if (!frame) return KQ_Debug::LogError("Bitmap newBGが見つかりません: " + imageFrame);
        show(object(), frame);
    }

    void setShot(int slot, const engine::Picture& shot) {
        shots_.at(slot) = shot;
        show(icons_.at(slot), shot ? shot : KQD::GetTextureSync("ScShIconCamera"));
    }

    void OnTouchCameraShoot() {
        after(kReactionTime, [this, slot = selected_] { CaptureAndShowScreenshot(slot); });
    }

    void CaptureAndShowScreenshot(int slot) {
        if (shots_.at(slot)) return;
        KQD::HideObject("DetailBase", "cameraFrame");
        const engine::Picture shot = engine::captureScreen(GetCenterPosition("DetailBase"));
        KQD::ShowObject("DetailBase", "cameraFrame");
        // A shot that is not in its file would be gone at the next start: the slot stays empty instead.
        if (!engine::savePng(shot, shotPath(slot)))
            return KQ_Debug::LogError("Cannot write " + shotPath(slot));
        setShot(slot, shot);
        UpdateMainShot();
    }

    void DeleteActiveScreenshot() {
        KQD::PlaySE("delete01");
        const std::string path = shotPath(selected_);
        if (platform::files::exists(path)) {
            if (!platform::files::remove(path)) return KQ_Debug::LogError("Cannot delete " + path);
            KQ_Debug::Log("Deleted screenshot: " + path);
        }
        setShot(selected_, nullptr);
        UpdateMainShot();
    }

    void OnTouchCameraBack() {
        engine::delayedCall(kReactionTime, [frame = object()] { frame.destroy(); });
    }

    Object preview_;
    std::array<Object, kSlotCount> icons_;
    std::array<engine::Picture, kSlotCount> shots_;  ///< Null for an empty or a locked slot.
    int selected_ = 0;
};

bool itemIsZoomed() {
    return !KQD::Obj("ItemBase").children().empty() || !KQD::Obj("ItemBaseBack").children().empty();
}

void ShowCamera() {
    if (KQD::Obj("cameraFrame")) return;
    KQD::GetFromTemplate_Parents("cameraFrame", "DetailBase").add<Overlay>();
}

}  // namespace

void OnTouchCamera() {
    engine::delayedCall(kReactionTime, [view = KQD::Obj("DetailBase")] {
        if (!view) return;
        if (!KQ_CameraSaveManager::Load().isCameraUnlocked) return offer("NewCamera");
        // The overlay lies over the close-up, under a zoomed item, which would hide it and the controls it
        // takes the place of.
        if (itemIsZoomed()) return KQ_Debug::Log("The camera waits for the zoomed item to close.");
        ShowCamera();
    });
}

}  // namespace camera
