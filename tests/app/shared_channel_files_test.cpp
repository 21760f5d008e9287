// Names that share a channel file by the companion rule (radio.bak and radio.dat both pair with
// radio.fre): a save that would write another data file's channels is found before anything is
// written. Real files and links on disk, and make_sample_data run as a user runs it.

#include "app/data_files.h"
#include "app/shared_companions.h"

#include "support/built_program.h"
#include "support/config_fixture.h"
#include "support/data_files_fixture.h"
#include "support/normal_channels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class SharedChannelFiles : public DataFilesFixture {
 protected:
  QString Real(const QString& name) const { return QDir(dir.path()).canonicalPath() + QLatin1Char('/') + name; }
};

// Which files count as the other data file of a save: those that pair with its channel file (in
// test mode its test data file too) and read as a data file, not the file saved under another of
// its names, nor the companions themselves.
TEST_F(SharedChannelFiles, OnlyAnotherDataFileThatPairsCounts) {
  SetChannelNumbers(cfg, {1, 2});
  cfg.TestModeEnabled = -1;
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
  ASSERT_TRUE(WriteWholeFile(Path("radio.txt"), QByteArray(RadioDataDiskSize, 'x')));  // not a data file
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("radio.pip")).constData(), 0600), 0);     // nor is a pipe, unread
  ASSERT_TRUE(QFile::copy(Path("radio.dat"), Path("other.dat")));                       // pairs with other.fre
  ASSERT_TRUE(QFile::link(QStringLiteral("radio.dat"), Path("alias.dat")));              // radio.dat again
  ASSERT_TRUE(QFile::link(QStringLiteral("other.dat"), Path("radio.lnk")));  // other.dat's, with other.fre

  const auto names = [](const std::vector<SharedCompanion>& found) {
    QStringList out;
    for (const SharedCompanion& s : found) out << QFileInfo(s.Companion).fileName() + ">" + QFileInfo(s.DataFile).fileName();
    return out;
  };
  EXPECT_EQ(names(OtherDataFilesSharing(Path("radio.bak"), false)), QStringList{"radio.fre>radio.dat"});
  EXPECT_EQ(names(OtherDataFilesSharing(Path("radio.bak"), true)), (QStringList{"radio.fre>radio.dat", "radio.ted>radio.dat"}));
  EXPECT_EQ(OtherDataFilesSharing(Path("radio.bak"), false).front().DataFile, Real("radio.dat"));
  // The file saved, under its own name and through a link, and a name with no partner.
  for (const char* name : {"radio.dat", "alias.dat", "fresh.dat", "other.bak/x.dat"}) {
    EXPECT_TRUE(OtherDataFilesSharing(Path(QLatin1String(name)), true).empty()) << name;
  }
  EXPECT_EQ(names(OtherDataFilesSharing(Path("other.new"), false)), QStringList{"other.fre>other.dat"});
}

// A name of the user's that holds ".taldrin-" pairs like any other; only the hidden files the
// program itself makes beside a file are passed over, in their exact shapes: the temporaries of a
// save and of a plain write (six lowercase hex digits), the commit journal and the save lock.
// Each case saves `saved` in a folder of its own beside `other`, a copy of a data file, whose
// channel file by the companion rule is the saved name's.
TEST_F(SharedChannelFiles, OnlyTheProgramsOwnHiddenNamesArePassedOver) {
  SetChannelNumbers(cfg, {1});
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
  const QByteArray record = ReadWholeFile(Path("radio.dat"));
  const struct {
    const char* saved;
    const char* other;
    bool counts;
  } cases[] = {
      {"a.taldrin-x.bak", "a.taldrin-x.dat", true},
      {"b.taldrin-save.bak", "b.taldrin-save.dat", true},
      {"z.taldrin-combak", "z.taldrin-commit", true},                   // not hidden
      {".z.taldrin-save.3fXbak", ".z.taldrin-save.3fX0c1", true},       // not six hex digits
      {".z.taldrin-save.3Fabak", ".z.taldrin-save.3Fa0c1", true},       // an upper-case digit
      {".z.taldrin-save.3fbak", ".z.taldrin-save.3fa0c", true},         // five digits
      {".z.taldrin-sav.3fabak", ".z.taldrin-sav.3fa0c1", true},         // another infix
      {".z.taldrin-save.3fabak", ".z.taldrin-save.3fa0c1", false},      // a save's temporary of z
      {".z.taldrin-new.3fabak", ".z.taldrin-new.3fa0c1", false},        // a plain write's temporary
      {".z.dat.taldrin-combak", ".z.dat.taldrin-commit", false},        // the journal of z.dat
      {".z.dat.taldrin-lbak", ".z.dat.taldrin-lock", false},            // the save lock of z.dat
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.other);
    const QString folder = Path(QStringLiteral("case%1").arg(++n));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(WriteWholeFile(folder + "/" + c.other, record));
    const QString saved = folder + "/" + c.saved;
    ASSERT_EQ(CompanionPath(saved, "fre"), CompanionPath(folder + "/" + c.other, "fre"));
    const std::vector<SharedCompanion> found = OtherDataFilesSharing(saved, false);
    ASSERT_EQ(found.size(), c.counts ? 1u : 0u);
    if (c.counts) {
      EXPECT_EQ(found.front().DataFile, QDir(folder).canonicalPath() + "/" + c.other);
    }
  }
}

