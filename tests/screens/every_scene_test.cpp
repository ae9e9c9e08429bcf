// Opens every scene in every language, on the shortest screen and on notched ones: every text is whole, and
// no control lies over another.

#include <set>

#include "core/content.h"
#include "core/content_tables.h"
#include "engine/inspect.h"
#include "engine/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/group.h"
#include "engine/widgets/text.h"
#include "platform/text.h"
#include "screen_test.h"
#include "screens/dialogs/message_dialog.h"

namespace {

// Texts that are rightly empty at times: what is typed or reported later, and captions that some movies lack.
const std::set<std::string> mayBeEmpty{
    "label",   "loadingText",       "textComponent",     "txTitle",
    "txReset", "textNomalExplain0", "textNomalExplain1", "textNomalExplain2"};

// Climbs from the object itself to the root; the null parent above the root ends the search with
// false.
bool isMasked(engine::Object object) {
    return object && (object.get<engine::Mask>() || isMasked(object.parent()));
}

// Hidden at any level means hidden: the climb to the canvas fails at the first inactive object or
// fully transparent group.
bool isShown(engine::Object object) {
    if (!object.isActiveSelf() || (object.get<engine::Group>() && object.opacity() == 0)) return false;
    return object.get<engine::Canvas>() || isShown(object.parent());
}

// World positions count from the canvas centre with y upwards, so the edges lie at plus and minus
// half. Top and bottom allow one unit for rounding, the sides none: on a canvas 1000 high with
// insets of 100 above and 60 below, a text may reach from -441 to 401.
bool isInSafeArea(engine::Object object) {
    const engine::Vec2 half = engine::canvasSize() / 2;
    const engine::Vec2 low = object.worldPosition() + engine::cornerOf(object.rect());
    const engine::Vec2 high = low + object.size();
    return low.x >= -half.x && high.x <= half.x && low.y >= -half.y + engine::unsafeInsets().bottom - 1 &&
           high.y <= half.y - engine::unsafeInsets().top + 1;
}

struct Screen {
    const char* name;
    app::Options options;

    // GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
    // bytes.
    friend void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }
};

// In pixels, with the unsafe insets of the phones that have them.
const Screen screens[] = {
    {"short", {.size = {{750, 1334}}}},
    {"notched", {.size = {{1170, 2532}}, .unsafeTop = 141, .unsafeBottom = 102}},
    {"notchedNarrow", {.size = {{1125, 2436}}, .unsafeTop = 132, .unsafeBottom = 102}},
    {"notchedLarge", {.size = {{1284, 2778}}, .unsafeTop = 141, .unsafeBottom = 102}},
};

bool holds(engine::Object outer, engine::Object inner) {
    // Starts at the parent, so an object does not hold itself.
    for (engine::Object object = inner.parent(); object; object = object.parent()) {
        if (object == outer) return true;
    }
    return false;
}

// Controls that share more than an edge take each other's taps, unless one holds the other, as a scroll view
// holds its buttons. A control wholly hidden under another counts too, since the one above takes its taps.
void expectNoOverlap(const std::string& where) {
    const auto targets = engine::placedTargets();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Starting after i meets each pair once and never sets a control against itself.
        for (std::size_t j = i + 1; j < targets.size(); ++j) {
            const auto& [a, b] = std::tie(targets[i], targets[j]);
            const engine::Rect shared = platform::intersection(a.rect, b.rect);
            // A strip one pixel thin still counts as an edge: 40x1 passes, 40x2 fails.
            if (shared.width <= 1 || shared.height <= 1 || holds(a.object, b.object) ||
                holds(b.object, a.object))
                continue;
            // Not fatal, so one run reports every overlapping pair on the screen.
            ADD_FAILURE() << where << ": " << a.name << " and " << b.name << " share " << shared.width << "x"
                          << shared.height << " pixels";
        }
    }
}

