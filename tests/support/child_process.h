#pragma once
// Runs a piece of a test in a child process, for failures that only a real system gives:
// - a file-size limit, as on a full disk: a write past the limit fails with EFBIG (SIGXFSZ is
//   ignored, so the child is not killed), and no root is needed;
// - a time limit: a call that would block for ever (a FIFO opened as a file) ends the child;
// - another program at work on the same files at the same time (children started side by side);
// - a signal sent while the child works (StartChild, then WaitForChild);
// - no descriptor left to open a file with (LimitOpenFiles), as with `ulimit -n`.
// The parent then looks at the exit code and at what the child left on disk.

#include <functional>
#include <string>
#include <vector>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// How a child ended.
struct ChildEnd {
  bool Exited = false;  // false: ended by a signal (SIGXFSZ, the time limit) or not started
  int ExitCode = -1;
  int Signal = 0;
};

// Starts `body` in a child process and returns at once: the child's id, or -1 when it could not
// be started. The child ends with body's result (0..255), or by SIGALRM after `timeLimitSeconds`,
// so a child that would wait for ever still ends. Several children run side by side. The child
// has the default actions of SIGTERM and SIGINT, as a program started from a terminal has them.
inline pid_t StartChild(const std::function<int()>& body, unsigned timeLimitSeconds = 20) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    ::alarm(timeLimitSeconds);
    ::_exit(body() & 0xFF);
  }
  return pid;
}

// Waits for a child of StartChild to end.
inline ChildEnd WaitForChild(pid_t pid) {
  ChildEnd end;
  if (pid < 0) return end;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return end;
  }
  end.Exited = WIFEXITED(status);
  end.ExitCode = end.Exited ? WEXITSTATUS(status) : -1;
  end.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return end;
}

// Runs `body` in a child under the file-size limit and the time limit, with SIGXFSZ set to
// `fileSizeSignal`, and waits for it.
inline ChildEnd RunInChildUntilItEnds(const std::function<int()>& body, rlim_t fileSizeLimit,
                                      unsigned timeLimitSeconds, void (*fileSizeSignal)(int)) {
  return WaitForChild(StartChild(
      [&] {
        std::signal(SIGXFSZ, fileSizeSignal);
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 255;
        return body();
      },
      timeLimitSeconds));
}

// The child's exit code (body's result, 0..254), or -1 when it was killed, the time limit too.
inline int RunInChild(const std::function<int()>& body, rlim_t fileSizeLimit = RLIM_INFINITY,
                      unsigned timeLimitSeconds = 20) {
  return RunInChildUntilItEnds(body, fileSizeLimit, timeLimitSeconds, SIG_IGN).ExitCode;
}

inline int RunWithFileSizeLimit(rlim_t limitBytes, const std::function<int()>& body) {
  return RunInChild(body, limitBytes);
}

// Runs `body` in a child whose SIGXFSZ disposition is the default one, as a process starts,
// under the file-size limit: the child is killed at the first write past the limit unless the
// code it runs ignores the signal itself.
inline ChildEnd RunWithDefaultFileSizeSignal(rlim_t fileSizeLimit, const std::function<int()>& body) {
  return RunInChildUntilItEnds(body, fileSizeLimit, 60, SIG_DFL);
}

// Built with the sanitizers, a program needs descriptors of its own for their checks (a pipe to
// test memory before a virtual call is trusted, the symbolizer): under a descriptor limit those
// checks fail and end the program, so a whole program run under the limit is tried in the plain
// build alone.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool SanitizerBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool SanitizerBuild = true;
#else
inline constexpr bool SanitizerBuild = false;
#endif
#else
inline constexpr bool SanitizerBuild = false;
#endif

// In a child: lowers the limit of open descriptors (the soft RLIMIT_NOFILE, as `ulimit -n` does)
// to `count`, or with 0 to the lowest descriptor not in use, so the next file the child opens
// fails with EMFILE. The hard limit stays: RaiseOpenFiles gives the child its descriptors back,
// to write down what it found.
inline bool LimitOpenFiles(rlim_t count = 0) {
  if (count == 0) {
    const int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);  // the lowest one free
    if (lowest < 0) return false;
    ::close(lowest);
    count = static_cast<rlim_t>(lowest);
  }
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
  limit.rlim_cur = count;
  return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}
inline bool RaiseOpenFiles() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
  limit.rlim_cur = limit.rlim_max;
  return ::setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

// In a child: runs the program (its path and arguments) in place of the child, its error output
// going to the file `errorOutput`. Returns only when the program could not be started, with a
// line that names it in `errorOutput`.
inline int ExecWithErrorOutput(const char* program, std::vector<std::string> args, const char* errorOutput) {
  // Opened before the program runs, so its messages are kept even past the limit's first write.
  const int fd = ::open(errorOutput, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0) return 254;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program));
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::execv(program, argv.data());
  std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(errno));  // into errorOutput
  return 253;
}

// In a child run as root: gives up the capabilities that pass every permission check, so a
// folder without write permission refuses the child as it refuses any user. The files the
// child owns (root's own, at the test's temporary folders) stay readable by their owner bits.
inline bool DropPermissionOverride() {
  if (::getuid() != 0) return true;
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  for (const unsigned cap : {unsigned{CAP_DAC_OVERRIDE}, unsigned{CAP_DAC_READ_SEARCH}, unsigned{CAP_FOWNER}}) {
    data[0].effective &= ~(1u << cap);
    data[0].permitted &= ~(1u << cap);
  }
  return ::syscall(SYS_capset, &header, data) == 0;
}
