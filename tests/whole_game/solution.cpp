/*
 * Parses solution.txt into routes grouped by stage and looks up pad answers in answers.json. Both
 * are read on first use and then kept in static variables. A file that cannot be read throws at
 * that point.
 */
#include "solution.h"

#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/files.h"

namespace {

namespace files = platform::files;

// "tap a b, back" gives {tap, [a, b]} and {back, []}: commas part the moves, and blanks around
// them do not matter.
std::vector<Move> movesIn(const std::string& line) {
    std::vector<Move> moves;
    std::istringstream parts(line);
    for (std::string part; std::getline(parts, part, ',');) {
        std::istringstream words(part);
        Move& move = moves.emplace_back();
        words >> move.verb;
        move.words.assign(std::istream_iterator<std::string>(words), {});
    }
    return moves;
}

// A blank line begins each stage, "flag: story" each route, and its moves are indented.
std::vector<std::vector<Route>> readStages() {
    std::vector<std::vector<Route>> stages;
    std::istringstream lines(files::read(files::contentPath("../tests/whole_game/solution.txt")).value());
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) {
            stages.emplace_back();
        } else if (line.starts_with(' ')) {
            // Needs an open stage and route, so a blank line and a header must come first.
            stages.back().back().lines.push_back(movesIn(line));
        } else if (!line.starts_with('#')) {
            const auto colon = line.find(": ");
            stages.back().push_back({line.substr(0, colon), line.substr(colon + 2)});
        }
    }
    return stages;
}

}  // namespace

const std::vector<Route>& routesOf(int stage) {
    static const auto stages = readStages();
    // Stage 1 is at index 0; a stage that the file lacks throws.
    return stages.at(stage - 1);
}

std::string answerOf(const std::string& pad) {
    static const auto answers =
        nlohmann::json::parse(files::read(files::contentPath("answers.json")).value());
    return answers.at(pad);
}
