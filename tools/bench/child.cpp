/*
 * Starts a program with its standard output on a pipe, then hands that output to the caller a line
 * at a time. The constructor starts the clock and the process, `line` reads until the pipe closes,
 * and `finish` collects the exit status. The destructor cleans up whatever `finish` did not reach.
 */
#include "bench/child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/error.h"

extern char** environ;

namespace bench {

std::string self() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

Child::Child(const std::vector<std::string>& arguments, const std::string& dataFolder,
             const std::string& input) {
    int ends[2];
    if (pipe(ends) != 0) throw platform::Error("no pipe for a child");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (dataFolder + "/console.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (!input.empty()) posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    std::vector<std::string> environment{"XDG_DATA_HOME=" + dataFolder, "LANG=en_US.UTF-8", "LC_ALL="};
    // Inherited values of the three variables set above are dropped, so each has one entry in the
    // child.
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable(*entry);
        if (!variable.starts_with("XDG_DATA_HOME=") && !variable.starts_with("LANG=") &&
            !variable.starts_with("LC_ALL=")) {
            environment.emplace_back(variable);
        }
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // These pointers borrow from `environment`, which must not change before the spawn.
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (auto& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    started_ = Clock::now();
    const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the write end, `line` would never see the end of the output.
    close(ends[1]);
    if (failed) {
        // The destructor does not run when the constructor throws.
        close(ends[0]);
        throw platform::Error(arguments[0] + " cannot be started");
    }
    output_ = fdopen(ends[0], "r");
}

Child::~Child() {
    // Closing first keeps a child that is still writing from blocking forever on a full pipe while
    // it is waited for.
    if (output_) std::fclose(output_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

std::optional<std::string> Child::line() {
    char* text = nullptr;
    size_t size = 0;
    const ssize_t length = getline(&text, &size, output_);
    std::optional<std::string> read;
    // Drops only a final newline: "frame\n" has length 6 and gives 5 characters. A blank line
    // gives an empty string, not nothing.
    if (length > 0) read = std::string(text, static_cast<size_t>(length) - (text[length - 1] == '\n'));
    std::free(text);
    return read;
}

void Child::finish(const std::string& what) {
    int status = 0;
    waitpid(pid_, &status, 0);
    // Cleared before the throw, so that the destructor does not wait a second time.
    pid_ = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw platform::Error(what + " failed");
}

Folder::Folder() {
    // mkdtemp writes the chosen name over the X's, so `path` is copied afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "latchkey-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw platform::Error("no temporary folder");
    path = pattern;
}

}  // namespace bench
