/*
 * Fetches a URL and hands the Reply to a callback on the main thread. A bundle URL is read from
 * the content folder on the calling thread, while any other goes to libcurl on a background
 * thread, which blocks until the transfer ends. Both ways share one rule for turning a status into
 * an outcome, and both end in main_thread::post, so the callback never runs inside get().
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

#include "platform/files.h"
#include "platform/main_thread.h"

namespace platform::http {
namespace {

constexpr std::string_view bundleScheme = "bundle://";
constexpr std::size_t largestBody = 1 << 20;
constexpr long mostRedirects = 5;
constexpr int statusOk = 200;
constexpr int statusNoContent = 204;
constexpr int firstErrorStatus = 400;
constexpr int statusNotFound = 404;

// A 304 counts as success too; a 404 gives ProtocolError, keeps its body and adds "HTTP status
// 404".
Reply answered(int status, std::string body) {
    if (status < firstErrorStatus) return {Outcome::Success, status, std::move(body)};
    return {Outcome::ProtocolError, status, std::move(body), fmt::format("HTTP status {}", status)};
}

Reply fromBundle(const std::string& path) {
    const bool leavesFolder = path.find("..") != std::string::npos;
    const auto body = leavesFolder ? std::nullopt : files::read(files::contentPath("server/" + path));
    if (!body) return answered(statusNotFound, "");
    return answered(body->empty() ? statusNoContent : statusOk, *body);
}

// libcurl takes a return other than `count` as a failed write and ends with CURLE_WRITE_ERROR,
// which fromNetwork reports as too large. A body of exactly 1 << 20 bytes still fits.
std::size_t collect(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > largestBody) return 0;
    body.append(bytes, count);
    return count;
}

// Non-zero ends the transfer, so that shutDown(), which waits for this thread, need not sit out
// the time-out.
int abortOnShutDown(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return main_thread::shuttingDown() ? 1 : 0;
}

Reply fromNetwork(const std::string& url, double timeoutSeconds) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* request = owner.get();
    std::string body;
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, mostRedirects);
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    // Time-outs must not use signals, since this runs beside other threads.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(request, CURLOPT_XFERINFOFUNCTION, abortOnShutDown);
    // Without this libcurl would not call abortOnShutDown at all.
    curl_easy_setopt(request, CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = curl_easy_perform(request);
    long status = 0;
    curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_OK) return answered(static_cast<int>(status), std::move(body));
    const bool tooLarge = result == CURLE_WRITE_ERROR;
    const bool badBody = tooLarge || result == CURLE_PARTIAL_FILE;
    return {badBody ? Outcome::DataError : Outcome::ConnectionError, static_cast<int>(status), "",
            tooLarge ? "The reply is too large" : curl_easy_strerror(result)};
}

}  // namespace

void get(const std::string& url, std::function<void(const Reply&)> done, double timeoutSeconds) {
    if (url.starts_with(bundleScheme)) {
        main_thread::post(
            [done = std::move(done), reply = fromBundle(url.substr(bundleScheme.size()))] { done(reply); });
        return;
    }
    // Set up once, on the calling thread, before the first background thread makes a handle.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    // The callback is moved all the way, so that what it captured is destroyed on the main thread.
    auto callback = std::make_shared<std::function<void(const Reply&)>>(std::move(done));
    main_thread::runInBackground([url, timeoutSeconds, callback = std::move(callback)]() mutable {
        // libcurl would take a time-out of 0 as none at all.
        Reply reply = fromNetwork(url, timeoutSeconds > 0 ? timeoutSeconds : defaultTimeout);
        main_thread::post([callback = std::move(callback), reply = std::move(reply)] { (*callback)(reply); });
    });
}

}  // namespace platform::http
