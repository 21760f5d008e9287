// The start-up variables read from the environment: each within its range, anything else unset.

#include "app/channel_record.h"
#include "mainwindow/start_variables_read.h"

#include <QByteArray>

#include <array>

#include <gtest/gtest.h>

namespace {

constexpr const char* Names[] = {"TALDRIN_AUTOCLOSE_MS", "TALDRIN_START_TABLE", "TALDRIN_START_CHANNEL",
                                 "TALDRIN_START_COMMAND", "TALDRIN_START_POPUP"};

// Sets the five variables (nullptr: unset) for one test and clears them after it.
class Environment {
 public:
  explicit Environment(const std::array<const char*, 5>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (values[i] != nullptr) qputenv(Names[i], QByteArray(values[i]));
      else qunsetenv(Names[i]);
    }
  }
  ~Environment() {
    for (const char* name : Names) qunsetenv(name);
  }
};

TEST(StartVariables, EachReadsWithinItsRangeAndAnythingElseAsUnset) {
  const QByteArray lastChannel = QByteArray::number(MaxNormalChannels);
  const QByteArray beyondChannel = QByteArray::number(MaxNormalChannels + 1);
  struct Case {
    const char* name;
    std::array<const char*, 5> values;
    StartVariables expected;
  };
  const Case cases[] = {
      {"none set", {}, {}},
      {"every one set",
       {"1500", "3", lastChannel.constData(), "mnuFileOpen", "2,5"},
       {1500, HyperSet2Table, MaxNormalChannels, MainCommand::FileOpen, QStringLiteral("2,5")}},
      {"the first table and channel", {nullptr, "0", "0", "FrmCHEdit", nullptr}, {0, 0, 0, MainCommand::ChannelDialog, {}}},
      {"out of range", {"0", "4", beyondChannel.constData(), nullptr, nullptr}, {}},
      {"negative", {"-5", "-1", "-1", nullptr, nullptr}, {}},
      {"no numbers, an unknown command", {"soon", "two", "x", "mnuNothing", nullptr}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Environment env(c.values);
    const StartVariables v = ReadStartVariables();
    EXPECT_EQ(v.AutoCloseMs, c.expected.AutoCloseMs);
    EXPECT_EQ(v.Table, c.expected.Table);
    EXPECT_EQ(v.Channel, c.expected.Channel);
    EXPECT_EQ(v.Command, c.expected.Command);
    EXPECT_EQ(v.Popup, c.expected.Popup);
  }
}

// Every command is found by the name the error messages give it, and each table by its number.
TEST(StartVariables, CommandsByNameAndTablesByNumber) {
  for (int c = static_cast<int>(MainCommand::None) + 1; c <= static_cast<int>(MainCommand::ChannelDialog); ++c) {
    const auto command = static_cast<MainCommand>(c);
    const QString name = CommandName(command);
    if (name == QLatin1String("command")) continue;  // a command without a name of its own
    EXPECT_EQ(CommandNamed(name), command) << name.toStdString();
  }
  EXPECT_EQ(CommandNamed(QString()), MainCommand::None);
  EXPECT_EQ(TableCommand(NormalTable), MainCommand::TableNormal);
  EXPECT_EQ(TableCommand(LimitTable), MainCommand::TableLimit);
  EXPECT_EQ(TableCommand(HyperSet1Table), MainCommand::TableHyper1);
  EXPECT_EQ(TableCommand(HyperSet2Table), MainCommand::TableHyper2);
  EXPECT_EQ(TableCommand(4), MainCommand::None);
}

}  // namespace
