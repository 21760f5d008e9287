// Built without the fortified wrappers, which would define read and open inline here.
#undef _FORTIFY_SOURCE
#include "failing_calls.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <functional>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using FailingCalls::Call;

struct Slot {
  bool Used = false;
  Call What = Call::Stat;
  char Path[4096] = {};
  int Error = 0;
  int Left = 0;  // calls still to fail; negative: every one
  int Pass = 0;  // calls still to pass before the first fails
  int Failed = 0;
  int Descriptors[16] = {};  // Read, Fsync, Fcntl: the descriptors opened at Path, -1 for none
  const std::function<void()>* Before = nullptr;  // run in place of failing, then the call goes on
};

// Whether a rule's call works on descriptors opened at its path.
bool OnDescriptors(Call call) { return call == Call::Read || call == Call::Fsync || call == Call::Fcntl; }

// Whether `path` is the rule's: the same, or beginning with its front when it ends in "*".
bool Names(const Slot& s, const char* path) {
  const std::size_t length = std::strlen(s.Path);
  if (length > 0 && s.Path[length - 1] == '*') return std::strncmp(path, s.Path, length - 1) == 0;
  return std::strcmp(path, s.Path) == 0;
}

constexpr int Slots = 4;
Slot rules[Slots];
std::atomic<int> inForce{0};  // no rule in force: every call goes straight to the C library
std::atomic_flag busy = ATOMIC_FLAG_INIT;

class Held {
 public:
  Held() {
    while (busy.test_and_set(std::memory_order_acquire)) {
    }
  }
  ~Held() { busy.clear(std::memory_order_release); }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
};

int MatchOf(Call call, const char* path, int fd, const std::function<void()>** before);

// The error a call at `path` (or on descriptor `fd`) is to fail with, 0 for none. A rule that runs
// something before the call runs it here, the rules free for the calls it makes.
int FailureOf(Call call, const char* path, int fd = -1) {
  if (inForce.load(std::memory_order_acquire) == 0) return 0;
  const std::function<void()>* before = nullptr;
  const int error = MatchOf(call, path, fd, &before);
  if (before) (*before)();
  return error;
}

int MatchOf(Call call, const char* path, int fd, const std::function<void()>** before) {
  const Held held;
  for (Slot& s : rules) {
    if (!s.Used || s.What != call || s.Left == 0) continue;
    bool match = call == Call::Flock;
    if (OnDescriptors(call)) {
      for (const int d : s.Descriptors) match = match || (d >= 0 && d == fd);
    } else if (path) {
      match = match || Names(s, path);
    }
    if (!match) continue;
    if (s.Pass > 0) {
      --s.Pass;
      return 0;
    }
    if (s.Left > 0) --s.Left;
    ++s.Failed;
    *before = s.Before;
    return s.Before ? 0 : s.Error;
  }
  return 0;
}

// A descriptor opened at `path`, for the reads a rule fails; one closed is forgotten.
void Opened(const char* path, int fd) {
  if (fd < 0 || inForce.load(std::memory_order_acquire) == 0) return;
  const Held held;
  for (Slot& s : rules) {
    if (!s.Used || !OnDescriptors(s.What) || !Names(s, path)) continue;
    for (int& d : s.Descriptors) {
      if (d < 0) {
        d = fd;
        break;
      }
    }
  }
}

void Closed(int fd) {
  if (inForce.load(std::memory_order_acquire) == 0) return;
  const Held held;
  for (Slot& s : rules) {
    for (int& d : s.Descriptors) {
      if (s.Used && d == fd) d = -1;
    }
  }
}

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

int Failing(int error) {
  errno = error;
  return -1;
}

mode_t ModeOf(int flags, std::va_list args) {
  return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

}  // namespace

namespace FailingCalls {

FailingCall::FailingCall(Call call, const QString& path, std::function<void()> before, int after)
    : before_(std::move(before)) {
  Start(call, path, 0, 1, after);
}

FailingCall::FailingCall(Call call, const QString& path, int error, int times, int after) {
  Start(call, path, error, times, after);
}

void FailingCall::Start(Call call, const QString& path, int error, int times, int after) {
  const QByteArray name = QFile::encodeName(path);
  const Held held;
  for (int i = 0; i < Slots; ++i) {
    Slot& s = rules[i];
    if (s.Used) continue;
    s = Slot{};
    s.Used = true;
    s.What = call;
    std::strncpy(s.Path, name.constData(), sizeof s.Path - 1);
    s.Error = error;
    s.Left = times > 0 ? times : -1;
    s.Pass = after;
    s.Before = before_ ? &before_ : nullptr;
    for (int& d : s.Descriptors) d = -1;
    slot_ = i;
    inForce.fetch_add(1, std::memory_order_release);
    return;
  }
}

FailingCall::~FailingCall() {
  if (slot_ < 0) return;
  const Held held;
  rules[slot_].Used = false;
  inForce.fetch_sub(1, std::memory_order_release);
}

int FailingCall::Failed() const {
  if (slot_ < 0) return 0;
  const Held held;
  return rules[slot_].Failed;
}

}  // namespace FailingCalls

