#include "app/command_line.h"

#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Action = CommandLine::Action;

TEST(CommandLine, WhatEachLineAsksFor) {
  const struct {
    QStringList words;  // after the program's name
    Action what;
    int exitCode;
    const char* dataFile;
    const char* textStart;
  } cases[] = {
      {{}, Action::Run, 0, "", ""},
      {{"radio.dat"}, Action::Run, 0, "radio.dat", ""},
      {{"/home/me/my radio.dat"}, Action::Run, 0, "/home/me/my radio.dat", ""},
      // "--" ends the options: a name that begins with "-" still opens.
      {{"--", "-odd.dat"}, Action::Run, 0, "-odd.dat", ""},
      {{"-"}, Action::Run, 0, "-", ""},
      {{"--help"}, Action::Help, 0, "", "Usage: taldrin [OPTION] [DATA FILE]\n"},
      {{"-h"}, Action::Help, 0, "", "Usage: taldrin"},
      // Help wins wherever it stands, over a file, the version and an unknown option.
      {{"radio.dat", "--version", "--bogus", "--help"}, Action::Help, 0, "", "Usage: taldrin"},
      {{"--version"}, Action::Version, 0, "", "taldrin 1.2.3\n"},
      {{"-v", "radio.dat"}, Action::Version, 0, "", "taldrin 1.2.3\n"},
      // Before, "--help" was opened as a data file; an unknown option is refused, never opened.
      {{"--bogus"}, Action::Error, 2, "", "taldrin: unknown option '--bogus'\nTry 'taldrin --help'"},
      {{"radio.dat", "-x"}, Action::Error, 2, "", "taldrin: unknown option '-x'\n"},
      {{"--", "--help"}, Action::Run, 0, "--help", ""},
      {{"a.dat", "b.dat"}, Action::Error, 2, "", "taldrin: one data file at a time, not 2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words.join(' ').toStdString());
    const CommandLine line = ParseCommandLine(QStringList{"taldrin"} + c.words, "1.2.3");
    EXPECT_EQ(line.What, c.what);
    EXPECT_EQ(line.ExitCode, c.exitCode);
    EXPECT_EQ(line.DataFile, QString::fromUtf8(c.dataFile));
    EXPECT_EQ(line.AnswersAtOnce(), c.what != Action::Run);
    if (c.what == Action::Run) {
      EXPECT_TRUE(line.Text.isEmpty());
    } else {
      EXPECT_TRUE(line.Text.startsWith(QString::fromUtf8(c.textStart))) << line.Text.toStdString();
      EXPECT_TRUE(line.Text.endsWith('\n'));
    }
  }
}

// Before the toolkit starts, its own options pass with their values, so that a line it would take
// runs and anything else is refused without a display; once it has started, an option it left is
// refused.
TEST(CommandLine, ToolkitOptionsPassOnlyBeforeTheToolkitStarts) {
  const struct {
    QStringList words;  // after the program's name
    Action before;
    const char* dataFile;  // of the line judged before
    const char* text;      // the start of what is printed before, "" for a run
    Action after;
  } cases[] = {
      {{"-style", "fusion", "radio.dat"}, Action::Run, "radio.dat", "", Action::Error},
      {{"--platform", "offscreen"}, Action::Run, "", "", Action::Error},
      {{"-style=fusion", "-stylesheet=a.qss", "-reverse", "--widgetcount"}, Action::Run, "", "", Action::Error},
      {{"-display", ":1", "-name", "taldrin", "-geometry", "800x600", "a.dat"}, Action::Run, "a.dat", "", Action::Error},
      // The value is taken whatever it looks like, as the toolkit takes it.
      {{"-qwindowtitle", "--bogus"}, Action::Run, "", "", Action::Error},
      // Its option with no value after it: named as such, before and after alike.
      {{"-platform"}, Action::Error, "", "taldrin: option '-platform' needs a value\nTry 'taldrin --help'",
       Action::Error},
      {{"radio.dat", "-style"}, Action::Error, "", "taldrin: option '-style' needs a value\n", Action::Error},
      {{"--display"}, Action::Error, "", "taldrin: option '--display' needs a value\n", Action::Error},
      {{"-style", "-style"}, Action::Run, "", "", Action::Error},
      {{"-reverse"}, Action::Run, "", "", Action::Error},
      {{"-style", "fusion", "--bogus"}, Action::Error, "", "taldrin: unknown option '--bogus'\n", Action::Error},
      {{"-styles"}, Action::Error, "", "taldrin: unknown option '-styles'\n", Action::Error},
      {{"-reverse=1"}, Action::Error, "", "taldrin: unknown option '-reverse=1'\n", Action::Error},
      {{"-style", "a.dat", "b.dat"}, Action::Run, "b.dat", "", Action::Error},
      {{"-plugin", "x", "a.dat", "b.dat"}, Action::Error, "", "taldrin: one data file at a time, not 2\n", Action::Error},
      {{"--", "-style"}, Action::Run, "-style", "", Action::Run},
      {{"-style", "fusion", "--version"}, Action::Version, "", "taldrin 1.2.3\n", Action::Version},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words.join(' ').toStdString());
    const QStringList line = QStringList{"taldrin"} + c.words;
    const CommandLine before = ParseCommandLine(line, "1.2.3", ToolkitOptions::StillIn);
    EXPECT_EQ(before.What, c.before);
    EXPECT_EQ(before.DataFile, QString::fromUtf8(c.dataFile));
    if (c.before == Action::Run) {
      EXPECT_TRUE(before.Text.isEmpty());
    } else {
      EXPECT_TRUE(before.Text.startsWith(QString::fromUtf8(c.text))) << before.Text.toStdString();
    }
    EXPECT_EQ(before.AnswersAtOnce(), c.before != Action::Run);
    EXPECT_EQ(ParseCommandLine(line, "1.2.3", ToolkitOptions::TakenOut).What, c.after);
  }
}

