/*
 * Plays a script of text commands against a Driver and writes one JSON answer for each.
 * runCommands trims a line and skips blanks and remarks; answerTo splits off the command's name
 * and hands the rest to run, which finds it in a table and checks whether an argument is due. The
 * command works the driver and may add fields to the answer in Call. A platform error becomes a
 * failed answer and the script goes on, but broken game data ends it.
 */
#include "drive/commands.h"

#include <cmath>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "drive/state.h"
#include "engine/data_error.h"
#include "platform/prefs.h"

namespace drive {
namespace {

using Json = nlohmann::ordered_json;
using platform::Error;

constexpr float longestWait = 7 * 24 * 3600;

std::string trimmed(const std::string& text) {
    // The carriage return is here for lines that end in the Windows way.
    constexpr const char* blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

// Empty unless the text is exactly that many numbers.
std::vector<float> numbersIn(const std::string& text, std::size_t count) {
    std::istringstream stream(text);
    std::vector<float> numbers(count);
    for (float& number : numbers) stream >> number;
    // The last number must run to the end of the text. For a count of 2, "1 2" passes, while "1",
    // "1 2 3" and "1 2 " give nothing; the argument is trimmed beforehand for that last case.
    return stream && stream.eof() ? numbers : std::vector<float>{};
}

// One line of input, with the answer that it is building.
struct Call {
    Driver& driver;
    std::string argument;
    Json answer = {{"ok", true}};
};

void tap(Call& call) {
    // Exactly two numbers are a point, and anything else is an object's name.
    if (const auto point = numbersIn(call.argument, 2); !point.empty()) {
        call.driver.tap(platform::Vec2{point[0], point[1]});
    } else {
        call.driver.tap(call.argument);
    }
}

void drag(Call& call) {
    const auto ends = numbersIn(call.argument, 4);
    if (ends.empty()) throw Error("usage: drag X0 Y0 X1 Y1");
    call.driver.drag({ends[0], ends[1]}, {ends[2], ends[3]});
}

void wait(Call& call) {
    const auto seconds = numbersIn(call.argument, 1);
    if (seconds.empty() || seconds[0] < 0 || seconds[0] > longestWait)
        throw Error("usage: wait SECONDS, up to a week");
    call.driver.wait(seconds[0]);
}

void pref(Call& call) {
    const auto value = platform::prefs::find(call.argument);
    // A preference that is not set answers null, and the command still succeeds.
    call.answer["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

struct Command {
    bool takesArgument;
    void (*run)(Call&);
};

void run(const std::string& name, Call& call) {
    static const std::map<std::string, Command> commands{
        {"tap", {true, tap}},
        {"drag", {true, drag}},
        {"type", {true, [](Call& c) { c.driver.type(c.argument); }}},
        {"wait", {true, wait}},
        {"settle", {false, [](Call& c) { c.driver.settle(); }}},
        {"background", {false, [](Call& c) { c.driver.background(); }}},
        {"foreground", {false, [](Call& c) { c.driver.foreground(); }}},
        {"shot", {true, [](Call& c) { c.driver.shot(c.argument); }}},
        {"pref", {true, pref}},
        {"state", {false, [](Call& c) { c.answer.update(describeState()); }}},
    };
    const auto found = commands.find(name);
    if (found == commands.end()) throw Error("unknown command \"" + name + '"');
    // Equal means a mismatch: an argument is due and absent, or present and not wanted.
    if (found->second.takesArgument == call.argument.empty()) {
        throw Error(name + (call.argument.empty() ? " needs an argument" : " takes no argument"));
    }
    found->second.run(call);
}

Json answerTo(Driver& driver, const std::string& line) {
    const std::string name = line.substr(0, line.find_first_of(" \t"));
    // Only the first blank splits, so "tap old door" has the argument "old door".
    Call call{driver, trimmed(line.substr(name.size()))};
    try {
        run(name, call);
        return call.answer;
    } catch (const engine::DataError&) {
        throw;  // The game itself is broken, not the command.
    } catch (const Error& fault) {
        return {{"ok", false}, {"error", fault.what()}};
    }
}

}  // namespace

bool runCommands(Driver& driver, std::istream& commands, std::ostream& answers) {
    bool allWell = true;
    for (std::string line; std::getline(commands, line);) {
        line = trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        const Json answer = answerTo(driver, line);
        // A failure is remembered but does not stop the later commands.
        allWell = allWell && answer["ok"].get<bool>();
        // Bytes that are not valid UTF-8 are replaced, as dump would otherwise throw. The flush
        // lets a program at the other end of a pipe read each answer before it sends the next
        // command.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
    return allWell;
}

}  // namespace drive
