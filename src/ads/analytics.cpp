/*
 * Logs the outcome of the analytics dependency check, brought to the main thread first, and posts
 * score events.
 */
#include "ads/analytics.h"

#include "core/log.h"
#include "platform/analytics.h"
#include "platform/main_thread.h"

namespace KQ_Analytics {
namespace {

using platform::analytics::Status;

void report(Status status) {
    if (status == Status::Available) return KQ_Debug::Log("Beacon初期化成功");
    KQ_Debug::LogError(std::string("Beacon初期化失敗: ") + nameOf(status));
}

}  // namespace

void Start() {
    platform::analytics::checkDependencies(
        [](Status status) { platform::main_thread::post([status] { report(status); }); });
}

void PostLog(const std::string& content) {
    KQ_Debug::Log("Analytics EventPostScore content = " + content);
    // One value fills all three fields: "5" is sent as character Ch_5, level 5 and score Sc_5.
    platform::analytics::post(
        "post_score", {{"character", "Ch_" + content}, {"level", content}, {"score", "Sc_" + content}});
}

}  // namespace KQ_Analytics