// The look lists a folder once and looks past the names only at those the companion rule pairs
// with the companion: beside thousands of other sets and files it opens or resolves none of them.
// A channel file that is a link of the folder (other.fre -> radio.fre) still makes its data file
// count.
TEST_F(SharedChannelFiles, TheLookGoesPastTheNamesOfPairingNamesAlone) {
  SetChannelNumbers(cfg, {1});
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("radio.dat"), report));
  ASSERT_TRUE(QFile::copy(Path("radio.dat"), Path("other.dat")));
  ASSERT_TRUE(QFile::link(QStringLiteral("radio.fre"), Path("other.fre")));
  constexpr int Others = 1000;
  for (int i = 0; i < Others; ++i) {
    ASSERT_TRUE(WriteWholeFile(Path(QStringLiteral("set%1.dat").arg(i)), QByteArray()));
    ASSERT_TRUE(WriteWholeFile(Path(QStringLiteral("set%1.fre").arg(i)), QByteArray()));
    ASSERT_TRUE(WriteWholeFile(Path(QStringLiteral("note%1.txt").arg(i)), QByteArray()));
  }
  const QString saved = Path("radio.bak");
  QStringList looked;
  const std::vector<SharedCompanion> found =
      OtherDataFilesSharing(saved, DataFilePathsOf(saved), false, [&](const QString& p) { looked << QFileInfo(p).fileName(); });
  QStringList names;
  for (const SharedCompanion& s : found) names << QFileInfo(s.DataFile).fileName();
  EXPECT_EQ(names, (QStringList{"other.dat", "radio.dat"}));
  looked.removeDuplicates();
  looked.sort();
  EXPECT_EQ(looked, (QStringList{"other.dat", "other.fre", "radio.dat", "radio.fre"}));
}

// The save's plan is resolved once: a link turned between the plan (and the question made from
// it) and the save changes nothing the save writes. link.dat leads to one.new, whose channel file
// one.fre is one.dat's too; turned to two.new before the save, the save still writes one.new and
// one.fre, the files the plan named, and two.dat's set stays as it was.
TEST_F(SharedChannelFiles, ASaveWritesTheFilesOfItsPlan) {
  SetChannelNumbers(cfg, {1, 2});
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("one.dat"), report));
  SetChannelNumbers(cfg, {3});
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("two.dat"), report));
  const QByteArray twoRecord = ReadWholeFile(Path("two.dat"));
  const QByteArray twoChannels = ReadWholeFile(Path("two.fre"));
  ASSERT_TRUE(QFile::link(QStringLiteral("one.new"), Path("link.dat")));

  SetChannelNumbers(cfg, {5, 6, 7});
  const SavePlan plan = PlanSave(cfg, Path("link.dat"), LookForShared::Yes);
  ASSERT_FALSE(plan.Refused());
  ASSERT_EQ(plan.Shared.size(), 1u);
  EXPECT_EQ(QFileInfo(plan.Shared.front().DataFile).fileName(), "one.dat");

  ASSERT_TRUE(QFile::remove(Path("link.dat")));
  ASSERT_TRUE(QFile::link(QStringLiteral("two.new"), Path("link.dat")));
  ASSERT_TRUE(SaveDataFileAs(cfg, plan, report));
  EXPECT_EQ(ReadWholeFile(Path("one.fre")).size(), 3 * FreDataDiskSize);
  EXPECT_TRUE(QFileInfo::exists(Path("one.new")));
  EXPECT_FALSE(QFileInfo::exists(Path("two.new")));
  EXPECT_EQ(ReadWholeFile(Path("two.dat")), twoRecord);
  EXPECT_EQ(ReadWholeFile(Path("two.fre")), twoChannels);
}

// make_sample_data over a name whose channel file another data file uses: it refuses, naming that
// data file, exits 1 and leaves every file as it was. Where nothing else pairs it writes. The same
// for names of the user's that hold ".taldrin-".
TEST_F(SharedChannelFiles, TheSampleMakerRefusesAnotherDataFilesChannels) {
  ASSERT_TRUE(IsBuilt(BuiltProgram::SampleMaker));
  for (const QString& stem : {QStringLiteral("radio"), QStringLiteral("a.taldrin-x")}) {
    SCOPED_TRACE(stem.toStdString());
    const QString folder = Path(stem + "-set");
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto in = [&](const QString& ending) { return folder + "/" + stem + ending; };
    const auto make = [&](const QString& path, const char* count, QByteArray* errors = nullptr) {
      QProcess maker;
      maker.start(QString::fromLocal8Bit(BuiltProgram::SampleMaker), {path, QLatin1String(count)});
      EXPECT_TRUE(maker.waitForFinished(30000));
      if (errors) *errors = maker.readAllStandardError();
      return maker.exitStatus() == QProcess::NormalExit ? maker.exitCode() : -1;
    };
    ASSERT_EQ(make(in(".dat"), "3"), 0);
    const QByteArray record = ReadWholeFile(in(".dat"));
    const QByteArray channels = ReadWholeFile(in(".fre"));
    const QString real = QDir(folder).canonicalPath() + "/" + stem;

    QByteArray errors;
    EXPECT_EQ(make(in(".bak"), "7", &errors), 1);
    EXPECT_TRUE(errors.contains(QFile::encodeName(real + ".dat"))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QFile::encodeName(real + ".fre"))) << errors.toStdString();
    EXPECT_EQ(ReadWholeFile(in(".dat")), record);
    EXPECT_EQ(ReadWholeFile(in(".fre")), channels);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{stem + ".dat", stem + ".fre"}));

    EXPECT_EQ(make(folder + "/other.dat", "7"), 0);
    EXPECT_EQ(ReadWholeFile(folder + "/other.fre").size(), 7 * FreDataDiskSize);
    EXPECT_EQ(ReadWholeFile(in(".fre")), channels);
  }
}

}  // namespace
