// What the files of a set hold decides, within bounds. The previous set put back over a save cut
// short opens as it is; old files that were a mix of two saves never open as whole; a huge file
// of the set is named as not this radio's and never read, by the window's save, the test data
// window's and the sample maker alike.

#include "journal_evidence.h"

namespace {

// A save killed after its renames began, then the previous set copied back from a backup: every
// file holds the old content the journal recorded, the whole set from before the save. It opens
// as it is, and the journal and the temporaries go. (It was refused: "do not belong together;
// restore them from a backup", which the user had just done.)
TEST_F(JournalEvidence, ThePreviousSetPutBackFromABackupOpensAsItIs) {
  const struct {
    bool TestMode;
    int KillAt;
  } cases[] = {{false, 1}, {true, 1}, {true, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.TestMode ? "test mode" : "plain") + ", killed after rename " + std::to_string(c.KillAt));
    const QStringList set = SetOf(c.TestMode);
    std::vector<QByteArray> backup;
    ASSERT_NO_FATAL_FAILURE(SaveAndBackUp(set, c.TestMode, backup));
    ASSERT_TRUE(SaveKilledAt(cfg, Path("radio.dat"), report, c.KillAt));
    PutBackAndOpen(set, backup, c.TestMode);
  }
  cfg.TestModeEnabled = 0;
}

// A save that began over a journal it could not finish recorded old files that were themselves a
// mix of two saves, and its journal says so: when those old files are all that is left, the set
// is refused as mixed, never opened as whole. A journal of the earlier format is still read.
TEST_F(JournalEvidence, TheOldFilesOfASetThatWasMixedAlreadyAreNeverOpenedAsWhole) {
  CutShortAt(1);
  ASSERT_TRUE(QFile::remove(Temp("radio.dat")));  // the new record is gone: new channels, old record
  FileFailure failure;
  ASSERT_EQ(OpenedMarker(Path("radio.dat"), &failure), -1);
  ASSERT_EQ(failure.Fault, FileFault::SaveCutShort);
  // A save killed before its renames, over that journal; then its temporaries are lost too.
  MarkSave(cfg, 3);
  ASSERT_TRUE(SaveKilledAt(cfg, Path("radio.dat"), report, 0));
  EXPECT_TRUE(ReadWholeFile(Path(".radio.dat.taldrin-commit")).startsWith("taldrin-commit 3 mixed\n"));
  for (const char* name : {"radio.dat", "radio.fre"}) ASSERT_TRUE(QFile::remove(Temp(name)));
  EXPECT_EQ(OpenedMarker(Path("radio.dat"), &failure), -1);
  EXPECT_EQ(failure.Fault, FileFault::SaveCutShort);

  // The same journal in the earlier format (no word on the old files) still finishes its save.
  for (const QString& name : Names(dir.path())) QFile::remove(Path(name));
  CutShortAt(0);
  QByteArray text = ReadWholeFile(Path(".radio.dat.taldrin-commit"));
  ASSERT_TRUE(text.startsWith("taldrin-commit 3 whole\n"));
  text.replace("taldrin-commit 3 whole\n", "taldrin-commit 2\n");
  ASSERT_TRUE(QFile::remove(Path(".radio.dat.taldrin-commit")));
  ASSERT_TRUE(WriteWholeFile(Path(".radio.dat.taldrin-commit"), text));
  EXPECT_EQ(OpenedMarker(Path("radio.dat")), 2);
  EXPECT_EQ(Names(dir.path()), (QStringList{"radio.dat", "radio.fre"}));
}

