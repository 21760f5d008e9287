#include "app/builtin_texts.h"
#include "app/channel_ops.h"
#include "app/config_defaults.h"
#include "app/channel_tables.h"
#include "app/data_files.h"
#include "storage/file_names.h"
#include "app/lang_texts.h"
#include "app/record_io.h"
#include "app/saved_copy.h"
#include "support/config_fixture.h"
#include "support/data_files_fixture.h"
#include "support/field_variety.h"
#include "support/fake_notifier.h"
#include "support/child_process.h"
#include "support/program_folders.h"
#include "support/random_config.h"
#include "support/record_diff.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

class DataFiles : public DataFilesFixture {
 protected:
  // Three normal channels and a few settings away from their defaults.
  void FillSample() {
    NewChannel(cfg, 7, "145.5", 0, 0);
    NewChannel(cfg, 3, "438.125", 0, 0);
    cfg.NormalChannels[1].CHName.SetAscii("RPT");
    cfg.RadioData.SettingsPart.OptionData.TOT = 4;
    cfg.RadioData.CommBook[2].CallID.SetAscii("12345");
  }

  // Saves a configuration, opens it and compares it field by field, then saves it again and
  // compares byte for byte.
  void ExpectRoundTrip(const ConfigData& made, const QString& tag) {
    ConfigFixture source;
    source.cfg->RadioData = made.RadioData;
    source.cfg->NormalChannels = made.NormalChannels;
    source.cfg->BandVariant = made.RadioData.BandVariant;  // the save writes the program's variant
    const int count = source.cfg->RadioData.NormalCHCount;

    const QString first = Path(QStringLiteral("first%1.dat").arg(tag));
    ASSERT_TRUE(SaveDataFileAs(*source.cfg, first, report)) << notifier.Texts().join(", ").toStdString();
    ConfigFixture opened;
    ASSERT_TRUE(OpenDataFileAt(*opened.cfg, opened.rules, first, report, nullptr));
    EXPECT_TRUE(SameRecord(opened.cfg->RadioData, source.cfg->RadioData));
    ASSERT_EQ(opened.cfg->RadioData.NormalCHCount, count);
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
      ASSERT_TRUE(SameRecord(opened.cfg->NormalChannels[i], source.cfg->NormalChannels[i])) << "channel " << i;
    }

    const QString second = Path(QStringLiteral("second%1.dat").arg(tag));
    ASSERT_TRUE(SaveDataFileAs(*opened.cfg, second, report));
    EXPECT_TRUE(SameRecordBytes<RadioData>(ReadWholeFile(second), ReadWholeFile(first)));
    EXPECT_TRUE(SameRecordBytes<FreData>(ReadWholeFile(ChannelFilePath(second)), ReadWholeFile(ChannelFilePath(first)),
                                         static_cast<std::size_t>(count)));
  }
};

TEST_F(DataFiles, RoundTripIsByteExact) {
  FillSample();
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("a.dat"), report));
  EXPECT_TRUE(notifier.shown.empty());
  EXPECT_EQ(cfg.DataFileName, Path("a.dat"));
  EXPECT_EQ(cfg.DataFileUntitled, 0);
  EXPECT_FALSE(IsDataModified(cfg));
  const QByteArray data = ReadWholeFile(Path("a.dat"));
  const QByteArray channels = ReadWholeFile(Path("a.fre"));
  EXPECT_EQ(data.size(), 11901);
  EXPECT_EQ(channels.size(), 3 * 89);

  ConfigFixture other;
  ASSERT_TRUE(OpenDataFileAt(*other.cfg, other.rules, Path("a.dat"), report, nullptr));
  EXPECT_TRUE(SameRecord(other.cfg->RadioData, cfg.RadioData));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(SameRecord(other.cfg->NormalChannels[i], cfg.NormalChannels[i])) << i;
  EXPECT_FALSE(IsDataModified(*other.cfg));
  EXPECT_EQ(other.cfg->DataFileUntitled, 0);

  ASSERT_TRUE(SaveDataFileAs(*other.cfg, Path("b.dat"), report));
  EXPECT_TRUE(SameRecordBytes<RadioData>(ReadWholeFile(Path("b.dat")), data));
  EXPECT_TRUE(SameRecordBytes<FreData>(ReadWholeFile(Path("b.fre")), channels, 3));
}

