// Events that play over the zoomed item.

#include "core/log.h"
#include "play/event_motion.h"
#include "play/event_steps.h"
#include "play/events.h"
#include "play/inventory.h"
#include "play/item_use.h"
#include "play/item_zoom.h"

namespace KQ_4Ga_Event {
namespace {

using KQ_4Ga_ItemChange::replaceItem;

// The new entry is already listed and zoomed when touch is given back with no delay, so no step is
// left waiting on the timeline.
void changeScreenOfPhone(const std::string& item) {
    KQ_4Ga_ItemChange::changeItem(item);
    delayEnableTouch(0);
}

}  // namespace

// clang-format off
const Scripts playEvent_Items = {
    {"p_mugPourCoffee", [] {
         KQ_Debug::Log("p_mugPourCoffee event");
         delaySE(0.7, "pourWater01");
         delayMoveItem2ForItem(0.3, 2, "p_cofPot",
             {.from = {850, 800}, .to = {750, 750}, .angle = {0, 50}, .scale = {1.2, 1.2}, .fadeIn = 0.1});
         delayViewForItem(1, "p_mugCoffee", 1);
         // The swap and the return of touch share the time 3.2, so touch comes back no earlier
         // than the full mug. Move one and the other must follow.
         at(3.2, [] { replaceItem("p_mug", "p_mugCoffee"); });
         delayEnableTouch(3.2);
         deleteUselessParts("p_cofPot");
     }},
    {"p_cofBeanOpen", [] {
         // The returned time drives both the swap and the return of touch, so a change to the
         // blade's move carries through without edits below.
         const double flight = delayMoveItem2ForItem(0, 2, "p_blade",
             {.from = {300, 590}, .to = {550, 490}, .angle = {-60, -90}, .scale = {0.5, 0.5}});
         delaySE(0, "Cut_Label");
         at(flight, [] {
             KQ_GaData::RemoveItem("p_blade");
             replaceItem("p_cofBean", "p_cofBeanOp");
             sound("Open_Memo");
         });
         delayEnableTouch(flight);
     }},
    {"p_pencilSharpening", [] {
         // This zoom makes the sharpening picture the shown item, so the step at 1 has to name
         // p_pencil; changeItem() would go by the picture's id and leave the uncut pencil in the
         // list. Naming it also lets one event serve pencil on sharpener and sharpener on pencil.
         KQ_4Ga_Item::ShowModalPartsView("p_pencilSharpening");
         sound("SharpenPencil");
         at(1, [] { replaceItem("p_pencil", "p_pencilCut"); });
         delayEnableTouch(1);
     }},
    // The hot kettle's steam works on the memo as the heater's does.
    {"p_memoHot", [] {
         deleteUselessParts("p_memoOpen");
         const double flight = delayMoveItem2ForItem(0, 2, "p_memoOpen",
             {.from = {0, 500}, .to = {170, 580}, .angle = {0, 20}, .scale = {0.4, 0.35}, .fadeIn = 0.1});
         delaySE(0, "Steam01");
         delayGetParts(flight, "p_memoHot");
         delayEnableTouch(flight);
         set("121memoHeated");
     }},
};

const Scripts playEvent_Change = {
    {"Change403", [] { changeScreenOfPhone("p_mobile_403"); }},
    {"ChangeQr",  [] { changeScreenOfPhone("p_mobile_Qr"); }},
};
// clang-format on

}  // namespace KQ_4Ga_Event
