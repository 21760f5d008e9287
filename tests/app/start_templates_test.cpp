#include "app/channel_tables.h"
#include "app/data_files.h"
#include "app/freq_forms.h"
#include "app/saved_copy.h"
#include "app/start_templates.h"
#include "app/vb_number.h"
#include "app/test_data_files.h"
#include "support/config_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

class StartTemplatesTest : public ::testing::Test {
 protected:
  QTemporaryDir programDir;
  StartTemplates templates{{programDir.path()}};
  ConfigFixture f;
  ConfigData& cfg = *f.cfg;

  // A template pair of the given variant holding the given normal channels and a marked setting.
  void WriteTemplate(int variant, std::initializer_list<int> numbers, int16_t tot, int16_t storedVariant = 0) {
    ConfigFixture maker;
    ConfigData& m = *maker.cfg;
    m.RadioData.NormalCHCount = 0;
    for (int n : numbers) NewChannel(m, n, "145", 0, 0);
    m.RadioData.SettingsPart.OptionData.TOT = tot;
    m.BandVariant = storedVariant;
    QDir(programDir.path()).mkpath("Init");
    ASSERT_TRUE(SaveDataFileAs(m, programDir.filePath(TemplateRelativePath("Brenvik", variant)), FileErrorReport{}));
  }

  std::vector<int> NormalNumbers() const {
    std::vector<int> out;
    for (int i = 0; i < cfg.RadioData.NormalCHCount; ++i) out.push_back(cfg.NormalChannels[i].CHNo);
    return out;
  }
};

TEST_F(StartTemplatesTest, NewKeepsChannelsOneToFourOfTheTemplate) {
  WriteTemplate(0, {1, 3, 5, 9}, 7);
  InitData(cfg, f.rules, templates);
  EXPECT_EQ(NormalNumbers(), (std::vector<int>{1, 3}));
  EXPECT_EQ(cfg.RadioData.SettingsPart.OptionData.TOT, 7);
  EXPECT_FALSE(IsDataModified(cfg));

  cfg.InitNoConfirm = -1;  // Settings > Initialise
  InitData(cfg, f.rules, templates);
  EXPECT_EQ(NormalNumbers(), (std::vector<int>{1, 3, 5, 9}));
  cfg.InitNoConfirm = 0;

  cfg.FactoryFresFlag = 1;
  InitData(cfg, f.rules, templates);
  EXPECT_EQ(NormalNumbers(), (std::vector<int>{1, 3, 5, 9}));
  EXPECT_FALSE(IsDataModified(cfg));
}

TEST_F(StartTemplatesTest, TheStoredBandVariantIsIgnored) {
  WriteTemplate(1, {2}, 3, /*storedVariant=*/0);
  cfg.BandVariant = 1;
  f.rules.SetBandLimits(1);
  InitData(cfg, f.rules, templates);
  EXPECT_EQ(cfg.BandVariant, 1);
  EXPECT_EQ(cfg.RadioData.SettingsPart.OptionData.TOT, 3);
  EXPECT_EQ(NormalNumbers(), (std::vector<int>{2}));
}

TEST_F(StartTemplatesTest, WithoutTheVariantsTemplateTheFallbackGivesSettingsOnly) {
  WriteTemplate(0, {2, 3}, 5);
  cfg.BandVariant = 1;
  f.rules.SetBandLimits(1);
  InitData(cfg, f.rules, templates);
  EXPECT_EQ(cfg.BandVariant, 1);
  EXPECT_EQ(cfg.RadioData.SettingsPart.OptionData.TOT, 5);
  EXPECT_EQ(NormalNumbers(), (std::vector<int>{1}));
  EXPECT_EQ(cfg.NormalChannels[0].RxFre.Ascii(), "043000000");
  EXPECT_FALSE(IsDataModified(cfg));

  // Its channels are never taken, so a missing or cut channel file does not cost the settings.
  for (const bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "channel file missing" : "channel file cut short");
    WriteTemplate(0, {2, 3}, 6);
    const QString fre = programDir.filePath("Init/Brenvik_0.fre");
    if (removed) {
      ASSERT_TRUE(QFile::remove(fre));
    } else {
      ASSERT_TRUE(QFile::resize(fre, 50));
    }
    InitData(cfg, f.rules, templates);
    EXPECT_EQ(cfg.RadioData.SettingsPart.OptionData.TOT, 6);
    EXPECT_EQ(NormalNumbers(), (std::vector<int>{1}));
    EXPECT_FALSE(IsDataModified(cfg));
  }
}

