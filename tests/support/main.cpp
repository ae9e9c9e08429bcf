// The game keeps its state in statics, so every test runs in a process of its own, with an empty data
// folder, a virtual clock and fixed random numbers.
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/main_thread.h"
#include "platform/random.h"

namespace {

std::vector<std::string> selectedTests(const testing::UnitTest& all) {
    std::vector<std::string> names;
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            if (test.should_run()) names.push_back(std::string(suite.name()) + '.' + test.name());
        }
    }
    return names;
}

bool passesAlone(const std::string& test) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::string filter = "--gtest_filter=" + test;
    std::string brief = "--gtest_brief=1";
    const std::array<char*, 4> arguments{program.data(), filter.data(), brief.data(), nullptr};
    pid_t child = 0;
    int status = -1;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0) {
        waitpid(child, &status, 0);
    }
    return status == 0;
}

[[noreturn]] void runEachAlone(const std::vector<std::string>& tests) {
    std::vector<std::string> failed;
    for (const std::string& test : tests) {
        if (!passesAlone(test)) failed.push_back(test);
    }
    for (const std::string& test : failed) std::printf("FAILED: %s\n", test.c_str());
    std::printf("%zu of %zu tests passed.\n", tests.size() - failed.size(), tests.size());
    std::exit(failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

class Sandbox : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& all) override {
        if (all.test_to_run_count() > 1) runEachAlone(selectedTests(all));
        folder_ = std::filesystem::temp_directory_path() / "latchkey-test-XXXXXX";
        if (!mkdtemp(folder_.data())) std::abort();
        setenv("XDG_DATA_HOME", folder_.c_str(), 1);
        setenv("LANG", "en_US.UTF-8", 1);
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_ADDRESS"}) unsetenv(variable);
        platform::files::setDataFolder(folder_ + "/latchkey");
        platform::clock::useVirtual();
        platform::random::seed(1);
    }

    void OnTestProgramEnd(const testing::UnitTest&) override {
        platform::main_thread::shutDown();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string folder_;
};

}  // namespace

#if defined(__SANITIZE_THREAD__)
// Pango and fontconfig hand fonts and patterns between their own threads under GLib's locks, which are
// built on futexes that the race detector cannot follow, so it takes every such hand-over for a race. The
// game's own code stays watched: only what those libraries do themselves is left out.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libfontconfig.so.1\n"
           "called_from_lib:libpangoft2-1.0.so.0\n"
           "called_from_lib:libglib-2.0.so.0\n";
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Sandbox);
    return RUN_ALL_TESTS();
}
