/*
 * Routes a finger's tap, press and release on a close-up's spot to a script, a pickup or a view.
 * The spot's button calls TouchEventDetail and then TouchDownEventDetail as the finger lands, and
 * TouchUpEventDetail as it lifts, so one tag can have an entry in several tables. All three pass
 * through `accepts` first.
 */
#include "scene/detail_touch.h"

#include "core/effects.h"
#include "core/global_data.h"
#include "core/log.h"
#include "play/item_tables.h"
#include "play/items.h"
#include "play/pieces.h"
#include "play/progress.h"
#include "scene/vocabulary.h"

namespace KQ_4Ga_TouchDetail {
namespace {

using namespace vocabulary;
using KQ_4Ga_Item::GetPartsRoutine;

void takeButtonPiece(const std::string& tag) {
    KQD::GetItemAndNameUpdater_btn23lB();
    set(tag);
    KQ_4Ga_Item::DeleteItemWithButtons(tag);
}

// The height is a target and not a step: 200 while held, 600 after release, so repeated presses do
// not add up.
void moveUmbrella(float y) {
    engine::moveTo(partOf("80ladderUmbrella_"), {0, y}, 1).play();
    sound("MoveElevator03_1s");
}

// The lit picture stays on the layer throughout; a press fades it to 1 and a release back to 0.
void lightDesk(float opacity) {
    KQD::fadeTo(partOf("163deskOn"), 0.3, opacity);
}

// Spots that a row of table `detail` can offer, and whose behaviour no row could describe.
// clang-format off
const Scripts kSpecialSpots = {
    {"_btn23lA",      [] { takeButtonPiece("_btn23lA"); }},
    {"_btn23lB",      [] { takeButtonPiece("_btn23lB"); }},
    {"_key03hR",      [] { go("03risuNo"); GetPartsRoutine("_key03hR"); }},
    {"_lampA",        [] { isSelected("p_shaftHook") ? playEvent("100LampGet") : message("届かない。"); }},
    {"_charcoal",     [] { use("p_tong") ? playEvent("133fireGetCharcoal") : message("熱くて取れない。"); }},
    {"192baristaMag", [] { GetPartsRoutine("_mugs"); KQD::setIt("192baristaSet", 0); }},
    {"_hookRet",      [] { set("_hookRet"); go("193eqDownBoxRe"); GetPartsRoutine("_hook"); }},
};

// A script here runs in place of `go`, so it has to open its view itself, after changing the flags
// which that view reads.
const Scripts kSpecialViews = {
    {"71elv0OpenBucket", [] {
         GetPartsRoutine("2_bucketWater");
         KQD::setIt("ElvBucketWaterPut", 0);
         go("71elv0Open");
         set("p2_bucketWaterHave");
     }},
};

// These run after the tap's own handling of the same tag. With the right item the press starts an
// event; without it, the thing moves or lights up only while held.
const Scripts kPresses = {
    {"80ladderUmbrellaOperate", [] {
         if (!use("p2_bucketWater")) return moveUmbrella(200);
         set("80ladderBucketSet");
         KQD::setIt("p2_bucketWaterHave", 0);
         playEvent("80ladderBucket");
     }},
    {"163deskOperate", [] {
         sound("OnBreaker");
         if (use("p_hook")) { set("163deskOnset"); return playEvent("163deskOnset"); }
         lightDesk(1);
         set("163deskOnOnce");
     }},
};

// Undoes the press, but not while the fitting item is selected, since that press took the other
// branch.
const Scripts kReleases = {
    {"80ladderUmbrellaOperate", [] { if (!isSelected("p2_bucketWater")) moveUmbrella(600); }},
    {"163deskOperate",          [] { if (!isSelected("p_hook")) { sound("OnBreaker"); lightDesk(0); } }},
};
// clang-format on

void setDerivedFlags() {
    // Each flag needs its whole list. A tap that ends in a pickup returns before this call, so the
    // flag follows with the next tap that goes on to a view.
    if (allSet({"_bottle", "_pencil", "_stick"})) set("62shelfGetAll");
    if (allSet({"60bookCut", "_eraser"})) set("102boxHintOk");
}

bool accepts(const std::string& handler, const std::string& tag) {
    if (KQD::IsTouchDisabled()) {
        KQ_Debug::Log(handler + " : DisableTouch" + tag);
        return false;
    }
    z_KQGa_Flag::SET_PROGRESS_FLAG();
    // Turns away a second finger: a count of 2 fails. Progress has been updated by then all the
    // same.
    return KQGD::TouchCnt <= 1;
}

}  // namespace

void TouchEventDetail(const std::string& tagName) {
    if (!accepts("TouchEventDetail", tagName)) return;
    KQ_Debug::Log("TouchEventDetail : " + tagName);
    KQD::GetItemAndNameUpdater(tagName);
    // The first match ends the tap, so a special spot takes precedence over a pickup of the same
    // tag.
    if (runScript(kSpecialSpots, tagName) || KQ_4Ga_Sql::GetItemSCRIPT(tagName)) return;
    setDerivedFlags();
    if (!runScript(kSpecialViews, tagName)) go(tagName);
    z_KQGa_Flag::SET_PROGRESS_FLAG();
}

void TouchDownEventDetail(const std::string& tagName) {
    if (accepts("TouchDownEventDetail", tagName)) runScript(kPresses, tagName);
}

void TouchUpEventDetail(const std::string& tagName) {
    if (accepts("TouchUpEventDetail", tagName)) runScript(kReleases, tagName);
}

}  // namespace KQ_4Ga_TouchDetail
