/*
 * Sends touches and keys at world positions and checks which widget reacts and what it reports.
 * watch() makes an object a button that adds its name to events; tapped() taps and hands back all
 * that has gathered, leaving events empty for the next check. Later siblings lie above earlier
 * ones, which decides who gets a touch. Both positions picked by hand and those that pointToTap()
 * finds are tried.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"
#include "stage.h"

using namespace engine;

namespace {

class Touch : public Stage {
protected:
    void watch(const std::string& name) {
        find(name).getOrAdd<Button>()->onClick.add([this, name] { events += name + " "; });
    }

    std::string tapped(Vec2 point) {
        tap(point);
        // Takes the text and clears it in one go. Events from before the tap are included, so
        // unwanted ones show up as well.
        return std::exchange(events, "");
    }

    static void press(platform::Key key) { send({.kind = Kind::KeyPress, .key = key}); }

    std::string events;
};

}  // namespace

TEST_F(Touch, DownUpAndClickComeOnceEach) {
    // The child is fully transparent and still takes the touch, which then passes up to the
    // handlers of its parent.
    open(R"({"name": "b", "PointerEvents": {}, "children": [{"Image": {"color": "#00000000"}}]})");
    find("b").get<PointerEvents>()->onDown.add([&] { events += "down "; });
    find("b").get<PointerEvents>()->onUp.add([&] { events += "up "; });
    watch("b");
    EXPECT_EQ(tapped({}), "down up b ");
    // Let go 200 units away, outside the child, so the press ends without a click.
    drag({}, {200, 0});
    EXPECT_EQ(events, "down up ");
}

TEST_F(Touch, GoesToTheTopmostThingThatTakesIt) {
    open(R"({"name": "floor", "fill": 0, "Image": {}},
            {"name": "turned", "size": [200, 10], "rotation": 90, "Image": {}},
            {"position": [200, 0], "Image": {}},
            {"position": [-200, 0], "Image": {"hit": false}},
            {"position": [0, 300], "Mask": {}, "children": [{"name": "masked", "size": 300, "Image": {}}]},
            {"name": "group", "position": [0, -300], "Group": {}, "children": [{"name": "member", "Image": {}}]})");
    for (const char* name : {"floor", "turned", "masked", "member"}) watch(name);
    // Large and made last, but without a canvas above it, so it must take no touch.
    Object::create("outside any canvas").add<Image>()->object().setSize({2000, 2000});

    // The turned bar is 10 wide and 200 high. At (200, 0) an image without a button swallows the
    // touch, while the one at (-200, 0) with "hit" off lets it through. At (100, 300) the masked
    // child is 300 wide, but the mask ends at 50.
    const std::pair<Vec2, const char*> cases[] = {
        {{0, 90}, "turned "},  {{90, 0}, "floor "},    {{200, 0}, ""},        {{-200, 0}, "floor "},
        {{0, 300}, "masked "}, {{100, 300}, "floor "}, {{0, -300}, "member "}};
    for (const auto& [point, expected] : cases)
        EXPECT_EQ(tapped(point), expected) << point.x << "," << point.y;

    // A group that is not interactable still blocks the touch, whereas one of opacity 0 lets it
    // through to the floor.
    find("group").get<Group>()->interactable = false;
    EXPECT_EQ(tapped({0, -300}), "");
    find("group").setOpacity(0);
    EXPECT_EQ(tapped({0, -300}), "floor ");
}

// Round things laid one in another, the smaller above, each take the touches on what shows of them.
TEST_F(Touch, ARoundImageTakesOnlyTheTouchesInsideItsEllipse) {
    open(R"({"name": "floor", "fill": 0, "Image": {}},
            {"name": "outer", "size": [400, 200], "Image": {"hitShape": "round"}},
            {"name": "inner", "size": 100, "Image": {"hitShape": "round"}})");
    for (const char* name : {"floor", "outer", "inner"}) watch(name);
    // The outer ellipse has half axes of 200 and 100. For (150, 80) the sum 0.75² + 0.8² is 1.2,
    // more than 1, so it lies outside though within the rectangle. (45, 45) is about 64 from the
    // middle, beyond the inner radius of 50.
    const std::pair<Vec2, const char*> cases[] = {{{0, 0}, "inner "},    {{45, 45}, "outer "},
                                                  {{190, 0}, "outer "},  {{0, 95}, "outer "},
                                                  {{190, 90}, "floor "}, {{150, 80}, "floor "}};
    for (const auto& [point, expected] : cases)
        EXPECT_EQ(tapped(point), expected) << point.x << "," << point.y;
    // The middle of "outer" is covered by "inner", so the point found has to lie elsewhere.
    EXPECT_EQ(tapped(screenToWorld(pointToTap("outer").value())), "outer ");
}

TEST_F(Touch, APartlyCoveredTargetIsStillReachedByName) {
    // "peeping" spans x -50..54 and the image above it -50..50, which leaves a strip 4 units wide.
    open(R"({"name": "hidden", "size": 20, "Image": {}, "Button": {}},
            {"name": "peeping", "size": [104, 50], "position": [2, 0], "Image": {}}, {"Image": {}})");
    watch("peeping");
    EXPECT_FALSE(pointToTap("hidden"));
    EXPECT_EQ(reachableTargets().size(), 1U);
    EXPECT_EQ(tapped(screenToWorld(pointToTap("peeping").value())), "peeping ");
}

// What could take a touch, were nothing above it: a target wholly covered counts, one that cannot react does
// not.
TEST_F(Touch, PlacedTargetsIncludeThoseCoveredWhole) {
    open(R"({"name": "under", "size": 100, "Image": {}, "Button": {}},
            {"name": "cover", "size": 200, "Image": {}, "Button": {}},
            {"name": "switchedOff", "size": 50, "Image": {}, "Button": {"interactable": false}},
            {"name": "deaf", "size": 50, "position": [60, 0], "Image": {"hit": false}, "Button": {}})");
    const auto names = [](const auto& targets) {
        std::vector<std::string> found;
        for (const auto& target : targets) found.push_back(target.name);
        return found;
    };
    EXPECT_EQ(names(reachableTargets()), std::vector<std::string>{"cover"});
    EXPECT_EQ(names(placedTargets()), (std::vector<std::string>{"under", "cover"}));
}

TEST_F(Touch, ADragScrollsInsteadOfClicking) {
    // The height is 10 + 300 + 20 + 300 + 10 = 640; the inactive child adds neither its size nor a
    // gap.
    open(R"({"name": "view", "size": 400, "Mask": {}, "ScrollView": {}, "children": [
              {"name": "content", "anchor": [0.5, 1], "pivot": [0.5, 1],
               "Layout": {"spacing": 20, "padding": 10, "fitHeight": true}, "children": [
                 {"name": "upper", "size": 300, "Image": {}}, {"size": 50, "active": false},
                 {"name": "lower", "size": 300, "Image": {}}]}]})");
    watch("upper");
    watch("lower");
    EXPECT_EQ(find("content").size().y, 640);
    drag({}, {0, 100});
    // The top of the content is at 200, so "upper" starts out centred on 200 - 10 - 150 = 40, and
    // the drag carries it along by its full 100.
    EXPECT_EQ(find("upper").worldPosition().y, 140);
    drag({}, {0, 700});
    // The offset stops at 640 - 400 = 240, where the content's lower end meets that of the view.
    EXPECT_EQ(find("view").get<ScrollView>()->offset(), 240);
    // Nothing has emptied events since the start, so a lone "lower" also shows that the drags,
    // which began on "upper", did not click it.
    EXPECT_EQ(tapped({}), "lower ");
}

TEST_F(Touch, SlidersAndTogglesReportOnlyChanges) {
    open(
        R"({"name": "slider", "size": [300, 80], "Image": {}, "Slider": {"range": [1, 2], "step": 0.1}, "children": [
              {"name": "track", "size": [200, 10], "children": [{"name": "bar"}, {"name": "knob"}]}]},
            {"name": "toggle", "position": [0, 200], "Image": {}, "Toggle": {}, "children": [{"name": "mark"}]})");
    std::vector<float> values;
    find("slider").get<Slider>()->onChanged.add([&](float value) { values.push_back(value); });
    // The track spans -100..100, so -38 is 62 / 200 = 0.31 of the way. That gives 1.31, which the
    // step rounds to 1.3, and beyond the end the value stays at 2.
    drag({-38, 0}, {300, 0});
    // Within the slider but past the end of its track: the value is 2 already, so nothing is
    // reported.
    tap({140, 0});
    EXPECT_THAT(values, testing::ElementsAre(1.3F, 2.0F));
    EXPECT_EQ(find("knob").worldPosition().x, 100);

    // The mark is active only while the toggle is on, and find() sees active objects only.
    EXPECT_FALSE(find("mark"));
    tap({0, 200});
    EXPECT_TRUE(find("mark") && find("toggle").get<Toggle>()->isOn());
}

TEST_F(Touch, AFieldEditsWholeCharactersAndShowsWhatIsBeingComposed) {
    open(R"({"name": "field", "size": 400, "Image": {}, "TextField": {}, "children": [
              {"name": "placeholder", "Text": {"text": "..."}},
              {"name": "label", "fill": 0, "Text": {}, "children": [{"name": "caret"}]}]})");
    const TextField& field = *find("field").get<TextField>();
    send({.kind = Kind::Text, .text = "unfocused"});
    tap({});
    send({.kind = Kind::Text, .text = "aé鍵"});
    press(platform::Key::Left);
    // The caret stands between é and 鍵. In UTF-8 é takes more than one byte, all of which must go.
    press(platform::Key::Backspace);
    press(platform::Key::Enter);
    // Text being composed is shown at the caret but is not part of text() until it is committed.
    // Only one text is visible because the placeholder hides once the field has content.
    send({.kind = Kind::Composition, .text = "とびら"});
    EXPECT_EQ(field.text(), "a\n鍵");
    ASSERT_EQ(visibleTexts().size(), 1U);
    EXPECT_EQ(visibleTexts()[0].text, "a\nとびら鍵");

    send({.kind = Kind::Text, .text = "扉"});
    // The committed 扉 has replaced the composition, so the character after the caret is 鍵.
    press(platform::Key::Delete);
    // A tap outside the field takes the focus away, and what is typed next is ignored.
    tap({0, 500});
    send({.kind = Kind::Text, .text = "unfocused"});
    EXPECT_EQ(field.text(), "a\n扉");
}
