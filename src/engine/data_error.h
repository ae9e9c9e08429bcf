#pragma once

#include <stdexcept>

namespace engine {

/// A malformed scene, template or catalogue. The message is one line that names the file and the place.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
