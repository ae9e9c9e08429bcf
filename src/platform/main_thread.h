#pragma once

#include <functional>

// The game runs on one thread. Other threads hand their results to it through this queue.
namespace platform::main_thread {

// Callable from any thread. The work runs during the next runPosted().
void post(std::function<void()> work);
// The frame loop calls this once a frame. On the virtual clock it first waits for the background work, so
// that a result arrives in the same frame on every run.
void runPosted();
// No work is posted, and none runs in the background.
bool idle();

// Runs the work on a thread of its own.
void runInBackground(std::function<void()> work);
// Long background work polls this, and gives up when it turns true.
bool shuttingDown();
// Waits for the background work and drops whatever is posted.
void shutDown();

}  // namespace platform::main_thread
