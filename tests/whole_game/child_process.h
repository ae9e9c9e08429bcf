#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

// A program that answers each line of its input with a line of output. It is killed if it outlives this.
class ChildProcess {
public:
    // Its standard error is added to the file.
    ChildProcess(std::vector<std::string> command, const std::string& errorFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Nothing when the program has died or hangs.
    std::optional<std::string> ask(const std::string& line);
    // Ends its input and waits for it. True when it exits with success.
    bool finish();

private:
    pid_t id_ = 0;
    int socket_ = -1;
};
