#pragma once

#include "platform/error.h"

namespace engine {

/// A malformed scene, template or catalogue. The message is one line that names the file and the place.
class DataError : public platform::Error {
public:
    using platform::Error::Error;
};

}  // namespace engine
