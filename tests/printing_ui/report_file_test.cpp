// A report printed to a PDF file replaces an earlier file of that name only with a whole
// document: a job that fails half-way (a full disk, a file-size limit) leaves the earlier report
// as it was and says so.

#include "app/data_files.h"
#include "app/file_failure.h"
#include "printing/staged_report_file.h"
#include "printing/ui/print_job.h"
#include "support/child_process.h"
#include "support/open_data_file_names.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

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
    const bool plain = text.startsWith(ctx.Lang.GetLangText(3010)) &&
                       text.contains(ctx.Lang.GetLangText(9351).arg(Pdf())) &&
                       text.contains(ctx.Lang.GetLangText(9352));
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
  }
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(Folder(), (QStringList{QStringLiteral("folder.pdf"), QStringLiteral("pipe.pdf")}));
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
