/*
 * Writes each message to the console at once and gathers it in `logCache`, which `WriteLog` hands
 * to the file when it grows too long and `Flush` hands over on request. `Init` removes the old
 * file before it logs, so its own line survives.
 */
#include "core/log.h"

#include <utility>

#include "core/text.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/files.h"

namespace KQ_Debug {
namespace {

using platform::console::Level;

constexpr std::size_t kCacheLimit = 1000;

std::string logCache;

void WriteLog(const std::string& tag, const std::string& message, Level level) {
    const std::string line = tag + timeStamp() + " [" + platform::console::nameOf(level) + "] " + message;
    platform::console::write(level, line);
    logCache += line + '\n';
    // The cache is emptied before the append, so a failed write cannot make it grow without end. A
    // cache of exactly 1000 characters still waits.
    if (KQD::CharCount(logCache) > kCacheLimit) appendToFile(std::exchange(logCache, {}));
}

}  // namespace

void Init() {
    platform::files::remove(logPath());
    Log("Log Initialized.");
}

void Log(const std::string& message) {
    if (!isSimpleLog) WriteLog("[KQ] ", message, Level::Log);
}

void LogWarning(const std::string& message) {
    WriteLog("", message, Level::Warning);
}

void LogError(const std::string& message) {
    WriteLog("", message, Level::Error);
}

void Flush() {
    if (!logCache.empty()) appendToFile(std::exchange(logCache, {}));
}

std::string logPath() {
    return platform::files::dataPath("GameLog.txt");
}

std::string timeStamp() {
    return platform::clock::localTime("%Y/%m/%d %H:%M:%S");
}

void appendToFile(const std::string& text) {
    static bool reported = false;
    // A success skips the exchange, so `reported` turns true at the first failure.
    if (platform::files::append(logPath(), text) || std::exchange(reported, true)) return;
    platform::console::warning("The log file cannot be written: " + logPath());
}

}  // namespace KQ_Debug
