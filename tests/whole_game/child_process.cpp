/*
 * Starts a program with its standard input and output both joined to one end of a socket pair, and
 * talks to it over the other end. Each question is written as one line and then blocks until a
 * whole line has come back, so questions and answers stay in step. Finishing closes the sending
 * side and reaps the process, so nothing can be asked afterwards.
 */
#include "child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <system_error>
#include <utility>

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& errorFile) {
    // Unlike a pipe, a socket can time out, and can be written to without a signal once its reader is dead.
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::system_error(errno, std::generic_category(), "socketpair");
    socket_ = ends[0];
    constexpr timeval kPatience{.tv_sec = 120};
    // The limit holds for each recv, not for a whole answer: after 120 seconds of silence recv
    // fails and ask returns nothing.
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // The copies made by dup2 do not inherit close-on-exec, so they stay open in the program while
    // both original ends close.
    posix_spawn_file_actions_adddup2(&streams, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, errorFile.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, S_IRUSR | S_IWUSR);
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int fault = posix_spawnp(&id_, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // With this copy left open, recv would not see the end of the stream when the program dies,
    // and would wait out the time limit.
    close(ends[1]);
    if (fault == 0) return;
    // The destructor does not run when a constructor throws, so the socket is closed here.
    close(socket_);
    throw std::system_error(fault, std::generic_category(), command[0]);
}

ChildProcess::~ChildProcess() {
    // The id is 0 once finish has reaped the process. Passing 0 to kill would signal the whole
    // process group of the caller.
    if (id_ != 0) {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    close(socket_);
}

std::optional<std::string> ChildProcess::ask(const std::string& line) {
    const std::string question = line + '\n';
    if (send(socket_, question.data(), question.size(), MSG_NOSIGNAL) < 0) return std::nullopt;
    std::string answer;
    // A stream keeps no message borders, so one line may arrive in several chunks.
    while (!answer.ends_with('\n')) {
        std::array<char, 4096> chunk;
        const ssize_t size = recv(socket_, chunk.data(), chunk.size(), 0);
        if (size <= 0) return std::nullopt;
        answer.append(chunk.data(), size);
    }
    return answer;
}

bool ChildProcess::finish() {
    shutdown(socket_, SHUT_WR);
    int status = -1;
    waitpid(std::exchange(id_, 0), &status, 0);
    return status == 0;
}
