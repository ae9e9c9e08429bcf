/*
 * Describes the pads of rooms 0, 2 and 4 as constant rows, with no logic of its own. A row claims
 * the run of tags from first to last, names the reaction that handles the run and gives that
 * reaction its settings. The condition names what the pad depends on, and either opens or event
 * names what it leads to. Since the run follows the order of the tag list, first and last must
 * come from one group there. A run that ends in an _ent tag comes with an enter entry.
 */
#include "play/pad_effects.h"
#include "play/pad_families.h"

using enum KQTag::tagkey;
using KQGD::PUSH_BUTTON;

// clang-format off
const PadTable TryHandleRoom0 = {
    {.first = d00s_0, .last = d00s_3, .react = ReactTouchChangeFontBtnAndJudge, .symbols = 8,
     .condition = "03chairWatch", .opens = "00shelf"},
    {.first = d00sb_0, .last = d00sb_ent, .react = ReactPushOrder,
     .picture = "touch_lcd1", .press = PlayPushBtn_Blink,
     .enter = {"lcd_enter0", PlayPushBtnReplace},
     .condition = "03floorClean", .opens = "00sBox"},
    {.first = d01eq_0, .last = d01eq_5, .react = ReactDigitPairs, .symbols = 5, .buttonsPerControl = 2,
     .condition = "01picWatch", .opens = "01eq"},
    {.first = d01sl_0, .last = d01sl_3, .react = ReactTouchChangeFontBtnAndJudge,
     .condition = "21RWatch", .opens = "01sLid"},
    {.first = d01sBox_0, .last = d01sBox_3, .react = ReactWheel, .symbols = 4, .sound = PUSH_BUTTON,
     .condition = "01shelfOpen", .opens = "01sBox"},
    {.first = d01d_0, .last = d01d_ent, .react = ReactCoinSlots, .sound = PUSH_BUTTON,
     .picture = "01doorEq", .firstPicture = 1, .enter = {"01doorEqEnt", PlayPushBtnByBlink},
     .slots = {.key = "01doorEq", .stack = &kCoins}, .event = "01doorOpen"},
    {.first = d03lb_0, .last = d03lb_3, .react = ReactTouchChangeFontBtnAndJudge_NoShrinkNoTagcount,
     .condition = "03bbqBaked", .opens = "03lBox"},
    {.first = d03b_0, .last = d03b_ent, .react = ReactSavedOrder, .sound = PUSH_BUTTON,
     .picture = "03box", .enter = {"03boxUpEnter1", PlayPushBtnByShrink},
     .savedEntry = "03box", .condition = "01shelfOpen", .opens = "03box"},
    {.first = d03be_0, .last = d03be_2, .react = ReactTouchChangeFontBtnAndJudge_NoShrinkNoTagcount,
     .condition = "box01Get", .event = "03bbqOpenBurn"},
};

// Conditions reach across rooms: 01shelfOpen stands in d20b here and in two rows of the table
// above, so a renamed key has to be changed in every table that uses it. The run of d20sh is two
// buttons and then the enter button, while the nine d21sR tags have no enter button.
const PadTable TryHandleRoom2 = {
    {.first = d20b_0, .last = d20b_4, .react = ReactTouchChangeFontBtnAndJudge, .symbols = 5,
     .condition = "01shelfOpen", .opens = "20box"},
    {.first = d20sh_0, .last = d20sh_ent, .react = ReactPushOrder, .sound = PUSH_BUTTON,
     .picture = "20shelfBtn", .press = PlayPushBtn_Shrink,
     .enter = {"20shelfEnter", PlayPushBtnByShrink},
     .condition = "_iceused", .opens = "20shelf"},
    {.first = d21l_0, .last = d21l_2, .react = ReactTouchChangeFontBtnAndJudge_21L, .symbols = 8,
     .condition = "21LPrepared", .opens = "21L"},
    {.first = d21b_0, .last = d21b_3, .react = ReactTouchChangeFontBtnAndJudge_NoShrinkNoTagcount,
     .symbols = 4, .sound = "PutInObject03",
     .condition = "21boxPrepared", .opens = "21box"},
    {.first = d21sR_0, .last = d21sR_8, .react = ReactPanelSlots, .picture = "21shelfRUpOpen",
     .slots = {.key = "21shelfRUpOpen", .stack = &kPanels},
     .condition = "21noteWatch", .opens = "21shelfR"},
};

// The d40shb2 row claims three of the six tags in its group, so d40shb2_3 to d40shb2_5 match no
// row here. The d40sh row leads to an event where the others use opens.
const PadTable TryHandleRoom4 = {
    {.first = d40sh_0, .last = d40sh_2, .react = ReactDial, .symbols = 8, .sound = "turnDial2",
     .picture = "lcd_40s", .firstPicture = 1,
     .condition = "00poolMarkWatch", .event = "40shelf"},
    {.first = d40shb_0, .last = d40shb_3, .react = ReactTouchChangeFontBtnAndJudge,
     .condition = "40candleBurned", .opens = "40shBox"},
    {.first = d40shb2_0, .last = d40shb2_2, .react = ReactWheel, .lowest = 1, .sound = KQGD::TURN_DIAL,
     .condition = "21bookWatch", .opens = "40shBox2"},
    {.first = d41b_0, .last = d41b_ent, .react = ReactOrbSlots, .sound = PUSH_BUTTON,
     .picture = "41boxUpOpen", .enter = {"41boxUpOpenEnter", PlayPushBtnByShrink},
     .slots = {.key = "41boxUpOpen", .stack = &kOrbs}, .opens = "41boxOpen"},
    {.first = d41R_0, .last = d41R_3, .react = ReactArrows, .picture = "41Rbtn",
     .condition = "40shelfOpen", .opens = "41R"},
};
// clang-format on