// The calls themselves, in front of the C library's.
extern "C" {

int stat(const char* __restrict path, struct stat* __restrict buf) noexcept {
  static const auto real = Real<int (*)(const char*, struct stat*)>("stat");
  const int error = FailureOf(Call::Stat, path);
  return error != 0 ? Failing(error) : real(path, buf);
}

int stat64(const char* __restrict path, struct stat64* __restrict buf) noexcept {
  static const auto real = Real<int (*)(const char*, struct stat64*)>("stat64");
  const int error = FailureOf(Call::Stat, path);
  return error != 0 ? Failing(error) : real(path, buf);
}

int lstat(const char* __restrict path, struct stat* __restrict buf) noexcept {
  static const auto real = Real<int (*)(const char*, struct stat*)>("lstat");
  const int error = FailureOf(Call::Lstat, path);
  return error != 0 ? Failing(error) : real(path, buf);
}

int lstat64(const char* __restrict path, struct stat64* __restrict buf) noexcept {
  static const auto real = Real<int (*)(const char*, struct stat64*)>("lstat64");
  const int error = FailureOf(Call::Lstat, path);
  return error != 0 ? Failing(error) : real(path, buf);
}

namespace {
// An open through the C library's `real`, unless a rule fails it.
int OpenThrough(int (*real)(const char*, int, ...), const char* path, int flags, mode_t mode) {
  const int error = FailureOf(Call::Open, path);
  if (error != 0) return Failing(error);
  const int fd = real(path, flags, mode);
  Opened(path, fd);
  return fd;
}
}  // namespace

int open(const char* path, int flags, ...) {
  static const auto real = Real<int (*)(const char*, int, ...)>("open");
  std::va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenThrough(real, path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  static const auto real = Real<int (*)(const char*, int, ...)>("open64");
  std::va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenThrough(real, path, flags, mode);
}

ssize_t read(int fd, void* buf, size_t count) {
  static const auto real = Real<ssize_t (*)(int, void*, size_t)>("read");
  const int error = FailureOf(Call::Read, nullptr, fd);
  return error != 0 ? Failing(error) : real(fd, buf, count);
}

ssize_t pread(int fd, void* buf, size_t count, off_t offset) {
  static const auto real = Real<ssize_t (*)(int, void*, size_t, off_t)>("pread");
  const int error = FailureOf(Call::Read, nullptr, fd);
  return error != 0 ? Failing(error) : real(fd, buf, count, offset);
}

ssize_t pread64(int fd, void* buf, size_t count, off64_t offset) {
  static const auto real = Real<ssize_t (*)(int, void*, size_t, off64_t)>("pread64");
  const int error = FailureOf(Call::Read, nullptr, fd);
  return error != 0 ? Failing(error) : real(fd, buf, count, offset);
}

int fsync(int fd) {
  static const auto real = Real<int (*)(int)>("fsync");
  const int error = FailureOf(Call::Fsync, nullptr, fd);
  return error != 0 ? Failing(error) : real(fd);
}

namespace {
// An fcntl through the C library's `real`, unless a rule fails it; its third argument, when the
// command takes one, is an int or a pointer, passed on as a pointer-sized value.
int FcntlThrough(int (*real)(int, int, ...), int fd, int cmd, void* arg) {
  const int error = FailureOf(Call::Fcntl, nullptr, fd);
  return error != 0 ? Failing(error) : real(fd, cmd, arg);
}
}  // namespace

int fcntl(int fd, int cmd, ...) {
  static const auto real = Real<int (*)(int, int, ...)>("fcntl");
  std::va_list args;
  va_start(args, cmd);
  void* arg = va_arg(args, void*);
  va_end(args);
  return FcntlThrough(real, fd, cmd, arg);
}

int fcntl64(int fd, int cmd, ...) {
  static const auto real = Real<int (*)(int, int, ...)>("fcntl64");
  std::va_list args;
  va_start(args, cmd);
  void* arg = va_arg(args, void*);
  va_end(args);
  return FcntlThrough(real, fd, cmd, arg);
}

int rename(const char* from, const char* to) noexcept {
  static const auto real = Real<int (*)(const char*, const char*)>("rename");
  const int error = FailureOf(Call::Rename, to);
  return error != 0 ? Failing(error) : real(from, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept {
  static const auto real = Real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
  const int error = FailureOf(Call::Rename, to);
  return error != 0 ? Failing(error) : real(fromFolder, from, toFolder, to, flags);
}

int close(int fd) {
  static const auto real = Real<int (*)(int)>("close");
  Closed(fd);
  return real(fd);
}

int flock(int fd, int operation) noexcept {
  static const auto real = Real<int (*)(int, int)>("flock");
  const int error = FailureOf(Call::Flock, nullptr, fd);
  return error != 0 ? Failing(error) : real(fd, operation);
}

}  // extern "C"
