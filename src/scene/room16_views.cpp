// Room 16, the cottage's last room: the four small pictures (160) and the way out (161).

#include "scene/detail_table.h"
#include "scene/vocabulary.h"

namespace {

using namespace vocabulary;

void pictureSide() {
    mainSpots({"160box", "160plate", "160drw", "160pic"});
    if (!No("160boxOpen")) mainOverlay("160_boxOpen");
    if (!No("160drwOpen")) mainOverlay("160_drwOpen");
    dropSpentLens();
}

/// The letter box stands on the desk in view of the drawer, so the drawer's close-up shows it open once it
/// is; the sheet of paper on the desk says what it is.
void deskDrawer() {
    // The drawer's own row is laid first; the open box and the paper's spot are then added to that
    // view, so this call has to stay ahead of them.
    KQ_4Ga_DetailSql::DetailSCRIPT("160drw");
    if (!No("160boxOpen")) overlay("160drwBox");
    spot(Area{395, 505, 600, 548}, "160drwPaper");
}

// Picture "3" opens the close-up 160pic3 and sets 160picWatch3, one of the four flags that
// 160boxUp asks for. Without the lens selected the player gets just the message, and the picture
// does not count as seen.
void magnify(const std::string& picture) {
    if (!isSelected("p_lupe")) return message("小さくて読めない");
    closeUp("160pic" + picture, "160pic");
    set("160picWatch" + picture);
}

// clang-format off
const Scripts makeDetailView_Room160 = {
    {"160box", [] { holding("160box", "_suitUra3", "160box_suitUra3"); }},
    {"160drw",   deskDrawer},
    {"160drwPaper", [] { message("ただの白紙だ。"); }},
    {"160drwUp", [] { layer("chromeBrushed"); dials(d160drw_0, {{160, 375}, {375, 375}, {590, 375}}, 180); }},
    {"160pic",   [] { layer("160pic"); spots({"160pic1", "160pic2", "160pic3", "160pic4"}); }},
    {"160pic1",  [] { magnify("1"); }},
    {"160pic2",  [] { magnify("2"); }},
    {"160pic3",  [] { magnify("3"); }},
    {"160pic4",  [] { magnify("4"); }},
    {"160boxUp", [] {
         // Checked each time the letter pad is opened, before the pad is laid. The pictures may be
         // seen in any order, but with 1, 2 and 3 seen and 4 not, the pad still opens and
         // 160boxProccess stays unset.
         if (allSet({"160picWatch1", "160picWatch2", "160picWatch3", "160picWatch4"})) set("160boxProccess");
         SetTouchChangeLabelBtn_Alphabet(d160box_0, {"160boxUp", "ClearSans-Bold", 200},
                                         {.x = 145, .y = 300, .h = 200});
     }},
};
// clang-format on

void exitSide() {
    mainSpots({"161door", "161eq", "161drw", "161picL", "161picR"});
    if (Yes("161eqHandleSet")) mainOverlay("161_hand");
    if (!No("161drwOpen")) mainOverlay("161_drwOpen");
}

/// A screwdriver lies chained in the drawer: usable on the spot, but only the key frees it.
void openDrawer() {
    // Two flags decide the view. Once the key has set 161drPlusGet, only the layer 161drwOpen0 is
    // laid, with no spots. Before that the drawer offers its lock and the screwdriver, as long as
    // _drPlus is not set either.
    if (!No("161drPlusGet")) return layer("161drwOpen0");
    layer("161drwOpen");
    if (No("_drPlus")) spots({"161drwLock", "161drwOpen2"});
}

// clang-format off
const Scripts makeDetailView_Room161 = {
    {"161drwUp", [] {
         SetTouchChangeFontBtn_NoCnt(d161drw_0, {"161drwUp", "DigitalDismayFt", 60}, {.x = 25, .y = 135, .h = 230});
     }},
    {"161drwOpen",        [] { sound("OpenDrawer1"); openDrawer(); }},
    {"161drwOpenRe",      openDrawer},
    {"161drwLock",        [] { closeUp("161drwLock", "161drwLockOperate"); }},
    {"161drwLockOperate", [] { if (use("p_key161dr")) { set("161drPlusGet"); playEvent("161drPlusGet"); } }},
    {"161drwOpen2",       [] { layer("161drwOpen2"); spot("161drPlus"); sound("DontOpenChain"); }},
    {"161drPlus",         [] { closeUp("161drPlus", "161drwOpen2Operate"); }},
    {"161drwOpen2Operate", [] {
         // The chained screwdriver serves for the sharpener alone; any other tap drops it back
         // into the drawer.
         if (use("p_sharpener")) return playEvent("161blade");
         sound("Drop_Chain02");
         // Goes to the Re row, which lays the same drawer as 161drwOpen without playing the
         // opening sound again.
         go("161drwOpenRe");
     }},
    {"161eq", [] {
         // With the handle fitted this name only passes on to 161eqSet and lays nothing itself, so
         // links to 161eq need not know about the handle.
         if (!No("161eqHandleSet")) return go("161eqSet");
         layer("161eq");
         spot("161eqUp");
     }},
    {"161eqUp",        [] { closeUp("161eqUp", "161eqUpOperate"); }},
    {"161eqUpOperate", [] { if (isSelected("p_handle")) playEvent("161eqHandleSet"); }},
    {"161eqSet",       [] { closeUp("161eqSet", "161eqOpen"); }},
    {"161eqOpen",      [] { layer("161eqOpen"); sound("OpenDrawer1"); lying("_milk"); }},
    {"161doorUp", [] {
         layer("161doorUp");
         // Both pictures must have been looked at, in either order. With only one of them seen the
         // view still leads on to 161doorUpOpen, but 161doorPrepared stays unset.
         if (allSet({"141picWatch", "161picRWatch"})) set("161doorPrepared");
         wholeView("161doorUpOpen");
     }},
    {"161doorUpOpen", [] {
         layer("161doorUpOpen");
         sound("OpenFuta");
         // Two rows of three, the row at y 420 before the one at y 260, each with x rising from
         // 140 to 470. Only the position in this list tells the slots apart, so keep the order.
         slots(d161door_0, {{140, 420}, {300, 420}, {470, 420}, {140, 260}, {300, 260}, {470, 260}}, 150);
         enterOverlay(d161door_0);
         addBtnPassAtDetail(Area::sized(165, 150, 420, 100), d161door_ent);
     }},
    {"161doorOpen", [] { playEvent("161doorOpen"); }},
};
// clang-format on

}  // namespace

const Room makeMainlView_Room16 = {
    {"160", {.back = true, .right = true}, pictureSide, makeDetailView_Room160},
    {"161", {.left = true, .back = true}, exitSide, makeDetailView_Room161},
};
