#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/routine.h"
#include "platform/http.h"

namespace engine {

/// An HTTP request that a routine can wait for. Dropping it drops the reply.
///
///     const Fetch request(url, 5);
///     co_await request.answered();
///     if (request.reply().ok()) ...
class Fetch {
public:
    explicit Fetch(const std::string& url, double timeoutSeconds = platform::http::defaultTimeout) {
        platform::http::get(
            url, [slot = reply_](const platform::http::Reply& reply) { *slot = reply; }, timeoutSeconds);
    }

    Wait answered() const {
        return until([slot = reply_] { return slot->has_value(); });
    }
    const platform::http::Reply& reply() const { return reply_->value(); }

private:
    using Slot = std::optional<platform::http::Reply>;
    std::shared_ptr<Slot> reply_ = std::make_shared<Slot>();
};

}  // namespace engine
