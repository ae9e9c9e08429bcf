/*
 * Checks the life of scenes: the order in which components wake, start and end, what stays when
 * scenes change, how fragments and templates expand, and how a fade covers a change. Content is
 * written as JSON and read when open() builds an engine over it. Requests to load or unload are
 * carried out by a later step, so frames() comes between a request and the check of its result.
 */
#include "engine/fader.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/widgets/text.h"
#include "platform/error.h"
#include "stage.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Lives outside the fixture, and SetUp() does not clear it, so the expected text relies on an
// empty diary at the start of the one test that uses Diarist.
std::string diary;

// Notes its own life in the diary and offers "Note" under its registered name, so that a button's
// onClick can reach it as Diarist.Note.
class Diarist : public Component {
    void configure(Fields& fields) override {
        fields.offer("Note", [this](const std::string& what) { note(what); });
    }
    void wake() override { note("wake"); }
    void start() override { note("start"); }
    void onDestroy() override { note("end"); }
    void note(const std::string& what) { diary += object().name() + ":" + what + " "; }
};

class Scenes : public Stage {
    void SetUp() override {
        registerComponent<Diarist>("Diarist");
        write("content/scenes/other.json", R"([{"name": "otherRoot"}])");
    }
};

}  // namespace

TEST_F(Scenes, AllWakeBeforeAnyStartsAndButtonsReachTheirOperations) {
    open(R"({"name": "a", "Diarist": {}}, {"name": "b", "active": false, "Diarist": {}},
            {"Image": {}, "Button": {"onClick": "Diarist.Note", "argument": "hello"}})");
    tap({});
    find("Canvas").child("b").setActive(true);
    loadScene("other");
    frames(1);
    // "b" wakes with the scene though inactive, but starts only once it is active. Its start still
    // comes before the ends, although the new scene was requested before that frame ran.
    EXPECT_EQ(diary, "a:wake b:wake a:start a:hello b:start a:end b:end ");
}

TEST_F(Scenes, AddedScenesComeAndGoAndSurvivorsStay) {
    open();
    keepAcrossScenes(Object::create("survivor"));
    loadSceneAdditive("other");
    frames(1);
    EXPECT_THAT(loadedScenes(), ElementsAre("main", "other"));

    // Belongs to "main", so it outlives the unloading of "other" and goes when "main" is replaced.
    // The request for the unknown scene changes nothing.
    const Object madeMeanwhile = Object::create("loose");
    unloadScene("other");
    loadScene("nowhere");
    frames(1);
    EXPECT_FALSE(find("otherRoot"));
    EXPECT_TRUE(madeMeanwhile);

    loadScene("other");
    frames(1);
    EXPECT_FALSE(madeMeanwhile || find("Canvas"));
    EXPECT_TRUE(find("survivor"));
}

TEST_F(Scenes, FragmentsTakeParametersAndGiveWayToTheirUsers) {
    // "tag" uses "label", which uses "inked", and the user's value wins over the fragment's: size
    // 44 over 10, "Hi" over "none". The list given as "more" is spliced in where "$more" stands,
    // and the user's own children follow, which gives first, second, third.
    write("content/styles/a.json", R"({"colors": {"ink": "#ff000080"}, "fragments": {
        "inked": {"Text": {"color": "ink", "size": 10}, "Group": {}},
        "label": {"use": "inked", "with": {"words": "none", "more": []}, "Text": {"text": "$words"},
                  "children": [{"name": "first"}, "$more"]}}})");
    write("content/templates/a.json",
          R"({"tag": {"use": "label", "with": {"words": "Hi", "more": [{"name": "second"}]},
        "Text": {"size": 44}, "Group": null, "children": [{"name": "third"}]}})");
    open();
    const Object tag = instantiate("tag");
    EXPECT_EQ(tag.name(), "tag");
    EXPECT_EQ(tag.get<Text>()->text(), "Hi");
    EXPECT_EQ(tag.get<Text>()->fontSize(), 44);
    // The alpha of "ink" is 0x80, and 128 / 255 is about 0.5.
    EXPECT_NEAR(tag.opacity(), 0.5, 0.01);
    EXPECT_EQ(tag.childAt(1).name() + tag.childAt(2).name(), "secondthird");
    EXPECT_FALSE(instantiate("untold"));
}

TEST_F(Scenes, MalformedContentNamesItsFileAndPlace) {
    // Defining these fragments does no harm, only using them does: the other cases read the same
    // styles and still get messages of their own.
    write("content/styles/a.json",
          R"({"fragments": {"loop": {"use": "loop"}, "nest": {"children": [{"use": "nest"}]}}})");
    const std::pair<std::string, std::string> cases[] = {
        {R"("size": [1, "a"])", R"(Canvas/x: "size" should be one number or two)"},
        {R"("sise": 1)", R"(Canvas/x: "sise" is not a known setting)"},
        {R"("Imago": {})", R"(no component "Imago")"},
        {R"("Image": {"color": "#12345g"})", R"(Canvas/x: Image: "color")"},
        {R"("Image": {"fit": "squash"})", "stretch contain cover"},
        {R"("Toggle": {"mark": "tick"})", R"(needs an object named "tick")"},
        {R"("Button": {"onClick": "A.b"})", R"(nothing offers "A.b")"},
        {R"("use": "untold")", R"(no fragment "untold")"},
        {R"("with": {"a": 1})", R"(no parameter "a")"},
        {R"("use": "loop")", "circle"},
        {R"("use": "nest")", "contains itself"},
        {R"("children": [3])", "expected an object"},
        {"oops", "line 1"},
    };
    // A scene that fails to load throws out of open(), and the next round's open() starts a new
    // engine.
    for (const auto& [member, message] : cases) {
        const std::string object = R"({"name": "x", )" + member + "}";
        EXPECT_THAT([&] { open(object); }, testing::ThrowsMessage<platform::Error>(
                                               AllOf(HasSubstr("main.json"), HasSubstr(message))));
    }
}

TEST_F(Scenes, AHighCanvasStaysVisibleAndTouchableDuringAFade) {
    write("content/templates/a.json",
          R"({"notice": {"Canvas": {"order": 100}, "Image": {"color": "#ff0000"}, "Button": {}}})");
    open();
    instantiate("notice");
    fadeToScene("other");
    frames(20);
    // Pure red means that the cover of the fade lies below a canvas of order 100 and does not tint
    // it.
    EXPECT_EQ(colorAt({}), 0xFF0000U);
    EXPECT_TRUE(pointToTap("notice"));
}

TEST_F(Scenes, AFadeCoversLoadsAndUncoversAndIgnoresASecondOne) {
    open(R"({"name": "door", "Image": {"color": "#000000"}, "Button": {}})");
    // With these arguments covering takes 15 frames and uncovering another 15. The scene changes
    // on the 15th, when the cover is fully white, and the cover keeps touches from the door until
    // then.
    fadeToScene("other", white, 2);
    fadeToScene("main");
    frames(14);
    EXPECT_EQ(activeScene(), "main");
    EXPECT_FALSE(pointToTap("door"));
    frames(1);
    EXPECT_EQ(activeScene(), "other");
    EXPECT_EQ(colorAt({}), 0xFFFFFFU);
    frames(15);
    EXPECT_TRUE(isSettled());
    EXPECT_EQ(colorAt({}), 0U);
}
