// Built without the fortified wrappers, which would define read and open inline here.
#undef _FORTIFY_SOURCE
#include "failing_calls.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>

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
  int Failed = 0;
  int Descriptors[16] = {};  // Read: the descriptors opened at Path, -1 for none
};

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

// The error a call at `path` (or on descriptor `fd`) is to fail with, 0 for none.
int FailureOf(Call call, const char* path, int fd = -1) {
  if (inForce.load(std::memory_order_acquire) == 0) return 0;
  const Held held;
  for (Slot& s : rules) {
    if (!s.Used || s.What != call || s.Left == 0) continue;
    bool match = call == Call::Flock;
    if (call == Call::Read) {
      for (const int d : s.Descriptors) match = match || (d >= 0 && d == fd);
    } else if (path) {
      match = match || std::strcmp(path, s.Path) == 0;
    }
    if (!match) continue;
    if (s.Left > 0) --s.Left;
    ++s.Failed;
    return s.Error;
  }
  return 0;
}

// A descriptor opened at `path`, for the reads a rule fails; one closed is forgotten.
void Opened(const char* path, int fd) {
  if (fd < 0 || inForce.load(std::memory_order_acquire) == 0) return;
  const Held held;
  for (Slot& s : rules) {
    if (!s.Used || s.What != Call::Read || std::strcmp(path, s.Path) != 0) continue;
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

FailingCall::FailingCall(Call call, const QString& path, int error, int times) {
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
