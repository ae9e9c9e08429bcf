/*
 * Runs whole-game trials and turns whatever goes wrong in them into test failures. tryOut gives
 * each trial a phone of its own, and an exception from the play or from the check of the console
 * ends in one failure that names the kept files. inParallel spreads trial numbers over threads, so
 * trials that run together need different titles, or they would overwrite each other's files.
 */
#include "trials.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "platform/files.h"

namespace {

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

void expectNoErrors(const std::string& console) {
    std::istringstream lines(console);
    for (std::string line; std::getline(lines, line);) {
        // Nobody can promise that an ad has loaded by the time it is wanted.
        if (contains(line, "[Error]") && !contains(line, "ad is not ready yet")) throw Stuck(line);
    }
}

// Returns where the taps and the console are kept.
std::string keepEvidence(const std::string& title, const Phone& phone) {
    const std::string path = platform::files::builtPath("tests/" + title);
    const std::string taps = fmt::format("{}\n", fmt::join(phone.history(), "\n"));
    EXPECT_TRUE(platform::files::replace(path + ".drive", taps));
    EXPECT_TRUE(platform::files::replace(path + ".log", phone.console()));
    return path + ".{drive,log}";
}

}  // namespace

int setting(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value == nullptr ? fallback : std::stoi(value);
}

void inParallel(int count, const std::function<void(int trial)>& run) {
    std::atomic<int> next = 0;
    // The core count may be reported as 0, hence at least one worker. The threads join when this
    // vector is destroyed, before `next` is.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (int trial = next++; trial < count; trial = next++) run(trial);
        });
    }
}

void tryOut(const std::string& title, const std::function<void(Phone&)>& play) {
    Phone phone;
    try {
        play(phone);
        // Quitting first lets the check cover what the console says up to the end.
        phone.quit();
        expectNoErrors(phone.console());
    } catch (const std::exception& fault) {
        ADD_FAILURE() << title << ": " << fault.what() << "; see " << keepEvidence(title, phone);
    }
}
