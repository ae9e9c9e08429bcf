// Damaged saves and content, and servers that mean harm.

#include "core/content.h"
#include "platform/error.h"
#include "platform/prefs.h"
#include "scene/saved_position.h"
#include "screen_test.h"
#include "support/loopback_server.h"

using BadInput = ScreenTest;
namespace files = platform::files;

// Three damaged forms are tried: an empty file, the first half alone, and the first half padded
// with filler. The last keeps the length to within one byte (9 bytes give 4 + 4), so a check of
// the size alone would let it through.
TEST_F(BadInput, ADamagedContentDatabaseIsRefusedByName) {
    const std::string whole = files::read(files::builtPath("content.db")).value();
    const std::size_t half = whole.size() / 2;
    const std::string path = files::dataPath("content.db");
    for (const std::string& bytes :
         {std::string(), whole.substr(0, half), whole.substr(0, half) + std::string(half, 'x')}) {
        ASSERT_TRUE(files::replace(path, bytes));
        // The call sits in a lambda so that the matcher itself runs it and catches what it throws;
        // the message must name the very path opened.
        EXPECT_THAT([&] { KQ_DB::Open(path); },
                    testing::ThrowsMessage<platform::Error>(testing::HasSubstr(path + " is damaged")));
    }
}

TEST_F(BadInput, SettingsThatNobodyCouldHaveChosenGiveWayToTheDefaults) {
    open("6_0Set");
    for (const char* chosen : {"languageSelected", "RoomMoveTimeSet"}) KQD::set(chosen);
    KQD::setStr("loc", "xx");
    // A finite number, so a test for infinity or NaN alone would not turn it away.
    KQD::setFloat("RoomMoveTime", 1e30F);
    goTo("0_Load");
    EXPECT_NE(KQ_DB::localizeText("設定"), "");
    EXPECT_EQ(KQGD::RoomMoveTime, 0.5F);
}

TEST_F(BadInput, APositionOutsideTheGameLeadsToTheStagesFirstView) {
    open("4_Game");
    KQD::set("PlayedStage2Once");
    // One position per kind of error: a room, a direction, then a stage out of range. Stage 1
    // falls back to room 0, stages 2 and 9 to room 10 of stage 2.
    const struct {
        int stage, room, direction;
        std::tuple<int, int, int> expected;
    } cases[] = {{1, 77, 0, {1, 0, 0}}, {2, 12, -9, {2, 10, 0}}, {9, 2, 0, {2, 10, 0}}};
    for (const auto& saved : cases) {
        KQ_4Ga::SAVE_StageAndRoomDir(saved.stage, saved.room, saved.direction);
        goTo("4_Game");
        EXPECT_EQ(std::tuple(KQD::itKey("STAGE"), KQGD::roomID, KQGD::dirID), saved.expected);
    }
}

TEST_F(BadInput, AServerGetsNothingIntoTheSaveOrTheLog) {
    LoopbackServer server;
    open("6_0Set", {{"Services", {{"GeolocationUrl", server.url("/")}}},
                    {"KQ_AppConfig", {{"SERVER_BASE_URL", server.url("/")}}}});
    // Nested 200,000 deep, to try a parser that recurses once per bracket.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // Each entry is a raw JSON value with its own quotes, since it is pasted into the body below.
    // The last holds a byte that is never valid in UTF-8 and a bare control character.
    for (const std::string& country : {'"' + std::string(100'000, 'x') + '"', deep, std::string(R"("a\nb")"),
                                       std::string("\"\xFF\x1B\"")}) {
        for (const char* path : {"/json", "/latchkey/version.json"}) {
            server.answer(path, 200, R"({"country":)" + country + '}');
        }
        // Without this, a country stored in one round could stand in for the answer of the next.
        platform::prefs::remove("Country");
        goTo("7_Report_0");
        game().settle();
        // EXPECT_EQ would print both strings on failure, one of them possibly 100,000 characters
        // long.
        EXPECT_TRUE(KQD::strKey("Country") == "Unknown");
        goTo("1_Title");
        game().settle();
        EXPECT_TRUE(game().canTap("btnOk"));
    }
    for (const auto& message : console.messages()) {
        EXPECT_LT(message.text.size(), 5000);
        EXPECT_EQ(message.text.find_first_of("\xFF\x1B"), std::string::npos);
    }
}
