#pragma once
// Saves and opens of one data file take turns, in this program and in any other: each holds the
// save lock of the record's file while it reads or writes the set, so the pair on disk is always
// one save's and is never read half committed.
//
// The lock is the system's own lock (flock) on a hidden file beside the record's file,
// ".radio.dat.taldrin-lock" for "radio.dat", a name no user gives. It ends with the program that
// holds it: a live save keeps it however long its disk takes, and the lock of a program that was
// killed is free at once, whatever is left on disk. The program makes its lock files whole in one
// step (written aside, then given the name), holding nothing but a fixed signature, and a save
// removes its lock file before it lets go of it. So a file at that name is the program's own only
// when it is a regular file holding the signature (or nothing, as a power cut may leave it).
// Anything else there - a folder, a symbolic link, a pipe, a device, a file of the user's - is
// never waited on, never read past a few bytes and never removed: the save or the open fails at
// once and names it. A lock that cannot be looked at or opened stops the save or the open with
// the system's reason: that is no evidence that nobody else saves.

#include "storage/file_failure.h"

#include <QString>

#include <chrono>

#include <sys/types.h>

class SaveTurn {
 public:
  SaveTurn() = default;
  ~SaveTurn() { Release(); }
  SaveTurn(const SaveTurn&) = delete;
  SaveTurn& operator=(const SaveTurn&) = delete;

  // How long a save or an open waits for another program's turn to end.
  static constexpr std::chrono::milliseconds Wait{3000};
  // What a lock file of the program holds.
  static const QByteArray& Signature();
  // The lock file of the record at `recordPath`: ".radio.dat.taldrin-lock" beside "radio.dat".
  static QString LockPath(const QString& recordPath);

  // What the turn is taken for. A save stops when its lock file cannot be made for an error of
  // the disk (an I/O error, a full disk, no descriptor left): without the lock another program's
  // open could finish the save's journal under it. A read goes on without it, and checks what it
  // read instead (app/data_files.cpp).
  enum class Purpose { Saving, Reading };

  // Takes the turn of the record at `recordPath` (the file the record is written to, links
  // followed). While another program holds it, waits up to `Wait`, the window staying live (it
  // repaints, its timers run, the user's input waits). False, with `failure` naming the record's
  // file, when another program keeps the turn past the wait (BeingSaved) or something else lies
  // at the lock's name (LockIs...). A lock that cannot be looked at, opened or read (a disk error,
  // no permission, no descriptor left) is no evidence that nobody else saves: false, with `failure`
  // naming the lock and the system's reason; so is, for a save, a lock file that could not be
  // made for such an error. A folder that takes no new file (no permission, read-only, a name too
  // long) and a disk that has no locks at all are no reason to fail: the read or the save then goes
  // on without the lock (a save in such a folder fails on its own, as it can make no new copy
  // there; a read that cannot make the lock file for another reason goes on too).
  bool Take(const QString& recordPath, FileFailure* failure, Purpose purpose = Purpose::Saving);
  // Removes the lock file and lets go of the turn; nothing when none is held.
  void Release();
  // Whether the turn is held (false after a Take that went on without the lock).
  bool Held() const { return fd_ >= 0; }
  // Whether the last Take went on without the lock because the disk has no locks (flock refused
  // for another reason than another holder): another program may be saving the set meanwhile.
  bool NoLocks() const { return noLocks_; }

  // The pause between two looks of a wait: the window of the thread repaints and its timers run,
  // the user's input waits (a wait nested in that one only sleeps).
  static void PauseBetweenLooks();

 private:
  enum class Step { Held, Busy, Retry, WithoutLock, NoLocks, InTheWay, Failed, NotMade };
  Step TryOnce(const QByteArray& lockName, Purpose purpose, int& waitingOn, FileFault* inTheWay, int* error);
  Step Create(const QByteArray& lockName, Purpose purpose, int* error);

  int fd_ = -1;
  bool noLocks_ = false;
  QByteArray lockName_;  // the lock's path as the system spells it
};
