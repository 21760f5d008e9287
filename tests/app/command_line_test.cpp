#include "app/command_line.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(line.AnswersAtOnce(), c.what == Action::Help || c.what == Action::Version);
    if (c.what == Action::Run) {
      EXPECT_TRUE(line.Text.isEmpty());
    } else {
      EXPECT_TRUE(line.Text.startsWith(QString::fromUtf8(c.textStart))) << line.Text.toStdString();
      EXPECT_TRUE(line.Text.endsWith('\n'));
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
