/*
 * Locates the recorded walkthrough and reads its commands in file order, lines kept whole; a file
 * that cannot be read throws instead of passing for a walkthrough without commands.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"

inline std::string walkthroughPath() {
    return platform::files::contentPath("../tests/walkthrough.drive");
}

// The lines of tests/walkthrough.drive that are neither blank nor comments.
inline std::vector<std::string> walkthroughCommands() {
    std::istringstream lines(platform::files::read(walkthroughPath()).value());
    std::vector<std::string> commands;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && !line.starts_with('#')) commands.push_back(line);
    }
    return commands;
}
