#pragma once

#include <stdexcept>

namespace platform {

// Something outside the program is wrong: a file, an option, the display. The message is one line that
// names the place; if nobody catches the error, the program prints it and exits with a failure.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
