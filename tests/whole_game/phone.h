#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "child_process.h"
#include "engine/inspect.h"
#include "platform/prefs_file.h"

// The game has crashed, or has left a player with no way on.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the driver's `state` tells.
struct Sight {
    std::string scene;  // The topmost.
    bool locked = false;
    int stage = 0;
    int view = 0;  // Ten times the room, plus the direction.
    bool inCloseUp = false;
    std::vector<std::string> items;
    std::string selected;
    std::vector<engine::ReachableTarget> targets;
    std::vector<engine::VisibleText> texts;

    bool offers(const std::string& target) const;
    bool holds(const std::string& item) const;
};

// The game in a process of its own, with a data folder that outlives the process. A command that fails, or a
// process that dies by itself, throws Stuck.
class Phone {
public:
    Phone();
    ~Phone();

    // A line of docs/drive.md.
    void send(const std::string& command);
    void tap(const std::string& target) { send("tap " + target); }
    void wait(double seconds);
    void settle() { send("settle"); }

    // Valid until the next command.
    const Sight& sight();
    // An integer preference; 0 when it is absent.
    int number(const std::string& key);

    void launch();
    // In order, as when its window is closed.
    void quit();
    // With SIGKILL.
    void kill();

    // The preferences that the disk holds now.
    platform::prefs::Values saved() const;
    // Everything that the game has written to its console.
    std::string console() const;
    // A file of the game's data folder, such as "GameLog.txt"; empty when there is none.
    std::string dataFile(const std::string& name) const;

    // Adds a comment to the history.
    void remark(const std::string& text) { history_.push_back("# " + text); }
    // All that was sent, which latchkey-drive can play again.
    const std::vector<std::string>& history() const { return history_; }

private:
    std::string folder_;
    std::optional<ChildProcess> game_;
    std::optional<Sight> sight_;
    std::vector<std::string> history_;
};
