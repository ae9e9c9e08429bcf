/*
 * Reads the analytics file back as one JSON object per line, to check what a launch records and
 * how the file is kept within its limit.
 */
#include "ads/analytics.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/analytics.h"
#include "platform/files.h"
#include "support/shipped_game.h"

namespace {

// A missing file gives no events. A line that was cut short makes the parser throw, so reading the
// file also proves its lines whole.
std::vector<nlohmann::json> events() {
    std::istringstream lines(
        platform::files::read(platform::files::dataPath("analytics.jsonl")).value_or(""));
    std::vector<nlohmann::json> parsed;
    for (std::string line; std::getline(lines, line);) parsed.push_back(nlohmann::json::parse(line));
    return parsed;
}

using Analytics = ShippedGame;

TEST_F(Analytics, MilestonesReachTheFile) {
    launchInto("4_Game");
    ASSERT_EQ(events().size(), 1);
    EXPECT_EQ(events()[0]["event"], "post_score");
    EXPECT_EQ(events()[0]["parameters"], (nlohmann::json{{"character", "Ch_Stage1_Start"},
                                                         {"level", "Stage1_Start"},
                                                         {"score", "Sc_Stage1_Start"}}));
}

TEST_F(Analytics, TheFileIsBoundedAndKeepsTheNewestWholeLines) {
    constexpr int count = 600;
    for (int i = 1; i <= count; ++i) {
        // JSON writes each line break as two characters, so 1000 of them take 2000 bytes. That
        // tests the limit against the written size, after every post.
        platform::analytics::post(std::to_string(i), {{"padding", std::string(1000, '\n')}});
        ASSERT_LE(platform::files::size(platform::files::dataPath("analytics.jsonl")),
                  platform::analytics::largestFile);
    }
    const auto kept = events();
    EXPECT_GT(kept.size(), 50);
    EXPECT_EQ(kept.back()["event"], std::to_string(count));
}

}  // namespace