// Configurations whose every setting holds a value of its own (random over each field's range, as
// the image round trip makes them, and the fields only the file keeps set too), saved, opened and
// compared field by field, then saved again byte for byte: a reader that loses any setting on open
// fails here, not only one of the few the sample above sets.
TEST_F(DataFiles, EverySettingOfRandomConfigurationsRoundTrips) {
  for (const uint32_t seed : {21u, 22u, 23u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    ConfigData made = RandomConfig(seed).Make(true);
    // What the radio does not carry: the DTMF ANI and PTT ID mode, the spare byte of every 5-Tone
    // code and the empty flags of its PTT ID codes.
    DtmfData& dtmf = made.RadioData.SettingsPart.DtmfData;
    dtmf.ANI = 1;
    dtmf.PTTIDMode = 2;
    FiveToneData& five = made.RadioData.SettingsPart.FiveToneData;
    five.PTTIDBegin.Byte2 = 0xB1;
    five.PTTIDBegin.EmptyFlag = 1;
    five.PTTIDEnd.Byte2 = 0xB2;
    for (std::size_t p = 0; p < five.CallList.size(); ++p) five.CallList[p].Byte2 = static_cast<uint8_t>(p + 3);
    ExpectRoundTrip(made, QString::number(seed));
  }
}

// The file round trip of the seeds above sees a field that is read into the wrong place only when
// a seed happens to give the two fields different values. The two configurations at the ends of
// every range do that for every field of two values whatever the seeds give, and every field of
// the file is off its default in one of them (checked here, the fields only the file keeps too).
TEST_F(DataFiles, ConfigurationsAtBothEndsOfEveryRangeRoundTripAndVaryEveryField) {
  ConfigData defaults;
  NumberTables(defaults);
  InitRadioData(defaults);
  FieldVariety<RadioData> settings(defaults.RadioData);
  FieldVariety<FreData> channels(NewBlankChannel(1));
  for (const RandomConfig::End end : {RandomConfig::End::Lowest, RandomConfig::End::Highest}) {
    const bool high = end == RandomConfig::End::Highest;
    SCOPED_TRACE(high ? "highest" : "lowest");
    ConfigData made = RandomConfig::AtEnd(end).Make(true);
    // The fields only the file keeps, at their ends too.
    DtmfData& dtmf = made.RadioData.SettingsPart.DtmfData;
    dtmf.ANI = high ? 1 : 0;
    dtmf.PTTIDMode = high ? 3 : 0;
    FiveToneData& five = made.RadioData.SettingsPart.FiveToneData;
    for (FiveToneCode* code : {&five.PTTIDBegin, &five.PTTIDEnd}) {
      code->Byte2 = high ? 0xFF : 0x00;
      code->EmptyFlag = high ? 1 : 0;
    }
    for (FiveToneCode& code : five.CallList) code.Byte2 = high ? 0xFF : 0x00;
    made.RadioData.BandVariant = high ? 1 : 0;
    // The names of the PTT ID codes and the numbers and flags every generated configuration holds
    // alike: the file keeps whatever they hold.
    for (FiveToneCode* code : {&five.PTTIDBegin, &five.PTTIDEnd}) code->Name.SetBytes(high ? "~~~~~~~" : "");
    RadioData& r = made.RadioData;
    if (high) {
      for (std::size_t i = 0; i < r.CommBook.size(); ++i) r.CommBook[i].BookNo = static_cast<int16_t>(CommBookSize - 1 - i);
      for (std::size_t k = 0; k < r.LimitChannels.size(); ++k) r.LimitChannels[k].CHNo = static_cast<int16_t>(LimitChannelCount - k);
      for (HyperSet& set : r.HyperSets) {
        for (std::size_t k = 0; k < set.HyperCH.size(); ++k) {
          FreData& ch = set.HyperCH[k];
          ch.CHNo = static_cast<int16_t>(HyperChannelCount - k);
          ch.CHUsed = 0;
          ch.ScanSkip = 2;
        }
      }
      for (std::size_t k = 0; k < r.TvList.size(); ++k) r.TvList[k].TvNo = static_cast<int16_t>((k + 1) % TvEntryCount + 1);
    }
    ExpectRoundTrip(made, high ? QStringLiteral("high") : QStringLiteral("low"));
    settings.Add(made.RadioData);
    for (int i = 0; i < made.RadioData.NormalCHCount; ++i) channels.Add(made.NormalChannels[static_cast<std::size_t>(i)]);
  }
  EXPECT_TRUE(settings.Varied());
  // A normal channel of the file is in use.
  const FreData blank = NewBlankChannel(1);
  EXPECT_TRUE(channels.Varied({FieldVariety<FreData>::OffsetOf(blank, blank.CHUsed)}));
}

TEST_F(DataFiles, OpeningAVariantOneFileSwitchesTheBands) {
  cfg.BandVariant = 1;
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("v1.dat"), report));
  ConfigFixture other;
  ASSERT_TRUE(OpenDataFileAt(*other.cfg, other.rules, Path("v1.dat"), report, nullptr));
  EXPECT_EQ(other.cfg->BandVariant, 1);
  EXPECT_EQ(other.rules.TxBandLow[0], 144.0);
}

