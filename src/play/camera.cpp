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

constexpr int slotCount = 4;
constexpr double reactionTime = 0.1;
constexpr engine::Color selectionYellow{1, 0.92156863F, 0.015686275F, 1};
constexpr engine::Vec2 firstSlotPosition{-160, 450};
constexpr engine::Vec2 slotPitch{150, 0};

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

void offer(const std::string& goods) {
    KQGD::ConfirmCoinFlag = goods;
    engine::loadScene("5_3ConfirmUseCoin");
}

void show(Object object, const engine::Picture& picture) {
    if (auto* image = object.get<engine::Image>()) image->setPicture(picture);
}

/// A square as wide as the canvas around the object, as far as the canvas allows, in screen pixels.
engine::Rect captureSquare(Object centre) {
    const engine::Rect canvas = engine::canvasOnScreen();
    const float side = std::round(canvas.width);
    const float top = engine::worldToScreen(centre.worldPosition()).y - side / 2;
    return {std::round(canvas.x), std::round(std::clamp(top, canvas.y, canvas.y + canvas.height - side)),
            side, side};
}

/// Sits on "cameraFrame", and hides the game's controls for exactly as long as that object lives.
class Overlay : public engine::Component {
    void wake() override {
        for (const char* name : {"BtnGpHeader", "BtnGpHeaderItem", "BtnGpFooter", "HeaderShade"}) {
            hidden_.push_back(KQD::Obj(name));
            hidden_.back().setActive(false);
        }
        preview_ = addChild("RawImgDisplay", "ActiveImageDisplay");
        shutter_ = addButton("BtnCamShoot", {0, 0}, "btnCamera", "camera", &Overlay::OnTouchCameraShoot);
        delete_ =
            addButton("BtnDelete", {300, 300}, "btnDelete", "delete01", &Overlay::DeleteActiveScreenshot);
        addButton("BtnBackLeft", {-360, 450}, "BtnBack", "fClick_01", &Overlay::OnTouchCameraBack);
        for (int slot = 0; slot < slotCount; ++slot) addSlot(slot);
        const int first = firstEmptySlot().value_or(0);
        KQ_Debug::Log(" ループ直後　firstEligibleIcon = " + slotName(first));
        KQ_Debug::Log(fmt::format(" ループ直後　allHaveScreenshots = {}", !firstEmptySlot()));
        ActivateImageObject(first);
        KQ_Debug::Log("firstEligibleIcon = " + slotName(first));
    }

    /// A main view that is built meanwhile destroys the overlay too, not only its own back button.
    void onDestroy() override {
        for (const Object controls : hidden_) controls.setActive(true);
    }

    Object addChild(const std::string& templateName, const std::string& name) const {
        const Object child = KQD::GetFromTemplate(templateName);
        child.setName(name);
        child.setParent(object());
        return child;
    }

    Object addButton(const std::string& templateName, Point position, const std::string& name,
                     const std::string& sound, void (Overlay::*action)()) {
        KQ_Button::AddPointerDownButton(templateName, object().name(), position, name,
                                        guarded([this, action] { (this->*action)(); }), sound);
        return object().child(name);
    }

    void addSlot(int slot) {
        const Object icon = icons_.at(slot) = addChild("RawImgCamIcon", slotName(slot));
        icon.setPosition(firstSlotPosition + slotPitch * static_cast<float>(slot));
        icon.getOrAdd<engine::PointerEvents>()->onDown.add([this, slot] { OnTouchIconScreenShot(slot); });
        if (isLocked(slot)) return show(icon, KQD::GetTextureSync("ScShIconLock"));
        // A file that is no picture counts as no shot.
        setShot(slot, engine::loadPng(shotPath(slot)));
        KQ_Debug::Log(fmt::format("hasScreenshot {} = {}", slot, shots_.at(slot) != nullptr));
        KQ_Debug::Log(fmt::format("allHaveScreenshots {} = {}", slot, !firstEmptySlot(slot + 1)));
    }

    std::optional<int> firstEmptySlot(int end = slotCount) const {
        for (int slot = 0; slot < end; ++slot) {
            if (!isLocked(slot) && !shots_.at(slot)) return slot;
        }
        return std::nullopt;
    }

    void OnTouchIconScreenShot(int num) {
        KQ_Debug::Log(fmt::format("OnTouchIconScreenShot{}", num));
        after(reactionTime, [this, num] {
            KQD::OnClickReact(icons_.at(num));
            if (isLocked(num)) return after(reactionTime, [num] { LockAction(num); });
            ActivateImageObject(num);
        });
    }

    static void LockAction(int num) {
        KQGD::itScreenshotLockNumber = num;
        KQ_Debug::Log(fmt::format("KQGD.itScreenshotLockNumber: {}", num));
        offer("AddCamera");
    }

    void ActivateImageObject(int slot) {
        icons_.at(selected_).child("ImageScShFrame").setColor(engine::white);
        selected_ = slot;
        icons_.at(selected_).child("ImageScShFrame").setColor(selectionYellow);
        UpdateMainShot();
    }

    /// Only an empty slot takes a shot, and only a filled one can be cleared.
    void UpdateMainShot() const {
        const engine::Picture& shot = shots_.at(selected_);
        show(preview_, shot ? shot : KQD::GetTextureSync("blank"));
        shutter_.setActive(!shot);
        delete_.setActive(shot != nullptr);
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
        after(reactionTime, [this, slot = selected_] { CaptureAndShowScreenshot(slot); });
    }

    void CaptureAndShowScreenshot(int slot) {
        if (shots_.at(slot)) return;
        object().setActive(false);
        const engine::Picture shot = engine::captureScreen(captureSquare(object().parent()));
        object().setActive(true);
        if (!engine::savePng(shot, shotPath(slot))) KQ_Debug::LogError("Cannot write " + shotPath(slot));
        setShot(slot, shot);
        UpdateMainShot();
    }

    void DeleteActiveScreenshot() {
        KQD::PlaySE("delete01");
        const std::string path = shotPath(selected_);
        if (!platform::files::remove(path)) return KQ_Debug::LogError("Cannot delete " + path);
        KQ_Debug::Log("Deleted screenshot: " + path);
        setShot(selected_, nullptr);
        UpdateMainShot();
    }

    void OnTouchCameraBack() {
        engine::delayedCall(reactionTime, [frame = object()] { frame.destroy(); });
    }

    std::vector<Object> hidden_;
    Object preview_;
    Object shutter_;
    Object delete_;
    std::array<Object, slotCount> icons_;
    std::array<engine::Picture, slotCount> shots_;  ///< Null for an empty or a locked slot.
    int selected_ = 0;
};

void ShowCamera() {
    if (KQD::Obj("cameraFrame")) return;
    KQD::GetFromTemplate_Parents("cameraFrame", "DetailBase").add<Overlay>();
}

}  // namespace

void OnTouchCamera() {
    engine::delayedCall(reactionTime, [view = KQD::Obj("DetailBase")] {
        if (!view) return;
        if (!KQ_CameraSaveManager::Load().isCameraUnlocked) return offer("NewCamera");
        ShowCamera();
    });
}

}  // namespace camera
