/*
 * Runs a few made-up content files through the game's lookups and checks the cells, texts and
 * reports that come out. The fixture opens the same files before each of its tests, so lookups by
 * tag, item, hint and text share a handful of rows. It then sets the stage and the language, on
 * which the progress posts and the screen texts depend. The last test opens nothing: it only reads
 * faulty files and looks at the errors and gaps that were noted.
 */
#include <gmock/gmock.h>

#include "core/flags.h"
#include "core/global_data.h"
#include "support/console_capture.h"
#include "support/fixture_content.h"

namespace {

using namespace KQ_DB;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Gives the JSON of one hint step. Both hints and both answer pages are the same page, so only the
// flag tells one step from another.
std::string step(const std::string& flag) {
    const std::string page = R"({"pictures": ["main", "mark"], "text": {"en": "up¥down"}})";
    return R"({"flag": ")" + flag + R"(", "hint1": )" + page + R"(, "hint2": )" + page + R"(, "answer": [)" +
           page + ',' + page + "]}";
}

class Content : public testing::Test {
protected:
    void SetUp() override {
        openFixture(readFixture({
            {"assets/hall/spots.json",
             R"({"door": {"knob": [1, 2.5, 3, 4]}, "wall": {"nail": [5, 6, 7, 8]}})"},
            {"content/rooms/hall.json", R"({
                "detail": [{"key": "doorRe", "a": "knob", "b": "wall/nail", "c": "whole", "se": ""},
                           {"key": "it's"}],
                "itemChange": [
                    {"showingParts": "mug", "selectedParts": "p_pot", "result1": "_full", "SE": "pour"},
                    {"showingParts": "mug", "result1": "empty"}],
                "revertMain": {"01": ["20", "21"]}})"},
            {"content/localize/a.json",
             R"([{"key": "Start", "ja": "はじめから", "en": "New¥game", "de": ""}])"},
            {"content/hints/stage1/00-first.json", step("first")},
            {"content/hints/stage1/01-second.json", step("second")},
            {"content/hints/stage2/00-other.json", step("other")},
        }));
        KQD::setIt("STAGE", 1);
        KQD::setStr("loc", "en");
    }

    // A member, so it is already listening when SetUp opens the content.
    ConsoleCapture console;
};

TEST_F(Content, SourcesBecomeCells) {
    // The four numbers of a spot are x0, y0, x1 and y1: y0 of the knob is 2.5 and x1 of the nail
    // is 7. A bare name is found under the tag's own view, while "wall/nail" names another.
    EXPECT_EQ(GetStringFromDetail("y0a", "doorRe"), "2.5");
    EXPECT_EQ(GetStringFromDetail("x1b", "doorRe"), "7");
    EXPECT_EQ(GetStringFromDetail("y1c", "doorRe"), "750");
    // A cell written as "" is an empty string; a column that the row leaves out is nullopt.
    EXPECT_EQ(GetStringFromDetail("se", "doorRe"), "");
    EXPECT_EQ(GetStringFromDetail("text", "doorRe"), std::nullopt);
    EXPECT_EQ(GetStringFromRevertMain("backRoom", "21"), "01");
    // Steps count from zero within their stage, so 01-second.json is number 1.
    EXPECT_EQ(GetStringFromHint("flag", 1), "second");
    EXPECT_EQ(GetStringFromHint("hint2_p1", 0), "mark");
    // The cell keeps its ¥; localizeText is what turns it into a line break.
    EXPECT_EQ(GetStringFromAnswer("text_en", 1, 1), "up¥down");
    EXPECT_EQ(console.count("】= SELECT text_en FROM answer WHERE stage=1 AND num=1 AND sub=1"), 1);
    EXPECT_EQ(GetAnswers(2, 0).size(), 2U);
    EXPECT_EQ(GetAnswers(2, 1).size(), 0U);
}

