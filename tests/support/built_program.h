#pragma once
// The programs of the build that tests start as a user would (radiosim on a pseudo-terminal,
// make_sample_data, print_report), and the check a test makes before it starts one. Every test
// program depends on the programs it starts (tests/CMakeLists.txt), so a test program built alone
// builds them too; should one still be missing, the test names it instead of failing on an empty
// device path or an exit code.

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

namespace BuiltProgram {
inline constexpr const char* Radiosim = TALDRIN_BINARY_DIR "/tools/radiosim/radiosim";
inline constexpr const char* SampleMaker = TALDRIN_BINARY_DIR "/make_sample_data";
inline constexpr const char* ReportTool = TALDRIN_BINARY_DIR "/print_report";
}  // namespace BuiltProgram

// Success when the program is there to be started, with the language files the tools beside the
// program read (make_sample_data and print_report name a failure's reason in English from them);
// otherwise a failure that names what is missing.
inline testing::AssertionResult IsBuilt(const char* program) {
  const QFileInfo info(QString::fromLocal8Bit(program));
  if (!info.isFile() || !info.isExecutable()) {
    return testing::AssertionFailure() << "this test starts " << program << ", which is not built: build the target "
                                       << info.fileName().toStdString() << " (the test program should depend on it)";
  }
  const QFileInfo english(info.dir(), QStringLiteral("language/english.ini"));
  if (info.fileName() != QLatin1String("radiosim") && !english.isFile()) {
    return testing::AssertionFailure() << "this test starts " << program << ", which reads "
                                       << english.filePath().toStdString()
                                       << "; it is not there: build the target taldrin_beside";
  }
  return testing::AssertionSuccess();
}
