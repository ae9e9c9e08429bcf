#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <sstream>

#include "knowing_player.h"
#include "trials.h"
#include "walkthrough.h"

namespace {

using platform::prefs::Values;

// Seconds after a tap. The longest event lasts eight.
constexpr double kMoments[] = {0, 0.1, 0.3, 0.6, 1.1, 1.6, 2.1, 2.6, 3.2, 3.7, 4.6, 6, 7.2, 9};

// The saved flags, items and position, without the notes that only matter while the game runs.
Values progressOf(const Phone& phone) {
    Values values = phone.saved();
    for (const char* key : {"lastTag", "DisableTouch", "newRoom", "pastRoom"}) values.erase(key);
    return values;
}

std::vector<std::string> differences(const Values& one, const Values& other) {
    Values unlike;
    std::ranges::set_symmetric_difference(one, other, std::inserter(unlike, unlike.end()));
    std::vector<std::string> keys;
    for (const auto& [key, value] : unlike) keys.push_back(key);
    return keys;
}

// Whether the game was saved with all that the tap set off. The last door's event ends in the ending movie,
// and only the screens after it note the ending and the sounds it played: a kill during the movie keeps the
// open door, which plays the way out again.
bool holdsAllOf(const Values& left, const Values& after) {
    return std::ranges::all_of(differences(left, after), [](const std::string& key) {
        return key == "ShowComplete" || key == "useSound";
    });
}

// A tap of the walkthrough that changes a flag or an item.
struct Change {
    std::size_t command;
    Values before;
    Values after;
};

bool isOnlyAWalk(const Change& change) {
    return std::ranges::all_of(differences(change.before, change.after), [](const std::string& key) {
        return key.ends_with("LastRoomID") || key.ends_with("LastDirID");
    });
}

class Kill : public testing::Test {
protected:
    std::vector<Change> findChanges() const {
        Phone phone;
        std::vector<Change> changes;
        for (std::size_t i = 0; i < commands_.size(); ++i) {
            if (i + 1 == commands_.size() || commands_[i + 1] != "settle") {
                phone.send(commands_[i]);
                continue;
            }
            Change change{i, progressOf(phone)};
            phone.send(commands_[i]);
            phone.send(commands_[++i]);
            change.after = progressOf(phone);
            if (phone.sight().stage > 0 && !isOnlyAWalk(change)) changes.push_back(change);
        }
        return changes;
    }

    // False once the change has been saved by that moment, after which later ones have nothing new to show.
    bool killDuring(const Change& change, double moment) {
        bool wasUnderWay = false;
        const std::string title = fmt::format("kill-{}s-after-command-{}", moment, change.command);
        tryOut(title, [&](Phone& phone) {
            for (std::size_t i = 0; i <= change.command; ++i) phone.send(commands_[i]);
            phone.wait(moment);
            phone.kill();
            ++kills;

            const Values left = progressOf(phone);
            wasUnderWay = !holdsAllOf(left, change.after);
            if (wasUnderWay && left != change.before) {
                throw Stuck(fmt::format("half an event is saved: {} but not {}",
                                        fmt::join(differences(left, change.before), ", "),
                                        fmt::join(differences(left, change.after), ", ")));
            }
            phone.launch();
            KnowingPlayer(phone).finishGame();
        });
        return wasUnderWay;
    }

    std::atomic<int> kills = 0;

private:
    std::vector<std::string> commands_ = walkthroughCommands();
};

TEST_F(Kill, LeavesTheGameBeforeTheTapOrAfterItsEventAndItGoesOnToTheEnd) {
    const std::vector<Change> changes = findChanges();
    ASSERT_GE(changes.size(), routesOf(1).size() + routesOf(2).size()) << "progress does not reach the disk";

    const int stride = setting("LATCHKEY_KILL_STRIDE", 40);
    inParallel(static_cast<int>(changes.size()) / stride, [&](int trial) {
        for (const double moment : kMoments) {
            if (!killDuring(changes[trial * stride], moment)) break;
        }
    });
    fmt::print("{} kills; the walkthrough has {} changes.\n", kills.load(), changes.size());
}

// The lines of the game's own logger that carry its tag: in its file and on the console alike.
std::vector<std::string> taggedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with("[KQ] ")) lines.push_back(line);
    }
    return lines;
}

// A short run logs less than one chunk of the file, so only the writing at pause or quit can save its tail.
TEST(Log, IsWholeOnDiskOnceTheGameGoesToTheBackgroundOrQuits) {
    for (const bool quits : {false, true}) {
        Phone phone;
        phone.settle();
        if (quits) {
            phone.quit();
        } else {
            phone.send("background");
            phone.kill();
        }
        const std::vector<std::string> kept = taggedLines(phone.dataFile("GameLog.txt"));
        const std::vector<std::string> said = taggedLines(phone.console());
        ASSERT_FALSE(said.empty());
        EXPECT_TRUE(kept == said) << (quits ? "quit: " : "background: ") << kept.size() << " of "
                                  << said.size() << " lines kept, the last said being " << said.back();
    }
}

}  // namespace
