#include "app/app_context.h"
#include "app/setup_file.h"
#include "app/startup.h"
#include "app/first_run_link.h"
#include "app/port_list.h"

#include "support/program_folders.h"
#include "support/test_context.h"
#include "support/fake_notifier.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class FakePorts : public PortList {
 public:
  QStringList PortNames() const override { return names; }
  QStringList names;
};

// Stands for the first-run window: answers as told and, like the window, stores the chosen port.
class FakeFirstRun : public FirstRunLink {
 public:
  bool ShowLinkTest(AppContext& ctx) override {
    ++shown;
    portSeen = ctx.ComPortNumber;
    return radioAnswers;
  }
  bool radioAnswers = false;
  int shown = 0;
  QString portSeen;
};

QByteArray SetupText(const char* firstRun, const char* port) {
  return QByteArray("; my setup\n[language]\nIsFirstRun=") + firstRun + "\nSkin=0\ncomPort=" + port +
         "\nHandshaking=2\nStopBit=2\nFactoryFres=1\n";
}

class StartupTest : public ::testing::Test, protected TestContext {
 protected:
  bool Start(const QString& locale = QStringLiteral("en_US")) {
    StartupServices services{ports, &firstRun, locale};
    return StartupBeforeSplash(ctx, services);
  }
  QString SetupPath() const { return folders.User(SetupFileName); }
  void WriteSetup(const QByteArray& content) { ASSERT_TRUE(ProgramFolders::WriteAll(SetupPath(), content)); }

  FakePorts ports;
  FakeFirstRun firstRun;
};

TEST_F(StartupTest, SystemLocaleChoosesTheLanguage) {
  struct Case {
    const char* locale;
    int langIndex;
    const char* file;
  };
  const Case cases[] = {{"zh_CN", 2, "chinese.ini"}, {"en_US", 1, "english.ini"}, {"zh_TW", 1, "english.ini"},
                        {"de_DE", 1, "english.ini"}, {"C", 1, "english.ini"}};
  WriteSetup(SetupText("0", "ttyS0"));
  for (const Case& c : cases) {
    ProgramFolders own;
    AppContext fresh(notifier, own.Paths());
    StartupServices services{ports, &firstRun, QString::fromLatin1(c.locale)};
    ASSERT_TRUE(ProgramFolders::WriteAll(own.User(SetupFileName), SetupText("0", "ttyS0")));
    ASSERT_TRUE(StartupBeforeSplash(fresh, services));
    EXPECT_EQ(fresh.Lang.LangIndex, c.langIndex) << c.locale;
    EXPECT_EQ(fresh.Lang.LangFileName, QString::fromLatin1(c.file)) << c.locale;
    EXPECT_EQ(fresh.Lang.LangFile, QStringLiteral("language/") + QString::fromLatin1(c.file)) << c.locale;
  }
}

TEST_F(StartupTest, FailedFirstRunEndsTheProgramAndWritesNothing) {
  ports.names = {QStringLiteral("ttyUSB0")};
  WriteSetup(SetupText("1", "ttyS7"));
  const QByteArray before = ProgramFolders::ReadAll(SetupPath());

  EXPECT_FALSE(Start());

  EXPECT_EQ(firstRun.shown, 1);
  EXPECT_EQ(firstRun.portSeen, QStringLiteral("ttyUSB0"));  // the corrected port
  EXPECT_EQ(ProgramFolders::ReadAll(SetupPath()), before);
  EXPECT_FALSE(QFileInfo::exists(folders.User(QStringLiteral("Setting.ini"))));
}

TEST_F(StartupTest, FirstRunWithARadioRecordsTheRunAndGoesOn) {
  ports.names = {QStringLiteral("ttyUSB0")};
  WriteSetup(SetupText("1", "ttyUSB0"));
  firstRun.radioAnswers = true;

  EXPECT_TRUE(Start());

  EXPECT_EQ(ctx.FirstRunFlag, 0);
  const ProfileFile setup(SetupPath());
  EXPECT_EQ(setup.Read(SetupKeys::Section, SetupKeys::IsFirstRun), QStringLiteral("0"));
  EXPECT_EQ(setup.Read(SetupKeys::Section, SetupKeys::ComPort), QStringLiteral("ttyUSB0"));
}

