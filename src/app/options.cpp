/*
 * Turns the command line into Options and wraps the whole program in one error handler. runProgram
 * calls parseOptions, which collects the raw texts first and converts them only after the parser
 * has accepted the line. Errors travel up as exceptions and end as a message and a failure code,
 * while a request for help or version ends in success without running the program.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <sstream>

#include "platform/device.h"
#include "platform/error.h"
#include "platform/memory.h"

namespace app {
namespace {

constexpr int smallestSide = 100;
constexpr int largestSide = 8192;
// Used only to check --safe-area when --size is absent; options.size itself stays empty then.
constexpr platform::Vec2 usualSize{750, 1622};

std::optional<platform::Vec2> pairIn(const std::string& text, char separator, int least) {
    std::istringstream stream(text);
    int first = 0;
    int second = 0;
    char between = 0;
    // The end of the text must be reached while reading the second number, so "750x1622" passes
    // but "750x1622px" and "750x1622 " do not.
    const bool wellFormed = stream >> first >> between >> second && stream.eof() && between == separator;
    if (!wellFormed || std::min(first, second) < least || std::max(first, second) > largestSide)
        return std::nullopt;
    return platform::Vec2{static_cast<float>(first), static_cast<float>(second)};
}

platform::Vec2 parseSize(const std::string& text) {
    if (const auto size = pairIn(text, 'x', smallestSide)) return *size;
    throw platform::Error(
        fmt::format("--size: \"{}\" is not WxH with both from {} to {}", text, smallestSide, largestSide));
}

void parseSafeArea(const std::string& text, Options& options) {
    const auto insets = pairIn(text, ',', 0);
    // Both insets together may take up half the height and no more. At the usual height of 1622
    // the limit is 811, so "400,411" passes and "400,412" is refused.
    if (!insets || insets->x + insets->y > options.size.value_or(usualSize).y / 2) {
        throw platform::Error(
            fmt::format("--safe-area: \"{}\" is not TOP,BOTTOM within half the screen", text));
    }
    options.unsafeTop = insets->x;
    options.unsafeBottom = insets->y;
}

}  // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv, const std::string& description) {
    Options options;
    std::optional<std::string> size;
    std::optional<std::string> safeArea;
    CLI::App parser(description);
    parser.set_version_flag("--version", platform::device::appVersion());
    parser.add_option("--size", size, "The screen in pixels")->type_name("WxH");
    parser.add_option("--safe-area", safeArea, "Unsafe insets in pixels, as a notched phone has")
        ->type_name("TOP,BOTTOM");
    parser
        .add_option("--config", options.configFile,
                    "JSON whose values replace those of the shipped configuration")
        ->type_name("FILE");
    parser.add_option("--scene", options.scene, "Go to this scene after the loading screen")
        ->type_name("NAME");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI::Success derives from CLI::ParseError, so it has to be caught first, or a request
        // for help would be reported as a bad option.
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& fault) {
        throw platform::Error(fmt::format("{} (see --help)", fault.what()));
    }
    if (size) options.size = parseSize(*size);
    // Must follow the size, whose height sets the limit, in whatever order the options were typed.
    if (safeArea) parseSafeArea(*safeArea, options);
    return options;
}

int runProgram(int argc, const char* const* argv, const std::string& description,
               int (*program)(const Options&)) {
    // A file that meets the size limit then fails to be written, as on a full disk, rather than end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    platform::memory::returnLargeBlocksAtOnce();
    try {
        const auto options = parseOptions(argc, argv, description);
        return options ? program(*options) : EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "latchkey: {}\n", fault.what());
        return EXIT_FAILURE;
    }
}

}  // namespace app
