/*
 * Shows the inventory as a row of frames that slides sideways, and handles taps on them. The row
 * is rebuilt from the saved list after a change, and scrollTo alone sets which frames are in view.
 * A first tap selects an entry and a second one opens its zoomed view; the selection itself lives
 * in KQGD::selectedParts, and the frames only mirror it. Frames are found again by their name,
 * which is the entry.
 */
#include "play/item_bar.h"

#include <algorithm>

#include "core/buttons.h"
#include "core/flags.h"
#include "core/global_data.h"
#include "core/log.h"
#include "core/objects.h"
#include "core/rectangles.h"
#include "core/sound.h"
#include "engine/fields.h"
#include "play/inventory.h"
#include "play/item_zoom.h"
#include "scene/hot_spots.h"
#include "scene/main_view.h"
#include "scene/timeline.h"

namespace {

constexpr int kFramesShown = 5;
// One less than the frames shown, so a frame of the old page stays in view: places 0 to 4 are
// followed by 4 to 8.
constexpr int kFramesPerPage = 4;
constexpr float kPitch = 112;
constexpr double kSlideTime = 0.2;
constexpr float kIdleArrow = 0.25F;

}  // namespace

void ItemBar::configure(engine::Fields& fields) {
    row_ = fields.object("ItemIconBack");
    earlier_ = fields.object("BtnItemsLeft");
    later_ = fields.object("BtnItemsRight");
    // Any side other than "left" pages towards the later entries. Paging past an end is harmless,
    // as scrollTo clamps the target.
    fields.offer("OnPage", [this](const std::string& side) {
        scrollTo(firstShown_ + (side == "left" ? -kFramesPerPage : kFramesPerPage), kSlideTime);
    });
}

void ItemBar::rebuild() {
    timeline::discardChildren(row_);
    const std::vector<std::string> entries = KQ_GaData::LoadItemList();
    count_ = 0;
    // The count has to be complete before scrollTo, which takes its limit from it.
    for (const std::string& entry : entries) addFrame(entry, count_++);

    const std::string newest = entries.empty() ? "" : entries.front();
    // A new first entry brings the row back to the start. Otherwise it stays where the player left
    // it, as when an older item is used up or a photo is added behind the items.
    scrollTo(newest == newest_ ? firstShown_ : 0, 0);
    newest_ = newest;
}

void ItemBar::addFrame(const std::string& entry, int place) const {
    const engine::Object frame = timeline::put("ItemFrame", row_);
    KQD::SetScaleOne(frame);
    frame.setName(entry);
    // The row's origin is the middle of the five places: place 0 lies at -224, place 2 at 0 and
    // place 4 at 224.
    const int fromCentre = place - kFramesShown / 2;
    frame.setPosition({static_cast<float>(fromCentre) * kPitch, 0});
    KQ_Button::AddPointerDownEvent(frame, [entry, frame] {
        KQ_4Ga_TouchItem::TouchEventItem(entry);
        KQD::OnClickReact(frame);
    });
    if (const engine::Object picture = frame.child("item")) {
        KQD::SetImageSync(picture, entry);
        picture.setName(entry + "Item");
    }
}

void ItemBar::scrollTo(int firstShown, double seconds) {
    // With 7 entries the row can start at 2 at most; with 5 or fewer it stays at 0.
    const int last = std::max(0, count_ - kFramesShown);
    firstShown_ = std::clamp(firstShown, 0, last);
    earlier_.setOpacity(firstShown_ > 0 ? 1 : kIdleArrow);
    later_.setOpacity(firstShown_ < last ? 1 : kIdleArrow);
    // A slide still under way is stopped first, or two tweens would pull the row to different
    // places.
    slide_.stop();
    slide_ = engine::moveXTo(row_, static_cast<float>(-firstShown_) * kPitch, seconds).play();
}

void ItemBar::highlight(const std::string& entry) const {
    for (const engine::Object frame : row_.children()) {
        KQD::SetImageSync(frame, frame.name() == entry ? "_flameItemSelect" : "_flameItemGet");
    }
}

void KQ_4Ga_Item::updatePartsIcons() {
    // Without a bar there is nothing to refresh, and the next rebuild reads the saved list anyway.
    if (ItemBar::Instance) ItemBar::Instance->rebuild();
}

namespace KQ_4Ga_TouchItem {

void TouchEventItem(const std::string& tagName) {
    if (KQD::IsTouchDisabled()) return KQ_Debug::Log("TouchEventItem : DisableTouch" + tagName);
    KQ_Debug::Log("TouchItem TouchEventItem : " + tagName);
    KQD::PlaySE("s_partsIconTouch01");
    ItemBar::Instance->highlight(tagName);
    if (KQGD::selectedParts == tagName) {
        // Opening the zoomed view ends the selection, but the frame stays highlighted until the
        // view is closed.
        KQGD::selectedParts.clear();
        KQ_4Ga_Item::ShowModalPartsView(tagName);
    } else {
        KQGD::selectedParts = tagName;
    }
}

void TouchEventItemClose() {
    constexpr double kCloseDelay = 0.05;
    // The selection goes at once, while the zoomed view itself is removed a moment later.
    RESET_ITEM_FRAME_AND_DESELECT_ITEM();
    timeline::at(kCloseDelay, [] {
        KQ_4Ga_Item::deleteModalPartsView();
        timeline::sound("buttonBack");
        // What an item has revealed, such as the back of the picture, shows at once in the room.
        KQ_4Ga_Main::refreshShownView();
    });
}

void RESET_ITEM_FRAME() {
    if (ItemBar::Instance) ItemBar::Instance->highlight("");
}

void RESET_ITEM_FRAME_AND_DESELECT_ITEM() {
    RESET_ITEM_FRAME();
    KQGD::selectedParts.clear();
}

}  // namespace KQ_4Ga_TouchItem
