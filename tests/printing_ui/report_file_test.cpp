// A report printed to a PDF file replaces an earlier file of that name only with a whole
// document: a job that fails half-way (a full disk, a file-size limit) leaves the earlier report
// as it was and says so, with the system's reason.

#include "app/data_files.h"
#include "storage/file_failure.h"
#include "printing/staged_report_file.h"
#include "printing/ui/print_job.h"
#include "support/built_program.h"
#include "support/child_process.h"
#include "support/open_data_file_names.h"
#include "support/test_context.h"
#include "app/file_failure_text.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct ReportFileTest : ::testing::Test, TestContext {
  QTemporaryDir dir;
  QPrinter printer{QPrinter::HighResolution};

  ReportFileTest() {
    InitPrintTexts(ctx.PrintTexts);
    ctx.Bands.SetBandLimits(0);
    ctx.Link.ModelName = QStringLiteral("Brenvik");
    ctx.Print.PrintSelection.fill(1);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Pdf());
  }
  QString Pdf() const { return dir.filePath(QStringLiteral("report.pdf")); }
  // Everything in the folder, hidden files included: no temporary is left behind.
  QStringList Folder() const {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }
  // The job as the print selection dialog runs it, the print dialog accepted.
  void Print() {
    PrintReport(ctx, printer, nullptr, [](QPrinter&, QWidget*) { return true; });
  }
};

TEST_F(ReportFileTest, AJobCutShortByTheFileSizeLimitKeepsTheEarlierReport) {
  Print();
  ASSERT_TRUE(ctx.Print.PrintDone);
  const QByteArray earlier = ProgramFolders::ReadAll(Pdf());
  constexpr rlim_t Limit = 16 * 1024;
  ASSERT_GT(earlier.size(), static_cast<qsizetype>(Limit));

  const int child = RunWithFileSizeLimit(Limit, [this] {
    notifier.Clear();
    Print();
    if (ctx.Print.PrintDone) return 1;
    if (notifier.shown.size() != 1) return 2;
    const QString text = notifier.shown[0].text;
    // The system's reason (the file may grow no larger), never a guess at a full disk.
    const bool plain = text.startsWith(ctx.Lang.GetLangText(3010)) &&
                       text.contains(ctx.Lang.GetLangText(9354).arg(Pdf(), QString::fromLocal8Bit(std::strerror(EFBIG)))) &&
                       text.contains(ctx.Lang.GetLangText(9352)) && !text.contains(ctx.Lang.GetLangText(9351).arg(Pdf()));
    return plain ? 0 : 3;
  });
  EXPECT_EQ(child, 0);
  EXPECT_EQ(ProgramFolders::ReadAll(Pdf()), earlier);
  EXPECT_EQ(Folder(), QStringList{QStringLiteral("report.pdf")});
  // The printer keeps the chosen name for the next job.
  EXPECT_EQ(printer.outputFileName(), Pdf());
}

// The report written as the open data file would replace it with a PDF: the data file and its
// companions are refused under any name that reaches them, also while the data file is open
// through a link in another folder, and nothing is written.
TEST_F(ReportFileTest, AReportNeverReplacesTheOpenDataFileOrItsCompanions) {
  const QString data = dir.filePath(QStringLiteral("radio.dat"));
  ASSERT_TRUE(SaveDataFileAs(ctx.Config, data, FileErrorReport{}));
  const QByteArray before = ProgramFolders::ReadAll(data);
  const QByteArray channels = ProgramFolders::ReadAll(dir.filePath(QStringLiteral("radio.fre")));
  QTemporaryDir elsewhere;
  for (const QString& open : {data, LinkToOpenDataFile(dir.path(), elsewhere.path())}) {
    ctx.Config.DataFileName = open;
    for (const QString& name :
         {data, dir.filePath(QStringLiteral("radio.fre")), dir.path() + QStringLiteral("/./radio.dat")}) {
      SCOPED_TRACE((open + " open, " + name).toStdString());
      notifier.Clear();
      printer.setOutputFileName(name);
      Print();
      EXPECT_FALSE(ctx.Print.PrintDone);
      ASSERT_EQ(notifier.shown.size(), 1u);
      EXPECT_TRUE(notifier.shown[0].text.contains(
          FileFailureLine(ctx.Lang, FileFailure{FileFault::OpenDataFile, name})));
      EXPECT_EQ(ProgramFolders::ReadAll(data), before);
      EXPECT_EQ(ProgramFolders::ReadAll(dir.filePath(QStringLiteral("radio.fre"))), channels);
      EXPECT_EQ(printer.outputFileName(), name);
    }
  }
  EXPECT_EQ(Folder(), (QStringList{QStringLiteral("radio.dat"), QStringLiteral("radio.fre")}));
}

