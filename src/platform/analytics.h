#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>

// Usage events. They go to "analytics.jsonl" in the data folder, and nothing leaves the machine.
namespace platform::analytics {

// When the file would grow past this, its older half is dropped.
inline constexpr std::size_t largestFile = 256 * 1024;

enum class Status { Available, UnavailableStorage };
const char* nameOf(Status status);

// `done` is called on another thread.
void checkDependencies(std::function<void(Status)> done);

// An event that cannot be written is lost without a word; the check has reported that already.
void post(const std::string& event, const std::map<std::string, std::string>& parameters);

}  // namespace platform::analytics