// The previous set put back over a save cut short, where the save left one file's content as it
// was (test data not changed, channels not edited): that file holds its old content and its new
// one, and counts as old. The set opens as put back. (It was refused as "did not finish".)
TEST_F(JournalEvidence, ThePreviousSetPutBackOpensWhateverFilesTheSaveLeftUnchanged) {
  const struct {
    const char* What;
    bool TestMode;
    int KillAt;
  } cases[] = {
      {"test mode, test data unchanged, killed after the test data file", true, 2},
      {"test mode, test data unchanged, killed after the data file", true, 3},
      {"channels unchanged, killed after the data file", false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const QStringList set = SetOf(c.TestMode);
    std::vector<QByteArray> backup;
    ASSERT_NO_FATAL_FAILURE(SaveAndBackUp(set, c.TestMode, backup));
    // The save changes the record and, in test mode, the channels; the rest as it was.
    if (c.TestMode) {
      cfg.FactoryTestData[2] = 1;
    } else {
      for (int i = 0; i < cfg.RadioData.NormalCHCount; ++i) cfg.NormalChannels[static_cast<std::size_t>(i)].CHName.SetAscii("00001");
    }
    ASSERT_TRUE(SaveKilledAt(cfg, Path("radio.dat"), report, c.KillAt));
    PutBackAndOpen(set, backup, c.TestMode);
  }
  cfg.TestModeEnabled = 0;
}

// A huge file of the set (40 GB, sparse) is never read: the save names it as not this radio's and
// writes nothing, no temporary left; the test data window's save the same. A file as long as the
// format holds (its records and one appended block) still saves, keeping its tail.
TEST_F(JournalEvidence, AHugeFileOfTheSetIsNotThisRadiosAndNothingIsWritten) {
  MarkSave(cfg, 1);
  cfg.TestModeEnabled = -1;
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
  for (const char* name : {"radio.fre", "radio.dat", "radio.ted"}) {
    SCOPED_TRACE(name);
    const QString huge = Path(name);
    const QByteArray kept = ReadWholeFile(huge);
    ASSERT_TRUE(MakeSparse(huge, FortyGigabytes));
    const std::vector<Found> before = Everything(dir.path());
    const int child = RunInChild([&] {
      FileFailure failure;
      FileErrorReport r{};
      r.Failure = &failure;
      if (SaveDataFileAs(cfg, Path("radio.dat"), r)) return 1;
      return failure.Fault == FileFault::NotThisRadio && failure.Path == huge ? 0 : 2;
    }, RLIM_INFINITY, 60);
    EXPECT_EQ(child, 0);
    EXPECT_EQ(Everything(dir.path()), before);
    ASSERT_TRUE(WriteWholeFile(huge, kept));
  }
  SCOPED_TRACE("the test data window's save");
  ASSERT_TRUE(MakeSparse(Path("calib.ted"), FortyGigabytes));
  const std::vector<Found> before = Everything(dir.path());
  const int child = RunInChild([&] {
    FileFailure failure;
    if (WriteTestDataFile(cfg, Path("calib.ted"), cfg.FactoryTestData, &failure)) return 1;
    return failure.Fault == FileFault::NotThisRadio && failure.Path == Path("calib.ted") ? 0 : 2;
  }, RLIM_INFINITY, 60);
  EXPECT_EQ(child, 0);
  EXPECT_EQ(Everything(dir.path()), before);

  SCOPED_TRACE("files as long as the format holds");
  const QByteArray tail(LargestAppendedBlock, 'T');
  ASSERT_TRUE(WriteWholeFile(Path("radio.fre"), QByteArray(MaxNormalChannels * FreDataDiskSize, 'c') + tail));
  ASSERT_TRUE(WriteWholeFile(Path("radio.ted"), QByteArray(FactoryTestDataSize, 't') + tail));
  ASSERT_TRUE(WriteWholeFile(Path("radio.dat"), ReadWholeFile(Path("radio.dat")).left(RadioDataDiskSize) + tail));
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
  EXPECT_EQ(ReadWholeFile(Path("radio.fre")).size(), LargestChannelFile);
  EXPECT_TRUE(ReadWholeFile(Path("radio.dat")).endsWith(tail));
  EXPECT_EQ(ReadWholeFile(Path("radio.ted")).size(), LargestTestDataFile);
  FileFailure failure;
  EXPECT_TRUE(WriteTestDataFile(cfg, Path("radio.ted"), cfg.FactoryTestData, &failure));
  cfg.TestModeEnabled = 0;
}

// The sample maker over a 40 GB sparse channel file ends with the message that names it, and
// leaves no temporary and no lock behind. (It ended by std::bad_alloc.)
TEST_F(JournalEvidence, TheSampleMakerNamesAHugeChannelFile) {
  ASSERT_TRUE(IsBuilt(BuiltProgram::SampleMaker));
  const QString data = Path("radio.dat");
  const std::string errors = QFile::encodeName(Path("errors.txt")).toStdString();
  const auto run = [&](std::vector<std::string> args) {
    return WaitForChild(StartChild(
        [&] {
          ::setenv("TALDRIN_HOME", QFile::encodeName(Path("home")).constData(), 1);
          ::setenv("LANG", "C.UTF-8", 1);
          return ExecWithErrorOutput(BuiltProgram::SampleMaker, args, errors.c_str());
        },
        120));
  };
  const std::string dataArg = QFile::encodeName(data).toStdString();
  ASSERT_EQ(run({dataArg, "5"}).ExitCode, 0);
  ASSERT_TRUE(MakeSparse(Path("radio.fre"), FortyGigabytes));
  const QByteArray oldData = ReadWholeFile(data);
  const ChildEnd made = run({dataArg, "7"});
  EXPECT_TRUE(made.Exited) << "ended by signal " << made.Signal;
  EXPECT_EQ(made.ExitCode, 1);
  const QByteArray said = ReadWholeFile(QString::fromStdString(errors));
  EXPECT_TRUE(said.contains(QFile::encodeName(Path("radio.fre")) + ": this is not a data file of this radio"))
      << said.toStdString();
  EXPECT_EQ(ReadWholeFile(data), oldData);
  EXPECT_EQ(Look(Path("radio.fre")).Size, FortyGigabytes);
  EXPECT_EQ(Names(dir.path()), (QStringList{"errors.txt", "radio.dat", "radio.fre"}));
}

}  // namespace
