// Opens every scene in every language, on the shortest screen and on a notched one.

#include <set>

#include "core/content.h"
#include "core/content_tables.h"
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

bool isMasked(engine::Object object) {
    return object && (object.get<engine::Mask>() || isMasked(object.parent()));
}

bool isShown(engine::Object object) {
    if (!object.isActiveSelf() || (object.get<engine::Group>() && object.opacity() == 0)) return false;
    return object.get<engine::Canvas>() || isShown(object.parent());
}

bool isInSafeArea(engine::Object object) {
    const engine::Vec2 half = engine::canvasSize() / 2;
    const engine::Vec2 low = object.worldPosition() + engine::cornerOf(object.rect());
    const engine::Vec2 high = low + object.size();
    return low.x >= -half.x && high.x <= half.x && low.y >= -half.y + engine::unsafeInsets().bottom - 1 &&
           high.y <= half.y - engine::unsafeInsets().top + 1;
}

class EveryScene : public ScreenTest, public testing::WithParamInterface<std::tuple<std::string_view, bool>> {
protected:
    void SetUp() override {
        const auto [language, isNotched] = GetParam();
        boot(isNotched ? app::Options{.size = {{1170, 2532}}, .unsafeTop = 141, .unsafeBottom = 102}
                       : app::Options{.size = {{750, 1334}}});
        game().settle();
        KQD::set("languageSelected");
        KQD::setStr("loc", std::string(language));
        platform::setTextLanguage(std::string(language));
        goTo("4_Game");
        KQGD::itHint = 1;
        KQGD::ConfirmCoinFlag = "Explain";
        KQGD::flagTwoBtn = "Reset";
    }

    void checkTexts(const std::string& where) {
        for (const engine::Object object : engine::allObjects()) {
            const auto* text = object.get<engine::Text>();
            if (!text || !isShown(object)) continue;
            SCOPED_TRACE(where + ": " + object.name() + ": " + text->text());
            EXPECT_TRUE(!text->text().empty() || mayBeEmpty.contains(object.name()));
            EXPECT_TRUE(text->fits());
            EXPECT_EQ(text->missingGlyphs(), 0);
            EXPECT_TRUE(isMasked(object) || isInSafeArea(object));
        }
        EXPECT_EQ(console.count("localizeText:"), 0) << where;
        console.clear();
    }

    void visit(const std::string& name, double seconds = 0) {
        goTo(name);
        game().wait(seconds);
        checkTexts(name);
    }

    void step(const char* button) {
        press({button});
        checkTexts(scene() + " after " + button);
    }

    void showNotice(const char* title, const char* first, const char* second) {
        using KQ_DB::localizeText;
        engine::run(
            engine::find("Canvas"),
            KQModalOneBtn::ShowModal(localizeText(title), {localizeText(first), localizeText(second)}, {}));
        game().wait(0.1);
        checkTexts(title);
        game().tap("btnOk");
    }
};

}  // namespace

TEST_P(EveryScene, ShowsAllItsTextsWhole) {
    // These get their content from another screen, or move on by themselves; they are visited further down.
    const std::set<std::string> guided{"8_ModalOneBtn", "8_ShowAdNotice", "0_Load"};
    for (const std::string& name : engine::sceneNames()) {
        if (!guided.contains(name)) visit(name);
    }

    visit("1_Title", 9);
    showNotice("ネット未接続", "プレイはできますが、コインは取得できません",
               "事前にネット環境がある時にコインの取得をお勧めいたします。");
    showNotice("通信エラー", "サーバーとの通信に失敗しました。", "しばらくしてからもう一度お試しください。");
    showNotice("バージョンアップのお知らせ", "新しいバージョンがリリースされています。",
               "最新バージョンにアップデートしてから起動してください。");

    visit("2_HowToAndTrack");
    for (int page = 1; page <= 5; ++page) step("btnNext");
    visit("7_Report_0");
    press({"bugSituationField"});
    game().type("x");
    step("nextButton");
    visit("7_Report_1Top");
    step("ButtonReportHint");
    for (const char* purchase : {"NewCamera", "AddCamera"}) {
        KQGD::ConfirmCoinFlag = purchase;
        visit("5_3ConfirmUseCoin");
    }
    for (const double moment : {1, 4, 7}) visit("9_VideoAd", moment);

    KQGD::ClearSTAGE = 1;
    visit("9_2StageClear", 6);
    KQGD::ClearSTAGE = 30;
    visit("9_0End", 30);
    KQGD::ClearSTAGE = 31;
    visit("9_VideoPlay");
    visit("9_1AskReview");
    for (const char* button : {"btnYes", "btnStar_2", "btnNo", "btnYes", "ButtonClose", "BtnReset"})
        step(button);

    game().tap("btnYes");
    game().wait(0.2);
    ASSERT_EQ(scene(), "8_ShowAdNotice");
    checkTexts("the ad notice");
    game().wait(0.6);
    ASSERT_EQ(scene(), "0_Load");
    checkTexts("the loading screen");
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::Combine(testing::ValuesIn(kLanguages), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_notched" : "_short");
                         });