TEST_F(DataFiles, ASmallerSaveOverwritesInPlaceAndOpensOnlyItsRecords) {
  for (int n = 2; n <= 5; ++n) NewChannel(cfg, n, "145", 0, 0);
  cfg.TestModeEnabled = -1;
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("a.dat"), report));
  const QByteArray fiveChannels = ReadWholeFile(Path("a.fre"));
  ASSERT_EQ(fiveChannels.size(), 445);
  QByteArray longer = ReadWholeFile(Path("a.dat")) + "older";
  ASSERT_TRUE(WriteWholeFile(Path("a.dat"), longer));
  ASSERT_TRUE(WriteWholeFile(Path("a.ted"), QByteArray(32, '\0') + "tail"));

  cfg.RadioData.NormalCHCount = 2;
  cfg.FactoryTestData[0] = 0x11;
  ASSERT_TRUE(SaveDataFile(cfg, report));
  EXPECT_EQ(ReadWholeFile(Path("a.fre")), fiveChannels);  // the first two records are the same ones
  EXPECT_EQ(ReadWholeFile(Path("a.dat")).size(), 11901 + 5);
  EXPECT_TRUE(ReadWholeFile(Path("a.dat")).endsWith("older"));
  const QByteArray ted = ReadWholeFile(Path("a.ted"));
  EXPECT_EQ(ted.size(), 36);
  EXPECT_EQ(ted[0], 0x11);

  ConfigFixture other;
  ASSERT_TRUE(OpenDataFileAt(*other.cfg, other.rules, Path("a.dat"), report, nullptr));
  EXPECT_EQ(other.cfg->RadioData.NormalCHCount, 2);
  EXPECT_FALSE(IsDataModified(*other.cfg));
}

TEST(CompanionPaths, ChannelAndTestFilesReplaceTheLastExtensionOrAddOne) {
  const struct {
    const char* data;
    const char* fre;
    const char* ted;
  } cases[] = {
      {"/r/a.dat", "/r/a.fre", "/r/a.ted"},
      {"/r/x.bin", "/r/x.fre", "/r/x.ted"},
      {"new.dat", "new.fre", "new.ted"},
      {"/r/abc", "/r/abc.fre", "/r/abc.ted"},      // no extension: stays in its folder
      {"/r/ab/c", "/r/ab/c.fre", "/r/ab/c.ted"},   // no longer /r/afre
      {"/r/a.b", "/r/a.b.fre", "/r/a.b.ted"},       // the whole name would be replaced
      {"/r/ab.cd", "/r/abfre", "/r/a.ted"},         // the last three characters, the last four
      {"/r/x.fre", "/r/x.fre", "/r/x.ted"},        // the data file itself: refused by the save
      {"/r/", "", ""},
  };
  // A relative name is taken from the current folder, as every file a path reaches.
  const auto absolute = [](const char* path) {
    return *path == '\0' || *path == '/' ? QString::fromLatin1(path) : QDir::current().filePath(QLatin1String(path));
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChannelFilePath(c.data), absolute(c.fre)) << c.data;
    EXPECT_EQ(TestDataFilePath(c.data), absolute(c.ted)) << c.data;
  }
}

