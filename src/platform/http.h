#pragma once

#include <functional>
#include <string>

namespace platform::http {

enum class Outcome {
    Success,
    ConnectionError,  // No answer: refused, unknown host, time-out.
    ProtocolError,    // An answer with a status of 400 or more.
    DataError,        // An answer whose body is unreadable or too large.
};

struct Reply {
    Outcome outcome = Outcome::ConnectionError;
    int status = 0;
    std::string body;
    std::string error;  // What went wrong, for the log.

    bool ok() const { return outcome == Outcome::Success; }
};

inline constexpr double defaultTimeout = 15;

// Returns at once; `done` runs on the main thread in a later frame.
//
// Besides http and https there is "bundle://PATH", which lets the game work without any server: it is
// answered from content/server/PATH with 200, with 204 when that file is empty, or with 404.
void get(const std::string& url, std::function<void(const Reply&)> done,
         double timeoutSeconds = defaultTimeout);

}  // namespace platform::http
