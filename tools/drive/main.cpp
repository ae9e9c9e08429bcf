/*
 * Builds a driver from the program's options and plays standard input through it; one failed
 * command makes the exit status a failure.
 */
#include <cstdlib>
#include <iostream>

#include "drive/commands.h"

namespace {

int playFromInput(const app::Options& options) {
    drive::Driver driver(options);
    return drive::runCommands(driver, std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    return app::runProgram(argc, argv,
                           "Latchkey without a window, played from standard input (see docs/drive.md).",
                           playFromInput);
}
