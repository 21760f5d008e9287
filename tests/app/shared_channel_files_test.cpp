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
  QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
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

// make_sample_data over a name whose channel file another data file uses: it refuses, naming that
// data file, exits 1 and leaves every file as it was. Where nothing else pairs it writes.
TEST_F(SharedChannelFiles, TheSampleMakerRefusesAnotherDataFilesChannels) {
  ASSERT_TRUE(IsBuilt(BuiltProgram::SampleMaker));
  const auto make = [&](const char* name, const char* count, QByteArray* errors = nullptr) {
    QProcess maker;
    maker.start(QString::fromLocal8Bit(BuiltProgram::SampleMaker), {Path(QLatin1String(name)), QLatin1String(count)});
    EXPECT_TRUE(maker.waitForFinished(30000));
    if (errors) *errors = maker.readAllStandardError();
    return maker.exitStatus() == QProcess::NormalExit ? maker.exitCode() : -1;
  };
  ASSERT_EQ(make("radio.dat", "3"), 0);
  const QByteArray record = ReadWholeFile(Path("radio.dat"));
  const QByteArray channels = ReadWholeFile(Path("radio.fre"));

  QByteArray errors;
  EXPECT_EQ(make("radio.bak", "7", &errors), 1);
  EXPECT_TRUE(errors.contains(QFile::encodeName(Real("radio.dat")))) << errors.toStdString();
  EXPECT_TRUE(errors.contains(QFile::encodeName(Real("radio.fre")))) << errors.toStdString();
  EXPECT_EQ(ReadWholeFile(Path("radio.dat")), record);
  EXPECT_EQ(ReadWholeFile(Path("radio.fre")), channels);
  EXPECT_EQ(Files(), (QStringList{"radio.dat", "radio.fre"}));

  EXPECT_EQ(make("other.dat", "7"), 0);
  EXPECT_EQ(ReadWholeFile(Path("other.fre")).size(), 7 * FreDataDiskSize);
  EXPECT_EQ(ReadWholeFile(Path("radio.fre")), channels);
}

}  // namespace
