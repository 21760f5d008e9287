// A file-size limit (`ulimit -f`) as a process meets it: SIGXFSZ with its default disposition,
// which ends a process at the first write past the limit. The program and its tools ignore the
// signal first thing, so the write fails instead and the checked saves report it; a save under
// the limit keeps the earlier files whole and leaves no temporary behind.

#include "app/builtin_texts.h"
#include "app/data_files.h"
#include "storage/file_names.h"
#include "storage/file_size_signal.h"
#include "app/saved_copy.h"
#include "mainwindow/file_commands.h"

#include "support/built_program.h"
#include "support/child_process.h"
#include "support/config_fixture.h"
#include "support/queued_file_dialogs.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

const char* const SampleMaker = BuiltProgram::SampleMaker;

// make_sample_data over an earlier pair, with room for neither new file: it ends by itself with
// its message, which names the file that failed, and the earlier pair stays as it was (it used to
// delete it before writing).
TEST(FileSizeLimit, TheSampleMakerFailsItsWriteAndKeepsTheEarlierPair) {
  ASSERT_TRUE(IsBuilt(SampleMaker));
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("data"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString data = QDir(folder).filePath(QStringLiteral("many.dat"));
  const std::string dataArg = QFile::encodeName(data).toStdString();
  const std::string errors = QFile::encodeName(dir.filePath(QStringLiteral("errors.txt"))).toStdString();

  const ChildEnd made = RunWithDefaultFileSizeSignal(RLIM_INFINITY, [&] {
    return ExecWithErrorOutput(SampleMaker, {dataArg, "5"}, errors.c_str());
  });
  ASSERT_TRUE(made.Exited);
  ASSERT_EQ(made.ExitCode, 0);
  const QByteArray earlierData = ReadWholeFile(data);
  const QByteArray earlierChannels = ReadWholeFile(ChannelFilePath(data));
  ASSERT_EQ(earlierData.size(), RadioDataDiskSize);
  ASSERT_EQ(earlierChannels.size(), 5 * FreDataDiskSize);

  // 758 channels need 67,462 bytes of channel file; the data file alone needs 11,901.
  for (const rlim_t limit : {rlim_t{8192}, rlim_t{20000}}) {
    SCOPED_TRACE(limit);
    const ChildEnd end = RunWithDefaultFileSizeSignal(limit, [&] {
      return ExecWithErrorOutput(SampleMaker, {dataArg, "758"}, errors.c_str());
    });
    EXPECT_TRUE(end.Exited) << "ended by signal " << end.Signal;
    EXPECT_EQ(end.ExitCode, 1);
    // The channel file, written first, is the one that failed, and the message names it.
    const QByteArray said = ReadWholeFile(QString::fromStdString(errors));
    EXPECT_TRUE(said.contains("could not write " + QFile::encodeName(ChannelFilePath(data)) + ": the disk is full"))
        << said.toStdString();
    EXPECT_EQ(ReadWholeFile(data), earlierData);
    EXPECT_EQ(ReadWholeFile(ChannelFilePath(data)), earlierChannels);
    EXPECT_EQ(FilesIn(folder), (QStringList{"many.dat", "many.fre"}));
  }
}

// The program's Save under the limit, in a child that starts with the default disposition and
// calls the program's start-up step: the save fails with the file error naming the file and the
// full disk, the earlier files stay, the data still count as changed, and the child ends by
// itself. Without the start-up step the same save is the end of the process.
TEST(FileSizeLimit, TheProgramsSaveReportsTheLimitOnceItsStartUpIgnoresTheSignal) {
  TestContext t;
  InitMessages(t.ctx.Messages);
  QTemporaryDir dir;
  const QString data = dir.filePath(QStringLiteral("radio.dat"));
  ConfigData& cfg = t.ctx.Config;
  ASSERT_TRUE(SaveDataFileAs(cfg, data, FileErrorReport{}));
  const QByteArray earlier = ReadWholeFile(data);
  cfg.RadioData.SettingsPart.OptionData.TOT = 9;
  QueuedFileDialogs dialogs;
  FileCommands commands(t.ctx, dialogs);
  const QString expected = QStringLiteral("file error.\n") + data + QStringLiteral(": ") + t.ctx.Lang.GetLangText(9506);

  const auto save = [&](bool startUp) {
    return RunWithDefaultFileSizeSignal(4096, [&] {
      if (startUp) IgnoreFileSizeSignal();
      int code = commands.Save() ? 1 : 0;
      const QStringList texts = t.notifier.Texts();
      // The save's question, then the file error.
      if (texts.size() != 2 || texts.at(1) != expected) code |= 2;
      if (!IsDataModified(cfg)) code |= 4;
      return code;
    });
  };
  const ChildEnd ended = save(true);
  EXPECT_TRUE(ended.Exited) << "ended by signal " << ended.Signal;
  EXPECT_EQ(ended.ExitCode, 0);
  EXPECT_EQ(ReadWholeFile(data), earlier);
  EXPECT_EQ(FilesIn(dir.path()), (QStringList{"radio.dat", "radio.fre"}));

  const ChildEnd killed = save(false);
  EXPECT_FALSE(killed.Exited);
  EXPECT_EQ(killed.Signal, SIGXFSZ);
  EXPECT_EQ(ReadWholeFile(data), earlier);
}

}  // namespace
