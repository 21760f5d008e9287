#pragma once
// A seam of the app tests: makes chosen calls to the system fail in this test program, as a disk
// error, a permission, a descriptor limit or a disk without locks would, at one name and at one
// moment, where no real condition gives that answer at that call alone. The test program's own
// stat, lstat, open, read and flock stand in front of the C library's (they win the link), and
// pass every call on to it unless a FailingCall in force names it.

#include <QString>

namespace FailingCalls {

enum class Call {
  Stat,   // stat (links followed) of the path
  Lstat,  // lstat of the path
  Open,   // open of the path
  Read,   // read from a descriptor opened at the path while the rule is in force
  Flock,  // flock of any descriptor (the path is not looked at): a disk without locks
};

// While it lives, the calls `call` at `path` fail with `error`: the first `times` of them, or
// every one when `times` is 0. At most four are in force at once.
class FailingCall {
 public:
  FailingCall(Call call, const QString& path, int error, int times = 1);
  ~FailingCall();
  FailingCall(const FailingCall&) = delete;
  FailingCall& operator=(const FailingCall&) = delete;
  // How many calls it made fail: a test checks that its fault was met where it meant it.
  int Failed() const;

 private:
  int slot_ = -1;
};

}  // namespace FailingCalls
