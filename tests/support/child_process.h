#pragma once
// Runs a piece of a test in a child process, for failures that only a real system gives:
// - a file-size limit, as on a full disk: a write past the limit fails with EFBIG (SIGXFSZ is
//   ignored, so the child is not killed), and no root is needed;
// - a time limit: a call that would block for ever (a FIFO opened as a file) ends the child.
// The parent then looks at the exit code and at what the child left on disk.

#include <functional>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The child's exit code (body's result, 0..254), or -1 when it was killed, the time limit too.
inline int RunInChild(const std::function<int()>& body, rlim_t fileSizeLimit = RLIM_INFINITY,
                      unsigned timeLimitSeconds = 20) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{fileSizeLimit, fileSizeLimit};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(255);
    ::alarm(timeLimitSeconds);
    ::_exit(body() & 0xFF);
  }
  if (pid < 0) return -1;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline int RunWithFileSizeLimit(rlim_t limitBytes, const std::function<int()>& body) {
  return RunInChild(body, limitBytes);
}
