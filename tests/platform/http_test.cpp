/*
 * Sends requests to a loopback server that answers, fails or stays silent as told, and checks how
 * each result is classed. A reply travels through the main thread's queue: get returns first, and
 * main_thread::runPosted then calls the callback. The helper fetched joins the two into one plain
 * call.
 */
#include "platform/http.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "platform/main_thread.h"
#include "support/loopback_server.h"

namespace platform::http {
namespace {

Reply fetched(const std::string& url, double timeout = defaultTimeout) {
    std::optional<Reply> result;
    const auto mainThread = std::this_thread::get_id();
    get(
        url,
        [&](const Reply& reply) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            result = reply;
        },
        timeout);
    // Even a refused address must not be answered from inside get. One runPosted then has to
    // deliver the reply, or value() throws.
    EXPECT_FALSE(result);
    main_thread::runPosted();
    return result.value();
}

TEST(Http, TellsTheOutcomesApart) {
    LoopbackServer server;
    server.answer("/version", 200, "{}");
    server.answer("/empty", 204);
    server.answer("/broken", 500, "sorry");
    // 2 << 20 is 2,097,152 bytes, more than a reply may hold: the status is kept, but the body is
    // dropped.
    server.answer("/huge", 200, std::string(2 << 20, 'x'));
    const struct {
        std::string url;
        Outcome outcome;
        int status;
        std::string body;
    } cases[] = {
        {server.url("/version"), Outcome::Success, 200, "{}"},
        {server.url("/empty"), Outcome::Success, 204, ""},
        {server.url("/broken"), Outcome::ProtocolError, 500, "sorry"},
        {server.url("/huge"), Outcome::DataError, 200, ""},
        {LoopbackServer::refusingUrl(), Outcome::ConnectionError, 0, ""},
        {"file:///etc/passwd", Outcome::ConnectionError, 0, ""},
        {"bundle://../answers.json", Outcome::ProtocolError, 404, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.url);
        const Reply reply = fetched(expected.url);
        EXPECT_EQ(reply.outcome, expected.outcome);
        EXPECT_EQ(reply.status, expected.status);
        EXPECT_EQ(reply.body, expected.body);
        // An error text is present exactly when the reply is not ok.
        EXPECT_EQ(reply.error.empty(), reply.ok());
    }
}

TEST(Http, ASilentServerEndsInATimeOut) {
    LoopbackServer server;
    server.stall("/");
    EXPECT_EQ(fetched(server.url("/"), 0.2).outcome, Outcome::ConnectionError);
}

TEST(Http, QuittingAbandonsARequest) {
    LoopbackServer server;
    // With an hour's time-out, only shutDown can end this request during the test. It comes before
    // runPosted, which must then return without calling the callback.
    server.stall("/");
    get(
        server.url("/"), [](const Reply&) { ADD_FAILURE() << "answered after the end"; }, 3600);
    EXPECT_FALSE(main_thread::idle());
    main_thread::shutDown();
    main_thread::runPosted();
    EXPECT_TRUE(main_thread::idle());
}

}  // namespace
}  // namespace platform::http
