/*
 * Serves canned answers over real HTTP from a thread of its own, while the test goes on in
 * another. The test fills two tables, one of answers and one of paths to stall, and each request
 * looks its path up in them under the same mutex. The destructor first frees the stalled requests
 * and only then stops the server and joins its thread.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;  // Guards everything below.
    std::condition_variable ended;
    bool ending = false;
    std::map<std::string, std::pair<int, std::string>> answers;
    std::set<std::string> stalled;

    void respond(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // The wait gives the mutex back, so other requests and new answers go on meanwhile. The
        // condition is checked first, so a request that comes after the end began does not wait.
        if (stalled.contains(request.path)) ended.wait(lock, [this] { return ending; });
        const auto found = answers.find(request.path);
        response.status = found == answers.end() ? 404 : found->second.first;
        if (found != answers.end()) response.body = found->second.second;
    }
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.server.Get(".*",
                     [&state](const auto& request, auto& response) { state.respond(request, response); });
    // The system picks a free port, so tests can run side by side; it is known before the thread
    // starts, and url() needs it.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex, or a request about to wait could miss the wake-up and keep join
        // from returning.
        const std::lock_guard lock(state_->mutex);
        state_->ending = true;
    }
    state_->ended.notify_all();
    state_->server.stop();
    state_->thread.join();
}

void LoopbackServer::answer(const std::string& path, int status, const std::string& body) {
    const std::lock_guard lock(state_->mutex);
    // A second answer for the same path replaces the first, even while the server runs.
    state_->answers[path] = {status, body};
}

void LoopbackServer::stall(const std::string& path) {
    const std::lock_guard lock(state_->mutex);
    // Once the server ends, the request still gets the answer of its path, or 404.
    state_->stalled.insert(path);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

std::string LoopbackServer::refusingUrl() {
    // Port 1 is privileged and long out of use, so no test running beside this one can take it.
    return "http://127.0.0.1:1/";
}
