/*
 * Forks a child that runs a given function and sends its answer back through a pipe. The parent
 * reads the answer first and then waits or kills; both of these reap the child and close the pipe,
 * after which there is nothing left to read.
 */
#include "platform/presentation/child_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Reads until the end of the pipe; nullopt when the deadline, if any, passes first.
std::optional<std::string> read_to_end(
    int from, std::optional<std::chrono::steady_clock::time_point> deadline) {
    std::string text;
    for (;;) {
        if (deadline) {
            // Worked out again each round, so a child that keeps writing small pieces cannot
            // stretch the deadline. Less than a millisecond left rounds down to zero and counts as
            // passed.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                *deadline - std::chrono::steady_clock::now());
            pollfd ready{from, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                return std::nullopt;
            }
        }
        char buffer[512];
        const ssize_t n = read(from, buffer, sizeof buffer);
        if (n <= 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

ChildProcess::ChildProcess(const std::function<int(int answer)>& body) {
    int ends[2];
    if (pipe(ends) != 0) {
        return;
    }
    // What the parent has buffered would otherwise be written twice.
    std::fflush(stdout);
    std::fflush(stderr);
    pid_ = fork();
    if (pid_ == 0) {
        close(ends[0]);
        const int status = body(ends[1]);
        std::fflush(stdout);
        std::fflush(stderr);
        // Unlike exit, _exit skips the exit handlers and static destructors inherited from the
        // parent, hence the flushes by hand.
        _exit(status);
    }
    // The reader sees the end of the pipe only once every writing end is closed, the parent's copy
    // included.
    close(ends[1]);
    if (pid_ < 0) {
        close(ends[0]);
        return;
    }
    answer_ = ends[0];
}

ChildProcess::~ChildProcess() {
    if (started()) {
        kill();
    }
}

std::optional<std::string> ChildProcess::read_answer(
    std::chrono::steady_clock::time_point deadline) {
    if (answer_ < 0) {
        return std::nullopt;
    }
    return read_to_end(answer_, deadline);
}

std::string ChildProcess::read_answer() {
    return answer_ >= 0 ? read_to_end(answer_, std::nullopt).value_or("") : "";
}

ChildEnd ChildProcess::wait() {
    ChildEnd end;
    if (!started()) {
        return end;
    }
    int status = 0;
    if (waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status)) {
        end.status = WEXITSTATUS(status);
    }
    // Makes started() false, so the destructor cannot signal a process id that has since been
    // reused.
    pid_ = -1;
    if (answer_ >= 0) {
        close(answer_);
        answer_ = -1;
    }
    return end;
}

ChildEnd ChildProcess::kill() {
    if (started()) {
        ::kill(pid_, SIGKILL);
    }
    return wait();
}