TEST_F(StartupTest, LaterRunRewritesOnlyThePortWithTheCorrectedName) {
  ports.names = {QStringLiteral("ttyACM0"), QStringLiteral("ttyUSB1")};
  WriteSetup(SetupText("0", "ttyUSB9"));

  EXPECT_TRUE(Start());

  EXPECT_EQ(firstRun.shown, 0);
  EXPECT_EQ(ctx.ComPortNumber, QStringLiteral("ttyACM0"));
  QByteArray expected = SetupText("0", "ttyACM0");
  EXPECT_EQ(ProgramFolders::ReadAll(SetupPath()), expected);
  EXPECT_EQ(ctx.ComHandshaking, 2);
  EXPECT_EQ(ctx.ComStopBit, 2);
  EXPECT_EQ(ctx.Config.FactoryFresFlag, 1);
}

TEST_F(StartupTest, AListedPortStaysAndNoPortAtAllGivesTheEmptyName) {
  ports.names = {QStringLiteral("ttyACM0"), QStringLiteral("ttyUSB1")};
  WriteSetup(SetupText("0", "/dev/ttyUSB1"));
  EXPECT_TRUE(Start());
  EXPECT_EQ(ctx.ComPortNumber, QStringLiteral("/dev/ttyUSB1"));

  ports.names.clear();
  EXPECT_TRUE(Start());
  EXPECT_EQ(ctx.ComPortNumber, QString());
  EXPECT_EQ(ProfileFile(SetupPath()).Read(SetupKeys::Section, SetupKeys::ComPort, QStringLiteral("?")), QString());
}

TEST_F(StartupTest, ANewUserStartsFromTheShippedSetup) {
  // No user copy: the shipped file is read and is the seed of the user's copy.
  ports.names = {QStringLiteral("ttyUSB0")};
  StartupServices services{ports, nullptr, QStringLiteral("en_GB")};
  EXPECT_TRUE(StartupBeforeSplash(ctx, services));
  EXPECT_EQ(ctx.FirstRunFlag, -1);  // no link test in this build: the flag stays for later
  EXPECT_EQ(ctx.ComHandshaking, 0);
  EXPECT_EQ(ctx.ComStopBit, 1);
  const ProfileFile setup(SetupPath());
  EXPECT_EQ(setup.Read(SetupKeys::Section, SetupKeys::IsFirstRun), QStringLiteral("1"));
  EXPECT_EQ(setup.Read(SetupKeys::Section, SetupKeys::ComPort), QStringLiteral("ttyUSB0"));
}

