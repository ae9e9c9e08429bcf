/*
 * Runs the game's driver as a child process and speaks its line protocol: a command goes out, a
 * JSON answer comes back, and a refusal or a silence becomes an exception. The last sight is
 * cached until a command or a launch makes it stale. The data folder belongs to the phone rather
 * than to the process, so the game can be killed and launched again on the same saved data.
 */
#include "phone.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/files.h"

namespace {

namespace files = platform::files;
using nlohmann::json;

json ask(ChildProcess& game, const std::string& command) {
    const auto line = game.ask(command);
    if (!line) throw Stuck("the game died or hung at: " + command);
    json answer = json::parse(*line);
    if (!answer["ok"]) throw Stuck(command + ": " + answer["error"].get<std::string>());
    return answer;
}

Sight sightOf(const json& state) {
    Sight sight{.scene = state["scenes"].back(),
                .locked = state["locked"],
                .stage = state["stage"],
                .view = 10 * state["room"].get<int>() + state["dir"].get<int>(),
                .inCloseUp = state["level"] != 0,
                .items = state["items"],
                .selected = state["selected"].is_null() ? "" : state["selected"]};
    for (const json& target : state["targets"]) {
        const json& rect = target["rect"];
        sight.targets.push_back({target["name"], {rect[0], rect[1], rect[2], rect[3]}});
    }
    for (const json& text : state["texts"]) sight.texts.push_back({text["name"], text["text"]});
    return sight;
}

std::string newFolder() {
    // Trials run in parallel within one process, so the counter is atomic and each phone gets a
    // folder of its own.
    static std::atomic<int> count;
    std::string folder = files::dataPath(fmt::format("phone{}", ++count));
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

bool Sight::offers(const std::string& target) const {
    return std::ranges::count(targets, target, &engine::ReachableTarget::name) > 0;
}

bool Sight::holds(const std::string& item) const {
    return std::ranges::count(items, item) > 0;
}

Phone::Phone() : folder_(newFolder()) {
    launch();
}

Phone::~Phone() {
    // The process must be gone before its folder is removed, or it could still write there.
    game_.reset();
    // Taking the error code keeps remove_all from throwing out of a destructor when files cannot
    // be removed.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void Phone::send(const std::string& command) {
    // Recorded before it is sent, so the history also ends with a command that failed or crashed
    // the game.
    history_.push_back(command);
    sight_.reset();
    ask(game_.value(), command);
}

void Phone::wait(double seconds) {
    // Three significant digits: a thirtieth of a second is sent as 0.0333.
    send(fmt::format("wait {:.3g}", seconds));
}

const Sight& Phone::sight() {
    // Questions such as this one bypass send, so they neither enter the history nor drop the
    // cached sight.
    if (!sight_) sight_ = sightOf(ask(game_.value(), "state"));
    return *sight_;
}

int Phone::number(const std::string& key) {
    const json value = ask(game_.value(), "pref " + key)["value"];
    return value.is_null() ? 0 : value.get<int>();
}

void Phone::launch() {
    sight_.reset();
    // A process that is still running is killed by emplace before the new one starts. The variable
    // is set through env for the child alone, as parallel phones share this process's environment.
    // The console file is opened for appending, so it gathers the output of every launch.
    game_.emplace(
        std::vector{std::string("env"), "XDG_DATA_HOME=" + folder_, files::builtPath("latchkey-drive")},
        folder_ + "/console");
}

void Phone::quit() {
    remark("The game is closed.");
    if (!game_.value().finish()) throw Stuck("the game did not quit in order");
    game_.reset();
}

void Phone::kill() {
    remark("The game is killed.");
    // Destroying the child sends SIGKILL and waits for its end, so the game writes nothing more
    // once this returns.
    game_.reset();
}

platform::prefs::Values Phone::saved() const {
    if (game_) return platform::prefs::File(folder_ + "/latchkey/prefs.db").read();
    // Opening the store itself would tidy up after a kill, which is for the game to do.
    const std::string copy = folder_ + "/copy";
    // Files left from an earlier copy could otherwise mix with the new ones.
    std::filesystem::remove_all(copy);
    std::filesystem::create_directory(copy);
    for (const std::string& file : files::list(folder_ + "/latchkey")) {
        // Matching the start of the name also takes along files that the store keeps beside it
        // under a longer name.
        if (file.find("/prefs.db") != std::string::npos) std::filesystem::copy(file, copy);
    }
    return platform::prefs::File(copy + "/prefs.db").read();
}

std::string Phone::console() const {
    return files::read(folder_ + "/console").value_or("");
}

std::string Phone::dataFile(const std::string& name) const {
    return files::read(folder_ + "/latchkey/" + name).value_or("");
}
