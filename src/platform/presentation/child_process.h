#pragma once
// A forked child that answers its parent through a pipe: the renderer probe, which must not
// load a GL driver into the game, and the tests of code that ends its own process.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

struct ChildEnd {
    int status = -1;  // the exit status; -1 when the child did not exit by itself
};

class ChildProcess {
  public:
    // Forks. The child runs body with the writing end of the answer pipe, flushes its
    // standard streams and ends with the status body returns; it never returns here.
    // Without a pipe or a process, started() is false and the child answers nothing.
    explicit ChildProcess(const std::function<int(int answer)>& body);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Kills and reaps a child not yet ended.
    ~ChildProcess();

    bool started() const { return pid_ > 0; }
    // Everything the child wrote until it closed its end (by ending, usually); nullopt when
    // the deadline passes first.
    std::optional<std::string> read_answer(std::chrono::steady_clock::time_point deadline);
    // The same with no deadline: for a child that cannot hang (it set an alarm, say).
    std::string read_answer();
    // Waits for the child to end.
    ChildEnd wait();
    // Kills the child if it still runs, and reaps it.
    ChildEnd kill();

  private:
    pid_t pid_ = -1;
    int answer_ = -1;  // the reading end
};
