/*
 * Passes work between the main thread and background threads: `posted` carries calls to the main
 * thread under a lock, and `background` keeps the future of each background thread until it is
 * found finished.
 */
#include "platform/main_thread.h"

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace platform::main_thread {
namespace {

std::mutex mutex;  // Guards `posted`.
std::vector<std::function<void()>> posted;
std::atomic<bool> stopping = false;
// Main thread only. Destroying a future waits for its thread, so this is declared after what threads use.
std::vector<std::future<void>> background;

// Emptied under the lock but run outside it, so that work may itself call post(); what it posts
// waits for the next runPosted().
std::vector<std::function<void()>> takePosted() {
    const std::lock_guard lock(mutex);
    return std::exchange(posted, {});
}

bool finished(const std::future<void>& work) {
    return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

void post(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(work));
}

void runPosted() {
    if (clock::isVirtual()) background.clear();
    std::erase_if(background, finished);
    for (const auto& work : takePosted()) work();
}

bool idle() {
    std::erase_if(background, finished);
    const std::lock_guard lock(mutex);
    return posted.empty() && background.empty();
}

void runInBackground(std::function<void()> work) {
    // A std::async future dropped here would block until the work ended.
    background.push_back(std::async(std::launch::async, std::move(work)));
}

bool shuttingDown() {
    return stopping;
}

void shutDown() {
    // Set before the wait, so that long work gives up.
    stopping = true;
    background.clear();
    stopping = false;
    takePosted();
}

}  // namespace platform::main_thread
