/*
 * Checks how objects are found, destroyed, placed and fitted to the screen, through handles and
 * the numbers they report, without drawing. Scenes come from open(), and changes that wait for the
 * end of a frame are brought about with frames().
 */
#include "engine/screen.h"
#include "stage.h"

using namespace engine;
using Objects = Stage;

TEST_F(Objects, FindSeesOnlyActiveOnesButAParentSeesAllItsChildren) {
    open(R"({"name": "box", "active": false, "children": [{"name": "key"}]})");
    EXPECT_FALSE(find("key"));
    const Object box = find("Canvas").child("box");
    // The key is not switched off itself; an inactive parent is enough to make it so.
    EXPECT_FALSE(box.child("key").isActive());
    box.setActive(true);
    EXPECT_EQ(find("key"), box.childAt(0));
}

TEST_F(Objects, DestructionWaitsForTheEndOfTheFrameAndLeavesHandlesHarmless) {
    open(R"({"name": "box", "children": [{"name": "key"}]})");
    const Object key = find("key");
    find("box").destroy();
    EXPECT_TRUE(find("key"));
    frames(1);

    // These take the freed slots.
    const Object first = Object::create("first");
    const Object second = Object::create("second");
    key.setName("stale");
    // Were the old handle to reach the slot's new owner, "second" could be renamed or end up under
    // "first". The checks below exclude both.
    key.setParent(first);
    EXPECT_FALSE(key);
    EXPECT_EQ(first.name() + second.name(), "firstsecond");
    EXPECT_TRUE(first.children().empty());
}

TEST_F(Objects, RectanglesFollowAnchorsPivotsScaleAndRotation) {
    // The corner sits at (-100, -50) + (5, 0) = (-95, -50) in the frame. Scaled by 2 that is
    // (-190, -100), turned by 90 degrees (100, -190), and moved by (10, 20) it is (110, -170). The
    // fill margins run left, top, right, bottom: 200 - 10 - 30 = 160 wide and 100 - 20 - 40 = 40
    // high.
    open(
        R"({"name": "frame", "size": [200, 100], "position": [10, 20], "scale": 2, "rotation": 90, "children": [
              {"name": "corner", "anchor": 0, "pivot": 0, "position": [5, 0]},
              {"name": "inner", "fill": [10, 20, 30, 40]}]})");
    EXPECT_NEAR(find("corner").worldPosition().x, 110, 0.01);
    EXPECT_NEAR(find("corner").worldPosition().y, -170, 0.01);
    EXPECT_EQ(find("inner").size(), (Vec2{160, 40}));
    EXPECT_EQ(find("inner").position(), (Vec2{-10, 10}));

    find("corner").setWorldPosition({7, 8});
    EXPECT_NEAR(find("corner").worldPosition().x, 7, 0.01);
    EXPECT_NEAR(find("corner").worldPosition().y, 8, 0.01);
}

TEST_F(Objects, TheCanvasFollowsTheScreenWithinItsLimits) {
    open(R"({"name": "safe", "SafeArea": {}})");
    const struct {
        Vec2 screen;
        // The canvas stays 750 wide while its height keeps within 1334 and 1700. At 1500 by 3000 a
        // unit is 2 pixels, so insets of 160 pixels take 80 units. At 2000 by 667 a unit is half a
        // pixel and they take 320. At 1860 high, 80 pixels at either end lie outside the canvas,
        // so only 20 of the larger inset reach into it.
        float canvasHeight, safeHeight;
    } cases[] = {{{1500, 3000}, 1500, 1420}, {{2000, 667}, 1334, 1014}, {{750, 1860}, 1700, 1680}};
    platform::screen::setUnsafeInsets(100, 60);
    for (const auto& [screen, canvasHeight, safeHeight] : cases) {
        platform::screen::setHeadlessSize(screen);
        frames(1);
        EXPECT_EQ(find("Canvas").size(), (Vec2{750, canvasHeight}));
        EXPECT_NEAR(find("safe").size().y, safeHeight, 0.01);
    }
}
