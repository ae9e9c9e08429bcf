/*
 * Each table maps an event name to a script that schedules its pictures, sounds, items and room
 * changes, and then returns. The times are seconds from the start of the event, so steps with
 * equal times belong together, whatever their order in the text. Flags set directly change at
 * once, ahead of the pictures. Apart from the gate, each script schedules barsOut,
 * delayEnableTouch or both to hand control back. An event reached through judge::open already has
 * the flag of its own name set.
 */
#include "engine/fader.h"
#include "play/event_motion.h"
#include "play/event_steps.h"
#include "play/events.h"
#include "play/items.h"
#include "scene/detail_view.h"

namespace KQ_4Ga_Event {
namespace {

/// The way out. The bars stay and touch stays locked; the next scene takes over.
void walkThroughGate() {
    set("stage1Clear");
    set("00gateOpen");
    barsIn();
    delayViewAndSE_New(0.5, "00gateUpSet", 0, "UnLock06");
    delayViewAndSE_New(1.5, "00gateOpen", 1, "Drop_Chain02");
    // The room and the close-up are emptied at 2.5 s, when the first walking picture is due.
    at(2.5, [] {
        timeline::discardChildren(timeline::stageObject("MainButtonBack"));
        timeline::discardChildren(timeline::stageObject("DetailBase"));
    });
    // The three pictures "st1clear0" to "st1clear2" come at 2.5, 3.5 and 4.5 s, which leaves the
    // last one a second before the fade.
    for (int step = 0; step < 3; ++step) {
        delayMainViewAndSE(2.5 + step, "st1clear" + std::to_string(step), "bootsWalk_04");
    }
    at(5.5, [] {
        // The flag is set before the fade to the next scene begins.
        KQGD::ClearSTAGE = 1;
        engine::fadeToScene("9_2StageClear", engine::black, 0.5);
    });
}

}  // namespace

// clang-format off
const Scripts playEvent_00 = {
    {"00doorOpen", [] {
         barsIn();
         deleteUselessParts("p_key00");
         delayViewAndSE(0.5, "00doorUpSet", 0, "KeyIn01");
         delayViewAndSE(1.5, "00doorUnlocked", 0, "UnLock06");
         delayViewAndSE(2.5, "00doorOpen", 0, "OpenDoor1");
         // The room changes as the bars leave, so the player gets control back in the new room.
         delayMoveRoom(3.5, "41");
         barsOut(3.5);
     }},
    {"00eqBattery", [] {
         set("00eqOpen");
         // The flag is already set when the close-up is rebuilt a second later, and touch returns
         // at that same moment.
         delayMakeDetail(1, "00eqOpen");
         delayEnableTouch(1);
     }},
    // The net is spent once it has fetched both the star and the box in the pool.
    {"00stairUpGetPanelA", [] {
         barsIn();
         // The bar flies with its net if the player has it, otherwise bare. The returned flight
         // time paces the steps below, so they follow along if the motion is retimed: a flight of
         // 2 s gives the panel at 1.7 s and the new close-up at 2.5 s.
         const double flight = delayMoveItem2(0.5, 2, KQD::Yes("_barNet") ? "p_barNet" : "p_bar",
             {.from = {250, -300}, .to = {420, 10}, .angle = {210, 210}, .scale = {1.2, 1}});
         delayGetParts_MultiItem(0.5 + 0.6 * flight, "_panelA");
         delayMakeDetail(0.5 + flight, "00stairUp");
         barsOut(0.5 + flight);
         set("GetStaiUpStar");
         set("GetPanelA");
         if (KQD::Yes("box01Get")) deleteUselessParts("p_barNet");
     }},
    {"00poolBoxGet", [] {
         barsIn();
         const double flight = delayMoveItem2(0.5, 2, "p_barNet",
             {.from = {150, -400}, .to = {350, 250}, .angle = {10, 30}, .scale = {1, 0.8}});
         // For a flight of 2 s the splash comes at 1.5 s, the box at 1.7, the close-up at 2.1 and
         // the end of the bars at 2.5.
         delaySE(0.5 + 0.5 * flight, "WaterDraw2");
         delayGetParts(0.5 + 0.6 * flight, "_barNetBox");
         delayMakeDetail(0.5 + 0.8 * flight, "00poolBox");
         barsOut(0.5 + flight);
     }},
    {"00gateOpen", walkThroughGate},
};

const Scripts playEvent_01 = {
    {"01doorOpen", [] {
         barsIn();
         delayViewAndSE(0.5, "01doorUnlocked", 0, "UnLock06");
         delayViewAndSE(1.5, "01doorOpen", 1, "OpenDoor1");
         // The room change waits a second after the door picture, then shares its moment with
         // barsOut.
         delayMoveRoom(2.5, "20");
         barsOut(2.5);
     }},
    {"01eqOn", [] {
         barsIn();
         delayViewAndSE(0.5, "01eqUpOpenSet", 0, "SetPiece03");
         delayViewAndSE(1.5, "01eqUp", 1, "PushMetalBtn");
         delayView(2.5, "01eqUpOn", 1);
         // The close-up is replaced last, after the three views at 0.5, 1.5 and 2.5 s have told
         // what happened.
         delayMakeDetail(3.5, "01eqOn");
         barsOut(3.5);
     }},
    {"01shelfOpen", [] {
         barsIn();
         set("01shelfOpen");
         delayViewAndSE(0.5, "01shelfUpSet", 1, "KeyIn01");
         delayViewAndSE(1.5, "01shelf", 1, "UnLock07");
         delayMakeDetail(2.5, "01shelfOpen");
         barsOut(2.5);
     }},
    {"01eqKey01sh", [] {
         delayViewAndSE(0.5, "01eqOpen", 1, "PutInPiece_3");
         barsIn();
         delayMakeDetail(1.5, "01eqOpen@");
         delayGetParts(2.5, "key01sh");
         barsOut(2.5);
         // The key is handed over at 2.5 s, and the close-up without it follows a second later,
         // after the bars have gone.
         delayMakeDetail(3.5, "01eqReOpen");
     }},
};

const Scripts playEvent_03 = {
    {"03floorClean", [] {
         barsIn();
         // The wiping time is returned because it depends on the motion given here; barsOut adds
         // the half second before it.
         const double wiping = playEventSwipe(
             {.se = "SwipeEraser_3", .seTime = 1.7, .count = 4, .picture = "03floorClean", .item = "p_brush",
              .from = {-350, -200}, .to = {350, 300}, .scale = 0.65});
         barsOut(0.5 + wiping);
         // Both brush entries are dropped without a delay, not at the end of the wiping.
         deleteUselessParts("p_brush");
         deleteUselessParts("p_brush2");
     }},
    {"03bbqOpenBurn", [] {
         barsIn();
         delayViewAndSE(0.5, "03bbqOpen", 0, "FireOnGasStove2_01");
         // The new close-up, touch and the bars share 1.5 s; move them together.
         delayMakeDetail(1.5, "03bbqOpenBurnRe");
         delayEnableTouch(1.5);
         barsOut(1.5);
         deleteUselessParts("p_box01OpenUp");
         deleteUselessParts("p_box01Open");
     }},
    {"03bbqSet", [] {
         barsIn();
         delayViewAndSE(0.5, "03bbqFoodSet", 0, "bakeMeatFirst");
         delayView(1.5, "03bbqBaked", 1);
         delayMakeDetail(2.5, "03bbqBaked");
         // The sizzling loop starts along with the baked close-up, so it does not run under the
         // first sound at 0.5 s.
         at(2.5, [] { timeline::loop("bakeLoop"); });
         set("03bbqBaked");
         barsOut(2.5);
     }},
    {"03lidOpenHand", [] {
         // There are no bars here: the lid is shown in place at once, open after a second, and
         // touch comes back with the second picture.
         delayMakeDetail(0, "03lidSet");
         delayMakeDetail(1, "03lidOpen");
         delayEnableTouch(1);
         set("03lidOpen");
     }},
};

const Scripts playEvent_20 = {
    {"20refOpen", [] {
         barsIn();
         set("20refOpen");
         delayViewAndSE_New(0.5, "20refUpSet", 0, "KeyIn01");
         delayViewAndSE_New(1.5, "20ref", 0, "UnLock07");
         delayMakeDetail(2.5, "20refOpen");
         // The bars stay a second longer than the close-up needs, so the open door is seen before
         // control returns.
         barsOut(3.5);
     }},
    {"20coolerIn", [] {
         barsIn();
         // The ice turns into its used form on the way. With a flight of 2 s the cooler picture
         // comes at 2.1 s, before the landing, while the used ice and the close-up wait for 2.5 s.
         const double flight = delayMoveAndChangeItem(0.5, 2, "p_ice", "p_iceused",
             {.from = {950, 0}, .to = {375, 600}, .angle = {50, 180}, .scale = {0.8, 0.7}});
         delayViewAndSE(0.5 + 0.8 * flight, "20cooler1", 0.1, "PutInIce");
         delayGetParts(0.5 + flight, "p_iceused");
         delayMakeDetail(0.5 + flight, "20cooler1");
         barsOut(0.5 + flight);
         delayEnableTouch(0.5 + flight);
         set("20cooler1");
     }},
};

const Scripts playEvent_21 = {
    {"21tvOn", [] {
         delaySE(0, "OnTvSet");
         delayView(0.1, "21tvOn", 1);
         // The view started at 0.1 s has its one second before the close-up takes over; touch
         // follows a tenth later.
         delayMakeDetail(1.1, "21tvOn");
         delayEnableTouch(1.2);
     }},
    {"21box0Set", [] {
         deleteUselessParts("p_knob");
         delayViewAndSE(0, "21box0Set", 0, "SetPiece03");
         // The close-up and touch return together at 1.1 s, after the knob has been seen in place.
         delayMakeDetail(1.1, "21box0Set");
         delayEnableTouch(1.1);
     }},
    {"21floorOp", [] {
         barsIn();
         delayViewAndSE(0.5, "21floorSet", 0.5, "KeyIn01");
         // The close-up is due when the half-second view from 0.5 s has been up for a while, and
         // the bars leave with it.
         delayMakeDetail(1.5, "21floorOpen");
         barsOut(1.5);
     }},
};

const Scripts playEvent_40 = {
    {"40shelf", [] {
         delaySE(0.1, "UnLock4");
         delayView(0.5, "40shelf", 0);
         delayViewAndSE(1, "40shelf0", 0, "MoveMetal02");
         // The unlocking sound, the shelf and its sliding at 1 s come first; the open close-up and
         // touch arrive together at 2 s.
         delayMakeDetail(2, "40shelfOpen");
         delayEnableTouch(2);
         set("40shelfOpen");
     }},
    {"40CandleBurn", [] {
         barsIn();
         delaySE(0, "Light_Match");
         // All wicks catch fire at the same 0.5 s. A wick added to kCandleWicks is lit here
         // without further change.
         for (const Point wick : kCandleWicks) delayAddFire(0.5, wick);
         barsOut(1.5);
         set("40candleOn");
     }},
};

const Scripts playEvent_41 = {
    {"41GetOpener", [] {
         KQ_4Ga_Item::GetPartsRoutine("opener");
         // The opener is taken before the close-up is rebuilt, so the new view is made with the
         // item already gone from its place.
         KQ_4Ga_Detail::makeDetailView("41R");
         delayEnableTouch(0.5);
     }},
    {"41glassFill", [] {
         barsIn();
         set("41glassJuice");
         // This time is fixed, unlike those below that scale with the flight, so it needs
         // adjusting by hand if the pouring is retimed.
         delaySE(2.4, "pourWater");
         const double flight = delayMoveItem2(0.5, 3, "p_bottlePour",
             {.from = {-200, 400}, .to = {50, 620}, .angle = {30, -10}, .scale = {1, 1}, .fadeIn = 0.5});
         // The filling lasts from a fifth of the flight to its end, where the second picture takes
         // over for as long again. A flight of 3 s gives 1.1 to 3.5 s and 3.5 to 5.9 s, and 0.5 +
         // 1.8 * 3 = 5.9 is when the bars leave.
         delayView(0.5 + 0.2 * flight, "41glassFill", 0.8 * flight);
         delayView(0.5 + flight, "41glassChanged", 0.8 * flight);
         barsOut(0.5 + 1.8 * flight);
     }},
};
// clang-format on

}  // namespace KQ_4Ga_Event
