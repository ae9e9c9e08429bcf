/*
 * Lays pads out in the close-up: pictures, labels showing the current values, and invisible
 * buttons. A view names a pad by its first tag; the table row supplies the number of controls and
 * the pictures, while the view supplies positions. Buttons get consecutive tags from that first
 * one, which is how a tap is later traced to its pad and control. Wheels and slots show what was
 * entered before, whereas order pads, dials and the arrow cross are reset as they are built. Later
 * objects lie over earlier ones, so the order of calls matters.
 */
#include "play/pad_builders.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/flags.h"
#include "engine/widgets/graphic.h"
#include "play/pad_families.h"
#include "scene/detail_layer.h"
#include "scene/hot_spots.h"

namespace KQ_4Ga_Detail {
namespace {

using KQ_Button::addBtnPassAtDetail;

const Pad& padOf(tagkey first) {
    const Pad* pad = findPad(first);
    // A tag without a pad is a mistake in a view's code, so it stops here rather than laying out
    // buttons that belong to nothing.
    if (pad == nullptr) throw std::logic_error("no pad has the button " + KQTag::nameOf(first));
    return *pad;
}

/// The cell that lies `index` places on from the first, in rows that stack downwards.
Area cellAfter(Area firstCell, int columns, int index) {
    // Index 7 in 3 columns is row 2, column 1: one width to the right and two heights down.
    // Heights are subtracted because y grows upwards.
    const int row = index / columns;
    const float width = firstCell.x1 - firstCell.x0;
    const float height = firstCell.y1 - firstCell.y0;
    return Area::sized(firstCell.x0 + static_cast<float>(index % columns) * width,
                       firstCell.y0 - static_cast<float>(row) * height, width, height);
}

/// Cells are a whole number of units wide, and so is the way to their middle.
Area cellOf(const PadGrid& grid, int columns, int index) {
    // A usable width of 600 over 7 columns gives cells of 85 and leaves 5 unused at the right.
    // Labels and buttons both take their place from here, so they stay aligned.
    const float width = std::floor(std::floor(kDetailSide - 2 * grid.x) / static_cast<float>(columns));
    return cellAfter(Area::sized(grid.x, grid.y, width, grid.h), columns, index);
}

Point middleOf(Area cell) {
    // Only the x offset is rounded down: a cell 85 wide has its middle 42 from its left edge. The
    // height is left exact.
    return {cell.x0 + std::floor((cell.x1 - cell.x0) / 2), (cell.y0 + cell.y1) / 2};
}

void label(const Pad& pad, int index, const PadFace& face, Point centre, int labelOffset = 0) {
    // The tag ties the label to its control, so it must match what the pad's family looks for when
    // a value changes. An index beyond the pad's controls throws from at().
    addBMLabelPassAtDetail(std::to_string(pad.values().at(index)), centre, pad.first + labelOffset + index,
                           face.font, face.fontSize);
}

// With an offset of controls(), the labels of 4 wheels are tagged 4 to 7 places after the first
// button; with 0 they share the tags of buttons 0 to 3. The shift moves label and button together.
void wheelGrid(const Pad& pad, const PadFace& face, const PadGrid& grid, int labelOffset, float shift = 0) {
    addOrUpdateDetailView(face.picture);
    for (int i = 0; i < pad.controls(); ++i) {
        // The controls must divide evenly by the rows: 6 in 2 rows make 3 columns.
        Area cell = cellOf(grid, pad.controls() / grid.rows, i);
        cell.x0 += shift;
        cell.x1 += shift;
        label(pad, i, face, middleOf(cell), labelOffset);
        addBtnPassAtDetail(cell, pad.first + i);
    }
}

void tallWheels(const Pad& pad, const PadFace& face, const PadGrid& grid, bool fontEach) {
    addOrUpdateDetailView(face.picture);
    for (int i = 0; i < pad.controls(); ++i) {
        // The columns are fixed, not taken from grid.x: left edges at 60, 230, 400 and so on, 120
        // wide with gaps of 50. Only the grid's height and the label's y are used.
        const Area cell = Area::sized(static_cast<float>(60 + 170 * i), 110, 120, grid.h);
        // With fontEach the index is added to the font's name, so a font is needed for each wheel.
        // The face's own size is not passed on.
        label(pad, i, {.font = face.font + (fontEach ? std::to_string(i) : "")}, {middleOf(cell).x, grid.y});
        addBtnPassAtDetail(cell, pad.first + i);
    }
}

// Heights for a column with a button and an arrow above and below its label. The arrows' heights
// are those of their centres, unlike the buttons'.
struct PairLayout {
    float upperButton, lowerButton;  ///< Their bottom edges.
    float upperArrow, lowerArrow;
    float arrowScale;
};

float columnMiddle(const Pad& pad, const PadGrid& grid, int column) {
    return middleOf(cellOf(grid, pad.controls(), column)).x;
}

// Upper buttons come first in the tags, then the lower ones: with 3 columns, column 1 has buttons
// 1 and 4. The pad's row must say two buttons per control, or controls() would count both rows as
// columns.
void pairButtons(const Pad& pad, int column, const PadGrid& grid, const PairLayout& layout) {
    const auto cellAt = [&](float y) { return cellOf({grid.x, y, grid.h}, pad.controls(), column); };
    addBtnPassAtDetail(cellAt(layout.upperButton), pad.first + column);
    addBtnPassAtDetail(cellAt(layout.lowerButton), pad.first + pad.controls() + column);
}

/// The arrows lie over the column's label, which is made before them.
void pairArrows(const Pad& pad, int column, const PadGrid& grid, const PairLayout& layout) {
    const float x = columnMiddle(pad, grid, column);
    addPartsAtDetailCenter("alphabetArrow1", {x, layout.upperArrow}, layout.arrowScale);
    addPartsAtDetailCenter("alphabetArrow2", {x, layout.lowerArrow}, layout.arrowScale);
}

// For pads judged by the order of presses. The enter button needs no call from the view, as the
// strip below the cells is laid here.
void orderGrid(const Pad& pad, const std::string& picture, const PadGrid& grid, float scale,
               bool pictureEach) {
    // What was pressed in an earlier visit is dropped, so the sequence starts empty whenever the
    // view is built.
    resetPad(pad.first);
    addOrUpdateDetailView(picture);
    for (int i = 0; i < pad.controls(); ++i) {
        const Area cell = cellOf(grid, pad.controls() / grid.rows, i);
        addBtnImgAtDetailCenter(pictureEach ? pad.pictureOf(i) : pad.picture, i, middleOf(cell), scale);
        addBtnPassAtDetail(cell, pad.first + i);
    }
    // The strip reaches up to the bottom of the lowest row: with y 400, height 150 and 2 rows,
    // that is 250.
    enterStrip(pad.first, std::floor(grid.y - static_cast<float>(grid.rows - 1) * grid.h));
}

void slot(const Pad& pad, int index, Area area) {
    // The piece is shown first so that the button lies over it and takes the tap.
    showSlot(pad, index);
    addBtnPassAtDetail(area, pad.first + index);
}

}  // namespace

void SetTouchChangeFontBtn(tagkey first, const PadFace& face, const PadGrid& grid) {
    // Labels get tags of their own, starting where the wheels' buttons end.
    wheelGrid(padOf(first), face, grid, padOf(first).controls());
}

void SetTouchChangeFontBtn_NoCnt(tagkey first, const PadFace& face, const PadGrid& grid) {
    // Labels share the tags of their buttons.
    wheelGrid(padOf(first), face, grid, 0);
}

void SetTouchChangeFontBtn_21L(tagkey first, const PadFace& face, const PadGrid& grid) {
    constexpr float kShift = 150;
    wheelGrid(padOf(first), face, grid, 0, kShift);
}

void SetTouchChangeFontBtn_01sBox(tagkey first, const PadFace& face, const PadGrid& grid) {
    tallWheels(padOf(first), face, grid, false);
}

void SetTouchChangeFontBtn_21box(tagkey first, const PadFace& face, const PadGrid& grid) {
    tallWheels(padOf(first), face, grid, true);
}

void SetTouchChangeLabelBtn_RomanNumerals(tagkey first, const PadFace& face, const PadGrid& grid) {
    // Here grid.y is the top of the row, not its bottom, so it is lowered by one height. The
    // grid's row count is not handed on.
    wheelGrid(padOf(first), face, {grid.x, grid.y - grid.h, grid.h}, 0);
}

void SetTouchChangeLabelBtn_symbol(tagkey first, const PadFace& face, const PadGrid& grid) {
    // The buttons and arrows sit at fixed heights; grid.y places only the label.
    constexpr PairLayout kLayout{480, 110, 550, 200, 0.7F};
    const Pad& pad = padOf(first);
    addOrUpdateDetailView(face.picture);
    for (int i = 0; i < pad.controls(); ++i) {
        label(pad, i, face, {columnMiddle(pad, grid, i), grid.y});
        pairButtons(pad, i, grid, kLayout);
        pairArrows(pad, i, grid, kLayout);
    }
}

void SetTouchChangeLabelBtn_Alphabet(tagkey first, const PadFace& face, const PadGrid& grid) {
    // With y 300 and height 200 the reach is 140: upper buttons span 300 to 500, lower ones 100 to
    // 300, and the arrows are centred at 420 and 160. The two rows of buttons meet at the letter's
    // centre.
    const float reach = 0.7F * grid.h;
    const PairLayout layout{grid.y, grid.y - grid.h, grid.y + reach - 20, grid.y - reach, 1};
    const Pad& pad = padOf(first);
    addOrUpdateDetailView(face.picture);
    // Every button first, the upper row before the lower, then each column's letter and arrows.
    for (int i = 0; i < pad.controls(); ++i) addBtnPassAtDetail(cellOf(grid, pad.controls(), i), first + i);
    for (int i = 0; i < pad.controls(); ++i) {
        addBtnPassAtDetail(cellOf({grid.x, layout.lowerButton, grid.h}, pad.controls(), i),
                           first + pad.controls() + i);
    }
    for (int i = 0; i < pad.controls(); ++i) {
        // The stored value is a number, turned into a letter only for display.
        addLabelPassAtDetail(letterOf(pad.values().at(i)), {columnMiddle(pad, grid, i), grid.y}, first + i,
                             face.font, face.fontSize, engine::white);
        pairArrows(pad, i, grid, layout);
    }
}

void SetTouchOrderBtnCenter(tagkey first, const std::string& picture, const PadGrid& grid, float scale) {
    orderGrid(padOf(first), picture, grid, scale, false);
}

void SetTouchOrderBtnCenter_20shelf(tagkey first, const std::string& picture, const PadGrid& grid,
                                    float scale) {
    orderGrid(padOf(first), picture, grid, scale, true);
}

// Clears the three places an entry can be kept: the values, the text and, if the pad names one,
// the saved preference. Leaving out the last would let an old entry outlast the reset.
void resetPad(tagkey first) {
    const Pad& pad = padOf(first);
    std::ranges::fill(pad.values(), 0);
    pad.entry().clear();
    if (*pad.savedEntry != '\0') KQD::setStr(pad.savedEntry, "");
}

// For wheels that do not lie in a grid. There may be fewer centres than controls, but not more, or
// label() throws.
void wheels(tagkey first, const std::string& font, const std::vector<Point>& centres, float side) {
    for (int i = 0; i < std::ssize(centres); ++i) {
        label(padOf(first), i, {.font = font}, centres[i]);
        addBtnPassAtDetail(Area::around(centres[i], side), first + i);
    }
}

// Places one dial and leaves its value alone; dials() resets the pad first, and a view that calls
// this directly has to do so itself if it needs it.
void dial(tagkey first, int index, Point centre, float side, float scale) {
    addPartsAtDetailCenter(padOf(first).pictureOf(index), centre, scale);
    KQ_Button::addBtnPassAtDetail_Mask("touch_lcdR0", Area::around(centre, side), first + index);
}

// For dials that share one hub and differ in diameter. Like dial(), it does not reset the pad.
void ring(tagkey first, int index, Point hub, float diameter) {
    addPartsAtDetailCenter(padOf(first).pictureOf(index), hub, 1);
    const engine::Object button =
        KQ_Button::addBtnPassAtDetail_Mask("touch_lcdR0", Area::around(hub, diameter), first + index);
    // The button's area is a square; without this its corners, outside the ring, would take taps
    // as well.
    if (auto* graphic = button.get<engine::Graphic>()) graphic->setHitsRound(true);
}

void dials(tagkey first, const std::vector<Point>& centres, float side, float scale) {
    resetPad(first);
    for (int i = 0; i < std::ssize(centres); ++i) dial(first, i, centres[i], side, scale);
}

// Buttons 0 to 3 point up, right, down and left, and an answer depends on that order.
void arrowCross(tagkey first, float armLength) {
    constexpr float kArmWidth = 166;
    constexpr Point kWays[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    const Pad& pad = padOf(first);
    resetPad(first);
    for (int i = 0; i < std::ssize(kWays); ++i) {
        const Point centre{kDetailCentre + kWays[i].x * armLength, kDetailCentre + kWays[i].y * armLength};
        // The angles come out as 0, 270, 180 and 90: each arrow is turned a further quarter
        // clockwise, written as a positive angle.
        addPartsAtDetailCenter(pad.picture, centre, 1, static_cast<float>((360 - 90 * i) % 360), i);

        // The long side follows the arrow. With an arm of 200, the area runs from 100 to 300 from
        // the middle and is 166 across.
        const float width = kWays[i].x == 0 ? kArmWidth : armLength;
        const float height = kWays[i].x == 0 ? armLength : kArmWidth;
        addBtnPassAtDetail(Area::sized(centre.x - width / 2, centre.y - height / 2, width, height),
                           first + i);
    }
}

// The picture and the tap area are given separately, so the area may be larger than the button or
// off its centre.
void pushButton(tagkey first, int index, Point centre, float scale, Area area) {
    addPartsAtDetailCenter(padOf(first).pictureOf(index), centre, scale);
    addBtnPassAtDetail(area, first + index);
}

// Points are the lower left corners of the slots, not their centres as in wheels() and dials().
void slots(tagkey first, const std::vector<Point>& corners, float side) {
    for (int i = 0; i < std::ssize(corners); ++i) {
        slot(padOf(first), i, Area::sized(corners[i].x, corners[i].y, side, side));
    }
}

// Makes as many slots as the pad has controls, so the enter button is not counted among them.
void slotGrid(tagkey first, Area firstSlot, int columns) {
    const Pad& pad = padOf(first);
    for (int i = 0; i < pad.controls(); ++i) slot(pad, i, cellAfter(firstSlot, columns, i));
}

// An invisible button over the full width at the bottom of the view. It takes the pad's last tag,
// so the pad must have an enter button; otherwise the strip would act as its last ordinary
// control.
void enterStrip(tagkey first, float height) {
    addBtnPassAtDetail({0, 0, kDetailSide, height}, padOf(first).last);
}

// Draws the picture only; the tap area has to come from enterStrip() or a button of the view's
// own.
void enterPicture(tagkey first, Point centre) {
    addPartsAtDetailCenter(padOf(first).enter.picture, centre, 1);
}

// Takes no position, unlike enterPicture(), and likewise adds no button.
void enterOverlay(tagkey first) {
    addPartsAtDetail(padOf(first).enter.picture);
}

}  // namespace KQ_4Ga_Detail
