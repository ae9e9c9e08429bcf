// Room 2, the villa's lounge: the bar (20) and the television (21).

#include <initializer_list>
#include <utility>

#include "scene/detail_table.h"
#include "scene/vocabulary.h"

namespace {

using namespace vocabulary;

/// Each opened cupboard of the room stands ajar, so that it does not look still locked.
void ajarOnceOpen(std::initializer_list<std::pair<const char*, const char*>> flagsAndOverlays) {
    for (const auto& [flag, picture] : flagsAndOverlays) {
        if (!No(flag)) mainOverlay(picture);
    }
}

void barSide() {
    mainSpots({"20shelf", "20box", "20book", "20bar", "20wallShelf"});
    ajarOnceOpen({{"20shelfOpen", "20_shelfAjar"}, {"20boxOpen", "20_boxAjar"}, {"20refOpen", "20_refAjar"}});
    // The key lies in the open abacus box, from across the room too, until it is taken.
    if (!No("20boxOpen") && No("_key20r")) mainOverlay("20_boxKey");
    // The cooler on the bar holds the ice, then frosts over, as its close-up shows.
    if (Yes("20cooler2")) {
        mainOverlay("20_cooler2");
    } else if (Yes("20cooler1")) {
        mainOverlay("20_cooler1");
    }
}

/// The cooler is empty, holds the ice, or holds what the ice left behind.
void barCounter() {
    const std::string state = Yes("20cooler2") ? "2" : Yes("20cooler1") ? "1" : "";
    layer("20bar" + state);
    spot("20cooler", "20cooler" + state);
    if (!No("20refOpen")) overlay("20barRefAjar");
    spot("20ref");
    // The crockery on the open shelves beside the cupboard.
    spot(Area{468, 130, 590, 440}, "20barShelfOperate");
}

/// Its row lays the cupboard, locked or with the fridge inside standing open, which shows what is left in it.
void fridgeCupboard() {
    KQ_4Ga_DetailSql::DetailSCRIPT("20ref");
    if (No("20refOpen")) return;
    if (No("_food")) overlay("20refOpen_food");
    if (No("_bottle")) overlay("20refOpen_bottle");
    if (!No("_ice")) overlay("20refOpen_flapUp");
}

/// Its row lays the cabinet, locked or ajar; the abacus box on top stands open at its answer once solved.
void snowCabinet() {
    KQ_4Ga_DetailSql::DetailSCRIPT("20shelf");
    if (!No("20boxOpen")) overlay("20shelf_20boxOpen");
}

// clang-format off
const Scripts makeDetailView_Room20 = {
    {"20bar", barCounter},
    {"20shelf", snowCabinet},
    {"20box", [] { holding("20box", "_key20r", "20box_key20r"); }},
    {"20boxUp", [] {
         SetTouchChangeFontBtn(d20b_0, {"wRaw21751", "20boxFt"}, {.x = 90, .y = 560, .h = 125, .rows = 5});
     }},
    {"20ref", fridgeCupboard},
    {"20refUp",        [] { closeUp("20refUp", "20refUpOperate"); }},
    {"20refUpOperate", [] { if (use("p_key20r")) playEvent("20refOpen"); }},
    {"20refRefOpen", [] {
         layer("20refRefOpen");
         sound("OpenDoorLocker");
         lying("_food");
         lying("_bottle");
         spot("20refIceOpen");
         if (!No("_ice")) overlay("20refRefOpen_flapUp");
         spot(Area{176, 86, 430, 262}, "20refDrawerOperate");
     }},
    {"20coolerOperate", [] { if (use("p_ice")) playEvent("20coolerIn"); }},
    {"20shelfUp", [] {
         SetTouchOrderBtnCenter_20shelf(d20sh_0, "20shelfUp", {.x = 60, .y = 500, .h = 200, .rows = 2}, 1);
         enterPicture(d20sh_0, {375, 160});
     }},
    {"20shelfOpen", [] {
         layer("20shelfOpen");
         set("Q1Watch");
         sound("OpenDoorLocker");
         if (!No("20boxOpen")) overlay("20shelfOpen_20boxOpen");
         spot(Area{230, 130, 525, 262}, "20shelfCrockeryOperate");
         lying("_hand");
         lying("_panelB");
         if (Yes("_iceused")) deleteUselessParts("p_iceused");
     }},
};
// clang-format on

void televisionSide() {
    mainSpots({"21L", "21R", "21note", "21shelfR", "21vase", "21book"});
    // Only the back of the picture tells the player that the floor hides something.
    if (Yes("p_picture2")) mainSpots({"21floor"});
    mainSpot("21tvOnWatch", "21tv", "21tvOn");
    // Once turned on, the television stays on.
    if (!No("21tvOnWatch")) mainOverlay("21_tvOn");
    mainSpots({"21mark"});
    mainSpot("21box0Set", "21box0", "21box0Set");
    ajarOnceOpen(
        {{"21LOpen", "21_LAjar"}, {"21shelfROpen", "21_shelfRAjar"}, {"21floorOpen", "21_floorAjar"}});
    // The chest stands open, its box too, once that box is solved; the chest stands in front of the cabinet.
    if (Yes("21boxOpen")) {
        mainOverlay("21_chestOpen");
        if (No("_orbC")) mainOverlay("21_chestOrb");
    } else if (!No("21box0Set")) {
        mainOverlay("21_knob");
    }
    if (Yes("20cooler1")) set("20cooler2");
}

/// Its row lays the cabinet, locked or ajar; the television at its edge stays on once turned on.
void compassCabinet() {
    KQ_4Ga_DetailSql::DetailSCRIPT("21L");
    if (!No("21tvOnWatch")) overlay("21L_tvOn");
}

// clang-format off
const Scripts makeDetailView_Room21 = {
    {"21box",      [] { holding("21box", "_orbC", "21box_orbC"); }},
    {"21L",        compassCabinet},
    {"21tv",       [] { closeUp("21tv", "21tvRemote"); }},
    {"21tvRemote", [] { if (use("p_remote")) playEvent("21tvOn"); }},
    {"21shelfRUp", [] { closeUp("21shelfRUp", "21shelfRUpOpen"); }},
    {"21shelfRUpOpen", [] {
         layer("21shelfRUpOpen");
         sound("OpenLid06");
         slotGrid(d21sR_0, Area::sized(40, 480, 223, 217.5), 3);
     }},
    {"21LUp", [] {
         if (allSet({"21tvOnWatch", "20bookWatch", "41glassJuice"})) set("21LPrepared");
         SetTouchChangeFontBtn_21L(d21l_0, {"21LUp", "21LFt"}, {.x = 200, .y = 470, .h = 200, .rows = 3});
     }},
    {"21shelfROpen", [] {
         layer("21shelfROpen");
         sound("OpenDoorLocker");
         lying("_knob");
         spot(Area{290, 100, 472, 268}, "21shelfRBasketOperate");
     }},
    {"21box0Set", [] {
         closeUp("21box0Set", "21box0SetOperate");
         if (No("21boxOpen")) return;
         overlay("21box0Set_open");
         if (No("_orbC")) overlay("21box0Set_orb");
     }},
    {"21box0SetOperate", [] { sound("OpenBox3"); go("21box"); }},
    {"21boxUp", [] {
         if (allSet({"21floorOpen", "41ROpen", "40shBoxOpen"})) set("21boxPrepared");
         SetTouchChangeFontBtn_21box(d21b_0, {"wRaw21751", "21boxFt"}, {.y = 375, .h = 540});
     }},
    {"21floorOpen", [] {
         deleteUselessParts("p_picture2");
         layer("21floorOpen");
         set("21floorOpen");
         sound("OpenBox6");
         lying("_match");
     }},
};
// clang-format on

}  // namespace

const Room makeMainlView_Room2 = {
    {"20", {.back = true, .right = true}, barSide, makeDetailView_Room20},
    {"21", {.left = true, .back = true}, televisionSide, makeDetailView_Room21},
};
