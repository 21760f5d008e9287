#pragma once
// Saves of a data file set run in a child process, for the tests that look at what a save leaves
// on disk when it is killed or stopped by something it must not touch.

#include "app/data_files.h"
#include "storage/safe_files.h"
#include "support/child_process.h"
#include "support/config_fixture.h"
#include "support/data_files_fixture.h"
#include "support/fake_notifier.h"

#include <QFile>
#include <QStringList>

#include <csignal>

// How a save and the open after it went in a child.
struct SaveOpenOutcome {
  ChildEnd End;
  bool Saved = false;
  bool Opened = false;
  QStringList Messages;  // what the notifier was given, in order
};

// Saves `data` as `path`, then opens `path` with a fresh configuration, in a child that may take
// 20 s at most. The messages come back through `messagesFile`.
inline SaveOpenOutcome SaveAndOpenInChild(ConfigData& data, const QString& path, FakeNotifier& notifier,
                                          const FileErrorReport& report, const QString& messagesFile) {
  QFile::remove(messagesFile);
  SaveOpenOutcome outcome;
  outcome.End = WaitForChild(StartChild(
      [&] {
        notifier.Clear();
        const bool saved = SaveDataFileAs(data, path, report);
        ConfigFixture other;
        const bool opened = OpenDataFileAt(*other.cfg, other.rules, path, report, nullptr);
        if (!WriteWholeFile(messagesFile, notifier.Texts().join(QStringLiteral("\n--\n")).toUtf8())) return 9;
        return (saved ? 1 : 0) | (opened ? 2 : 0);
      },
      20));
  outcome.Saved = outcome.End.Exited && (outcome.End.ExitCode & 1) != 0;
  outcome.Opened = outcome.End.Exited && (outcome.End.ExitCode & 2) != 0;
  const QString texts = QString::fromUtf8(ReadWholeFile(messagesFile));
  if (!texts.isEmpty()) outcome.Messages = texts.split(QStringLiteral("\n--\n"));
  QFile::remove(messagesFile);
  return outcome;
}

// Saves `cfg` as `path` in a child that kills itself with SIGKILL at commit step `killAt` (0: before
// the first rename; n: right after the n-th rename). True when it was killed.
inline bool SaveKilledAt(ConfigData& cfg, const QString& path, const FileErrorReport& report, int killAt) {
  const pid_t child = StartChild([&] {
    int done = 0;
    const auto commit = [&](StagedWrite& file) {
      if (done == killAt) ::raise(SIGKILL);
      const bool ok = file.Commit();
      if (++done == killAt) ::raise(SIGKILL);
      return ok;
    };
    SaveDataFileAs(cfg, path, report, commit);
    return 0;
  });
  return WaitForChild(child).Signal == SIGKILL;
}