TEST_F(StartupTest, BadSetupValuesTakeTheShippedDefaults) {
  struct Case {
    const char* content;
    int16_t handshaking;
    int16_t stopBit;
    int16_t factoryFres;
    int16_t firstRun;
  };
  const Case cases[] = {
      {"[language]\n", 0, 1, 0, -1},                                                  // every key missing
      {"[language]\nHandshaking=\nStopBit=\nFactoryFres=\nIsFirstRun=\n", 0, 1, 0, -1},  // empty values
      {"[language]\nHandshaking=two\nStopBit=x\nFactoryFres=yes\nIsFirstRun=maybe\n", 0, 1, 0, -1},
      {"[language]\nHandshaking=4\nStopBit=3\nFactoryFres=0\nIsFirstRun=0\n", 0, 1, 0, 0},  // out of range
      {"[language]\nHandshaking=-1\nStopBit=0\n", 0, 1, 0, -1},
      {"[LANGUAGE]\nhandshaking= 3 \nSTOPBIT=2\nFactoryFres=1\nIsFirstRun=False\n", 3, 2, 1, 0},
      {"[language]\nIsFirstRun=True\nHandshaking=1\n", 1, 1, 0, -1},
      // "IsFirstRun" is not rounded: any value but 0 is true
      {"[language]\nIsFirstRun=0.4\n", 0, 1, 0, -1},
      {"[language]\nIsFirstRun=-0.2\n", 0, 1, 0, -1},
      {"[language]\nIsFirstRun=0.0\n", 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    WriteSetup(c.content);
    ReadSetupFile(ctx);
    EXPECT_EQ(ctx.ComHandshaking, c.handshaking) << c.content;
    EXPECT_EQ(ctx.ComStopBit, c.stopBit) << c.content;
    EXPECT_EQ(ctx.Config.FactoryFresFlag, c.factoryFres) << c.content;
    EXPECT_EQ(ctx.FirstRunFlag, c.firstRun) << c.content;
  }
}

TEST_F(StartupTest, SetsTheIdentityDefaultsAndSwitches) {
  WriteSetup(SetupText("0", "ttyS0"));
  ctx.Config.ChannelTableType = 3;
  ctx.EditGridRow = 5;
  ctx.TvCellRow = {3, 1};
  ctx.ScanFunEnabled = -1;
  EXPECT_TRUE(Start());
  EXPECT_EQ(ctx.Link.ModelName, QStringLiteral("Brenvik"));
  EXPECT_EQ(ctx.ModelDisplayName, QStringLiteral("Morlanda"));
  EXPECT_EQ(ctx.Link.RadioVersion, QStringLiteral("V100"));
  EXPECT_EQ(ctx.Config.ChannelTableType, 0);
  EXPECT_EQ(ctx.Config.BandVariant, 0);
  EXPECT_EQ(ctx.IsWinNT60, 0);
  EXPECT_EQ(ctx.EditGridRow, 0);
  EXPECT_EQ(ctx.TvCellRow, (std::array<int16_t, 2>{0, 0}));
  EXPECT_EQ(ctx.ScanFunEnabled, 0);
  EXPECT_EQ(ctx.AlertFunEnabled, -1);
  EXPECT_EQ(ctx.HelpEnabled, 0);
  EXPECT_EQ(ctx.Bands.BandLimitText[0], QStringLiteral("Rx(108 - 180 MHz) Tx(136 - 174 MHz)"));
  EXPECT_EQ(ctx.Bands.HyperBandText(1), QStringLiteral("108 MHz"));
  EXPECT_EQ(InLang(ctx.Messages.WarningText, 2), QString::fromUtf8("警告"));
  EXPECT_EQ(InLang(ctx.Messages.CloseCaptionText, 1), QStringLiteral("&Close"));
  EXPECT_EQ(PrintText(ctx.PrintTexts.ModelTypeText, 1), QStringLiteral("Model Type"));
  // A new configuration with its embedded-information defaults.
  EXPECT_EQ(ctx.Config.DataFileName, QStringLiteral("new.dat"));
  EXPECT_EQ(ctx.Config.RadioData.NormalCHCount, 1);
  EXPECT_EQ(ctx.Config.InitNoConfirm, 0);
}

TEST(ModelShowName, ShowsTheIdentityByItsDisplayName) {
  const struct {
    QString in;
    QString out;
  } cases[] = {
      {QStringLiteral("Brenvik"), QStringLiteral("Morlanda")},
      {QStringLiteral("Brenvik") + QChar(u'\0') + QChar(u'\0'), QStringLiteral("Morlanda")},
      {QStringLiteral("Brenvik   "), QStringLiteral("Morlanda")},
      {QStringLiteral("Other") + QChar(u'\0') + QStringLiteral("junk"), QStringLiteral("Other")},
      {QStringLiteral("brenvik"), QStringLiteral("brenvik")},
      {QString(), QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(ModelShowName(c.in), c.out) << c.in.toStdString();
}

TEST_F(StartupTest, StartPictureFollowsTheLanguage) {
  EXPECT_EQ(QFileInfo(StartPicturePath(ctx)).fileName(), QStringLiteral("StartE.jpg"));
  ctx.Lang.SetLanguage(2);
  EXPECT_EQ(StartPicturePath(ctx), folders.Prog(QStringLiteral("StartC.jpg")));
}

}  // namespace
