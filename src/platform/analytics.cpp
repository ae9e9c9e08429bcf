/*
 * Writes each event as one line of JSON, and bounds the file by rewriting it with its newer lines
 * when the next one would not fit.
 */
#include "platform/analytics.h"

#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/main_thread.h"

namespace platform::analytics {
namespace {

std::string newerHalf(const std::string& lines) {
    // Cutting after a newline keeps whole lines: in 262144 bytes the search starts at 131072. The
    // min stops the subtraction from wrapping on shorter text.
    const auto end = lines.find('\n', lines.size() - std::min(lines.size(), largestFile / 2));
    return end == std::string::npos ? "" : lines.substr(end + 1);
}

}  // namespace

const char* nameOf(Status status) {
    return status == Status::Available ? "Available" : "UnavailableStorage";
}

void checkDependencies(std::function<void(Status)> done) {
    const Status status = files::dataFolderIsWritable() ? Status::Available : Status::UnavailableStorage;
    main_thread::runInBackground([done = std::move(done), status] { done(status); });
}

void post(const std::string& event, const std::map<std::string, std::string>& parameters) {
    const nlohmann::ordered_json record{
        {"time", clock::localTime("%FT%T%z")}, {"event", event}, {"parameters", parameters}};
    // Invalid UTF-8 is replaced, because dump() would otherwise throw. The line break ends the
    // record, which newerHalf() relies on.
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    const std::string path = files::dataPath("analytics.jsonl");
    const bool full = files::size(path) + line.size() > largestFile;
    std::ignore = full ? files::replace(path, newerHalf(files::read(path).value_or("")) + line)
                       : files::append(path, line);
}

}  // namespace platform::analytics
