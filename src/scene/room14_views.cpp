// Room 14, the cottage's bedroom: the lamp (140) and the bed (141).

#include "scene/vocabulary.h"

namespace {

using namespace vocabulary;

void lampSide() {
    constexpr Area kBox{600, 200, 700, 300};
    mainSpot(Area{280, 80, 480, 510}, "move120");
    mainSpots({"140case", "140lamp", "140drw"});
    // The outer flag wins over the inner one. With 140boxOpen set and 140boxCofMilkGet not, the
    // spot leads to 140boxOpen; once 140boxCofMilkGet is set it leads to 140boxDone, whatever
    // 140boxOpen says.
    mainSpot(kBox, byFlag("140boxCofMilkGet", byFlag("140boxOpen", "140box", "140boxOpen"), "140boxDone"));
    // The mug shows only between the opening of the box and the setting of 140boxCofMilkGet.
    if (No("140boxCofMilkGet") && !No("140boxOpen")) mainOverlay("140_mug");
    if (Yes("140lampSet1")) mainOverlay("140_lamp1");
    if (Yes("140lampSet2")) mainOverlay("140_lamp2");
    if (!No("140caseOpen")) mainOverlay("140_caseOpen");
    if (!No("140drwOpen")) mainOverlay("140_drwOpen");
    // The memos go only once the drawer is open, so anything added below this return is skipped
    // until then.
    if (!Yes("140drwOpen")) return;
    deleteUselessParts("p_memo");
    deleteUselessParts("p_memoHot");
}

// Runs both when the lamp's view is laid and after a bulb goes in, so the switch turns up without
// a rebuild, whichever socket was filled last.
void offerSwitch() {
    if (!allSet({"140lampSet1", "140lampSet2"})) return;
    spot("140lampSwitch");
    overlay("140lampSwitch");
}

void lamp() {
    layer("140lamp");
    for (const std::string socket : {"1", "2"}) {
        // Flag and picture names differ: socket 1 asks the flag 140lampSet1, which also names its
        // spot, but a filled one shows the picture 140lamp1.
        No("140lampSet" + socket) ? spot("140lampSet" + socket) : overlay("140lamp" + socket);
    }
    offerSwitch();
}

/// A socket keeps its spot until the view is rebuilt, so a filled one must not swallow the second bulb.
void fitBulb(const std::string& socket) {
    // The flag is tested first, so a tap on a filled socket does not reach use. Either bulb fits
    // either socket, and p_lamp2 is tried only when p_lamp1 was not used.
    if (!No("140lampSet" + socket) || !(use("p_lamp1") || use("p_lamp2"))) return;
    sound("SetLamp_01");
    set("140lampSet" + socket);
    overlay("140lamp" + socket);
    // Has to follow set: if socket 1 was filled before and 2 has just been, both flags hold here
    // and the switch appears at once.
    offerSwitch();
}

// clang-format off
const Scripts makeDetailView_Room140 = {
    {"140case", [] {
         closeUp("140case", byFlag("140caseOpen", "140caseDont", "140caseOpen"));
         if (!No("140caseOpen")) overlay("140caseOpened");
         spot("140caseUp");
     }},
    {"140caseUp", [] {
         layer("140caseUp");
         // Each wheel sits 190 from the point (375, 375), one on each side of it.
         wheels(d140c_0, kDigits, {{375, 565}, {565, 375}, {375, 185}, {185, 375}}, 150);
     }},
    {"140lamp",       lamp},
    {"140lampSet1",   [] { fitBulb("1"); }},
    {"140lampSet2",   [] { fitBulb("2"); }},
    {"140lampSwitch", [] { playEvent("140lampSwitchOn"); }},
    {"140drwUp", [] {
         SetTouchChangeFontBtn_NoCnt(d140drw_0, {"140drwUp", "J 140drwFt", 60}, {.x = 60, .y = 275, .h = 145});
         enterPicture(d140drw_0, {375, 120});
         enterStrip(d140drw_0, 225);
     }},
    {"140box", [] {
         closeUp("140box", byFlag("140boxOpen", "140boxDont", "140boxOpen"));
         if (No("140boxOpen")) spot("140boxOn");
     }},
    {"140boxOn",          [] { if (use("p_mugCoffee")) playEvent("140boxOn"); }},
    {"140boxOpenOperate", [] { if (use("p_milk")) playEvent("140boxOpenOperate"); }},
    {"140boxDone",        [] { layer("140box"); }},
    {"140boxOpenRe", [] {
         layer("140boxOpen");
         spots({"140boxMark", "140boxOpenOperate"});
         lying("_suitUra1");
     }},
};
// clang-format on

void bedSide() {
    mainSpots({"141pic", "141pillow", "141drL", "141drR"});
    if (No("_mug")) mainOverlay("141_mug");
    if (Yes("141drRHandleGet")) mainOverlay("141_noHand");
    if (!No("141drLOpen")) mainOverlay("141_drLOpen");
}

// clang-format off
const Scripts makeDetailView_Room141 = {
    // The clock stays in reach whether or not the drawer under it is open.
    {"141drL", [] {
         layer("141drL");
         if (No("141drLOpen")) {
             spots({"141drLDont", "141drLUp"});
         } else {
             overlay("141drLOpened");
             // The place tapped is that of 141drLDont, as before the drawer was opened, but the
             // tap now leads to 141drLOpen.
             spot("141drLDont", "141drLOpen");
         }
         spot("141clock");
         set("141clockWatch");
     }},
    {"141drLUp", [] {
         SetTouchChangeFontBtn_NoCnt(d141drL_0, {"wRaw21751", "I 141drLFt", 65}, {.x = 90, .y = 240, .h = 270});
     }},
    {"141drR", [] {
         layer(byFlag("141drRHandleGet", "141drR", "141drR0"));
         // The same flag picks the layer above, so the way to 141drRUp goes away together with the
         // handle.
         if (No("141drRHandleGet")) spot("141drRUp");
         lying("_mug");
     }},
    {"141drR0",         [] { layer("141drR0"); }},
    {"141drRUp",        [] { closeUp("141drRUp", "141drRUpOperate"); }},
    {"141drRUpOperate", [] { if (isSelected("p_drPlus")) playEvent("141drRUpOperate"); }},
};
// clang-format on

}  // namespace

const Room makeMainlView_Room14 = {
    {"140", {.back = true, .right = true}, lampSide, makeDetailView_Room140},
    {"141", {.left = true, .back = true}, bedSide, makeDetailView_Room141},
};
