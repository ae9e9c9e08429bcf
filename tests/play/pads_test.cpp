/*
 * Works the lock pads of the close-ups through their buttons and checks what they show, store and
 * open. Each pad is described by a row found by the tag of its first control, and a shared helper
 * turns the row's answer into taps according to the pad's family. One parameterized test opens the
 * listed pads this way, and the other tests cover wrong entries, wrapping, pacing, resets,
 * overlapping controls and pieces in slots. Positions and pieces outlast a visit, so the helpers
 * start from the current state where a pad may already be filled or turned.
 */
#include <cmath>
#include <numbers>
#include <sstream>

#include "engine/input.h"
#include "engine/widgets/graphic.h"

#include "play/inventory.h"
#include "play/pad_families.h"
#include "support/fixture_game.h"

namespace {

using enum KQTag::tagkey;
using KQD::Yes;

constexpr const char* kTooEarly = "There's more to do first.";
constexpr const char* kWrong = "That's not it.";

class Pads : public FixtureGame {
protected:
    static std::string button(KQTag::tagkey tag) { return "btnPass_" + KQTag::nameOf(tag); }

    // Waits before each tap, because a pad may ignore one that follows too fast. A count of zero
    // taps nothing, which the wheel and dial code relies on.
    void tap(KQTag::tagkey tag, int times = 1) {
        for (int i = 0; i < times; ++i) {
            game().wait(0.1);
            game().tap(button(tag));
        }
    }

    // Values count from 1, so value 2 picks the second character of kinds; 0 means an empty slot
    // and must not be passed. Stacked pieces are all alike, so there the value is ignored and a
    // stack of one is returned.
    static std::string pieceOf(const Pad& pad, int value) {
        return pad.slots.stack != nullptr ? pad.slots.stack->item(1)
                                          : pad.slots.piece + std::string(1, pad.slots.kinds[value - 1]);
    }

    // Enters the answer as a player would who has read the clue.
    void enterAnswer(const Pad& pad) {
        const std::string answer = pad.answer();
        if (pad.hasSlots()) {
            placePieces(pad, answer);
        } else if (pad.react == ReactDial) {
            // The answer is a list of angles parted by blanks, one for each dial, and a tap turns
            // by a negative step. With 8 symbols an angle of -90 takes 90 * 8 / 360 = 2 taps. The
            // count starts from 0, so the dials must not have been turned before.
            std::istringstream angles(answer);
            for (int dial = 0, angle = 0; angles >> angle; ++dial)
                tap(pad.first + dial, -angle * pad.symbols / 360);
        } else if (pad.react == ReactPushOrder) {
            pressNumbers(pad, answer);
        } else if (pad.react == ReactArrows || pad.react == ReactSavedOrder || pad.react == ReactLights) {
            // These digits count buttons from 0, whereas the push order above counts them from 1.
            for (const char digit : answer) tap(pad.first + (digit - '0'));
        } else {
            turnWheels(pad, answer);
        }
        // isEnter takes an index counted from the first control, not a tag.
        if (pad.isEnter(pad.last - pad.first)) tap(pad.last);
    }

private:
    // The entry is only a text, so two digits may stand for one button.
    void pressNumbers(const Pad& pad, const std::string& answer) {
        // "3101" is read as 3, 10, 1 and taps the buttons at offsets 2, 9 and 0. A 1 followed by 0
        // cannot mean two buttons, because there is no button 0.
        for (std::size_t at = 0; at < answer.size();) {
            const std::size_t digits = answer.substr(at, 2) == "10" ? 2 : 1;
            tap(pad.first + (std::stoi(answer.substr(at, digits)) - 1));
            at += digits;
        }
    }

    void turnWheels(const Pad& pad, const std::string& answer) {
        // With two buttons for each wheel, the first half turns backward and the second half
        // forward. On a pad of three wheels, wheel 1 goes forward with the button at offset 3 + 1
        // = 4.
        const int forward = pad.buttonsPerControl == 2 ? pad.controls() : 0;
        // The number of values a wheel runs through: with 10 symbols and a lowest value of 1 there
        // are nine, 1 to 9.
        const int range = pad.symbols - pad.lowest;
        for (int wheel = 0; wheel < pad.controls(); ++wheel) {
            const int goal = answer.at(wheel) - (pad.react == ReactLetterPairs ? 'A' : '0');
            // Adding the range keeps the remainder from going negative. From 7 to 2 in a range of
            // 9 this gives (2 - 7 + 9) % 9 = 4 taps: 8, 9, 1, 2.
            const int steps = (goal - pad.values()[wheel] + range) % range;
            // Wheels are judged after a tap, so if they already stood at the answer nothing would
            // happen. The first wheel therefore makes a full turn when it needs no steps.
            tap(pad.first + forward + wheel, steps == 0 && wheel == 0 ? range : steps);
        }
    }