TEST_F(ReportFileTest, AWholeReportReplacesTheEarlierFileAndKeepsItsPermissions) {
  ASSERT_TRUE(ProgramFolders::WriteAll(Pdf(), "an earlier report"));
  ASSERT_TRUE(QFile::setPermissions(Pdf(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
  // Printed through a link, the file the link names is replaced and the link stays.
  const QString link = dir.filePath(QStringLiteral("latest.pdf"));
  ASSERT_TRUE(QFile::link(Pdf(), link));
  printer.setOutputFileName(link);
  Print();
  EXPECT_TRUE(ctx.Print.PrintDone);
  EXPECT_TRUE(notifier.shown.empty());
  EXPECT_TRUE(ProgramFolders::ReadAll(Pdf()).startsWith("%PDF"));
  EXPECT_TRUE(IsWholePdfFile(Pdf()));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(Pdf()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Folder(), (QStringList{QStringLiteral("latest.pdf"), QStringLiteral("report.pdf")}));
  EXPECT_EQ(printer.outputFileName(), link);
}

// Printed through a link to a file that is not there yet, whose text goes up from a linked
// folder (new.pdf -> deep/../out/new.pdf, deep -> X/a/b), the report is made where the system
// reaches (X/a/out/new.pdf), as a data file saved through such a link is; the link stays a link.
TEST_F(ReportFileTest, AReportThroughALinkToNoFileIsWrittenWhereTheLinkLeads) {
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("X/a/b")) && QDir(dir.path()).mkpath(QStringLiteral("X/a/out")) &&
              QDir(dir.path()).mkpath(QStringLiteral("out")));
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("X/a/b")), dir.filePath(QStringLiteral("deep"))));
  const QString link = dir.filePath(QStringLiteral("new.pdf"));
  ASSERT_TRUE(QFile::link(QStringLiteral("deep/../out/new.pdf"), link));
  printer.setOutputFileName(link);
  Print();
  EXPECT_TRUE(ctx.Print.PrintDone);
  EXPECT_TRUE(notifier.shown.empty());
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_TRUE(IsWholePdfFile(dir.filePath(QStringLiteral("X/a/out/new.pdf"))));
  EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("out"))).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  EXPECT_EQ(QDir(dir.filePath(QStringLiteral("X/a/out"))).entryList(QDir::Files | QDir::Hidden), QStringList{"new.pdf"});
}

TEST_F(ReportFileTest, AFolderThatTakesNoFileIsNamedInTheMessageInEitherLanguage) {
  const QString missing = dir.filePath(QStringLiteral("gone/report.pdf"));
  printer.setOutputFileName(missing);
  for (int lang : {LangTexts::English, LangTexts::Chinese}) {
    ctx.Lang.SetLanguage(lang);
    notifier.Clear();
    Print();
    EXPECT_FALSE(ctx.Print.PrintDone);
    ASSERT_EQ(notifier.shown.size(), 1u);
    const QString text = notifier.shown[0].text;
    const QString made = ctx.Lang.GetLangText(9350);
    EXPECT_TRUE(text.startsWith(ctx.Lang.GetLangText(3010))) << text.toStdString();
    EXPECT_TRUE(text.contains(made.left(made.indexOf(QStringLiteral("%1"))) + missing)) << text.toStdString();
    // Nothing stood there, so nothing was kept.
    EXPECT_FALSE(text.contains(ctx.Lang.GetLangText(9352)));
  }
}

// An earlier report the user may write, in a folder that takes no new file: the report is drawn
// beside it first, so the message names the folder and why, in the words of the other file errors,
// and the earlier report stays (root may write anywhere: the child gives that up).
TEST_F(ReportFileTest, AnEarlierReportInAFolderThatTakesNoNewFileNamesTheFolder) {
  const QString folder = dir.filePath(QStringLiteral("locked"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString pdf = QDir(folder).filePath(QStringLiteral("report.pdf"));
  ASSERT_TRUE(ProgramFolders::WriteAll(pdf, "an earlier report"));
  ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  printer.setOutputFileName(pdf);
  FileFailure inFolder{FileFault::FolderTakesNoNewFile, pdf};
  inFolder.Folder = folder;
  const QString expected = ctx.Lang.GetLangText(9350).arg(pdf, FileFailureReason(ctx.Lang, inFolder));
  const int child = RunInChild([&] {
    if (!DropPermissionOverride()) return 9;
    notifier.Clear();
    Print();
    if (ctx.Print.PrintDone || notifier.shown.size() != 1) return 1;
    return notifier.shown[0].text.contains(expected) ? 0 : 2;
  });
  ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  EXPECT_EQ(child, 0);
  EXPECT_EQ(ProgramFolders::ReadAll(pdf), "an earlier report");
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});
}

