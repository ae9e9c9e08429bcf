#include "walkthrough.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "core/content.h"
#include "core/global_data.h"
#include "drive/commands.h"
#include "knowing_player.h"
#include "support/shipped_game.h"
#include "ways.h"

namespace {

using Walkthrough = ShippedGame;

// A stage, and how many of its hints are behind the player.
std::string stepName(int stage, int step) {
    return fmt::format("{}-{}\n", stage, step);
}

std::string everyStep() {
    std::string steps;
    for (const int stage : {1, 2}) {
        for (int step = 0; step <= std::ssize(KQ_DB::GetHintFlags(stage)); ++step)
            steps += stepName(stage, step);
    }
    return steps;
}

// A picture or font that fell back to another, and an event without a script, are only plain lines.
std::set<std::string> complaintsIn(const ConsoleCapture& console) {
    std::set<std::string> complaints;
    for (const auto& [level, text, trace] : console.messages()) {
        // The title warns of a first launch, which has no stage yet.
        if (text.ends_with("想定外のSTAGE番号です: 0")) continue;
        if (level != platform::console::Level::Log || text.find("ロード失敗") != std::string::npos ||
            text.find("未定義") != std::string::npos) {
            complaints.insert(text);
        }
    }
    return complaints;
}

TEST_F(Walkthrough, PlaysFromAFirstLaunchToTheClosingScreenThroughEveryHint) {
    switchOn({});
    std::string steps;
    for (const std::string& command : walkthroughCommands()) {
        ASSERT_THAT(command, testing::MatchesRegex("(tap|drag|wait) .*|settle"));
        std::istringstream line(command);
        std::ostringstream answer;
        ASSERT_TRUE(drive::runCommands(game(), line, answer))
            << answer.str() << "at step " << stepName(KQGD::STAGE, KQGD::itFlag);
        ASSERT_THAT(game().text("DialogText").value_or(""), testing::Not(testing::HasSubstr("未定義")));

        const std::string step = stepName(KQGD::STAGE, KQGD::itFlag);
        if (command == "settle" && KQGD::STAGE > 0 && !steps.ends_with(step)) steps += step;
    }
    EXPECT_EQ(scene(), kClosingScene);
    EXPECT_EQ(steps, everyStep());
    for (const std::string& complaint : complaintsIn(console)) ADD_FAILURE() << complaint;
}

// Not a test: it writes the walkthrough anew, after a change to solution.txt or to an answer.
TEST_F(Walkthrough, DISABLED_Record) {
    Phone phone;
    phone.remark("The opening, the title and the six pages of How to Play.");
    KnowingPlayer(phone).finishGame();

    std::string text =
        "# The whole game, from a first launch to the closing screen:\n"
        "#     XDG_DATA_HOME=$(mktemp -d) build/latchkey-drive <tests/walkthrough.drive\n"
        "# It is recorded from tests/whole_game/solution.txt; docs/drive.md says how.\n";
    for (const std::string& line : phone.history()) text += (line.starts_with('#') ? "\n" : "") + line + '\n';
    EXPECT_TRUE(platform::files::replace(walkthroughPath(), text));
}

}  // namespace
