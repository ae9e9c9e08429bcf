#pragma once

#include <string>

#include "scene/area.h"

// Steps that move an item's picture across the close-up. Each starts at `dt`, and returns how long it takes,
// so that a script can place its later steps.
namespace KQ_4Ga_Event {

struct Span {
    float from = 0;
    float to = 0;
};

struct Flight {
    Point from;
    Point to;
    Span angle;  ///< Degrees anticlockwise.
    Span scale;
    double fadeIn = 0;
};

/// Flies in, lingers and fades.
double delayMoveItem2(double dt, double act, const std::string& item, const Flight& flight);
/// The same over the zoomed item.
double delayMoveItem2ForItem(double dt, double act, const std::string& item, const Flight& flight);
/// `item0` flies in, and turns into `item1` as it arrives.
double delayMoveAndChangeItem(double dt, double act, const std::string& item0, const std::string& item1,
                              const Flight& flight);
/// Fades `fadeOutStart` seconds into its flight.
double delayMoveItemFadeOut(double dt, double act, const std::string& item, const Flight& flight,
                            double fadeOutStart);

/// A tool that zigzags between two corners to its sound, while a new picture of the view appears.
struct Strokes {
    std::string se;
    double seTime = 0;  ///< The length of the sound, and of one pass.
    int count = 0;      ///< The zigzags of a wiping pass, or the lines of a writing pass.
    std::string picture;
    std::string item;
    Point from;
    Point to;
    float angle = 0;
    float scale = 1;
};

/// Wipes across twice. Its corners are measured from the centre of the close-up.
double playEventSwipe(const Strokes& strokes);
/// Scribbles downwards, `repCnt` times.
double playSwipeLRChangeImg(double dt, const Strokes& strokes, int repCnt);

}  // namespace KQ_4Ga_Event
