#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace drive {

// Runs the commands of docs/drive.md, one a line, and answers each with a line of JSON.
// False when any of them failed.
bool runCommands(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace drive