TEST(SaveAsName, GetsTheDataExtensionOnlyWhenItHasNone) {
  const struct {
    const char* typed;
    const char* saved;
  } cases[] = {
      {"/r/radio", "/r/radio.dat"},          // Open lists only *.dat: this one would vanish
      {"/r/radio.", "/r/radio.dat"},         // a trailing dot is no extension
      {"/r/.radio", "/r/.radio.dat"},        // a hidden file's dot is no extension
      {"/r/radio.dat", "/r/radio.dat"},
      {"/r/radio.DAT", "/r/radio.DAT"},
      {"/r/radio.bak", "/r/radio.bak"},      // the user's own extension is kept
      {"/r.d/radio", "/r.d/radio.dat"},      // a dot in a folder name does not count
      {"radio", "radio.dat"},
      {"/r/", "/r/"},                        // no file name: left for the save to refuse
  };
  for (const auto& c : cases) EXPECT_EQ(WithDataExtension(c.typed), c.saved) << c.typed;
}

TEST_F(DataFiles, ASaveWhoseCompanionIsTheDataFileIsRefused) {
  ASSERT_TRUE(WriteWholeFile(Path("x.fre"), "keep"));
  EXPECT_FALSE(SaveDataFileAs(cfg, Path("x.fre"), report));
  EXPECT_EQ(notifier.Texts(), QStringList{"file error."});
  EXPECT_EQ(ReadWholeFile(Path("x.fre")), "keep");
  EXPECT_EQ(cfg.DataFileName, "new.dat");

  cfg.TestModeEnabled = -1;
  ASSERT_TRUE(WriteWholeFile(Path("y.ted"), "keep"));
  EXPECT_FALSE(SaveDataFileAs(cfg, Path("y.ted"), report));
  EXPECT_EQ(ReadWholeFile(Path("y.ted")), "keep");
}

TEST_F(DataFiles, AFailedSaveKeepsThePreviousFilesAndTheChange) {
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("a.dat"), report));
  const QByteArray before = ReadWholeFile(Path("a.dat"));
  const QByteArray beforeChannels = ReadWholeFile(Path("a.fre"));

  cfg.RadioData.SettingsPart.OptionData.Beep = 1;
  // The channel file cannot be written: a folder stands in its place.
  ASSERT_TRUE(QFile::remove(Path("a.fre")));
  ASSERT_TRUE(QDir(dir.path()).mkdir("a.fre"));
  EXPECT_FALSE(SaveDataFile(cfg, report));
  EXPECT_EQ(notifier.Texts(), QStringList{"file error."});
  EXPECT_EQ(notifier.shown[0].buttons, Notifier::Buttons::Ok);
  EXPECT_EQ(notifier.shown[0].title, "Taldrin");
  EXPECT_TRUE(IsDataModified(cfg));
  EXPECT_EQ(cfg.OldRadioData.SettingsPart.OptionData.Beep, 0);
  EXPECT_TRUE(SameRecordBytes<RadioData>(ReadWholeFile(Path("a.dat")), before));

  // A save into a folder that does not exist fails the same way and keeps the old name.
  ASSERT_TRUE(QDir(dir.path()).rmdir("a.fre"));
  ASSERT_TRUE(WriteWholeFile(Path("a.fre"), beforeChannels));
  notifier.Clear();
  EXPECT_FALSE(SaveDataFileAs(cfg, Path("missing/b.dat"), report));
  EXPECT_EQ(notifier.Texts(), QStringList{"file error."});
  EXPECT_EQ(cfg.DataFileName, Path("a.dat"));
  EXPECT_TRUE(IsDataModified(cfg));

  notifier.Clear();
  EXPECT_TRUE(SaveDataFile(cfg, report));
  EXPECT_FALSE(IsDataModified(cfg));
}

