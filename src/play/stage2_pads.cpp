/*
 * Lays out the pads of rooms 10 to 16 as constant rows that join a run of tags, a reaction and its
 * settings. Several conditions are flags set by the scenes of these rooms, such as 140lampWatch
 * for d100shelf and 121baloonPop for d141drL, so both sides must spell them alike. The door pads
 * d121d and d161door work the other way round: their event is the key of the scene that opens the
 * door.
 */
#include "play/pad_effects.h"
#include "play/pad_families.h"

using enum KQTag::tagkey;
using KQGD::PUSH_BUTTON;

// A shorter name for the same function, not a variant of it, so a change to that function reaches
// these rows and the rows that use its full name.
constexpr auto ReactPacedWheel = ReactTouchChangeFontBtnAndJudge_NoShrinkNoTagcount;

// clang-format off
const PadTable TryHandleRoom10 = {
    {.first = d100shelf_0, .last = d100shelf_ent, .react = ReactLights,
     .picture = "100shelf", .enter = {"100shelfUpEnter1", PlayPushBtnByShrink},
     .savedEntry = "100shelf", .condition = "140lampWatch", .opens = "100shelf"},
    {.first = d100shBox_0, .last = d100shBox_3, .react = ReactArrows, .picture = "100shBoxBtn",
     .condition = "140boxCofMilkGet", .opens = "100shBox"},
    {.first = d101b_0, .last = d101b_2, .react = ReactPacedWheel,
     .condition = "100plantWatch", .opens = "101box"},
    {.first = d101l_0, .last = d101l_3, .react = ReactPacedWheel,
     .condition = "121boxOpen", .opens = "101lid"},
    {.first = d101le_0, .last = d101le_2, .react = ReactPacedWheel, .symbols = 9,
     .condition = "120moistWatch", .opens = "101liEq"},
};

// The d121d row has no condition. Its run is three slots and then the enter button, and its kinds,
// ABC, are three as well. The d120b row takes five of the ten tags in its group.
const PadTable TryHandleRoom12 = {
    {.first = d120b_0, .last = d120b_4, .react = ReactWheel, .symbols = 9,
     .condition = "101vaseWatch", .opens = "120box"},
    {.first = d120bl_0, .last = d120bl_3, .react = ReactPacedWheel, .symbols = 4,
     .condition = "101fenceWatch", .opens = "120BoL"},
    {.first = d120drw_0, .last = d120drw_3, .react = ReactDial, .symbols = 12, .picture = "120drwBtn",
     .condition = "140caseOpen", .opens = "120drw"},
    {.first = d121d_0, .last = d121d_ent, .react = ReactSlots, .sound = PUSH_BUTTON,
     .picture = "121doorUp", .enter = {"121doorUpEnter", PlayPushBtnByBlink},
     .slots = {.key = "121doorUp", .piece = "p_tip", .kinds = "ABC"}, .event = "121doorOpen"},
    {.first = d121shelf_0, .last = d121shelf_3, .react = ReactDial, .symbols = 8, .picture = "121shDial",
     .condition = "101memoWritten", .opens = "121shelf"},
};

// The d140drw row shares its reaction with d161drw in the next table, but only d140drw has an
// enter button, as the fourth tag of its run.
const PadTable TryHandleRoom14 = {
    {.first = d140c_0, .last = d140c_3, .react = ReactPacedWheel,
     .condition = "121doorOpen", .opens = "140case"},
    {.first = d141drL_0, .last = d141drL_3, .react = ReactPacedWheel, .symbols = 6,
     .condition = "121baloonPop", .opens = "141drL"},
    {.first = d140drw_0, .last = d140drw_ent, .react = ReactTouchChangeFontBtnNoShrink, .symbols = 4,
     .enter = {"lcd_enterC0", PlayPushBtnReplace},
     .condition = "121memoHeated", .opens = "140drw"},
};

// Six d160box tags at two buttons per control make three controls. The d161door row has six slots
// for four kinds of piece, so a full door holds some kind more than once.
const PadTable TryHandleRoom16 = {
    {.first = d161drw_0, .last = d161drw_3, .react = ReactTouchChangeFontBtnNoShrink,
     .condition = "141clockWatch", .opens = "161drw"},
    {.first = d160drw_0, .last = d160drw_2, .react = ReactDial, .symbols = 8, .sound = "turnDial2",
     .picture = "160drwBtn",
     .condition = "140boxMarkWatch", .opens = "160drw"},
    {.first = d160box_0, .last = d160box_5, .react = ReactLetterPairs, .symbols = 26, .buttonsPerControl = 2,
     .condition = "160boxProccess", .opens = "160box"},
    {.first = d161door_0, .last = d161door_ent, .react = ReactSlots, .sound = PUSH_BUTTON,
     .picture = "161doorUp", .enter = {"161doorUpEnter", PlayPushBtnByBlink},
     .slots = {.key = "161doorUp", .piece = "p_suit", .kinds = "1234"},
     .condition = "161doorPrepared", .event = "161doorOpen"},
};
// clang-format on
