#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "bench/usage.h"

namespace bench {

// This program's own file, to start it again in another mode.
std::string self();

// A program started with its own data folder and the English language, read line by line as it writes.
class Child {
public:
    // Its error output goes to console.txt in the data folder; its input comes from `input`, if named.
    Child(const std::vector<std::string>& arguments, const std::string& dataFolder,
          const std::string& input = "");
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Nothing once it has closed its output.
    std::optional<std::string> line();
    double secondsSinceStart() const { return secondsSince(started_); }
    // Waits for its end; throws when it did not end well.
    void finish(const std::string& what);

private:
    pid_t pid_ = 0;
    FILE* output_ = nullptr;
    Clock::time_point started_;
};

// A new empty folder for a child's data.
struct Folder {
    Folder();
    std::string path;
};

}  // namespace bench
