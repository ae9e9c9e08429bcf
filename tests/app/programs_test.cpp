/*
 * Runs the built programs through the shell and judges them from outside, by exit status, output
 * and the files they leave. Most tests feed commands to the driver on its standard input and read
 * its answers, one JSON object per line. The last one clicks in a real window on a virtual
 * display.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/command_line.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;
namespace files = platform::files;

std::vector<json> answersIn(const std::string& output) {
    std::istringstream lines(output);
    std::vector<json> answers;
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    return answers;
}

TEST(Programs, ABadStartIsOneLineAndTouchesNoSave) {
    ASSERT_TRUE(files::replace(files::dataPath("broken.json"), "{\n\"KQGD\": }"));
    ASSERT_TRUE(files::replace(files::dataPath("misspelt.json"), R"({"KQGD": {"LINE": ""}})"));
    ASSERT_TRUE(files::replace(files::dataPath("number.json"), R"({"KQGD": {"KQID": 1}})"));
    const std::pair<const char*, const char*> cases[] = {
        {"latchkey-drive --colour", "--colour"},
        {"latchkey-drive --size 750x0", "--size"},
        {"latchkey-drive --size 750x1334x2", "--size"},
        {"latchkey-drive --safe-area 900,900", "--safe-area"},
        {"latchkey-drive --scene Attic", "4_Game"},
        {"latchkey-drive --config absent.json", "absent.json"},
        {"latchkey-drive --config broken.json", "broken.json: parse error at line 2"},
        {"latchkey-drive --config misspelt.json", "misspelt.json: KQGD.LINE "},
        {"latchkey-drive --config number.json", "number.json: KQGD.KQID "},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=$DATA latchkey",
         "cannot open a window"},
    };
    for (const auto& [command, complaint] : cases) {
        const Finished run = runCommand(command);
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_THAT(run.errors, HasSubstr(complaint)) << command;
        // Exactly one line break means one line of complaint, with no trace or second message
        // after it.
        EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run.errors;
    }
    EXPECT_FALSE(files::exists(files::dataPath("prefs.db")));
}

TEST(Programs, TheDriverAnswersEveryCommandAndFailsIfOneDid) {
    // Six lines but four answers, as the comment and the blank line get none. A preference that
    // does not exist is still answered with ok, and its value is null.
    const std::string good = "# a comment\n\nsettle\npref loc\npref nothing\nstate\n";
    const Finished run = runCommand("LANG=de_DE.UTF-8 latchkey-drive --scene 6_2IAP --size 375x811", good);
    EXPECT_EQ(run.status, 0);
    const auto answers = answersIn(run.output);
    ASSERT_EQ(answers.size(), 4);
    EXPECT_EQ(answers[1]["value"], "de");
    EXPECT_EQ(answers[2], json::parse(R"({"ok": true, "value": null})"));
    EXPECT_EQ(answers[3]["scenes"], json::array({"6_2IAP"}));
    EXPECT_THAT(answers[3]["targets"],
                testing::Contains(json::parse(R"({"name": "BtnBack", "rect": [15, 33, 44, 44]})")));

    // Six commands that must fail, then one that works. The final true shows that the driver
    // carries on after a failure, while its exit status still reports it.
    const Finished bad = runCommand(
        "latchkey-drive", "jump\ntap Nobody\ndrag 1 2 3\nwait -1\ntype \xFF\nshot /no/where.png\nwait 0\n");
    EXPECT_EQ(bad.status, 1);
    std::vector<bool> outcomes;
    for (const json& answer : answersIn(bad.output)) outcomes.push_back(answer["ok"].get<bool>());
    EXPECT_THAT(outcomes, testing::ElementsAre(false, false, false, false, false, false, true));
}

TEST(Programs, OnAFullDiskTheSavedGameGoesOnAndIsLeftAsItWas) {
    // Makes a save with an unlimited disk, so that the limited run has something to load and to
    // leave alone.
    ASSERT_EQ(runCommand("latchkey-drive --scene 4_Game", "settle\ntap BtnLeft\nsettle\n").status, 0);
    const auto saved = files::read(files::dataPath("prefs.db"));
    // The limit holds for files but not for the pipe.
    const Finished run = runCommand("(ulimit -f 0; latchkey-drive --scene 4_Game; echo exit $?) 2>&1 | cat",
                                    "settle\nstate\ntap BtnRight\nsettle\n");
    // The status is echoed into the output because the pipeline itself ends with the status of
    // cat. The "dir" value shows that play went on without saving.
    for (const char* expected : {"Progress will not be saved", R"("dir":3)", "exit 0"}) {
        EXPECT_THAT(run.output, HasSubstr(expected));
    }
    // Compared inside EXPECT_TRUE, so a mismatch does not print the bytes of the database.
    EXPECT_TRUE(files::read(files::dataPath("prefs.db")) == saved);
}

TEST(Programs, TheSameCommandsGiveTheSamePixels) {
    // Confetti is as random as anything in the game.
    const std::string play =
        "XDG_DATA_HOME=$(mktemp -d -p .) latchkey-drive --scene 9_2StageClear --size 375x811";
    // Each run gets a new, empty data directory, so no save from one can alter the picture of the
    // other.
    ASSERT_EQ(runCommand(play, "wait 4\nshot first.png\n").status, 0);
    ASSERT_EQ(runCommand(play, "wait 4\nshot second.png\nwait 1\nshot later.png\n").status, 0);
    EXPECT_TRUE(files::read(files::dataPath("first.png")) == files::read(files::dataPath("second.png")));
    // One second later the picture has to differ. Otherwise two equal shots might only show a
    // scene in which nothing moves.
    EXPECT_FALSE(files::read(files::dataPath("first.png")) == files::read(files::dataPath("later.png")));
}

// Clicks where the coin screen's back button is until the game hears it, then asks the game to quit.
constexpr const char* clickInWindow = R"sh(
    export ASAN_OPTIONS=detect_leaks=0 # Graphics drivers keep memory to the end.
    latchkey --scene 6_2IAP --size 375x811 2>console &
    for attempt in $(seq 400); do
        window=$(xdotool search --onlyvisible --name '^Latchkey$') && xdotool mousemove --window "$window" 37 55 click 1
        grep -q 'OnTouchBtn : Back' console && break
        sleep 0.25
    done
    kill -TERM $!
    wait $!
)sh";

// The script tries up to 400 times, 0.25 seconds apart, so it allows at least 100 seconds for the
// window to open and the click to be heard. It then sends TERM and ends with the game's own exit
// status, so a status of 0 also means that the game quit in order.
TEST(Programs, ARealWindowAnswersARealClick) {
    for (const std::string renderer : {"opengl", "software"}) {
        // With WAYLAND_DISPLAY removed, the window opens on the virtual X display, where xdotool
        // can find it.
        const Finished run =
            runCommand("env -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=" + renderer +
                           " xvfb-run -a -s '-screen 0 1280x1024x24' sh -s",
                       clickInWindow);
        const std::string console = files::read(files::dataPath("console")).value_or("");
        EXPECT_EQ(run.status, 0) << renderer << run.errors << console;
        EXPECT_THAT(console, HasSubstr("OnTouchBtn : Back")) << renderer;
    }
}

}  // namespace
