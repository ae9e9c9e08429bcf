/*
 * Implements the words that room scripts use to lay out main views and close-ups. Words that take
 * a name fetch its rectangle through findSpot and end in the overload that takes an Area; if the
 * lookup fails, no button is added. Main views search the picture of the current room and
 * direction, close-ups the current picture of the detail layer. Flags decide which tags, overlays
 * and pickup spots appear.
 */
#include "scene/vocabulary.h"

#include "core/global_data.h"
#include "core/layout.h"
#include "engine/tween.h"
#include "play/items.h"
#include "scene/detail_table.h"
#include "scene/stored_areas.h"

namespace vocabulary {
namespace {

void namedMainSpot(const std::string& name, const std::string& tag) {
    if (const auto area = findSpot(KQD::ViewNameAtRoomDir(), name)) mainSpot(*area, tag);
}

}  // namespace

bool allSet(Names flags) {
    // An empty list counts as set.
    return std::ranges::all_of(flags, Yes);
}

const char* byFlag(const std::string& flag, const char* before, const char* after) {
    return No(flag) ? before : after;
}

bool isSelected(const std::string& item) {
    // Without the first test, an empty name would match an empty selection.
    return !item.empty() && KQGD::selectedParts == item;
}

void mainSpots(Names tags) {
    for (const char* tag : tags) namedMainSpot(tag, tag);
}

void mainSpot(const std::string& flag, const char* before, const char* after) {
    // The rectangle is looked up under `before` in both states, so the picture needs only that one
    // entry; the flag changes just the tag.
    namedMainSpot(before, byFlag(flag, before, after));
}

void mainSpot(Area area, const std::string& tag) {
    KQ_4Ga_Main::AddBtnAtMain(area, tag);
}

void mainOverlay(const std::string& picture) {
    KQ_4Ga_Main::addPartsAtMain(picture);
}

void dropSpentLens() {
    if (allSet({"160boxOpen", "121shBoxOpen"})) deleteUselessParts("p_lupe");
}

void layer(const std::string& picture) {
    addOrUpdateDetailView(picture);
}

void overlay(const std::string& picture) {
    addPartsAtDetail(picture);
}

void wholeView(const std::string& tag) {
    spot(kWholeView, tag);
}

void closeUp(const std::string& picture, const std::string& tag) {
    layer(picture);
    wholeView(tag);
}

void spot(const std::string& tag) {
    spot(tag, tag);
}

void spots(Names tags) {
    for (const char* tag : tags) spot(tag);
}

void spot(const std::string& name, const std::string& tag) {
    // With no close-up showing there is no picture to search, so the call ends before findSpot can
    // log a miss.
    if (!currentLayer()) return;
    if (const auto area = findSpot(currentPicture(), name)) spot(*area, tag);
}

void spot(Area area, const std::string& tag) {
    KQ_Button::AddBtnAtDetail(area, tag);
}

void lying(const std::string& pickupTag) {
    // Once the pickup flag is set, neither the picture nor its spot is laid again.
    if (!No(pickupTag)) return;
    overlay(pickupTag);
    spot(pickupTag);
}

void holding(const std::string& tag, const std::string& pickupTag, const std::string& picture) {
    // The row is laid first, whatever the flags say, and the item goes on top of it. For the tag
    // "121shBox" the next line reads the flag "121shBoxOpen": while that is 0, or once the item is
    // taken, the row stands alone.
    KQ_4Ga_DetailSql::DetailSCRIPT(tag);
    if (No(tag + "Open") || !No(pickupTag)) return;
    // Named as the item's own overlay is, so that taking the item takes it away.
    addPartsAtDetail(picture, 'p' + pickupTag);
    spot(pickupTag);
}

void twinkle(Point at) {
    const engine::Object star = addPartsAtDetail("blink", at, 0.001F);
    // The scale swings between its starting value and 0.09 without end, so nothing here ever
    // finishes the tween.
    engine::scaleTo(star, 0.09F, 1).yoyo().repeat(engine::Tween::forever).play();
}

void go(const std::string& tag) {
    makeDetailView(tag);
}

void message(const std::string& text) {
    showTextShortTime(text);
}

}  // namespace vocabulary