    // A layout that is complete already has one piece taken out and put back.
    void placePieces(const Pad& pad, const std::string& answer) {
        for (int slot = 0; slot < pad.controls(); ++slot) {
            if (answer.at(slot) == '0') continue;
            // The saved value of a slot is 0 while it is empty, and otherwise tells which piece it
            // holds.
            const bool filled = KQD::itKey(pad.slots.key + std::to_string(slot)) != 0;
            filled ? tap(pad.first + slot) : give({pieceOf(pad, answer[slot] - '0')});
            // The newest item stands first, so this selects the piece just given or just taken
            // out.
            game().tap(items().at(0));
            tap(pad.first + slot);
            // A filled slot is taken as the sign of a complete layout, left by an earlier entry.
            // Putting one piece back is enough to have it judged again.
            if (filled) return;
        }
    }
};

struct PadView {
    KQTag::tagkey first;
    const char* view;
};

class EveryPad : public Pads, public testing::WithParamInterface<PadView> {};

// A pad with a condition is played twice: the right answer must first be refused with a message,
// then accepted once the condition is set. The second entry meets the wheels or pieces left by the
// first.
TEST_P(EveryPad, OpensToItsAnswerButNotTooEarly) {
    const Pad& pad = *findPad(GetParam().first);
    const std::string opened = pad.event != nullptr ? pad.event : pad.opens + std::string("Open");
    if (pad.condition != nullptr) {
        visit(GetParam().view);
        enterAnswer(pad);
        std::string message;
        // The message comes after a delay, so it is polled for up to ten steps of 0.1 and caught
        // as soon as it shows.
        for (int i = 0; i < 10 && message.empty(); ++i) {
            game().wait(0.1);
            message = game().text("DialogText").value_or("");
        }
        EXPECT_EQ(message, kTooEarly);
        game().settle();
        EXPECT_FALSE(Yes(opened));
        KQD::set(pad.condition);
    }
    visit(GetParam().view);
    enterAnswer(pad);
    // A fixed wait instead of settling, since touch has to be seen still disabled while the
    // opening plays.
    game().wait(0.6);
    EXPECT_TRUE(Yes(opened));
    EXPECT_TRUE(KQD::IsTouchDisabled());
}

constexpr PadView kViews[] = {
    {d00s_0, "00shelfUp"},      {d00sb_0, "00sBoxUp"},       {d01eq_0, "01eqOn"},
    {d01sl_0, "01sLidUp"},      {d01sBox_0, "01sBoxUp"},     {d01d_0, "01doorEqUp"},
    {d03lb_0, "03lBoxUp"},      {d03b_0, "03boxUp"},         {d03be_0, "03bbqEq"},
    {d20b_0, "20boxUp"},        {d20sh_0, "20shelfUp"},      {d21l_0, "21LUp"},
    {d21b_0, "21boxUp"},        {d21sR_0, "21shelfRUpOpen"}, {d40sh_0, "40shelfUp"},
    {d40shb_0, "40shBoxUp"},    {d40shb2_0, "40shBox2Up"},   {d41b_0, "41boxUpOpen"},
    {d41R_0, "41RUp"},          {d100shelf_0, "100shelfUp"}, {d100shBox_0, "100shBoxUp"},
    {d101b_0, "101boxUp"},      {d101l_0, "101lidUp"},       {d101le_0, "101liEqUp"},
    {d120b_0, "120boxUp"},      {d120bl_0, "120BoLUp"},      {d120drw_0, "120drwUp"},
    {d121d_0, "121doorUpOpen"}, {d121shelf_0, "121shelfUp"}, {d140c_0, "140caseUp"},
    {d141drL_0, "141drLUp"},    {d140drw_0, "140drwUp"},     {d161drw_0, "161drwUp"},
    {d160drw_0, "160drwUp"},    {d160box_0, "160boxUp"},     {d161door_0, "161doorUpOpen"}};

// Names each case after its pad, so that a failure tells which one broke.
INSTANTIATE_TEST_SUITE_P(, EveryPad, testing::ValuesIn(kViews),
                         [](const auto& info) { return findPad(info.param.first)->name(); });

// A row without what its family saves under would save under an empty key, shared with other pads, and
// an enter button without its effect would fail at the first press.
TEST(PadRows, EachNamesWhatItsFamilyNeeds) {
    for (const Pad* pad : allPads()) {
        EXPECT_EQ(pad->isEnter(pad->last - pad->first), pad->enter.effect != nullptr) << pad->name();
        const bool slots = pad->react == ReactSlots || pad->react == ReactCoinSlots ||
                           pad->react == ReactOrbSlots || pad->react == ReactPanelSlots;
        const bool savedOrder = pad->react == ReactSavedOrder || pad->react == ReactLights;
        EXPECT_EQ(pad->hasSlots(), slots) << pad->name();
        // A pad without a saved entry must hold an empty text and not null, because the pointer is
        // read here unchecked.
        EXPECT_EQ(*pad->savedEntry != '\0', savedOrder) << pad->name();
    }
}

TEST_F(Pads, EveryEnterButtonRefusesAWrongEntry) {
    for (const auto& [first, view] : kViews) {
        const Pad& pad = *findPad(first);
        // The last control of such a pad is an ordinary one and would not judge the entry.
        if (!pad.isEnter(pad.last - first)) continue;
        visit(view);
        if (pad.hasSlots()) {
            // A piece of value 1 goes into slot 0, which is why that slot is expected to hold 1
            // after the refusal.
            give({pieceOf(pad, 1)});
            game().tap(items().at(0));
        }
        press({button(first)});
        EXPECT_EQ(messageAfter(button(pad.last)), kWrong) << view;
        // A slot keeps its piece, so that nothing is lost; every other pad forgets what was pressed.
        if (pad.hasSlots()) {
            EXPECT_EQ(KQD::itKey(pad.slots.key + std::string("0")), 1) << view;
            EXPECT_TRUE(items().empty()) << view;
        } else {
            EXPECT_EQ(pad.entry(), "") << view;
            if (*pad.savedEntry != '\0') {
                EXPECT_EQ(KQD::strKey(pad.savedEntry), "") << view;
            }
        }
    }
}

TEST_F(Pads, WheelsAreJudgedOnceAfterTheLastTapAndBackWaits) {
    visit("00shelfUp");
    tap(d00s_1, 9);
    EXPECT_EQ(game().text("d00sb_1"), "1");
    // Back comes right after the last turn, before the wheels are judged, and must leave the
    // close-up open.
    game().tap("BtnBack");
    EXPECT_EQ(picture(), "chromeBrushed");
    EXPECT_EQ(messageAfter(button(d00s_0), 0.7), "");
    // Ten taps on two wheels, but the answer is put together a single time.
    EXPECT_EQ(console.count(":strAnswer = "), 1);

    visit("00shelfUp");
    EXPECT_EQ(game().text("d00sb_1"), "1");
    press({"BtnBack"});
    EXPECT_EQ(picture(), "");
}

TEST_F(Pads, ControlsWrapAtTheirOwnEnds) {
    struct Case {
        const char* view;
        KQTag::tagkey tag;
        int taps;
        int value;
    };
    // Wheels that begin at 1 return to 1 after nine taps, and a backward tap at the low end goes
    // to the top, 4 or 25. A dial rests at -360 after eight taps, and the ninth leads to -45
    // rather than -405.
    const Case cases[] = {{"40shBox2Up", d40shb2_0, 9, 1}, {"01eqOn", d01eq_0, 1, 4},
                          {"160boxUp", d160box_0, 1, 25},  {"40shelfUp", d40sh_0, 8, -360},
                          {"40shelfUp", d40sh_0, 9, -45},  {"120drwUp", d120drw_0, 12, 0}};
    for (const Case& test : cases) {
        visit(test.view);
        tap(test.tag, test.taps);
        EXPECT_EQ(findPad(test.tag)->values()[0], test.value) << test.view;
    }
}

// A new game that showed the last one's positions would give its answers away.
TEST_F(Pads, ADataResetTurnsEveryControlBackToItsStart) {
    visit("40shBox2Up");
    tap(d40shb2_1, 4);
    visit("00shelfUp");
    tap(d00s_2, 3);
    game().wait(1);
    // Without this check the test would also pass if the taps had never been stored. Four taps
    // from 1 give the 5 in the middle.
    ASSERT_EQ(findPad(d40shb2_0)->valuesAsText(), "151");
    KQ_GaData::ResetAll();
    game().settle();
    // This pad is not on the screen during the reset, and its wheels go back to 1, their lowest
    // value, not to 0.
    EXPECT_EQ(findPad(d40shb2_0)->valuesAsText(), "111");
    EXPECT_EQ(findPad(d00s_0)->valuesAsText(), "0000");
}

TEST_F(Pads, PacedWheelsAndLitLightsIgnoreATap) {
    visit("101boxUp");
    // No wait between the taps, unlike the helper, so the second comes too early and is dropped.
    for (int i = 0; i < 2; ++i) game().tap(button(d101b_0));
    EXPECT_EQ(game().text("d101b_0"), "1");
    visit("100shelfUp");
    // Here the taps are spaced, so it is the light still being lit that keeps the second 2 out of
    // the entry.
    tap(d100shelf_2, 2);
    EXPECT_EQ(KQD::strKey("100shelf"), "2");
}

// A player who slipped, or tried another reading first, must not be refused the right order.
TEST_F(Pads, ArrowsOpenToTheRightOrderWhateverWasPressedBefore) {
    const struct {
        KQTag::tagkey first;
        const char* view;
        const char* opened;
    } cases[] = {{d41R_0, "41RUp", "41ROpen"}, {d100shBox_0, "100shBoxUp", "100shBoxOpen"}};
    for (const auto& test : cases) {
        const Pad& pad = *findPad(test.first);
        // With the condition met, nothing but the order can keep the pad shut.
        KQD::set(pad.condition);
        visit(test.view);
        tap(test.first + 3, 8);
        EXPECT_FALSE(Yes(test.opened)) << test.view;
        enterAnswer(pad);
        game().settle();
        EXPECT_TRUE(Yes(test.opened)) << test.view;
    }
}

// The three rings of the lock lie one in another round one hub. A tap turns the ring drawn under the
// finger, even where the rectangle of a smaller ring reaches over it, as at the diagonals.
TEST_F(Pads, ATapTurnsTheRingUnderTheFinger) {
    struct Case {
        float radius;  ///< From the hub, in units of the close-up; the rings end at 89, 170 and 253.
        float degrees;
        int ring;
    };
    // At radius 115 and 45 degrees the tap lies 81 units across and 81 up, inside the inner ring's
    // square of half-width 89 but outside its circle, so ring 1 must turn. At 215 the offsets are
    // 152, within the middle ring's 170, and ring 2 must turn.
    const Case cases[] = {{60, 45, 0},  {60, 180, 0},  {115, 45, 1}, {115, 315, 1}, {130, 90, 1},
                          {215, 45, 2}, {215, 225, 2}, {215, 0, 2},  {240, 135, 2}};
    visit("40shelfUp");
    const Pad& pad = *findPad(d40sh_0);
    engine::Rect lock;  // In pixels: the outer ring's box.
    for (const auto& target : engine::reachableTargets())
        if (target.name == button(d40sh_2)) lock = target.rect;
    // If the outer ring were not found, the unit would be 0 and every tap would land on one point.
    ASSERT_FALSE(lock.empty());
    // 506 is twice the outer radius of 253, which gives the pixels for one unit of the close-up.
    const float unit = lock.width / 506;
    for (const Case& test : cases) {
        const float angle = test.degrees * std::numbers::pi_v<float> / 180;
        const std::vector<int> before = pad.values();
        game().wait(0.1);
        // The sine is negated so that the angles run counter-clockwise with y growing downward.
        game().tap(lock.center() + engine::Vec2{std::cos(angle), -std::sin(angle)} * (test.radius * unit));
        for (int ring = 0; ring < 3; ++ring) {
            // No ring gets more than four of these taps, fewer than the eight after which a dial
            // wraps, so a plain difference is enough.
            EXPECT_EQ(pad.values()[ring] - before[ring], ring == test.ring ? -45 : 0)
                << "ring " << ring << " after a tap at " << test.radius << ", " << test.degrees << "°";
        }
    }
}

// Controls that share a point take taps meant for each other; only rings round one hub may, since each
// takes the taps inside its own circle and the smaller lie above.
TEST_F(Pads, NoControlReachesOverAnother) {
    // A control without a graphic takes no round taps, so it fails here rather than stopping the test.
    const auto hitsRound = [](engine::Object control) {
        const auto* graphic = control.get<engine::Graphic>();
        return graphic != nullptr && graphic->hitsRound();
    };
    for (const auto& [first, view] : kViews) {
        visit(view);
        std::vector<engine::Object> targets;
        for (const engine::Object child : KQ_4Ga_Detail::currentLayer().children())
            if (child.get<engine::PointerTarget>()) targets.push_back(child);
        // Children come bottom first, so the later one of a pair lies on top. Each pair is looked
        // at once.
        for (std::size_t lower = 0; lower < targets.size(); ++lower) {
            for (std::size_t upper = lower + 1; upper < targets.size(); ++upper) {
                const engine::Object a = targets[lower];
                const engine::Object b = targets[upper];
                const engine::Rect boxA{a.position().x, a.position().y, a.size().x, a.size().y};
                const engine::Rect boxB{b.position().x, b.position().y, b.size().x, b.size().y};
                if (platform::intersection(boxA, boxB).empty()) continue;
                // Sharing a centre is not enough: the upper ring must also be the narrower one, or
                // it would cover the lower completely.
                const bool rings =
                    hitsRound(a) && hitsRound(b) && boxA.center() == boxB.center() && boxB.width < boxA.width;
                EXPECT_TRUE(rings) << view << ": " << b.name() << " reaches over " << a.name();
            }
        }
    }
}

TEST_F(Pads, CellsAreWholeUnitsWide) {
    visit("40shBoxUp");
    const engine::Object last = KQ_4Ga_Detail::onLayer(button(d40shb_3));
    EXPECT_EQ(last.position(), (engine::Vec2{521, 300}));
    EXPECT_EQ(last.size(), (engine::Vec2{147, 150}));
    // The label sits at the middle of its cell: 521 plus half of 147, cut to 73, is 594, and 375
    // is taken off to count from the centre of the close-up.
    EXPECT_EQ(KQ_4Ga_Detail::onLayer("d40shb2_3").position(), (engine::Vec2{594 - 375, 0}));
}

TEST_F(Pads, ColumnArrowsLieOverTheirLabels) {
    // What the close-up holds, bottom first: b a button, l a label, a an arrow.
    const auto stacking = [] {
        std::string kinds;
        for (const engine::Object child : KQ_4Ga_Detail::currentLayer().children()) {
            const std::string& name = child.name();
            kinds += name.starts_with("btnPass_") ? 'b' : name.starts_with("parts alphabetArrow") ? 'a' : 'l';
        }
        return kinds;
    };
    visit("160boxUp");
    // Here the six buttons come first and then each label with its two arrows; the other pad
    // builds column by column. In both, the arrows follow their label and so are drawn over it.
    EXPECT_EQ(stacking(), "bbbbbblaalaalaa");
    visit("01eqOn");
    EXPECT_EQ(stacking(), "lbbaalbbaalbbaa");
}

TEST_F(Pads, SlotsTakeAndReturnPiecesWithoutLosingOne) {
    visit("41boxUpOpen");
    give({"p_orb2"});
    // The digit in p_orb2 tells how many orbs are held. One goes into the slot and leaves p_orb1;
    // the filled slot takes no second. On the next visit a tap returns the orb, which makes two
    // again.
    press({"p_orb2", button(d41b_4), "p_orb1", button(d41b_4)});
    EXPECT_EQ(items(), Names{"p_orb1"});
    EXPECT_TRUE(KQ_4Ga_Detail::onLayer("41boxUpOpen4"));
    visit("41boxUpOpen");
    press({button(d41b_4)});
    EXPECT_EQ(items(), Names{"p_orb2"});
    EXPECT_FALSE(KQ_4Ga_Detail::onLayer("41boxUpOpen4"));

    visit("121doorUpOpen");
    give({"p_tipB"});
    press({"p_tipB", button(d121d_0), button(d121d_0)});
    EXPECT_EQ(items(), (Names{"p_tipB", "p_orb2"}));
    // The piece is out again and nothing is selected, so the empty slot answers as a locked door.
    EXPECT_EQ(messageAfter(button(d121d_0)), "It's locked.");
}

TEST_F(Pads, ThePanelsOpenFromAnEmptySlotWithoutSayingLocked) {
    const Pad& pad = *findPad(d21sR_0);
    visit("21shelfRUpOpen");
    // The layout is completed while the condition is still unmet, so it stays shut until a later
    // tap.
    enterAnswer(pad);
    game().settle();
    KQD::set(pad.condition);
    // A 0 in the answer marks a slot that stays empty even in the right layout, and a tap there
    // must open the panels.
    tap(d21sR_0 + static_cast<int>(pad.answer().find('0')));
    game().wait(0.3);
    EXPECT_EQ(game().text("DialogText"), std::nullopt);
    game().wait(1);
    EXPECT_TRUE(Yes("21shelfROpen") && KQD::IsTouchDisabled());
}

TEST_F(Pads, QuickTapsLeaveALabelAtItsOwnSize) {
    visit("21LUp");
    const engine::Object label = KQ_4Ga_Detail::onLayer("d21l_0");
    // The taps come without a pause, so each finds the label still shrunk by the one before. If
    // that size were taken as the full one, the label would end below 1.
    for (int i = 0; i < 3; ++i) game().tap(button(d21l_0));
    EXPECT_LT(label.scale().x, 1);
    game().settle();
    EXPECT_EQ(label.scale(), (engine::Vec2{1, 1}));
}

}  // namespace
