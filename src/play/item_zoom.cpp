/*
 * Builds and removes the large view of one item. Showing an entry records it as
 * KQGD::showingParts, clears the previous view, then lays the backdrop, the masked picture with
 * its tap area, and the close button. A tap goes to TouchEventModalParts(), which may change the
 * item and come back here to show the result. The parts hang under three separate stage objects,
 * so the removal has to visit each of them.
 */
#include "play/item_zoom.h"

#include <algorithm>

#include "core/buttons.h"
#include "core/content.h"
#include "core/global_data.h"
#include "core/layout.h"
#include "core/objects.h"
#include "engine/widgets/image.h"
#include "play/item_bar.h"
#include "play/item_use.h"
#include "play/progress.h"
#include "scene/timeline.h"

namespace KQ_4Ga_Item {
namespace {

using engine::Object;
using timeline::put;
using timeline::stageObject;

// Larger than the picture's 600, which leaves 25 of card showing at each edge when the two share a
// centre.
constexpr float kCardSide = 650;

/// The Japanese source text of an item's caption; most items need none.
std::string itemText(const std::string& item) {
    constexpr std::string_view kParts[] = {"p_takeA",   "p_takeB",   "p_gavelA", "p_gavelB",
                                           "p_gavelB1", "p_gavelB2", "p_gavelC", "p_gavelAB",
                                           "p_gavelBC", "p_shakuA",  "p_shakuB"};
    // Items outside these lists get an empty text, and addPicture() then makes no caption object.
    if (item == "p_paperBox") return "紙の箱";
    if (item == "p_sensu" || item == "p_sensuOpen") return "扇子";
    return std::ranges::find(kParts, item) != std::end(kParts) ? "何かの部品" : "";
}

// Changes the object passed in and returns it, so that a put() can be named and sized in one
// expression.
Object square(Object object, const std::string& name, float side) {
    object.setName(name);
    object.setSize({side, side});
    return object;
}

void addBackdrop() {
    const Object backdrop = KQD::createCommonBackForBlur();
    KQD::SetChildAndParent(backdrop, "ItemBaseBack");
    // Makes the backdrop catch the taps that miss the card, which would otherwise go on to what
    // lies behind it.
    if (auto* image = backdrop.get<engine::Image>()) image->setTakesHits(true);
}

void addPicture(const std::string& item) {
    const Object base = stageObject("ItemBase");
    square(put("RoundCornerSquare", base), "BackItem", kCardSide);
    const Object mask = put("RoundCornerSquare", base);
    KQD::SetMask(mask);
    square(mask, "modalItemMask", kZoomSide);

    // Kept globally so that other code can find the picture by name: "p_mug" gives "Ip_mug". The
    // picture is a child of the mask, which rounds its corners.
    KQGD::itemImageTag = 'I' + item;
    const Object picture = square(put("detailImage", item, mask), KQGD::itemImageTag, kZoomSide);
    const Object tapArea = square(put("ButtonFlex2", picture), "", kZoomSide);
    if (const auto button = KQD::AddButtonComponent(tapArea)) {
        // The id is copied into the handler, which outlives this call.
        button->onClick.add([item] { KQ_4Ga_ItemChange::TouchEventModalParts(item); });
    }
    if (const std::string caption = itemText(item); !caption.empty()) {
        put("ItemText", tapArea).setText(KQ_DB::localizeText(caption));
    }
}

void addCloseButton() {
    const Object close = put("BtnBack", stageObject("FooterBtnGpForItemBack"));
    // deleteModalPartsView() finds the button by this name; the two must stay the same.
    close.setName("itemCloseButton");
    if (auto* button = close.get<engine::Button>())
        button->onClick.add(KQ_4Ga_TouchItem::TouchEventItemClose);
}

}  // namespace

void ShowModalPartsView(const std::string& imageFileName) {
    // Without a stage nothing is drawn and showingParts keeps its old value, but progress is still
    // updated.
    if (timeline::onStage()) {
        KQGD::showingParts = imageFileName;
        // Has to come before the new parts are added, as it clears by parent and by name and would
        // take them too.
        deleteModalPartsView();
        addBackdrop();
        addPicture(imageFileName);
        addCloseButton();
    }
    z_KQGa_Flag::SET_PROGRESS_FLAG();
}

// Clears only the objects; showingParts still names the last item shown.
void deleteModalPartsView() {
    timeline::discardChildren(stageObject("ItemBaseBack"));
    timeline::discardChildren(stageObject("ItemBase"));
    timeline::discard(stageObject("itemCloseButton"));
}

}  // namespace KQ_4Ga_Item
