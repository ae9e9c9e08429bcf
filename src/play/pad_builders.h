#pragma once

#include <string>
#include <vector>

#include "play/tags.h"
#include "scene/area.h"

// Lays out the pad whose first button is `first`. Its row says how many controls it has, and what they show.
namespace KQ_4Ga_Detail {

using KQTag::tagkey;

inline constexpr const char* kDigits = "numberWhiteBackFt";

struct PadFace {
    std::string picture;
    std::string font;
    float fontSize = 0;  ///< 0 keeps the label template's.
};

/// Equal cells that fill the width between two margins.
struct PadGrid {
    float x = 0;  ///< The margin.
    float y = 0;  ///< The bottom edge of the top row.
    float h = 0;  ///< The height of a row.
    int rows = 1;
};

// Whole pads, each on a new layer.

/// Wheels whose labels are named after the tags that follow the buttons.
void SetTouchChangeFontBtn(tagkey first, const PadFace& face, const PadGrid& grid);
/// Wheels whose labels are named after their own buttons.
void SetTouchChangeFontBtn_NoCnt(tagkey first, const PadFace& face, const PadGrid& grid);
/// The same, shifted to the right.
void SetTouchChangeFontBtn_21L(tagkey first, const PadFace& face, const PadGrid& grid);
/// One row of tall wheels with their labels at the height `y`.
void SetTouchChangeFontBtn_01sBox(tagkey first, const PadFace& face, const PadGrid& grid);
/// The same, each wheel with a font of its own.
void SetTouchChangeFontBtn_21box(tagkey first, const PadFace& face, const PadGrid& grid);
/// One row of wheels that hangs below `y`.
void SetTouchChangeLabelBtn_RomanNumerals(tagkey first, const PadFace& face, const PadGrid& grid);
/// Columns with an arrow above and below a label at the height `y`.
void SetTouchChangeLabelBtn_symbol(tagkey first, const PadFace& face, const PadGrid& grid);
void SetTouchChangeLabelBtn_Alphabet(tagkey first, const PadFace& face, const PadGrid& grid);
/// Buttons to press in order, with the enter strip below them. The entry starts over.
void SetTouchOrderBtnCenter(tagkey first, const std::string& picture, const PadGrid& grid, float scale);
/// The same, each button with a picture of its own.
void SetTouchOrderBtnCenter_20shelf(tagkey first, const std::string& picture, const PadGrid& grid,
                                    float scale);

// Pieces for the pads that a view lays out itself, on the current layer.

/// Forgets what was entered.
void resetPad(tagkey first);
void wheels(tagkey first, const std::string& font, const std::vector<Point>& centres, float side);
void dial(tagkey first, int index, Point centre, float side, float scale = 1);
/// A dial drawn as a ring round a hub that others share. Its button takes only the taps inside its circle,
/// so with the smaller rings laid after the larger a tap turns the ring drawn under the finger.
void ring(tagkey first, int index, Point hub, float diameter);
/// The dials start from their resting position.
void dials(tagkey first, const std::vector<Point>& centres, float side, float scale = 1);
/// Four arrows round the centre, clockwise from the top. The entry starts over.
void arrowCross(tagkey first, float armLength);
void pushButton(tagkey first, int index, Point centre, float scale, Area area);
/// Square slots, each given by its bottom-left corner.
void slots(tagkey first, const std::vector<Point>& corners, float side);
/// Slots in rows, from the top-left one.
void slotGrid(tagkey first, Area firstSlot, int columns);
/// The enter button across the bottom of the view.
void enterStrip(tagkey first, float height);
void enterPicture(tagkey first, Point centre);
/// An enter picture that is as large as the view.
void enterOverlay(tagkey first);

}  // namespace KQ_4Ga_Detail