TEST_F(StartTemplatesTest, AMissingOrDamagedTemplateKeepsTheDefaultsAndCreatesNothing) {
  InitData(cfg, f.rules, templates);
  EXPECT_EQ(NormalNumbers(), (std::vector<int>{1}));
  EXPECT_FALSE(IsDataModified(cfg));
  EXPECT_FALSE(QFileInfo::exists(programDir.filePath("Init")));

  WriteTemplate(0, {1, 2}, 5);
  ASSERT_TRUE(QFile::remove(programDir.filePath("Init/Brenvik_0.fre")));
  InitData(cfg, f.rules, templates);
  EXPECT_EQ(cfg.RadioData.SettingsPart.OptionData.TOT, 0);
  EXPECT_EQ(NormalNumbers(), (std::vector<int>{1}));
  EXPECT_FALSE(IsDataModified(cfg));
  EXPECT_FALSE(QFileInfo::exists(programDir.filePath("Init/Brenvik_0.fre")));
}

TEST_F(StartTemplatesTest, TheUserFolderComesFirst) {
  QTemporaryDir userDir;
  WriteTemplate(0, {1}, 2);  // the program's copy
  ConfigFixture maker;
  maker.cfg->RadioData.SettingsPart.OptionData.TOT = 8;
  QDir(userDir.path()).mkpath("Init");
  ASSERT_TRUE(SaveDataFileAs(*maker.cfg, userDir.filePath("Init/Brenvik_0.dat"), FileErrorReport{}));
  InitData(cfg, f.rules, StartTemplates{{userDir.path(), programDir.path()}});
  EXPECT_EQ(cfg.RadioData.SettingsPart.OptionData.TOT, 8);
}

TEST_F(StartTemplatesTest, NewInTestModeReadsTheTemplatesTestData) {
  WriteTemplate(0, {1}, 0);
  FactoryTestBytes bytes{};
  bytes[3] = 0x33;
  ASSERT_TRUE(WriteTestDataFile(cfg, programDir.filePath("Init/Brenvik_0.ted"), bytes));
  cfg.TestModeEnabled = -1;
  InitData(cfg, f.rules, templates);
  EXPECT_EQ(cfg.FactoryTestData[3], 0x33);
  EXPECT_FALSE(IsDataModified(cfg));
}

// The templates that ship in Init/: default settings and more than four factory channels, all
// inside the transmit bands of their variant.
TEST(ShippedTemplates, HoldFactoryChannelsInsideTheirBands) {
  for (int variant : {0, 1}) {
    ConfigFixture f;
    ConfigData& cfg = *f.cfg;
    cfg.BandVariant = static_cast<int16_t>(variant);
    f.rules.SetBandLimits(variant);
    cfg.InitNoConfirm = -1;
    InitData(cfg, f.rules, StartTemplates{{QStringLiteral(TALDRIN_SOURCE_DIR)}});
    ASSERT_GT(cfg.RadioData.NormalCHCount, 4) << variant;
    for (int i = 0; i < cfg.RadioData.NormalCHCount; ++i) {
      const FreData& r = cfg.NormalChannels[i];
      EXPECT_EQ(r.CHNo, i + 1);
      const double rx = ToDouble(FreDataToShow(TrimNullStr(r.RxFre), f.rules));
      const double offset = ToDouble(FreDataToShow(TrimNullStr(r.OffsetFre), f.rules));
      const double tx = r.OffsetDir == 1 ? rx - offset : rx + offset;
      bool inTxBand = false;
      for (int b = 0; b < 4; ++b) inTxBand |= f.rules.TxBandLow[b] <= tx && tx <= f.rules.TxBandHigh[b];
      EXPECT_TRUE(inTxBand) << variant << " channel " << r.CHNo;
    }
    EXPECT_EQ(f.warnings.rangeWarnings, 0);

    // A plain New keeps only channels 1 to 4; its settings are the built-in defaults.
    ConfigFixture defaults;
    cfg.InitNoConfirm = 0;
    InitData(cfg, f.rules, StartTemplates{{QStringLiteral(TALDRIN_SOURCE_DIR)}});
    EXPECT_EQ(cfg.RadioData.NormalCHCount, 4);
    EXPECT_EQ(cfg.RadioData.SettingsPart, defaults.cfg->RadioData.SettingsPart);
    EXPECT_EQ(cfg.RadioData.HyperSets, defaults.cfg->RadioData.HyperSets);
  }
}

}  // namespace