TEST_F(Content, ItemRowsGoByTheSelectionAndNameItemIds) {
    KQGD::selectedParts = "p_pot";
    // "_full" and "empty" both come out with a single "p_" in front, whether or not the source has
    // the underscore.
    EXPECT_EQ(GetStringFromItemChange("result1", "mug", "YesSelect"), "p_full");
    EXPECT_EQ(GetStringFromItemChange("SE", "mug", "YesSelect"), "pour");
    EXPECT_EQ(GetStringFromItemChange("result1", "mug", "NoSelect"), "p_empty");
    // Pasted into the statement, this quote would end the text and the OR would match any row.
    // Matched as a value, it finds none.
    KQGD::selectedParts = "x' OR '1'='1";
    EXPECT_EQ(GetStringFromItemChange("result1", "mug", "YesSelect"), std::nullopt);
}

TEST_F(Content, NeitherATagNorTheLanguageCanChangeAStatement) {
    EXPECT_EQ(GetStringFromDetail("key", "it's"), "it's");
    EXPECT_EQ(GetStringFromDetail("key", "x' OR '1'='1"), std::nullopt);
    // Pasted in as a column, "1" would select the constant 1 instead of nothing.
    EXPECT_EQ(GetStringFromDetail("1", "it's"), std::nullopt);
    EXPECT_THAT(console.errors(), ElementsAre());

    // The language names a column, so it is not matched as a value. A bad one must fail the query,
    // which gives an empty text and two reports: one of the query, one of the translation.
    KQD::setStr("loc", "ja AS en, en");
    EXPECT_EQ(localizeText("はじめから"), "");
    EXPECT_THAT(
        console.errors(),
        ElementsAre(
            HasSubstr("Queryで例外発生: "),
            HasSubstr("localizeText: 'はじめから' (ja) の翻訳が 'ja AS en, en' で見つかりませんでした。")));
}

TEST_F(Content, ScreenTextsBreakLinesAndNeverFallBack) {
    EXPECT_EQ(localizeText("はじめから"), "New\ngame");
    EXPECT_EQ(localizeTextFrKey("Start"), "New\ngame");
    KQD::setStr("loc", "de");
    // The "de" cell is there but empty, which counts as missing: one error, and neither the
    // English nor the Japanese text in its place.
    EXPECT_EQ(localizeText("はじめから"), "");
    EXPECT_EQ(console.errors().size(), 1U);
}

TEST_F(Content, AStepIsReportedOnceAndAMilestoneEveryTime) {
    std::vector<std::string> posted;
    KQD::progressListener = [&](const std::string& content) { posted.push_back(content); };
    KQD::setIt("first", 0);
    // "second" is step 1 of stage 1 and is posted the first time only. "other" belongs to stage 2
    // and posts nothing while stage 1 is played. "PlayedOnce" posts at both calls.
    for (const char* flag : {"second", "second", "other", "PlayedOnce", "PlayedOnce"}) KQD::set(flag);
    EXPECT_THAT(posted, ElementsAre("_s1_1__second", "Stage1_Start", "Stage1_Start"));
}

TEST(ContentSources, EveryFaultIsNamedWithItsFileAndPlace) {
    const content::Sources sources = readFixture({
        {"content/rooms/a.json",
         R"({"detail": [{"key": "x", "sound": "y"}, {"key": "z", "a": "knob"}, {"key": "z"}]})"},
        {"content/rooms/b.json", "{\n\"detail\": [,"},
        {"assets/g/spots.json", R"({"door": {"knob": [1, 2]}})"},
    });
    EXPECT_THAT(sources.errors, ElementsAre(HasSubstr("spots.json: door: knob: expected the four numbers"),
                                            HasSubstr("a.json: detail: row 1: no column \"sound\""),
                                            HasSubstr("a.json: detail: row 3: \"z\" has a row already"),
                                            AllOf(HasSubstr("b.json"), HasSubstr("line 2"))));
    // No file gives a spot for view z, which is a gap and not an error: the row itself is well
    // formed.
    EXPECT_THAT(sources.gaps, ElementsAre("spot z/knob is missing"));
}

}  // namespace
