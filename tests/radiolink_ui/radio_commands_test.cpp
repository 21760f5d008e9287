// The radio commands on the program as main() wires it: the context after start-up in the
// language of the system, and the commands with the system's serial port, timer and port list.

#include "app/app_context.h"
#include "app/setup_file.h"
#include "app/startup.h"
#include "app/port_list.h"
#include "radiolink/ui/radio_commands.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

class NoPorts : public PortList {
 public:
  QStringList PortNames() const override { return {}; }
};

class RadioCommandsAsBuilt : public ::testing::Test, protected TestContext {
 protected:
  // Start-up as main() runs it, for a user past the first start.
  void Start(const QString& locale) {
    ASSERT_TRUE(ProgramFolders::WriteAll(folders.User(SetupFileName), "[language]\nIsFirstRun=0\ncomPort=\n"));
    NoPorts ports;
    StartupServices services{ports, nullptr, locale};
    SelectLanguageByLocale(ctx, services.SystemLocaleName);
    ASSERT_TRUE(StartupBeforeSplash(ctx, services));
  }
};

// Program > Read with no cable: the port error names the port and the system's reason, in the
// language of the interface, as the first start does.
TEST_F(RadioCommandsAsBuilt, ReadWithoutTheCableNamesThePortAndWhy) {
  struct Case {
    const char* locale;
    QString port;
    QString expected;
  };
  const std::vector<Case> cases = {
      {"zh_CN", "/dev/taldrin-no-such-port", "无法打开通信端口。\n/dev/taldrin-no-such-port：没有这个端口：编程线是否已插好？"},
      {"en_US", "/dev/taldrin-no-such-port",
       "Cannot open the communication port.\n/dev/taldrin-no-such-port: there is no such port: is the cable plugged in?"},
      {"zh_CN", "", "无法打开通信端口。\n没有选择串口：请插好编程线并选择它的端口（通常为 ttyUSB0 或 ttyACM0）。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + " " + c.port.toStdString());
    notifier.Clear();
    Start(QString::fromLatin1(c.locale));
    ctx.ComPortNumber = c.port;
    RadioCommands radio(ctx, nullptr, nullptr, nullptr);
    radio.ReadFromRadio();
    EXPECT_EQ(notifier.Texts(), QStringList({c.expected}));
    EXPECT_EQ(ctx.Link.CommOperation, CommOpNone);

    // The embedded-information read and the write say the same.
    notifier.Clear();
    radio.ReadRMGDataFromRadio();
    radio.WriteToRadio();
    EXPECT_EQ(notifier.Texts(), QStringList({c.expected, c.expected}));
  }
}

}  // namespace
