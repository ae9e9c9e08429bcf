#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

// Throws an Error that names the file, and the line and column of a syntax fault.
nlohmann::json readJson(const std::string& path);

}  // namespace platform