// The toolkit leaves an option whose value is missing in the line: it is named as needing one,
// not as unknown.
TEST(CommandLine, AToolkitOptionLeftWithoutItsValueNeedsOne) {
  for (const char* option : {"-style", "-platform", "-qwindowtitle"}) {
    SCOPED_TRACE(option);
    const CommandLine line = ParseCommandLine({"taldrin", option}, "1.2.3", ToolkitOptions::TakenOut);
    EXPECT_EQ(line.What, Action::Error);
    EXPECT_EQ(line.ExitCode, 2);
    EXPECT_TRUE(line.Text.startsWith(QStringLiteral("taldrin: option '%1' needs a value\n").arg(option)))
        << line.Text.toStdString();
  }
}

// The words of main() as the system gave them: a data file named in UTF-8 opens under its name,
// a name that is not UTF-8 is refused and shown with its odd bytes written out; anything else
// that is not UTF-8 (an option's value) does not matter.
TEST(CommandLine, ADataFileNameThatIsNotUtf8IsRefused) {
  const struct {
    std::vector<const char*> words;  // after the program's name
    Action what;
    const char* dataFile;
    const char* text;  // "" for a run
  } cases[] = {
      {{"caf\xc3\xa9.dat"}, Action::Run, "caf\xc3\xa9.dat", ""},
      {{"/tmp/Donn\xc3\xa9\x65s/caf\xe9.dat"}, Action::Error, "",
       "taldrin: cannot open '/tmp/Donn\xc3\xa9\x65s/caf\\xe9.dat': its name is not UTF-8"},
      {{"--", "-caf\xe9\xc3.dat"}, Action::Error, "", "taldrin: cannot open '-caf\\xe9\\xc3.dat'"},
      {{"-qwindowtitle", "caf\xe9", "radio.dat"}, Action::Run, "radio.dat", ""},
      // What is refused anyway says so first.
      {{"caf\xe9.dat", "--bogus"}, Action::Error, "", "taldrin: unknown option '--bogus'"},
      {{"caf\xe9.dat", "--help"}, Action::Help, "", "Usage: taldrin"},
  };
  for (const auto& c : cases) {
    std::vector<const char*> argv{"taldrin"};
    argv.insert(argv.end(), c.words.begin(), c.words.end());
    SCOPED_TRACE(QByteArray(argv.back()).toHex().toStdString());
    const CommandLine line =
        ParseProgramArguments(static_cast<int>(argv.size()), argv.data(), "1.2.3", ToolkitOptions::StillIn);
    EXPECT_EQ(line.What, c.what);
    EXPECT_EQ(line.DataFile, QString::fromUtf8(c.dataFile));
    if (c.what == Action::Run) {
      EXPECT_EQ(QFile::encodeName(line.DataFile), QByteArray(c.dataFile));
    } else {
      EXPECT_TRUE(line.Text.startsWith(QString::fromUtf8(c.text))) << line.Text.toStdString();
      EXPECT_EQ(line.ExitCode, c.what == Action::Error ? 2 : 0);
    }
  }
}

TEST(CommandLine, HelpNamesEveryOption) {
  const QString help = ParseCommandLine({"taldrin", "--help"}, "1.0.0").Text;
  for (const char* option : {"-h, --help", "-v, --version", "DATA FILE", "--  "}) {
    EXPECT_TRUE(help.contains(QString::fromLatin1(option))) << option;
  }
}

}  // namespace