// A save cut short while writing (the disk fills up) is a failed save: the previous data and
// channel files stay whole and no temporary file is left.
TEST_F(DataFiles, ASaveThatFailsWhileWritingKeepsThePreviousFiles) {
  FillSample();
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("a.dat"), report));
  const QByteArray data = ReadWholeFile(Path("a.dat"));
  const QByteArray channels = ReadWholeFile(Path("a.fre"));
  cfg.RadioData.SettingsPart.OptionData.TOT = 9;
  EXPECT_EQ(RunWithFileSizeLimit(4096, [&] { return SaveDataFileAs(cfg, Path("a.dat"), report) ? 0 : 1; }), 1);
  EXPECT_TRUE(SameRecordBytes<RadioData>(ReadWholeFile(Path("a.dat")), data));
  EXPECT_TRUE(SameRecordBytes<FreData>(ReadWholeFile(Path("a.fre")), channels, 3));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"a.dat", "a.fre"}));
}

TEST_F(DataFiles, TestModeFilesTheTestBytesBesideTheDataFile) {
  cfg.TestModeEnabled = -1;
  cfg.FactoryTestData[5] = 0xA5;
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("t.dat"), report));
  const QByteArray ted = ReadWholeFile(Path("t.ted"));
  ASSERT_EQ(ted.size(), 32);
  EXPECT_EQ(static_cast<uint8_t>(ted[5]), 0xA5);
  EXPECT_EQ(cfg.TestDataPath, Path("t.ted"));

  // A save whose test data file cannot be written fails as a whole.
  cfg.FactoryTestData[6] = 1;
  ASSERT_TRUE(QFile::remove(Path("t.ted")));
  ASSERT_TRUE(QDir(dir.path()).mkdir("t.ted"));
  EXPECT_FALSE(SaveDataFile(cfg, report));
  EXPECT_TRUE(IsDataModified(cfg));
  ASSERT_TRUE(QDir(dir.path()).rmdir("t.ted"));

  // Opening without a test data file keeps the test bytes in use.
  ConfigFixture other;
  other.cfg->TestModeEnabled = -1;
  other.cfg->FactoryTestData[0] = 9;
  other.cfg->SavedFactoryTestData[0] = 9;
  ASSERT_TRUE(OpenDataFileAt(*other.cfg, other.rules, Path("t.dat"), report, nullptr));
  EXPECT_EQ(other.cfg->FactoryTestData[0], 9);
  EXPECT_FALSE(IsDataModified(*other.cfg));

  // Outside test mode no test data file is written.
  cfg.TestModeEnabled = 0;
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("plain.dat"), report));
  EXPECT_FALSE(QFileInfo::exists(Path("plain.ted")));
}

