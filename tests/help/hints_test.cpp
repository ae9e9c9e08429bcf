/*
 * Checks the hint and answer pages against the shipped hint tables, by comparing what a page shows
 * with the table row it was opened for. The row is chosen through shared state, the STAGE
 * preference with KQGD::itFlag and KQGD::itHint, so these are set before the page's scene is
 * loaded. The first four tests start the game once and then load page scenes directly; the last
 * launches anew for each screen shape and moves about by taps alone.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/assets.h"
#include "core/content.h"
#include "core/content_tables.h"
#include "core/global_data.h"
#include "engine/inspect.h"
#include "engine/widgets/image.h"
#include "platform/prefs.h"
#include "platform/text.h"
#include "support/shipped_game.h"

namespace {

class Hints : public ShippedGame {
protected:
    void open(const std::string& name) {
        engine::loadScene(name);
        game().settle();
    }

    // The loop counts in KQGD::itFlag itself, so check finds the current step in the globals and
    // must not change it. A stage without steps fails at ASSERT_GT, since an empty loop would pass
    // with nothing checked. That failure leaves this helper only; the calling test goes on.
    static void forEachStep(const std::function<void()>& check) {
        for (const int stage : {1, 2}) {
            platform::prefs::setInt("STAGE", stage);
            const int steps = static_cast<int>(KQ_DB::GetHintFlags(stage).size());
            ASSERT_GT(steps, 0);
            for (KQGD::itFlag = 0; KQGD::itFlag < steps; ++KQGD::itFlag) {
                SCOPED_TRACE(fmt::format("stage {}, step {}", stage, KQGD::itFlag));
                check();
            }
        }
    }

    // With a key, the image must exist and hold the very sprite the key names. Without one there
    // must be no image, so a picture left over from another step fails too.
    static bool shows(const std::string& name, const KQ_DB::Cell& key) {
        const auto* image = engine::find(name).get<engine::Image>();
        return key ? image && image->picture() == KQD::GetSpriteSync(*key) : !image;
    }
};

TEST_F(Hints, EveryHintFitsItsPageInEveryLanguage) {
    launchInto("4_Game");
    for (const std::string_view language : kLanguages) {
        // The stored language and that of the text layout both change before a page is opened, so
        // that each page is loaded under the language being checked.
        platform::prefs::setString("loc", std::string(language));
        platform::setTextLanguage(std::string(language));
        forEachStep([&] {
            // The number becomes part of the column's name: 2 reads "hint2", which holds the
            // picture's key, while the texts stand in columns such as "hint2_en".
            for (KQGD::itHint = 1; KQGD::itHint <= 2; ++KQGD::itHint) {
                open("5_1Hint");
                EXPECT_NE(game().text("textExplain").value_or(""), "") << language;
                EXPECT_TRUE(shows("ImageContents", KQ_DB::GetStringFromHint(
                                                       fmt::format("hint{}", KQGD::itHint), KQGD::itFlag)));
                // Covers all visible texts of the page, not just the explanation, as a translated
                // label can overflow or lack a glyph too.
                for (const auto& text : engine::visibleTexts())
                    EXPECT_TRUE(text.fits && text.missingGlyphs == 0) << text.text;
            }
        });
    }
}

TEST_F(Hints, AnAnswerHasOneUnitForEachRowWithArrowsBetween) {
    launchInto("4_Game");
    forEachStep([&] {
        open("5_2Answer");
        const int rows =
            static_cast<int>(KQ_DB::GetAnswers(platform::prefs::getInt("STAGE"), KQGD::itFlag).size());
        EXPECT_EQ(engine::findAll("AnswerUnit").size(), rows);
        for (int row = 0; row < rows; ++row) {
            EXPECT_TRUE(
                shows(fmt::format("ImagePic{}", row), KQ_DB::GetStringFromAnswer("pic", KQGD::itFlag, row)));
            // The last row has no arrow below it: of three rows, 0 + 1 and 1 + 1 are less than 3
            // and ask for one, 2 + 1 is not.
            EXPECT_EQ(static_cast<bool>(engine::find(fmt::format("ImageArrow{}", row))), row + 1 < rows);
        }
    });
}

// What scrolls by stays under the step's mark and inside the border of the page.
TEST_F(Hints, TheAnswerScrollsBetweenItsMarkAndTheFootOfThePage) {
    // Gives an object's bottom and top, with y growing upwards. One at height 100 whose rect
    // starts at -20 and is 50 high gives 80 and 130.
    const auto edges = [](const char* name) {
        const engine::Object object = engine::find(name);
        const float low = object.worldPosition().y + engine::cornerOf(object.rect()).y;
        return std::pair{low, low + object.size().y};
    };
    launchInto("4_Game");
    open("5_2Answer");
    const auto [scrollBottom, scrollTop] = edges("Scroll View");
    const auto [pageBottom, pageTop] = edges("Panel");
    EXPECT_LE(scrollTop, edges("textVersion").first);
    EXPECT_GE(scrollBottom, pageBottom + 30) << "the border is drawn there";
    EXPECT_LT(scrollTop, pageTop);
}

TEST_F(Hints, AStepWithoutARowShowsOnlyTheWayBack) {
    launchInto("4_Game");
    // A step number that the tables have no row for. Both pages must still load and offer the
    // button back, or the player would be stuck there.
    KQGD::itFlag = 999;
    KQGD::itHint = 1;
    for (const char* name : {"5_1Hint", "5_2Answer"}) {
        open(name);
        EXPECT_FALSE(engine::find("PictureMat"));
        EXPECT_TRUE(game().canTap("BtnBack"));
    }
}

// A quick second tap lands on the screen that the first one opened: there it must find the same button or
// nothing, not another button that happens to lie there.
TEST_F(Hints, ASecondTapOnTheWayToAHintAndBackFindsNoOtherButton) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap: for one
    // from 0 to 10 and one from 10 to 20, 10 < 10 is false.
    const auto overlaps = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    const std::pair<const char*, app::Options> screens[] = {
        {"short", {.size = {{750, 1334}}, .scene = "4_Game"}},
        {"notched", {.size = {{1170, 2532}}, .unsafeTop = 141, .unsafeBottom = 102, .scene = "4_Game"}},
    };
    for (const auto& [shape, options] : screens) {
        SCOPED_TRACE(shape);
        launch(options);
        for (const char* name :
             {"BtnHint", "btnHintList0", "BtnBack", "BtnHint", "BtnBack", "BtnCoinCnt", "BtnBack"}) {
            // The targets, the tapped rectangle and the scene's name are taken before the tap,
            // because afterwards only the new screen can be asked.
            const auto before = engine::placedTargets();
            const auto tapped = std::ranges::find(before, name, &engine::PlacedTarget::name);
            ASSERT_NE(tapped, before.end()) << name << " in " << scene();
            const engine::Rect place = tapped->rect;
            const std::string from = scene();
            press({name});
            // If the tap led nowhere, the screen would be compared with itself, which says nothing
            // about a second tap.
            ASSERT_NE(scene(), from) << name;
            for (const auto& target : engine::placedTargets()) {
                EXPECT_FALSE(target.name != name && overlaps(target.rect, place))
                    << name << " of " << from << " lies over " << target.name << " of " << scene();
            }
        }
    }
}

}  // namespace
