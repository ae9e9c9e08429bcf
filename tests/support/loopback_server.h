#pragma once

#include <memory>
#include <string>

// A real HTTP server on 127.0.0.1. A path that was given no answer gets 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    void answer(const std::string& path, int status, const std::string& body = "");
    // Accepts the request and says nothing until the server ends.
    void stall(const std::string& path);

    std::string url(const std::string& path = "") const;
    // An address at which nobody listens.
    static std::string refusingUrl();

private:
    struct State;
    std::unique_ptr<State> state_;
};