// Each damaged set gives the file error and leaves the data and the files as they were.
TEST_F(DataFiles, DamagedFilesAreRefusedWholesale) {
  FillSample();
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("good.dat"), report));
  const QByteArray goodData = ReadWholeFile(Path("good.dat"));
  const QByteArray goodChannels = ReadWholeFile(Path("good.fre"));

  auto withInt16 = [](QByteArray bytes, int offset, int16_t value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
    return bytes;
  };
  const auto layout = std::make_unique<RadioData>();
  const int TvListOffset = static_cast<int>(DiskOffset(*layout, layout->TvList));
  struct Case {
    const char* name;
    std::function<void(const QString& dat, const QString& fre)> damage;
  };
  const Case cases[] = {
      {"missing", [](const QString&, const QString&) {}},
      {"empty", [&](const QString& d, const QString& c) { WriteWholeFile(d, {}), WriteWholeFile(c, goodChannels); }},
      {"one byte short",
       [&](const QString& d, const QString& c) { WriteWholeFile(d, goodData.left(11900)), WriteWholeFile(c, goodChannels); }},
      {"count 759",
       [&](const QString& d, const QString& c) {
         WriteWholeFile(d, withInt16(goodData, 6908, 759)), WriteWholeFile(c, goodChannels);
       }},
      {"count -1",
       [&](const QString& d, const QString& c) {
         WriteWholeFile(d, withInt16(goodData, 6908, -1)), WriteWholeFile(c, goodChannels);
       }},
      {"channel file one record short",
       [&](const QString& d, const QString& c) { WriteWholeFile(d, goodData), WriteWholeFile(c, goodChannels.left(178)); }},
      {"duplicate channel number",
       [&](const QString& d, const QString& c) {
         WriteWholeFile(d, goodData), WriteWholeFile(c, withInt16(goodChannels, 89, 1));
       }},
      {"channel number outside the table",
       [&](const QString& d, const QString& c) {
         WriteWholeFile(d, goodData), WriteWholeFile(c, withInt16(goodChannels, 89, 759));
       }},
      {"limit channel number twice",
       [&](const QString& d, const QString& c) {
         WriteWholeFile(d, withInt16(goodData, 8311 + 89, 1)), WriteWholeFile(c, goodChannels);
       }},
      {"band code no reply byte can hold",
       [&](const QString& d, const QString& c) {
         WriteWholeFile(d, withInt16(goodData, 0, 256)), WriteWholeFile(c, goodChannels);
       }},
      {"negative band code",
       [&](const QString& d, const QString& c) {
         WriteWholeFile(d, withInt16(goodData, 0, -1)), WriteWholeFile(c, goodChannels);
       }},
      {"TV entry number twice",
       [&](const QString& d, const QString& c) {
         WriteWholeFile(d, withInt16(goodData, TvListOffset + 12, 1)), WriteWholeFile(c, goodChannels);
       }},
      {"TV entry number outside the list",
       [&](const QString& d, const QString& c) {
         WriteWholeFile(d, withInt16(goodData, TvListOffset, 130)), WriteWholeFile(c, goodChannels);
       }},
      {"companion missing", [&](const QString& d, const QString&) { WriteWholeFile(d, goodData); }},
  };

  // The configuration in memory: something else than the files, with an unsaved change.
  InitData(cfg, f.rules, StartTemplates{});
  cfg.DataFileName = Path("current.dat");
  cfg.RadioData.SettingsPart.OptionData.TOT = 9;
  const auto radioBefore = std::make_unique<RadioData>(cfg.RadioData);
  const auto savedBefore = std::make_unique<RadioData>(cfg.OldRadioData);
  const FreData channelBefore = cfg.NormalChannels[0];

  int n = 0;
  for (const Case& c : cases) {
    const QString dat = Path(QString("bad%1.dat").arg(n));
    const QString fre = Path(QString("bad%1.fre").arg(n++));
    c.damage(dat, fre);
    const bool datExisted = QFileInfo::exists(dat);
    const bool freExisted = QFileInfo::exists(fre);
    const QByteArray datBytes = ReadWholeFile(dat);
    const QByteArray freBytes = ReadWholeFile(fre);
    notifier.Clear();

    EXPECT_FALSE(OpenDataFileAt(cfg, f.rules, dat, report, nullptr)) << c.name;
    EXPECT_EQ(notifier.Texts(), QStringList{"file error."}) << c.name;
    EXPECT_TRUE(SameRecord(cfg.RadioData, *radioBefore)) << c.name;
    EXPECT_TRUE(SameRecord(cfg.OldRadioData, *savedBefore)) << c.name;
    EXPECT_TRUE(SameRecord(cfg.NormalChannels[0], channelBefore)) << c.name;
    EXPECT_EQ(cfg.DataFileName, Path("current.dat")) << c.name;
    EXPECT_EQ(cfg.BandVariant, 0) << c.name;
    EXPECT_TRUE(IsDataModified(cfg)) << c.name;
    EXPECT_EQ(QFileInfo::exists(dat), datExisted) << c.name;  // opening never creates a file
    EXPECT_EQ(QFileInfo::exists(fre), freExisted) << c.name;
    EXPECT_TRUE(SameRecordBytes<RadioData>(ReadWholeFile(dat), datBytes)) << c.name;
    EXPECT_TRUE(SameRecordBytes<FreData>(ReadWholeFile(fre), freBytes, 3)) << c.name;
  }
}

