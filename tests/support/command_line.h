/*
 * Runs the built programs as a user would in a shell and hands back their exit status and both
 * outputs, by way of the files in, out and err in the data folder; each run overwrites those of
 * the last.
 */
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "platform/files.h"

struct Finished {
    int status;
    std::string output;
    std::string errors;
};

// Runs a shell command in the data folder, with the built programs on its path.
inline Finished runCommand(const std::string& command, const std::string& input = "") {
    namespace files = platform::files;
    // Without its input the command is not run at all; the status is -1 and both texts are empty.
    if (!files::replace(files::dataPath("in"), input)) return {-1};
    // The paths travel as variables, so the shell does not take blanks or quotes in them apart.
    setenv("BUILT", files::builtPath().c_str(), 1);
    setenv("DATA", files::dataPath().c_str(), 1);
    // The braces make the redirections hold for the whole command, even for "a; b".
    const std::string line = R"(cd "$DATA" && PATH="$BUILT:$PATH" && { )" + command + "; } <in >out 2>err";
    const int status = std::system(line.c_str());
    // A shell ended by a signal has no exit status and gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, files::read(files::dataPath("out")).value_or(""),
            files::read(files::dataPath("err")).value_or("")};
}
