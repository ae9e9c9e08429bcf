#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

// The configuration: content/config.json, read on first use. A value is named by its path through the
// nested objects, such as "KQ_AppConfig.AppName". A value that is absent or of another kind gives nothing.
namespace platform::config {

// Reads the shipped values now. Those of `replacementFile`, if one is named, replace them, and a null removes
// one. Throws Error when a file is malformed, names a value that does not exist, or changes a value's kind.
void load(const std::string& replacementFile);
void overrideWith(const nlohmann::json& replacements);

bool has(const std::string& name);
std::optional<std::string> text(const std::string& name);
std::optional<double> number(const std::string& name);
std::optional<bool> flag(const std::string& name);

}  // namespace platform::config