TEST_F(DataFiles, TheFileErrorSpeaksTheCurrentLanguage) {
  BuiltInMessages messages;
  InitMessages(messages);
  ProgramFolders folders;
  const ProgramPaths paths = folders.Paths();
  LangTexts lang(paths);
  lang.SetLanguage(2);
  const FileErrorReport chinese = MakeFileErrorReport(notifier, messages, lang, "Taldrin");
  EXPECT_FALSE(OpenDataFileAt(cfg, f.rules, Path("none.dat"), chinese, nullptr));
  ASSERT_EQ(notifier.Texts().size(), 1);
  EXPECT_EQ(notifier.Texts().at(0).section(QLatin1Char('\n'), 0, 0), QString::fromUtf8("文件错误。"));
  lang.SetLanguage(1);
  EXPECT_EQ(MakeFileErrorReport(notifier, messages, lang, {}).Text, "file error.");
}

// In test mode only a missing test data file keeps the test bytes in use. One that is there but
// cannot be read fails the open, named with the reason, as a data or channel file does: nothing
// changes, and the next save writes the test data file of the file open before, never the one that
// could not be read. (It was passed over, and that save wrote the previous file's test bytes over
// it.) Each case runs in a child, which gives up root's way past permissions for "no permission".
TEST_F(DataFiles, ATestDataFileThatCannotBeReadFailsTheOpen) {
  cfg.TestModeEnabled = -1;
  cfg.RadioData.SettingsPart.OptionData.TOT = 5;
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("t.dat"), report));
  const QString ted = Path("t.ted");
  const struct {
    const char* name;
    std::function<bool(const QString&)> make;
    FileFault fault;
    bool denied = false;  // the child gives up root's way past permissions
  } cases[] = {
      {"31 bytes", [](const QString& p) { return WriteWholeFile(p, QByteArray(31, '\1')); }, FileFault::TooShort},
      {"empty", [](const QString& p) { return WriteWholeFile(p, QByteArray()); }, FileFault::TooShort},
      {"a folder", [](const QString& p) { return QDir().mkdir(p); }, FileFault::NotRegularFile},
      {"longer than a test data file can be",
       [](const QString& p) { return WriteWholeFile(p, QByteArray(LargestTestDataFile + 1, '\2')); },
       FileFault::NotThisRadio},
      {"links in a loop", [](const QString& p) { return QFile::link(p, p); }, FileFault::LinkLoop},
      {"no permission",
       [](const QString& p) { return WriteWholeFile(p, QByteArray(32, '\3')) && QFile::setPermissions(p, {}); },
       FileFault::NoPermission, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(QFile::remove(ted));
    ASSERT_TRUE(c.make(ted));
    const QByteArray tedBefore = QFileInfo(ted).isFile() ? ReadWholeFile(ted) : QByteArray();
    QFile::remove(Path("prev.ted"));
    const int child = RunInChild([&] {
      if (c.denied && !DropPermissionOverride()) return 9;
      ConfigFixture other;
      other.cfg->TestModeEnabled = -1;
      other.cfg->FactoryTestData.fill(9);
      other.cfg->SavedFactoryTestData.fill(9);
      if (!SaveDataFileAs(*other.cfg, Path("prev.dat"), FileErrorReport{})) return 8;
      FakeNotifier shown;
      FileFailure failure;
      FileErrorReport r{&shown, "file error.", {}};
      r.Failure = &failure;
      if (OpenDataFileAt(*other.cfg, other.rules, Path("t.dat"), r, nullptr)) return 1;
      if (failure.Fault != c.fault || failure.Path != ted || shown.Texts() != QStringList{"file error."}) return 2;
      if (other.cfg->DataFileName != Path("prev.dat") || other.cfg->RadioData.SettingsPart.OptionData.TOT == 5 ||
          other.cfg->FactoryTestData[0] != 9 || other.cfg->SavedFactoryTestData[0] != 9) {
        return 3;
      }
      // Ctrl+S saves the file open before, with its own test data file.
      other.cfg->FactoryTestData[1] = 10;
      return SaveDataFile(*other.cfg, r) ? 0 : 4;
    });
    EXPECT_EQ(child, 0);
    EXPECT_EQ(ReadWholeFile(Path("prev.ted")), QByteArray(1, '\x09') + QByteArray(1, '\x0A') + QByteArray(30, '\x09'));
    if (QFileInfo(ted).isFile()) {
      ASSERT_TRUE(QFile::setPermissions(ted, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
      EXPECT_EQ(ReadWholeFile(ted), tedBefore);
    }
    QFile::remove(ted);
    QDir().rmdir(ted);
    ASSERT_TRUE(WriteWholeFile(ted, QByteArray(32, '\0')));
  }
}

TEST_F(DataFiles, BytesBeyondTheRecordsAreIgnoredOnOpen) {
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("a.dat"), report));
  QByteArray longer = ReadWholeFile(Path("a.dat"));
  longer.append(100, 'x');
  ASSERT_TRUE(WriteWholeFile(Path("a.dat"), longer));
  QByteArray channels = ReadWholeFile(Path("a.fre"));
  channels.append(ReadWholeFile(Path("a.fre")));  // a stale record beyond the count
  ASSERT_TRUE(WriteWholeFile(Path("a.fre"), channels));
  ConfigFixture other;
  EXPECT_TRUE(OpenDataFileAt(*other.cfg, other.rules, Path("a.dat"), report, nullptr));
  EXPECT_EQ(other.cfg->RadioData.NormalCHCount, 1);
}

