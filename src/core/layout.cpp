/*
 * Places button groups clear of the screen's unsafe edges and puts the current room's picture
 * behind other screens. The OptimizeBtn functions turn a distance from the canvas's top or bottom
 * edge into a position measured from its centre. The backdrop functions derive the picture's name
 * from KQGD's room and direction, so those must be set first.
 */
#include "core/layout.h"

#include <algorithm>

#include "core/global_data.h"
#include "core/log.h"
#include "core/objects.h"
#include "engine/screen.h"

namespace KQD {
namespace {

// Lets a margin count to the outer edge of a group 100 units high. OptimizeBtnHeader_R leaves it
// out and measures to the object's position.
constexpr float kHalfGroupHeight = 50;
constexpr float kScrollViewInset = 160;
constexpr int kWideRoom = 10;
constexpr float kWideRoomWidth = 851;
constexpr float kBackdropShade = 0.03F;

/// Places an object at a distance from the canvas's top edge (`edge` 1) or bottom edge (`edge` -1).
void placeAtEdge(const std::string& objName, float x, float edge, float distance) {
    if (const Object canvas = Obj("Canvas")) {
        // On a canvas 2000 units high, a distance of 110 gives y = 890 at the top and -890 at the
        // bottom.
        Obj(objName).setPosition({x, edge * (canvas.size().y / 2 - distance)});
    }
}

/// Lowers the colour's value and keeps its hue and saturation.
engine::Color shaded(engine::Color color) {
    // One factor for all three channels keeps their ratios. A value of 0.5 drops to 0.47, a factor
    // of 0.94. At 0.03 or below the result is black, which also avoids a division by zero.
    const float value = std::max({color.r, color.g, color.b});
    const float factor = value > kBackdropShade ? (value - kBackdropShade) / value : 0;
    return {color.r * factor, color.g * factor, color.b * factor, 1};
}

}  // namespace

float SafeAreaHeader() {
    return engine::unsafeInsets().top;
}

float SafeAreaFooter() {
    return engine::unsafeInsets().bottom * engine::pixelsPerUnit();
}

void OptimizeBtnHeader(const std::string& objName, float margin) {
    if (!Obj(objName))
        return KQ_Debug::LogError("OptimizeBtnHeader: オブジェクトが見つかりません: " + objName);
    placeAtEdge(objName, 0, 1, SafeAreaHeader() + margin + kHalfGroupHeight);
}

void OptimizeBtnFooter(const std::string& objName, float margin, bool calcSafe) {
    placeAtEdge(objName, 0, -1, (calcSafe ? SafeAreaFooter() : 0) + margin + kHalfGroupHeight);
}

void OptimizeBtnHeader_R(const std::string& objName, float margin) {
    placeAtEdge(objName, engine::canvasWidth / 2, 1, SafeAreaHeader() + margin);
}

void SetTopAndBottomValues(const std::string& objName, float topValue, float bottomValue) {
    const Object object = Obj(objName);
    if (!object) return KQ_Debug::LogError("No Plaque component found on this game object.");
    object.fillHeight(topValue, bottomValue);
}

void SetBasicScrollView() {
    SetBackBlur("BackGroundBlur");
    OptimizeBtnHeader("Header", KQGD::headerMargin);
    // With the default margins of 60 and 90, this passes 220 for the top and 250 for the bottom.
    SetTopAndBottomValues("Scroll View", KQGD::headerMargin + kScrollViewInset,
                          KQGD::footerMargin + kScrollViewInset);
}

float MainWidth() {
    return KQGD::roomID == kWideRoom ? kWideRoomWidth : engine::canvasWidth;
}

std::string ViewNameAtRoomDir() {
    // Room 12 and direction 3 give "123". The direction is a single digit, so the last character
    // is the direction and the rest is the room.
    return std::to_string(KQGD::roomID) + std::to_string(KQGD::dirID);
}

std::string StringBackForBlur() {
    return ViewNameAtRoomDir() + "blur";
}

void SetBackgroundImages() {
    SetImageFromObjNameSync("BackImg", ViewNameAtRoomDir());
    SetImageFromObjNameSync("ModalBackImg", StringBackForBlur());
}

void SetBackBlur(const std::string& backName) {
    SetImageFromObjNameSync(backName, StringBackForBlur());
    // Starts from the colour the object has now, so repeated calls darken it step by step unless
    // its colour is reset in between.
    const Object back = Obj(backName);
    back.setColor(shaded(back.color()));
}

Object createCommonBackForBlur() {
    const Object back = GetFromTemplate("RoomMain");
    back.setSize({MainWidth(), kMainHeight});
    SetImageSync(back, StringBackForBlur());
    back.setName("BlurBack:" + StringBackForBlur());
    return back;
}

}  // namespace KQD
