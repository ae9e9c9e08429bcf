/*
 * Scripts the scenes of rooms 10 to 16 as tables from an event key to a handler. A handler runs
 * through at once: its delay calls only book steps, in seconds from the start, while plain calls
 * such as set and deleteUselessParts take effect before the first picture appears. Each scene
 * brings the bars in and, apart from 161doorOpen, sends them out again, either plainly or through
 * finishEarly. Several flags set here are the conditions of pad rows, and a pad can name a scene's
 * key as its event.
 */
#include "core/global_data.h"
#include "core/objects.h"
#include "play/event_motion.h"
#include "play/event_steps.h"
#include "play/events.h"
#include "scene/detail_layer.h"

namespace KQ_4Ga_Event {
namespace {

/// Turns the mill's crank: `count` frames, `step` seconds apart.
void KQ_AsyncMeth(int count, double step) {
    // The pictures are numbered 0 to 5 and wrap round, so 25 frames make four full cycles and the
    // last one, i = 24, shows 120cofMill0 again.
    constexpr int kFrames = 6;
    for (int i = 0; i < count; ++i) {
        at(i * step, [i] {
            // The lookup runs when the frame falls due, not when it is booked, so a part that has
            // gone by then costs a skipped frame and nothing is written to a stale object.
            const engine::Object mill = KQ_4Ga_Detail::partOf("120cofMill");
            if (mill) KQD::SetImageSync(mill, "120cofMill" + std::to_string(i % kFrames));
        });
    }
}

// The two callers differ in the picture shown and the item gained. The picture has one second to
// itself, then the item, the redraw and the bars all fall at 1.5, so those three times move
// together.
void fillAtFaucet(const std::string& picture, const std::string& filledItem) {
    barsIn();
    delayViewAndSE(0.5, picture, 0, "WaterDraw");
    delayGetParts(1.5, filledItem);
    delayMakeDetail(1.5, "120faucet");
    barsOut(1.5);
}

/// Gives the game back to the player while the bars are still sliding out.
void finishEarly(double t) {
    barsOut(t);
    delayEnableTouch(t);
}

}  // namespace

// clang-format off
const Scripts playEvent_10 = {
    {"100doorOpen", [] {
         barsIn();
         delayViewAndSE(0.5, "100doorUpSet", 1, "SetKnob");
         delayView(1.5, "100doorSet", 1);
         delayViewAndSE(2.5, "100doorOpen", 1, "OpenDoor4_b");
         // Booked for the same moment as the bars' exit, so the player gets control back in the
         // new room and not in front of the open door.
         delayMoveRoom(3.5, "160");
         barsOut(3.5);
     }},
    {"101memoWriting", [] {
         barsIn();
         // The call returns how long the writing takes, and the redraw and the bars are booked
         // from that length. The flag 101memoWritten, the condition of pad d121shelf, does not
         // wait for it and is set as soon as the handler runs.
         const double writing = playSwipeLRChangeImg(0.5,
             {.se = "WritePencil_11cnt", .seTime = 1.39, .count = 11, .picture = "101memo2", .item = "p_pencilCut",
              .from = {350, 770}, .to = {650, 500}, .angle = 180, .scale = 0.8}, 2);
         delayMakeDetail(0.5 + writing, "101memo2");
         barsOut(0.5 + writing);
         set("101memoWritten");
     }},
    {"101vaseUp", [] {
         barsIn();
         // The steps below are fractions of the returned flight time, so they stay in step with
         // the movement. With a flight of 3 the water sounds at 1.55, the vase picture starts at 2
         // and the view is redrawn at 3.5.
         const double flight = delayMoveItem2(0.5, 3, "p_potWater",
             {.from = {750, 400}, .to = {550, 550}, .angle = {0, 60}, .scale = {1, 0.85}, .fadeIn = 0.2});
         delaySE(0.5 + 0.35 * flight, "WaterPour03");
         delayView(0.5 + 0.5 * flight, "101vaseUp@", 2.5);
         delayMakeDetail(0.5 + flight, "101vaseUp2");
         finishEarly(0.5 + flight);
     }},
    {"101fenceGetItem", [] {
         barsIn();
         delayViewAndSE_New(0.5, "101fenceHole2", 1, "moveRisu");
         // By the time this redraw runs, 101fenceGotItem has long been set, because the set call
         // below is not delayed.
         delayMakeDetail(1.5, "101fenceHole");
         delayGetParts(1.5, "bar2HookBox");
         barsOut(1.5);
         set("101fenceGotItem");
     }},
    {"101doorOp", [] {
         barsIn();
         delayViewAndSE_New(0.5, "101doorUpSet", 0, "KeyIn01");
         delayViewAndSE_New(1.5, "101door", 0, "UnLock2");
         delayViewAndSE_New(2.5, "101doorOpen", 1, "OpenDoor6_2");
         delayMoveRoom(3.5, "120");
         barsOut(3.5);
         // The key leaves the items as the scene starts, 3.5 s before the room changes, because
         // this call is not booked for later.
         deleteUselessParts("p_key101");
     }},
};

const Scripts playEvent_12 = {
    {"120cofMakerPowderIn", [] {
         barsIn();
         // With a flight of 2 the powder sounds at 1.6, the filled maker shows from 2 and the
         // redraw comes at 2.5, when the item arrives.
         const double flight = delayMoveItem2(0.5, 2, "p_cofPower",
             {.from = {200, 200}, .to = {250, 650}, .angle = {0, -60}, .scale = {0.75, 0.5}});
         delaySE(0.5 + 0.55 * flight, "PourCoffeePowder");
         delayView(0.5 + 0.75 * flight, "120cofMaker2", 0.5);
         delayMakeDetail(0.5 + flight, "120cofMaker");
         finishEarly(0.5 + flight);
     }},
    {"120cofMaker", [] {
         barsIn();
         const double flight = delayMoveItem2(0.5, 2.5, "p_potHot",
             {.from = {750, 800}, .to = {550, 800}, .angle = {0, 60}, .scale = {1, 1}});
         delaySE(0.5 + 0.5 * flight, "pourWater");
         delayView(0.5 + 0.7 * flight, "120cofMaker3", 1);
         delayView(0.5 + flight, "120cofMaker4", 1);
         // The last picture, 120cofMaker4, only comes up at the end of the flight, so the redraw
         // and the pot wait two seconds more to let it be seen.
         delayMakeDetail(2.5 + flight, "120cofMakerDone");
         delayGetParts(2.5 + flight, "cofPot");
         finishEarly(2.5 + flight);
     }},
    {"120cofMill", [] {
         barsIn();
         set("120cofMilled");
         delayViewAndSE(0.5, "120cofMillIn", 1, "PourCoffeeBeans");
         delayViewAndSE(1.5, "120cofMill", 0, "CloseCoffeeMillLid");
         delaySE(2.5, "GrindCoffee01");
         // The crank counts its frames from the moment it is called, so they fall between 2.5 and
         // 4.9, just before the grinding sound stops at 5. A direct call would turn the crank from
         // the start of the scene, before the lid is closed.
         at(2.5, [] { KQ_AsyncMeth(25, 0.1); });
         delaySE_Stop(5);
         delayViewAndSE(6, "120cofMillDrwOpen", 0, "OpenCoffeeMillDrawer");
         // The hundredths fix the order: the item is given first, then the view is redrawn, and
         // the bars leave last.
         delayGetParts(7.01, "cofPower");
         delayMakeDetail(7.02, "120cofMill");
         barsOut(7.1);
     }},
    {"120shelfOpen", [] {
         barsIn();
         delayViewAndSE_New(0.5, "120shelfSet", 0, "KeyIn01");
         delayViewAndSE_New(1.5, "120shelf", 0, "UnLock06");
         delayMakeDetail(2.5, "120shelfOpen");
         // One second after the redraw, so the open shelf is seen before touch returns.
         finishEarly(3.5);
     }},
    {"120moistOperate", [] {
         barsIn();
         delayViewAndSE(0.5, "120moistSet", 0.1, "PutInCase");
         delaySE(0.7, "Steam01");
         delayView(1, "120moistMist", 1.5);
         // Starts where the mist ends, 1 + 1.5 = 2.5, and its own 2 s run up to the redraw at 4.5.
         // A longer picture means shifting each time after it.
         delayView(2.5, "120moistMark", 2);
         delayMakeDetail(4.5, "120moistMark");
         finishEarly(4.5);
     }},
    {"120pipeFixed", [] {
         set("120pipeFixed");
         barsIn();
         delayViewAndSE_New(0.5, "120pipe1", 0, "KeyIn01");
         delayViewAndSE_New(1.5, "120pipe2", 0, "TwistHandle");
         delayMakeDetail(2.5, "120pipe");
         barsOut(3.5);
     }},
    {"120GetPotWater",   [] { fillAtFaucet("120faucetOnKettle", "potWater"); }},
    {"120GetTankFilled", [] { fillAtFaucet("120faucetOnCase", "tankFilled"); }},
    {"121boxOp", [] {
         barsIn();
         delayViewAndSE_New(0.5, "121boxUp1", 0, "KeyIn01");
         delayViewAndSE_New(1.5, "121boxUp2", 0.5, "TurnBolt_halfSec");
         delayViewAndSE_New(2.5, "121boxUp3", 0, "MoveMetal03");
         delayViewAndSE_New(3.5, "121boxOpen2", 0);
         delayMakeDetail(4.5, "121boxOpen");
         barsOut(5.5);
     }},
    {"121doorOpen", [] {
         // The slot pad d121d names this scene as its event, so the key must match in both places.
         barsIn();
         delayViewAndSE_New(0.5, "121doorUnlocked", 0, "UnLock2");
         delayViewAndSE_New(1.5, "121doorOpen", 1, "OpenDoor6_2");
         delayMoveRoom(2.5, "141");
         barsOut(2.5);
     }},
    {"121drwOpenEvent", [] {
         barsIn();
         delayViewAndSE_New(0.5, "121drw", 0);
         delayViewAndSE_New(1.5, "121drwSet1", 1, "MoveObject01b");
         delayViewAndSE_New(2.5, "121drwSet2", 1, "UnLock2");
         delayMakeDetail(3.5, "121drwOpen");
         barsOut(3.5);
     }},
    {"121shBoxOpen", [] {
         barsIn();
         delayViewAndSE_New(0.5, "121shBox", 0);
         delayViewAndSE_New(1.5, "121shBoxSet1", 0, "Fling_Toy");
         delayViewAndSE_New(2.5, "121shBoxSet2", 0, "UnLock2");
         delayMakeDetail(3.5, "121shBoxOpen");
         finishEarly(4.5);
     }},
    {"121heaterOn", [] {
         barsIn();
         delayViewAndSE(0.5, "121heaterSet", 0, "SetPiece02");
         // Its 3 s from 1.5 lead to the redraw at 4.5. Both heater flags are set when the handler
         // starts, so they already hold at that redraw.
         delayViewAndSE(1.5, "121heaterSetOn", 3, "Steam01");
         delayMakeDetail(4.5, "121heaterSetOn");
         barsOut(4.5);
         set("121heaterOn");
         set("121heaterSet");
     }},
    {"121heaterSteamMemo", [] {
         barsIn();
         // One movement carries the memo in and changes p_memoOpen into p_memoHot. The flag
         // 121memoHeated, the condition of pad d140drw, is set at once, while the item itself
         // comes at the end of the flight.
         const double flight = delayMoveAndChangeItem(0.5, 2, "p_memoOpen", "p_memoHot",
             {.from = {-100, 500}, .to = {130, 600}, .angle = {0, 20}, .scale = {0.4, 0.35}});
         delayGetParts(0.5 + flight, "p_memoHot");
         delayMakeDetail(0.5 + flight, "121heaterPrepared");
         finishEarly(0.5 + flight);
         set("121memoHeated");
     }},
    {"121baloonPop", [] {
         barsIn();
         delayView(0.5, "121baloon1", 0);
         delayView(1, "121baloon2", 0.2);
         // The pop belongs to this third picture, and the steps around it are 0.2 s apart, so the
         // sound has to move with the picture.
         delayViewAndSE(1.2, "121baloon3", 0, "BalloonPop");
         delayView(1.4, "121baloon4", 0);
         barsOut(1.5);
         set("121baloonPop");
     }},
};

const Scripts playEvent_14 = {
    {"140boxOn", [] {
         barsIn();
         delayViewAndSE_New(0.5, "140boxOn", 0, "Put_Cup_b");
         delayMakeDetail(1.5, "140boxOpen");
         finishEarly(2.5);
     }},
    {"140boxOpenOperate", [] {
         barsIn();
         // The flight sets the time of the pouring sound, the redraw and the new item. The flag
         // 140boxCofMilkGet, the condition of pad d100shBox, is set before any of them.
         const double flight = delayMoveItem2(0.5, 2, "p_milk",
             {.from = {750, 700}, .to = {375, 650}, .angle = {0, 60}, .scale = {0.65, 0.45}});
         delaySE(0.5 + 0.4 * flight, "PourDrip");
         delayMakeDetail(0.5 + flight, "140box");
         delayGetParts(0.5 + flight, "coffeeMilk");
         finishEarly(0.5 + flight);
         set("140boxCofMilkGet");
     }},
    {"140lampSwitchOn", [] {
         barsIn();
         delayViewAndSE_New(0.5, "140lamp0", 0, "SetPiece03");
         double t = 0.5;
         // The time is raised before it is used, so the lamps light at 1.5, 2.5 and so on up to
         // 6.5, in the listed order, and the bars leave at 7.5. The flag set after this scene is
         // the condition of pad d100shelf.
         for (const int light : {2, 4, 3, 1, 5, 0}) delayAddPartView(t += 1, "140lampOn" + std::to_string(light));
         barsOut(t + 1);
         set("140lampWatch");
     }},
    {"141drRUpOperate", [] {
         barsIn();
         delayViewAndSE(0.5, "141drRUp1", 1, "turnDriver");
         delayMakeDetail(1.5, "141drRUp2");
         delayGetParts(1.5, "handle");
         barsOut(1.5);
         set("141drRHandleGet");
     }},
};

const Scripts playEvent_16 = {
    {"161eqHandleSet", [] {
         barsIn();
         delayViewAndSE(0.5, "161eqUpSet", 1, "turnDriver");
         delayView(1.5, "161eqSet", 0);
         delayMakeDetail(2.5, "161eqOpen");
         barsOut(3.5);
         set("161eqHandleSet");
         // Both items go as soon as the handler runs, while the pictures of the handle being
         // fitted are still to come.
         deleteUselessParts("p_drPlus");
         deleteUselessParts("p_handle");
     }},
    {"161drPlusGet", [] {
         barsIn();
         delayViewAndSE_New(0.5, "161drwLockSet", 0, "KeyIn01");
         delayViewAndSE_New(1.5, "161drwOpen", 0, "Drop_Chain02");
         delayViewAndSE_New(2.5, "161drwOpen0", 0);
         delayGetParts(2.5, "drPlus");
         finishEarly(3.5);
         set("161drPlusGet");
     }},
    {"161blade", [] {
         barsIn();
         // The movement starts at 0.5 and lasts 1, so the 1.5 used below is its end. Those times
         // are written out and not taken from the call, so a new length means changing them by
         // hand.
         delayMoveItemFadeOut(0.5, 1, "p_sharpener",
             {.from = {150, 0}, .to = {355, 355}, .angle = {10, 120}, .scale = {0.7, 0.5}}, 0.95);
         delaySE(1.5, "KeyIn01");
         delayViewAndSE(1.5, "161drPlusSet", 0.25, "TurnBolt");
         delayMakeDetail(2.5, "161drPlus");
         delayGetParts(2.5, "sharpener_1");
         finishEarly(2.5);
     }},
    // The way out.
    {"161doorOpen", [] {
         barsIn();
         // Stored at once, so the value is in place well before the ending starts at 1.5.
         KQGD::ClearSTAGE = 31;
         delayViewAndSE(0.5, "161door", 0.5, "UnLock06");
         delay_GO_END(1.5);
         // No step here sends the bars out, so touch has to be given back by its own call, at the
         // moment the ending starts.
         delayEnableTouch(1.5);
     }},
};
// clang-format on

}  // namespace KQ_4Ga_Event
