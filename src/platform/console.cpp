/*
 * Prints messages to standard error and hands them to the registered listeners. log(), warning()
 * and error() all end in write(), which prints first and then calls notify(). Listeners enter and
 * leave one shared list by their constructor and destructor. While notify() runs, the notifying
 * flag keeps a message written by a listener from going round to the listeners again.
 */
#include "platform/console.h"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace platform::console {
namespace {

Level printedLevel = Level::Log;
bool notifying = false;

// Never destroyed, because a listener may itself be a static that goes last.
std::vector<const Listener*>& listeners() {
    static auto& all = *new std::vector<const Listener*>;
    return all;
}

void notify(const Message& message) {
    notifying = true;
    // Walks a copy, because a listener may create or destroy others while it is called, which
    // would invalidate iterators into the list. The test against the live list skips those
    // destroyed meanwhile.
    for (const Listener* listener : std::vector(listeners())) {
        if (std::ranges::count(listeners(), listener) > 0) (*listener)(message);
    }
    notifying = false;
}

}  // namespace

void write(Level level, const std::string& text) {
    if (level >= printedLevel) std::fprintf(stderr, "%s\n", text.c_str());
    if (notifying || listeners().empty()) return;
    notify({level, text, level == Level::Error ? stackTrace() : ""});
}

void log(const std::string& text) {
    write(Level::Log, text);
}

void warning(const std::string& text) {
    write(Level::Warning, text);
}

void error(const std::string& text) {
    write(Level::Error, text);
}

const char* nameOf(Level level) {
    if (level == Level::Log) return "Log";
    return level == Level::Warning ? "Warning" : "Error";
}

std::string stackTrace() {
    constexpr int deepest = 12;
    std::array<void*, deepest> frames{};
    const int count = backtrace(frames.data(), deepest);
    // backtrace_symbols() puts all the names in one allocation, so a single free releases them.
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count),
                                                             std::free);
    std::string trace;
    // Frame 0 is stackTrace() itself. If the names could not be allocated, the trace is empty.
    for (int i = 1; names && i < count; ++i) {
        // The trace may end up in a mailed report, which has no business with the player's folder names.
        const std::string frame = names.get()[i];
        // Without a slash rfind() gives npos, and npos + 1 is 0, which keeps the whole line.
        trace += frame.substr(frame.rfind('/') + 1) + '\n';
    }
    return trace;
}

void setPrintedLevel(Level lowest) {
    printedLevel = lowest;
}

Listener::Listener(std::function<void(const Message&)> receive) : receive_(std::move(receive)) {
    listeners().push_back(this);
}

Listener::~Listener() {
    std::erase(listeners(), this);
}

}  // namespace platform::console