// A FIFO or a folder under the chosen name is not replaced: the job fails and names it.
TEST_F(ReportFileTest, ANameThatIsNoRegularFileIsNotReplaced) {
  const QString fifo = dir.filePath(QStringLiteral("pipe.pdf"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString folder = dir.filePath(QStringLiteral("folder.pdf"));
  ASSERT_TRUE(QDir().mkdir(folder));
  for (const QString& target : {fifo, folder}) {
    SCOPED_TRACE(target.toStdString());
    printer.setOutputFileName(target);
    notifier.Clear();
    Print();
    EXPECT_FALSE(ctx.Print.PrintDone);
    ASSERT_EQ(notifier.shown.size(), 1u);
    const QString replace = ctx.Lang.GetLangText(9353);
    EXPECT_TRUE(notifier.shown[0].text.contains(replace.left(replace.indexOf(QStringLiteral("%1"))) + target))
        << notifier.shown[0].text.toStdString();
    // In the words of every other file error.
    EXPECT_TRUE(notifier.shown[0].text.contains(replace.arg(target, ctx.Lang.GetLangText(FileFailureTexts::NotRegularFile))))
        << notifier.shown[0].text.toStdString();
  }
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(Folder(), (QStringList{QStringLiteral("folder.pdf"), QStringLiteral("pipe.pdf")}));
}

// A data file of `channels` channels made by make_sample_data, and an earlier PDF of the report's
// name in a folder of its own, for the report tool to be run on.
struct ToolRun {
  QString Data;
  QString Folder;
  QString Pdf;
  QString Home;
  QByteArray Earlier = "%PDF-1.4 an earlier report";
  // What the folder of the PDF holds.
  QStringList InFolder() const {
    return QDir(Folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }
};

void PrepareToolRun(const QTemporaryDir& dir, const QString& dataName, int channels, ToolRun& run) {
  ASSERT_TRUE(IsBuilt(BuiltProgram::SampleMaker));
  ASSERT_TRUE(IsBuilt(BuiltProgram::ReportTool));
  run.Data = dir.filePath(dataName);
  QProcess maker;
  maker.start(QString::fromLocal8Bit(BuiltProgram::SampleMaker), {run.Data, QString::number(channels)});
  ASSERT_TRUE(maker.waitForFinished(60000));
  ASSERT_EQ(maker.exitCode(), 0);
  run.Folder = dir.filePath(QStringLiteral("out"));
  ASSERT_TRUE(QDir().mkdir(run.Folder));
  run.Pdf = QDir(run.Folder).filePath(QStringLiteral("report.pdf"));
  ASSERT_TRUE(ProgramFolders::WriteAll(run.Pdf, run.Earlier));
  run.Home = dir.filePath(QStringLiteral("home"));
}

// print_report stopped by SIGTERM or SIGINT while it writes a long report (758 channels, some 260
// pages): the signal still ends it, its temporary file goes with it, and the earlier PDF of that
// name stays as it was.
TEST(StoppedReportTool, AStopSignalLeavesNoTemporaryAndTheEarlierReport) {
  QTemporaryDir dir;
  ToolRun run;
  ASSERT_NO_FATAL_FAILURE(PrepareToolRun(dir, QStringLiteral("many.dat"), 758, run));
  const QString& data = run.Data;
  const QString& pdf = run.Pdf;
  const QString& home = run.Home;
  const QByteArray& earlier = run.Earlier;
  const std::string errors = QFile::encodeName(dir.filePath(QStringLiteral("errors.txt"))).toStdString();
  const auto inFolder = [&] { return run.InFolder(); };
  for (const int stop : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(stop == SIGTERM ? "SIGTERM" : "SIGINT");
    const pid_t pid = StartChild([&] {
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      ::setenv("TALDRIN_HOME", QFile::encodeName(home).constData(), 1);
      return ExecWithErrorOutput(BuiltProgram::ReportTool,
                                 {QFile::encodeName(data).toStdString(), QFile::encodeName(pdf).toStdString()},
                                 errors.c_str());
    }, 120);
    ASSERT_GT(pid, 0);
    // Until the report's temporary stands beside the PDF: then the tool is writing pages.
    bool writing = false;
    bool ended = false;
    QDeadlineTimer deadline(120000);
    while (!writing && !ended && !deadline.hasExpired()) {
      writing = !inFolder().filter(QStringLiteral(".taldrin-new.")).isEmpty();
      int status = 0;
      ended = !writing && ::waitpid(pid, &status, WNOHANG) == pid;
      if (!writing && !ended) ::usleep(1000);
    }
    ASSERT_FALSE(ended) << "print_report ended before its temporary was seen";
    ASSERT_TRUE(writing);
    ASSERT_EQ(::kill(pid, stop), 0);
    const ChildEnd end = WaitForChild(pid);
    EXPECT_FALSE(end.Exited) << "exit code " << end.ExitCode;
    EXPECT_EQ(end.Signal, stop);
    EXPECT_EQ(inFolder().join(QLatin1Char(' ')).toStdString(), "report.pdf");
    EXPECT_EQ(ProgramFolders::ReadAll(pdf), earlier);
  }
}

// print_report under `ulimit -n 6`: the toolkit finds no descriptor left to read its font
// configuration with, so the report's face never loads and every text would print as a black
// box. The tool says so and fails, and the earlier PDF of that name stays as it was, with no
// temporary beside it. Without the limit the same report is written.
TEST(ReportToolWithoutFonts, ATooLowDescriptorLimitFailsTheReportAndKeepsTheEarlierOne) {
  if (SanitizerBuild) GTEST_SKIP() << "the sanitizers' own checks need more descriptors than the limit leaves";
  QTemporaryDir dir;
  ToolRun tool;
  ASSERT_NO_FATAL_FAILURE(PrepareToolRun(dir, QStringLiteral("some.dat"), 40, tool));
  const QString& data = tool.Data;
  const QString& pdf = tool.Pdf;
  const QString& home = tool.Home;
  const QByteArray& earlier = tool.Earlier;
  const QString errors = dir.filePath(QStringLiteral("errors.txt"));
  const auto inFolder = [&] { return tool.InFolder(); };
  // As from a shell: the standard descriptors alone, then the limit.
  const auto run = [&](rlim_t openFiles) {
    return WaitForChild(StartChild([&] {
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      ::setenv("TALDRIN_HOME", QFile::encodeName(home).constData(), 1);
      ::close_range(3, ~0u, 0);
      if (openFiles != RLIM_INFINITY && !LimitOpenFiles(openFiles)) return 252;
      return ExecWithErrorOutput(BuiltProgram::ReportTool,
                                 {QFile::encodeName(data).toStdString(), QFile::encodeName(pdf).toStdString()},
                                 QFile::encodeName(errors).constData());
    }, 60));
  };

  const ChildEnd limited = run(6);
  const QString said = QString::fromUtf8(ProgramFolders::ReadAll(errors));
  ASSERT_TRUE(limited.Exited) << "ended by signal " << limited.Signal;
  EXPECT_EQ(limited.ExitCode, 1) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("The report's font could not be loaded"))) << said.toStdString();
  EXPECT_EQ(ProgramFolders::ReadAll(pdf), earlier);
  EXPECT_EQ(inFolder(), QStringList{QStringLiteral("report.pdf")});

  const ChildEnd whole = run(RLIM_INFINITY);
  ASSERT_TRUE(whole.Exited);
  EXPECT_EQ(whole.ExitCode, 0) << ProgramFolders::ReadAll(errors).toStdString();
  EXPECT_TRUE(IsWholePdfFile(pdf));
  EXPECT_EQ(inFolder(), QStringList{QStringLiteral("report.pdf")});
}

// A PDF is whole when its trailer ends the file and points at its cross-reference table.
TEST_F(ReportFileTest, OnlyAWholePdfPassesTheCheck) {
  ctx.Print.PrintSelection.fill(0);
  ctx.Print.PrintSelection[7] = 1;
  Print();
  ASSERT_TRUE(ctx.Print.PrintDone);
  const QByteArray whole = ProgramFolders::ReadAll(Pdf());
  struct Case {
    const char* what;
    QByteArray bytes;
    bool whole;
  };
  const std::vector<Case> cases = {
      {"as written", whole, true},
      {"cut short", whole.left(whole.size() - 20), false},
      {"cut after its first half", whole.left(whole.size() / 2), false},
      {"a write lost in the middle", whole.left(1000) + whole.mid(1100), false},
      {"empty", QByteArray(), false},
  };
  const QString path = dir.filePath(QStringLiteral("check.pdf"));
  for (const Case& c : cases) {
    ASSERT_TRUE(ProgramFolders::WriteAll(path, c.bytes));
    EXPECT_EQ(IsWholePdfFile(path), c.whole) << c.what;
  }
  EXPECT_FALSE(IsWholePdfFile(dir.filePath(QStringLiteral("none.pdf"))));
}

}  // namespace
