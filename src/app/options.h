#pragma once

#include <optional>
#include <string>

#include "platform/geometry.h"

namespace app {

// What the command line of either program asks for.
struct Options {
    std::optional<platform::Vec2> size;  // Of the screen, in pixels.
    float unsafeTop = 0;
    float unsafeBottom = 0;
    std::string configFile;
    std::string scene;  // Where the loading screen leads, in place of the opening or the title.
};

// Nothing when the command line only asked for the help or the version, which has then been printed.
// Throws platform::Error for a bad option.
std::optional<Options> parseOptions(int argc, const char* const* argv, const std::string& description);

// The body of main(): parses the options and runs the program. An error becomes one line and a failure.
int runProgram(int argc, const char* const* argv, const std::string& description,
               int (*program)(const Options&));

}  // namespace app