// The data file grows only by bytes after today's record, so a file of today's size - one record
// of 11,901 bytes - opens and saves back unchanged in every later version. A shorter file is
// refused; a longer one opens with its first 11,901 bytes, and a save keeps what follows them.
TEST_F(DataFiles, AFileOfTodaysSizeOpensAndSavesBackUnchanged) {
  constexpr qsizetype TodaysSize = 11901;
  FillSample();
  ASSERT_TRUE(SaveDataFileAs(cfg, Path("made.dat"), report));
  const QByteArray record = ReadWholeFile(Path("made.dat")).left(TodaysSize);
  ASSERT_EQ(record.size(), TodaysSize);
  const QByteArray channels = ReadWholeFile(Path("made.fre"));
  const QByteArray tail(64, '\x5A');
  const struct {
    const char* name;
    QByteArray file;
    bool opens;
  } cases[] = {
      {"today's size", record, true},
      {"longer, with bytes after the record", record + tail, true},
      {"one byte short", record.left(TodaysSize - 1), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteWholeFile(Path("x.dat"), c.file));
    ASSERT_TRUE(WriteWholeFile(Path("x.fre"), channels));
    ConfigFixture other;
    FakeNotifier otherNotes;
    const FileErrorReport otherReport{&otherNotes, "file error.", "Taldrin"};
    ASSERT_EQ(OpenDataFileAt(*other.cfg, other.rules, Path("x.dat"), otherReport, nullptr), c.opens);
    if (!c.opens) {
      EXPECT_EQ(otherNotes.Texts(), QStringList{"file error."});
      EXPECT_TRUE(SameRecordBytes<RadioData>(ReadWholeFile(Path("x.dat")), c.file));
      continue;
    }
    EXPECT_TRUE(SameRecord(other.cfg->RadioData, cfg.RadioData));
    EXPECT_FALSE(IsDataModified(*other.cfg));

    ASSERT_TRUE(SaveDataFile(*other.cfg, otherReport));
    const QByteArray saved = ReadWholeFile(Path("x.dat"));
    EXPECT_TRUE(SameRecordBytes<RadioData>(saved.left(TodaysSize), record));
    EXPECT_EQ(saved.mid(TodaysSize), c.file.mid(TodaysSize));
    EXPECT_EQ(ReadWholeFile(Path("x.fre")), channels);
  }
}

}  // namespace
