#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Nothing here throws or logs: a failure is the result, and the caller decides what it means.
namespace platform::files {

// A file in the player's data folder, $XDG_DATA_HOME/latchkey unless another was set.
std::string dataPath(std::string_view name = "");
// Creates the folder too.
void setDataFolder(const std::string& path);
bool dataFolderIsWritable();

// The files that ship with the game: hand-written content/, generated assets/, and what the build makes.
std::string contentPath(std::string_view name = "");
std::string assetPath(std::string_view name = "");
std::string builtPath(std::string_view name = "");

bool exists(const std::string& path);
// 0 for a missing file.
std::size_t size(const std::string& path);
std::optional<std::string> read(const std::string& path);
// The full paths of a folder's entries, sorted; none when it is missing.
std::vector<std::string> list(const std::string& folder);

// Write, fsync, rename: whenever the program dies, the file holds the old bytes or the new.
[[nodiscard]] bool replace(const std::string& path, std::string_view bytes);
[[nodiscard]] bool append(const std::string& path, std::string_view bytes);
bool rename(const std::string& from, const std::string& to);
// True when the file is gone, also if it never was there.
bool remove(const std::string& path);
// Renames a damaged file to a name that is not taken, and returns that name.
std::optional<std::string> setAside(const std::string& path);

}  // namespace platform::files
