#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/sources.h"
#include "drive/driver.h"
#include "platform/console.h"
#include "play/pad.h"

// Visits everything that a player can reach from the main views, in the running game, and notes what is
// amiss. Each visit starts from a blank save and is repeated until every flag and item that it asks about
// has been answered both ways, so no branch of a script or a row is left out.
class Explorer {
public:
    Explorer(drive::Driver& game, const content::Sources& sources) : game_(game), sources_(sources) {}

    void explore();

    // One line each, beginning with the room.
    std::set<std::string> problems;
    // Each tag that was reached, with the tags that "lastTag" can be right after it (some views redirect).
    std::map<std::string, std::set<std::string>> landings;
    std::set<const Pad*> pads;
    std::set<std::string> hintFlagsSet;

    /// What a view draws: each picture with its place, in the order it is drawn.
    using Drawing = std::vector<std::tuple<const void*, int, int>>;
    /// One build of a view, with the flags that were answered yes.
    struct Sight {
        std::set<std::string> supposed;
        Drawing drawing;
    };
    std::map<std::string, std::vector<Sight>> sights;  // By tag or main view key.
    /// Whether the builds draw the same whatever the flag says. A view that never asks it looks the same.
    static bool looksTheSame(const std::vector<Sight>& builds, const std::string& flag);
    /// Each lock by the flag that it sets once open, with the close-ups and main views that show it.
    std::map<std::string, std::set<std::string>> lockViews;

private:
    // Where the player stands when something is tapped.
    struct Origin {
        std::string mainView;
        std::string picture;  // Empty in a main view.
        std::string tag;
    };
    using Action = std::function<void()>;

    void later(const std::string& key, const Origin& origin, Action visit);
    void queueTag(const std::string& tag, const Origin& origin);
    void queueItem(const std::string& item);

    void visitMainView(const std::string& key);
    void visitTag(const std::string& tag);
    void visitItem(const std::string& item);
    void visitPad(const Pad& pad, const std::string& view);
    void checkGlyphs(const Pad& pad);

    void everyBranch(const Action& action);
    void playOut(const Action& action);
    void startOver();
    void answer(const std::string& key);
    void noteGains();
    void noteTargets();
    void hear(const platform::console::Message& message);
    void report(const std::string& problem);
    void noteLock(const std::string& flag, const std::string& closeUp);
    Drawing drawing() const;

    drive::Driver& game_;
    const content::Sources& sources_;
    platform::console::Listener listener_{[this](const auto& message) { hear(message); }};
    bool listening_ = false;

    std::deque<std::pair<Origin, Action>> queue_;
    std::set<std::string> queued_;
    Origin origin_;
    std::vector<bool> answers_;  // Of the current branch, in the order of the questions.
    std::set<std::string> asked_;
    std::set<std::string> supposed_;  // Answered with a yes, rather than set by the game.
    std::set<std::string> itemsAskedFor_;
    std::map<std::string, bool> reachable_;  // By the line that would report the spot as hidden.
    std::string seeing_;                     // The view whose builds are being noted, if any.
    std::map<std::string, std::set<std::string>> leadingViews_;  // Tags, by the views that lead to them.
    std::map<std::string, std::string> eventPadViews_;           // By the flag of the event.
};
