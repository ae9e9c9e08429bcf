/*
 * Reads, writes, lists and renames files, and settles where the data folder lies. replace() and
 * append() share writeFile(), which opens, writes and closes; replace() gives it a draft beside
 * the target and then renames that over the target. The data folder is chosen by the first
 * dataPath() call unless setDataFolder() came before.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform::files {
namespace {

namespace fs = std::filesystem;

// Applies only when open() creates the file; one that exists keeps its mode.
constexpr mode_t ownerOnly = 0600;

fs::path created(const fs::path& folder) {
    std::error_code ignored;  // dataFolderIsWritable() tells.
    fs::create_directories(folder, ignored);
    return folder;
}

fs::path defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset.
    if (dataHome && *dataHome) return fs::path(dataHome) / "latchkey";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/latchkey";
}

fs::path dataFolder;

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // write() may take fewer bytes than offered: if it takes 4 of 10, the loop offers the
        // other 6. EINTR means that a signal came before any byte was written, so the same bytes
        // are offered again.
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool writeFile(const std::string& path, std::string_view bytes, int flags) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, ownerOnly);
    if (file < 0) return false;
    // A draft must reach the disk before it is renamed, or a power cut could leave the new name on
    // missing bytes. Appending goes without the wait for fsync().
    const bool written = writeAll(file, bytes) && (flags == O_APPEND || ::fsync(file) == 0);
    // close() stands first so that it runs even after a failed write. It can also report a write
    // error itself.
    return ::close(file) == 0 && written;
}

}  // namespace

std::string dataPath(std::string_view name) {
    if (dataFolder.empty()) dataFolder = created(defaultDataFolder());
    // An empty name gives the folder with a slash at the end.
    return dataFolder / name;
}

void setDataFolder(const std::string& path) {
    dataFolder = created(path);
}

bool dataFolderIsWritable() {
    // Making a file in a folder takes both write and search permission.
    return ::access(dataPath().c_str(), W_OK | X_OK) == 0;
}

bool exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::size_t size(const std::string& path) {
    std::error_code failure;
    const auto bytes = fs::file_size(path, failure);
    return failure ? 0 : bytes;
}

std::optional<std::string> read(const std::string& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    // On Linux a folder can be opened as a stream and fails only when read, so it is ruled out by
    // itself.
    if (!file || fs::is_directory(path, ignored)) return std::nullopt;
    // Read at the size that the file tells: a buffer that grows as it reads keeps up to twice the bytes, and
    // the pictures of a stage stay in memory as read.
    std::string bytes(size(path), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Drops the unused tail if the file has shrunk since its size was taken. A short read also
    // sets the stream's fail bit, which skips the step below.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    // A file that has grown since, or one that tells no size, has more to give.
    if (file) {
        std::ostringstream rest;
        rest << file.rdbuf();
        bytes += std::move(rest).str();
    }
    return bytes;
}

std::vector<std::string> list(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) paths.push_back(entry.path());
    // A folder's entries come in no particular order.
    std::ranges::sort(paths);
    return paths;
}

bool replace(const std::string& path, std::string_view bytes) {
    // The draft lies in the same folder because a rename is atomic only within one file system.
    const std::string draft = path + ".new";
    if (writeFile(draft, bytes, O_TRUNC) && rename(draft, path)) return true;
    ::unlink(draft.c_str());
    return false;
}

bool append(const std::string& path, std::string_view bytes) {
    return writeFile(path, bytes, O_APPEND);
}

bool rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

std::optional<std::string> setAside(const std::string& path) {
    std::string name = path + ".damaged";
    // Renaming would overwrite an existing file, so this looks for a free name: ".damaged", then
    // ".damaged2", ".damaged3".
    for (int number = 2; exists(name); ++number) name = fmt::format("{}.damaged{}", path, number);
    if (!rename(path, name)) return std::nullopt;
    return name;
}

}  // namespace platform::files
