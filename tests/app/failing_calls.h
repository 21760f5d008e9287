#pragma once
// A seam of the app tests: makes chosen calls to the system fail in this test program, as a disk
// error, a permission, a descriptor limit or a disk without locks would, at one name and at one
// moment, where no real condition gives that answer at that call alone. The test program's own
// stat, lstat, open, read, pread, fsync, fcntl, rename and flock stand in front of the C
// library's (they win the link), and
// pass every call on to it unless a FailingCall in force names it. A path that ends in "*" names
// every path that begins with what comes before it (a temporary whose random end is not known).

#include <QString>

#include <functional>

namespace FailingCalls {

enum class Call {
  Stat,   // stat (links followed) of the path
  Lstat,  // lstat of the path
  Open,   // open of the path
  Read,   // read or pread from a descriptor opened at the path while the rule is in force
  Flock,  // flock of any descriptor (the path is not looked at): a disk without locks
  Fsync,  // fsync of a descriptor opened at the path (a folder's too) while the rule is in force
  Fcntl,  // fcntl of a descriptor opened at the path while the rule is in force
  Rename, // rename (or renameat2) whose new name is the path
};

// While it lives, the calls `call` at `path` fail with `error`: the first `times` of them, or
// every one when `times` is 0, after the first `after` of them passed. At most four are in force
// at once.
class FailingCall {
 public:
  FailingCall(Call call, const QString& path, int error, int times = 1, int after = 0);
  // The first call `call` at `path` (after the first `after` of them passed) runs `before`
  // (another program's step, at that very moment), then goes on as the C library's.
  FailingCall(Call call, const QString& path, std::function<void()> before, int after = 0);
  ~FailingCall();
  FailingCall(const FailingCall&) = delete;
  FailingCall& operator=(const FailingCall&) = delete;
  // How many calls it made fail: a test checks that its fault was met where it meant it.
  int Failed() const;

 private:
  void Start(Call call, const QString& path, int error, int times, int after);

  int slot_ = -1;
  std::function<void()> before_;
};

}  // namespace FailingCalls
