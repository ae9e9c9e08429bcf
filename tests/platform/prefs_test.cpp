/*
 * Checks that preferences outlive restarts, kills, damaged files and full disks. Setters change
 * memory, the save calls and close bring it to prefs.db, and open reads that file again, so a test
 * saves, relaunches and looks at what is left. While a prefs::Hold exists, an event is under way
 * and the file keeps its earlier state, except for keys handed to saveNow.
 */
#include "platform/prefs.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "platform/database.h"
#include "platform/files.h"
#include "support/console_capture.h"

namespace platform {
namespace {

// Opening again drops the memory and reads the file, as the next launch after a kill would.
void relaunch() {
    prefs::open();
}

TEST(Prefs, EachKindSurvivesARestartAndRemovalsDoToo) {
    // The length is given because the text contains a zero byte, where a plain C string would end:
    // three bytes for the character, two quotes, the zero, the line break and three digits make
    // 10.
    const std::string awkward("鍵'\"\0\n007", 10);
    prefs::open();
    prefs::setInt("int", -2147483647);
    prefs::setFloat("float", 0.1F);
    prefs::setFloat("whole", 1);
    prefs::setString("digits", "007");
    prefs::setString("it's", awkward);
    prefs::close();

    relaunch();
    EXPECT_EQ(prefs::getInt("int"), -2147483647);
    EXPECT_EQ(prefs::getFloat("float"), 0.1F);
    EXPECT_EQ(prefs::getFloat("whole"), 1);
    EXPECT_EQ(prefs::getString("digits"), "007");
    EXPECT_EQ(prefs::getString("it's"), awkward);
    // A string of digits is not converted: asked for as a number, it gives the default.
    EXPECT_EQ(prefs::getInt("digits", 5), 5);

    prefs::removeAll();
    prefs::setInt("after", 1);
    prefs::saveIfAtRest();
    relaunch();
    EXPECT_FALSE(prefs::has("int"));
    EXPECT_TRUE(prefs::has("after"));
}

TEST(Prefs, HalfAnEventNeverReachesTheFile) {
    prefs::open();
    {
        const prefs::Hold event;
        prefs::setInt("keyUsed", 1);
        prefs::setInt("videos", 3);
        // Only the named key goes to the file during the event. The other must stay out, even
        // though close follows while the Hold is still alive.
        prefs::saveNow({"videos"});
        prefs::saveIfAtRest();
        prefs::close();
    }
    relaunch();
    EXPECT_FALSE(prefs::has("keyUsed"));
    EXPECT_EQ(prefs::getInt("videos"), 3);

    std::optional<prefs::Hold> first(std::in_place);
    // Copies share the hold, so the file stays as it is until the last of them is gone.
    std::optional<prefs::Hold> copy = first;
    prefs::setInt("keyUsed", 1);
    first.reset();
    prefs::saveIfAtRest();
    // Read from the file directly, since memory already has keyUsed. The one row is videos.
    EXPECT_EQ(
        Database(files::dataPath("prefs.db"), Database::Access::ReadOnly).query("SELECT * FROM prefs").size(),
        1);
    copy.reset();
    prefs::saveIfAtRest();
    relaunch();
    EXPECT_TRUE(prefs::has("keyUsed"));
}

constexpr int keysPerState = 200;

// Saves one state after another, and reports each on the pipe.
[[noreturn]] void saveForever(int pipe) {
    prefs::open();
    // Counts on from the state on disk, so numbers grow over the rounds, and each state gives all
    // keys the same value, which makes a mixture visible.
    for (int state = prefs::getInt("0") + 1;; ++state) {
        for (int key = 0; key < keysPerState; ++key) prefs::setInt(std::to_string(key), state);
        prefs::saveIfAtRest();
        // Reported only after the save, so a number read from the pipe must be on disk.
        if (write(pipe, &state, sizeof state) < 0) _exit(1);
    }
}

TEST(Prefs, AKillLeavesTheOldStateOrTheNew) {
    for (int round = 0; round < 25; ++round) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t writer = fork();
        if (writer == 0) saveForever(ends[1]);
        int reported = 0;
        // Waits for the first finished save, so that the kill never comes before there is a state
        // to find.
        ASSERT_GT(read(ends[0], &reported, sizeof reported), 0);
        // From 0 to 24 * 211 = 5064 microseconds.
        usleep(round * 211);  // Spreads the kills over the course of a save.
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        close(ends[0]);
        close(ends[1]);

        prefs::open();
        const int state = prefs::getInt("0");
        // The file may be ahead of the report, as the writer went on saving until it was killed.
        EXPECT_GE(state, reported);
        for (int key = 0; key < keysPerState; ++key) ASSERT_EQ(prefs::getInt(std::to_string(key)), state);
        // Closed so that the next fork does not carry an open database into the child.
        prefs::close();
    }
}

TEST(Prefs, ADamagedFileIsSetAsideAndNeverOverwritten) {
    const ConsoleCapture console;
    for (const char* garbage : {"the first file that is not a database", "the second such file"}) {
        ASSERT_TRUE(files::replace(files::dataPath("prefs.db"), garbage));
        prefs::open();
        prefs::setInt("works", 1);
        prefs::close();
    }
    EXPECT_EQ(files::read(files::dataPath("prefs.db.damaged")), "the first file that is not a database");
    EXPECT_EQ(files::read(files::dataPath("prefs.db.damaged2")), "the second such file");
    EXPECT_EQ(console.count("is damaged"), 2);
    relaunch();
    EXPECT_EQ(prefs::getInt("works"), 1);
}

TEST(Prefs, ADiskThatFillsIsReportedAndTheSaveIsMadeUpLater) {
    prefs::open();
    const ConsoleCapture console;
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 0. The hard one stays, so that the usual limit can be set
    // again.
    const rlimit full{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    prefs::setInt("flag", 1);
    prefs::saveIfAtRest();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(console.count("could not be saved: disk"), 1);
    // Saves the change that the failed attempt left in memory.
    prefs::close();
    relaunch();
    EXPECT_EQ(prefs::getInt("flag"), 1);
}

TEST(Prefs, AFolderThatCannotBeWrittenIsReportedAndPlayGoesOn) {
    // A plain file where a folder is needed stops even the superuser from creating the path.
    ASSERT_TRUE(files::replace(files::dataPath("a file"), ""));
    files::setDataFolder(files::dataPath("a file/below"));
    const ConsoleCapture console;
    prefs::open();
    prefs::setInt("flag", 1);
    prefs::saveIfAtRest();
    EXPECT_EQ(prefs::getInt("flag"), 1);
    EXPECT_EQ(console.count("will not be saved"), 1);
    EXPECT_FALSE(files::replace(files::dataPath("coins"), "3"));
}

}  // namespace
}  // namespace platform
