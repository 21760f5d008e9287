#pragma once
// Runs a piece of work in a child process whose files may not grow past a size limit (SIGXFSZ
// ignored, so a write past it fails with EFBIG as on a full disk). The way to make a save fail at
// write time rather than at open.

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

enum class ChildResult { Succeeded, Failed, Crashed };

inline ChildResult RunWithFileSizeLimit(rlim_t bytes, const std::function<bool()>& work) {
  const pid_t child = fork();
  if (child < 0) return ChildResult::Crashed;
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    _exit(work() ? 0 : 1);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return ChildResult::Crashed;
  switch (WEXITSTATUS(status)) {
    case 0: return ChildResult::Succeeded;
    case 1: return ChildResult::Failed;
    default: return ChildResult::Crashed;
  }
}
