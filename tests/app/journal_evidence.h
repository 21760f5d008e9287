#pragma once
// The fixture of the tests that hold what a save and an open of a data file set take for a fact:
// real files, real child processes (another user, descriptor and file-size limits, kills). A set
// saved with markers (support/marked_sets.h), saves cut short at a rename, a set put back from a
// backup, an open in a child that first lowers a limit or gives up its permissions.

#include "app/commit_journal.h"
#include "app/data_files.h"
#include "storage/file_names.h"
#include "storage/safe_files.h"
#include "storage/save_turn.h"
#include "app/test_data_files.h"
#include "support/built_program.h"
#include "support/child_process.h"
#include "support/path_look.h"
#include "support/marked_sets.h"
#include "support/saves_in_child.h"
#include "app/file_failure_text.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <csignal>
#include <functional>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>


inline bool MakeSparse(const QString& path, off_t size) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = ::ftruncate(fd, size) == 0;
  return ::close(fd) == 0 && ok;
}

inline constexpr off_t FortyGigabytes = off_t{40} << 30;

// In a child: gives up the power to pass permission checks (root keeps its id but no longer
// reads what its modes deny it, as another user), so a file of mode 000 cannot be read.
inline bool BecomeAnotherUser() { return DropPermissionOverride(); }
inline constexpr mode_t UnreadableMode = 0000;

class JournalEvidence : public MarkedSetsFixture {
 protected:
  static QStringList Names(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }
  // Every name of the folder with what lies there, but for the lock file a killed save left (free,
  // and removed by the next save or open that takes the turn).
  std::vector<Found> Everything(const QString& folder) const {
    std::vector<Found> all;
    for (const QString& name : Names(folder)) {
      if (!name.endsWith(QLatin1String(".taldrin-lock"))) all.push_back(Look(QDir(folder).filePath(name)));
    }
    return all;
  }
  QString Temp(const char* of) const {
    const QStringList temps = Names(dir.path()).filter(QLatin1Char('.') + QLatin1String(of) + ".taldrin-save.");
    return temps.size() == 1 ? Path(temps[0]) : QString();
  }

  // A set saved with marker 1, then a save with marker 2 killed right after its `killAt`-th rename.
  // The files of a set, with the test data file in test mode.
  static QStringList SetOf(bool testMode) {
    return testMode ? QStringList{"radio.dat", "radio.fre", "radio.ted"} : QStringList{"radio.dat", "radio.fre"};
  }
  // A first save of `set` (marked 1), its files kept in `backup`; the next save is marked 2.
  void SaveAndBackUp(const QStringList& set, bool testMode, std::vector<QByteArray>& backup) {
    cfg.TestModeEnabled = testMode ? -1 : 0;
    MarkSave(cfg, 1);
    ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
    for (const QString& name : set) backup.push_back(ReadWholeFile(Path(name)));
    MarkSave(cfg, 2);
  }
  // The files of `set` put back from `backup` after a save was cut short: the set opens as the
  // first save left it, with no other file beside it; then the folder is emptied.
  void PutBackAndOpen(const QStringList& set, const std::vector<QByteArray>& backup, bool testMode) {
    for (std::size_t i = 0; i < backup.size(); ++i) ASSERT_TRUE(WriteWholeFile(Path(set[static_cast<qsizetype>(i)]), backup[i]));
    FileFailure failure;
    EXPECT_EQ(OpenedMarker(Path("radio.dat"), &failure, testMode), 1) << FileFailureLine(lang, failure).toStdString();
    EXPECT_EQ(Names(dir.path()), set);
    for (const QString& name : Names(dir.path())) QFile::remove(Path(name));
  }
  void CutShortAt(int killAt) {
    MarkSave(cfg, 1);
    ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
    MarkSave(cfg, 2);
    ASSERT_TRUE(SaveKilledAt(cfg, Path("radio.dat"), report, killAt));
    ASSERT_TRUE(QFile::exists(Path(".radio.dat.taldrin-commit")));
  }

  // Opens radio.dat in a child that first runs `before` (becomes another user, lowers a limit);
  // the failure comes back through a file.
  FileFailure OpenInChild(const std::function<bool()>& before) {
    const QString said = Path("said.txt");
    const int child = RunInChild([&] {
      ConfigFixture reader;
      FileFailure failure;
      FileErrorReport r{};
      r.Failure = &failure;
      if (!before()) return 9;
      const bool opened = OpenDataFileAt(*reader.cfg, reader.rules, Path("radio.dat"), r, nullptr);
      RaiseOpenFiles();
      const QByteArray line = QByteArray::number(static_cast<int>(failure.Fault)) + '\n' + QFile::encodeName(failure.Path);
      const int fd = ::open(QFile::encodeName(said).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      if (fd < 0 || ::write(fd, line.constData(), static_cast<std::size_t>(line.size())) != line.size()) return 8;
      ::close(fd);
      return opened ? 1 : 0;
    });
    FileFailure failure;
    if (child != 0) {
      ADD_FAILURE() << "the open in the child ended with " << child;
      return failure;
    }
    const QList<QByteArray> lines = ReadWholeFile(said).split('\n');
    QFile::remove(said);
    if (lines.size() != 2) return failure;
    failure.Fault = static_cast<FileFault>(lines[0].toInt());
    failure.Path = QFile::decodeName(lines[1]);
    return failure;
  }

};
