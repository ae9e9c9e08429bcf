#pragma once

#include <optional>
#include <string>
#include <vector>

/// Keeps a list of texts in one text preference.
namespace StashUtility {

std::string Serialize(const std::vector<std::string>& list);
std::optional<std::vector<std::string>> Deserialize(const std::string& text);

void SaveList(const std::string& key, const std::vector<std::string>& list);
/// A text that cannot be decoded is logged, moved to the key + ".damaged" and read as an empty list.
std::vector<std::string> LoadList(const std::string& key);

}  // namespace StashUtility
