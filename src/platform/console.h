#pragma once

#include <functional>
#include <string>

// The developer's console: standard error, and whoever listens. Main thread only.
namespace platform::console {

enum class Level { Log, Warning, Error };

struct Message {
    Level level;
    std::string text;
    std::string stackTrace;  // Filled for errors only.
};

void write(Level level, const std::string& text);
void log(const std::string& text);
void warning(const std::string& text);
void error(const std::string& text);

// "Log", "Warning" or "Error".
const char* nameOf(Level level);
// The caller's stack, one frame a line.
std::string stackTrace();
// Messages below this level still reach the listeners, but not standard error.
void setPrintedLevel(Level lowest);

// Receives every message for as long as it lives, except those that a listener itself writes.
class Listener {
public:
    explicit Listener(std::function<void(const Message&)> receive);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    void operator()(const Message& message) const { receive_(message); }

private:
    std::function<void(const Message&)> receive_;
};

}  // namespace platform::console