class EveryScene : public ScreenTest,
                   public testing::WithParamInterface<std::tuple<std::string_view, Screen>> {
protected:
    void SetUp() override {
        // Boots with the screen's options first, then stores the language as chosen before the
        // game scene loads, so that scene and all later ones are built in it.
        const auto [language, screen] = GetParam();
        boot(screen.options);
        game().settle();
        KQD::set("languageSelected");
        KQD::setStr("loc", std::string(language));
        platform::setTextLanguage(std::string(language));
        goTo("4_Game");
        KQGD::itHint = 1;
        KQGD::ConfirmCoinFlag = "Explain";
        KQGD::flagTwoBtn = "Reset";
    }

    // Checks whatever is on screen at this moment, so callers must first let the scene reach the
    // state they mean to test.
    void checkScreen(const std::string& where) {
        for (const engine::Object object : engine::allObjects()) {
            const auto* text = object.get<engine::Text>();
            if (!text || !isShown(object)) continue;
            SCOPED_TRACE(where + ": " + object.name() + ": " + text->text());
            EXPECT_TRUE(!text->text().empty() || mayBeEmpty.contains(object.name()));
            EXPECT_TRUE(text->fits());
            EXPECT_EQ(text->missingGlyphs(), 0);
            // Text under a mask may run past the safe area, as the rows of a scroll view do.
            EXPECT_TRUE(isMasked(object) || isInSafeArea(object));
        }
        EXPECT_EQ(console.count("localizeText:"), 0) << where;
        // Clearing here charges a failed lookup to the screen that caused it and not to the next
        // ones too.
        console.clear();
        expectNoOverlap(where);
    }

    void visit(const std::string& name, double seconds = 0) {
        goTo(name);
        game().wait(seconds);
        checkScreen(name);
    }

    void step(const char* button) {
        press({button});
        // The scene's name is read after the press, so a failure names the scene the button led
        // to.
        checkScreen(scene() + " after " + button);
    }

    void showNotice(const char* title, const char* first, const char* second) {
        using KQ_DB::localizeText;
        // Runs the dialog directly on the current scene's canvas, with no need for the network
        // trouble or new release that its texts speak of. The final tap on its button answers it
        // before the next notice is shown.
        engine::run(
            engine::find("Canvas"),
            KQModalOneBtn::ShowModal(localizeText(title), {localizeText(first), localizeText(second)}, {}));
        game().wait(0.1);
        checkScreen(title);
        game().tap("btnOk");
    }
};

}  // namespace

TEST_P(EveryScene, ShowsAllItsTextsWholeAndNoControlOverAnother) {
    // These get their content from another screen, or move on by themselves; they are visited further down.
    const std::set<std::string> guided{"8_ModalOneBtn", "8_ShowAdNotice", "0_Load"};
    for (const std::string& name : engine::sceneNames()) {
        if (!guided.contains(name)) visit(name);
    }

    // The loop has already checked the title on arrival; this looks again nine seconds in, and the
    // notices below are laid over this scene.
    visit("1_Title", 9);
    showNotice("ネット未接続", "プレイはできますが、コインは取得できません",
               "事前にネット環境がある時にコインの取得をお勧めいたします。");
    showNotice("通信エラー", "サーバーとの通信に失敗しました。", "しばらくしてからもう一度お試しください。");
    showNotice("バージョンアップのお知らせ", "新しいバージョンがリリースされています。",
               "最新バージョンにアップデートしてから起動してください。");

    visit("2_HowToAndTrack");
    // Five presses after the visit's own check make six checks in all.
    for (int page = 1; page <= 5; ++page) step("btnNext");
    visit("7_Report_0");
    // The text is typed before the next button is pressed, so the step is taken with the field
    // filled in.
    press({"bugSituationField"});
    game().type("x");
    step("nextButton");
    visit("7_Report_1Top");
    step("ButtonReportHint");
    for (const char* purchase : {"NewCamera", "AddCamera"}) {
        // Replaces the value from SetUp, under which the loop has already opened the scenes; it
        // must be set before the visit that reads it.
        KQGD::ConfirmCoinFlag = purchase;
        visit("5_3ConfirmUseCoin");
    }
    // Each visit loads the scene afresh, so the seconds count from its start and not from the
    // previous moment.
    for (const double moment : {1, 4, 7}) visit("9_VideoAd", moment);

    // The stage is set before each ending is opened, and the review scene further down still runs
    // with the last value, 31.
    KQGD::ClearSTAGE = 1;
    visit("9_2StageClear", 6);
    KQGD::ClearSTAGE = 30;
    visit("9_0End", 30);
    KQGD::ClearSTAGE = 31;
    visit("9_VideoPlay");
    visit("9_1AskReview");
    // The order matters: each button is pressed in the state that the one before it left, which is
    // why btnYes comes twice.
    for (const char* button : {"btnYes", "btnStar_2", "btnNo", "btnYes", "ButtonClose", "BtnReset"})
        step(button);

    // The notice moves on by itself, so the test taps and waits in short, fixed steps: it must
    // still be up after 0.2 seconds and have given way to loading after 0.8. The fatal assertions
    // keep the checks from running on the wrong scene.
    game().tap("btnYes");
    game().wait(0.2);
    ASSERT_EQ(scene(), "8_ShowAdNotice");
    checkScreen("the ad notice");
    game().wait(0.6);
    ASSERT_EQ(scene(), "0_Load");
    checkScreen("the loading screen");
}

// Every language is paired with each of the four screens, so a new entry in either list adds its
// tests by itself.
INSTANTIATE_TEST_SUITE_P(, EveryScene,
                         testing::Combine(testing::ValuesIn(kLanguages), testing::ValuesIn(screens)),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs each name to be unique, so a screen added above must have a
                             // plain, distinct name such as notchedNarrow.
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });
