#include "app/builtin_texts.h"
#include "app/ui/message_box_notifier.h"
#include "mainwindow/ui/frmMain.h"
#include "program_commands.h"
#include "printing/ui/FrmPrintList.h"
#include "printing/ui/print_job.h"
#include "support/built_program.h"
#include "support/child_process.h"
#include "support/test_context.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// Runs act on the event loop every 20 ms until it returns true (a modal window opened meanwhile
// is found this way), at most 5 s.
void Poll(std::function<bool()> act) {
  auto* timer = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, act = std::move(act), tries] {
    if (act() || ++*tries > 250) timer->deleteLater();
  });
  timer->start(20);
}

template <class W>
W* TopLevel() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* found = qobject_cast<W*>(w); found != nullptr && found->isVisible()) return found;
  }
  return nullptr;
}

struct PrintListTest : ::testing::Test, TestContext {
  QTemporaryDir dir;
  QPrinter printer{QPrinter::HighResolution};
  int dialogsShown = 0;
  bool acceptDialog = true;

  PrintListTest() {
    InitPrintTexts(ctx.PrintTexts);
    ctx.Bands.SetBandLimits(0);
    ctx.Link.ModelName = QStringLiteral("Brenvik");
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Pdf());
  }
  QString Pdf() const { return dir.filePath(QStringLiteral("report.pdf")); }
  PrintDialogRunner Runner() {
    return [this](QPrinter&, QWidget*) {
      ++dialogsShown;
      return acceptDialog;
    };
  }
};

TEST_F(PrintListTest, TheBoxesBecomeThePrintSelectionAndACancelKeepsTheDialogOpen) {
  acceptDialog = false;
  FrmPrintList dlg(ctx, printer, Runner());
  std::array<int16_t, PrintState::FlagCount> expected{};
  for (PrintSection box : {ChannelSection, DtmfSection, AlertSection}) {
    dlg.Check1(box)->setChecked(true);
    expected[box] = 1;
  }
  dlg.Command1()->click();
  EXPECT_EQ(ctx.Print.PrintSelection, expected);
  EXPECT_EQ(dialogsShown, 1);
  EXPECT_FALSE(ctx.Print.PrintDone);
  EXPECT_NE(dlg.result(), QDialog::Accepted);
  EXPECT_TRUE(notifier.shown.empty());
  EXPECT_FALSE(QFile::exists(Pdf()));
  // The boxes stay as they were, and OK shows the print dialog again.
  EXPECT_TRUE(dlg.Check1(DtmfSection)->isChecked());
  dlg.Command1()->click();
  EXPECT_EQ(dialogsShown, 2);
}

TEST_F(PrintListTest, NothingCheckedWarnsAndPrintsNothing) {
  FrmPrintList dlg(ctx, printer, Runner());
  dlg.Command1()->click();
  dlg.CommandSelAll()->click();
  dlg.CommandClrAll()->click();
  dlg.Command1()->click();
  ASSERT_EQ(notifier.shown.size(), 2u);
  EXPECT_EQ(notifier.shown[0].text, QStringLiteral("Please select printing items."));
  EXPECT_EQ(notifier.shown[0].icon, Notifier::Icon::Exclamation);
  EXPECT_EQ(notifier.shown[0].buttons, Notifier::Buttons::Ok);
  EXPECT_EQ(dialogsShown, 0);
  EXPECT_NE(dlg.result(), QDialog::Accepted);
}

TEST_F(PrintListTest, TheHiddenBoxesCountAfterSelectAll) {
  FrmPrintList dlg(ctx, printer, Runner());
  dlg.CommandSelAll()->click();
  for (int i = 0; i < FrmPrintList::BoxCount; ++i) {
    if (dlg.Check1(i)->isVisibleTo(&dlg)) dlg.Check1(i)->setChecked(false);
  }
  EXPECT_FALSE(dlg.Check1(HiddenVhfChannelSection)->isVisibleTo(&dlg));
  EXPECT_FALSE(dlg.Check1(HiddenRadioChannelSection)->isVisibleTo(&dlg));
  dlg.Command1()->click();
  EXPECT_EQ(dialogsShown, 1);
  EXPECT_TRUE(ctx.Print.PrintDone);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(PrintListTest, AJobThatRanToItsEndClosesTheDialog) {
  FrmPrintList dlg(ctx, printer, Runner());
  dlg.Check1(EmbeddedSection)->setChecked(true);
  dlg.Check1(CommBookSection)->setChecked(true);
  dlg.Command1()->click();
  EXPECT_TRUE(ctx.Print.PrintDone);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_TRUE(notifier.shown.empty());
  const QByteArray pdf = ProgramFolders::ReadAll(Pdf());
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  // The book and the embedded information: at least a page each.
  EXPECT_GE(pdf.count("/Type /Page") - pdf.count("/Type /Pages"), 2);
}

TEST_F(PrintListTest, AFailedJobIsReportedAndLeavesTheDialogOpen) {
  printer.setOutputFileName(dir.filePath(QStringLiteral("no such folder/report.pdf")));
  FrmPrintList dlg(ctx, printer, Runner());
  dlg.Check1(EmbeddedSection)->setChecked(true);
  dlg.Command1()->click();
  EXPECT_FALSE(ctx.Print.PrintDone);
  EXPECT_NE(dlg.result(), QDialog::Accepted);
  ASSERT_EQ(notifier.shown.size(), 1u);
  EXPECT_TRUE(notifier.shown[0].text.startsWith(QStringLiteral("The report could not be printed.")));
  EXPECT_EQ(notifier.shown[0].icon, Notifier::Icon::Critical);
}

TEST_F(PrintListTest, CaptionsFollowTheLanguageAndTheTitleNever) {
  for (int lang : {LangTexts::English, LangTexts::Chinese}) {
    ctx.Lang.SetLanguage(lang);
    FrmPrintList dlg(ctx, printer, Runner());
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("打印列表"));
    const bool zh = lang == LangTexts::Chinese;
    EXPECT_EQ(dlg.Check1(ChannelSection)->text(), QString::fromUtf8(zh ? "信道信息" : "Channel Infomation"));
    EXPECT_EQ(dlg.Check1(CommBookSection)->text(), QString::fromUtf8(zh ? "通信簿" : "Communication Book"));
    EXPECT_EQ(dlg.Check1(AlertSection)->text(), ctx.Lang.GetLangText(2600));
    EXPECT_EQ(dlg.Command1()->text(), QString::fromUtf8(zh ? "确定(&O)" : "&OK"));
    EXPECT_EQ(dlg.Command2()->text(), QString::fromUtf8(zh ? "取消(&C)" : "&Cancel"));
    EXPECT_EQ(dlg.CommandClrAll()->text(), QString::fromUtf8(zh ? "清除所有(&C)" : "&Clear All"));
    for (int i = 0; i < FrmPrintList::BoxCount; ++i) {
      EXPECT_FALSE(dlg.Check1(i)->isChecked());
      // No caption is cut by its box.
      EXPECT_GE(dlg.Check1(i)->width(), dlg.Check1(i)->sizeHint().width()) << i;
    }
  }
}

// The seams as the program fills them: the real print dialog and the real message boxes, with a
// job for the embedded information written to a PDF file.
struct ProgramJob {
  ProgramFolders folders;
  MessageBoxNotifier notifier;
  AppContext ctx{notifier, folders.Paths()};
  QTemporaryDir dir;
  QPrinter printer{QPrinter::HighResolution};

  explicit ProgramJob(const QString& pdf) {
    InitPrintTexts(ctx.PrintTexts);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(pdf));
    ctx.Print.PrintSelection[8] = 1;
  }
};

TEST(PrintJobAsTheProgramRunsIt, TheRealPrintDialogCancelledPrintsNothingAndSaysNothing) {
  ProgramJob job(QStringLiteral("r.pdf"));
  AppContext& ctx = job.ctx;
  bool sawDialog = false;
  bool sawBox = false;
  Poll([&] {
    if (auto* box = TopLevel<QMessageBox>()) {
      sawBox = true;
      box->accept();
    }
    if (auto* dialog = TopLevel<QPrintDialog>()) {
      sawDialog = true;
      dialog->reject();
      return true;
    }
    return false;
  });
  PrintReport(ctx, job.printer, nullptr, ShowSystemPrintDialog);
  EXPECT_TRUE(sawDialog);
  EXPECT_FALSE(sawBox);
  EXPECT_FALSE(ctx.Print.PrintDone);
  EXPECT_FALSE(QFile::exists(job.printer.outputFileName()));
}

TEST(PrintJobAsTheProgramRunsIt, AFailureShowsItsMessageBox) {
  ProgramJob job(QStringLiteral("missing/r.pdf"));
  AppContext& ctx = job.ctx;
  QString shown;
  Poll([&] {
    if (auto* box = TopLevel<QMessageBox>()) {
      shown = box->text();
      box->accept();
      return true;
    }
    return false;
  });
  PrintReport(ctx, job.printer, nullptr, [](QPrinter&, QWidget*) { return true; });
  EXPECT_TRUE(shown.startsWith(ctx.Lang.GetLangText(3010))) << shown.toStdString();
  EXPECT_FALSE(ctx.Print.PrintDone);
}

TEST(PrintJobAsTheProgramRunsIt, FilePrintOpensTheSelectionDialog) {
  ProgramFolders folders;
  FakeNotifier notifier;
  AppContext ctx{notifier, folders.Paths()};
  InitMessages(ctx.Messages);
  InitPrintTexts(ctx.PrintTexts);
  frmMain window(ctx);
  BindProgramCommands(window, ctx);
  ASSERT_TRUE(window.Dispatcher().IsBound(MainCommand::FilePrint));
  QString title;
  Poll([&] {
    if (auto* dlg = TopLevel<FrmPrintList>()) {
      title = dlg->windowTitle();
      dlg->Command2()->click();
      return true;
    }
    return false;
  });
  window.RunCommand(MainCommand::FilePrint);
  EXPECT_EQ(title, QString::fromUtf8("打印列表"));
  EXPECT_TRUE(notifier.shown.empty());
}

}  // namespace

namespace {

// print_report runs the same job on a PDF; in a child process whose files may not pass 20 KiB the
// PDF fails while pages are written, not when it is opened. Whatever stood at the PDF's name
// stands there afterwards, byte for byte, and no temporary file is left beside it.
TEST(PrintJobAsTheProgramRunsIt, APdfThatCannotBeWrittenToItsEndFailsAndLeavesWhatStoodThere) {
  QTemporaryDir dir;
  const QString data = dir.filePath(QStringLiteral("many.dat"));
  QProcess maker;
  ASSERT_TRUE(IsBuilt(BuiltProgram::SampleMaker));
  ASSERT_TRUE(IsBuilt(BuiltProgram::ReportTool));
  maker.start(QString::fromLocal8Bit(BuiltProgram::SampleMaker), {data, QStringLiteral("100"), QStringLiteral("0")});
  ASSERT_TRUE(maker.waitForFinished(60000));
  ASSERT_EQ(maker.exitCode(), 0);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("TALDRIN_HOME"), dir.filePath(QStringLiteral("home")));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  const QByteArray earlierReport = "%PDF-1.4 an earlier report " + QByteArray(30000, 'x');
  for (const QByteArray& earlier : {QByteArray(), earlierReport}) {
    const QString folder = dir.filePath(earlier.isEmpty() ? QStringLiteral("new") : QStringLiteral("earlier"));
    const QString pdf = QDir(folder).filePath(QStringLiteral("report.pdf"));
    ASSERT_TRUE(QDir().mkpath(folder));
    if (!earlier.isEmpty()) {
      ASSERT_TRUE(ProgramFolders::WriteAll(pdf, earlier));
    }
    // The child meets SIGXFSZ with its default disposition, which would end it at the limit;
    // the tool's start-up ignores the signal, so the write fails and the job says so.
    const std::string errors = QFile::encodeName(dir.filePath(QStringLiteral("errors.txt"))).toStdString();
    const ChildEnd end = RunWithDefaultFileSizeSignal(20 * 1024, [&] {
      for (const QString& name : env.keys()) {
        ::setenv(name.toLocal8Bit().constData(), env.value(name).toLocal8Bit().constData(), 1);
      }
      return ExecWithErrorOutput(BuiltProgram::ReportTool,
                                 {QFile::encodeName(data).toStdString(), QFile::encodeName(pdf).toStdString()},
                                 errors.c_str());
    });
    EXPECT_TRUE(end.Exited) << "ended by signal " << end.Signal;
    EXPECT_EQ(end.ExitCode, 1);
    const QString said = QString::fromLocal8Bit(ProgramFolders::ReadAll(QString::fromStdString(errors)));
    EXPECT_TRUE(said.contains(QStringLiteral("could not"))) << said.toStdString();
    EXPECT_EQ(said.contains(QStringLiteral("was kept")), !earlier.isEmpty()) << said.toStdString();
    if (earlier.isEmpty()) {
      EXPECT_FALSE(QFile::exists(pdf));
    } else {
      EXPECT_EQ(ProgramFolders::ReadAll(pdf), earlier);
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), earlier.isEmpty() ? 0 : 1);
  }
}

// HOME (and the XDG settings folder, where the documents folder may be renamed) point at a fresh
// folder while the object lives.
class FreshHome {
 public:
  FreshHome()
      : home_(qgetenv("HOME")),
        config_(qgetenv("XDG_CONFIG_HOME")),
        hadConfig_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
    qputenv("HOME", QFile::encodeName(dir.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral(".config"))));
  }
  ~FreshHome() {
    qputenv("HOME", home_);
    if (hadConfig_) {
      qputenv("XDG_CONFIG_HOME", config_);
    } else {
      qunsetenv("XDG_CONFIG_HOME");
    }
  }
  FreshHome(const FreshHome&) = delete;
  FreshHome& operator=(const FreshHome&) = delete;

  QTemporaryDir dir;

 private:
  QByteArray home_;
  QByteArray config_;
  bool hadConfig_;
};

// The PDF proposed when no printer is installed lies in a folder that exists, so the real print
// dialog takes it as it stands: in the documents folder, or in the home folder without one.
TEST(ProposedReportPdf, IsAFileThePrintDialogTakes) {
  for (const bool documents : {false, true}) {
    FreshHome home;
    if (documents) {
      ASSERT_TRUE(QDir(home.dir.path()).mkdir(QStringLiteral("Documents")));
    }
    const QString folder = documents ? home.dir.filePath(QStringLiteral("Documents")) : home.dir.path();
    const QString proposed = ProposedReportPdf();
    EXPECT_EQ(proposed, QDir(folder).filePath(QStringLiteral("Taldrin report.pdf"))) << documents;

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(proposed);
    QStringList warnings;
    bool pressedOk = false;
    int ticks = 0;
    // A timer of this scope: the dialog may close before a shared poll would see it gone.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (auto* box = TopLevel<QMessageBox>()) {
        warnings << box->text();
        box->accept();
        return;
      }
      auto* dialog = TopLevel<QPrintDialog>();
      if (dialog == nullptr) return;
      if (!warnings.isEmpty() || ++ticks > 250) {
        dialog->reject();
        return;
      }
      auto* buttons = dialog->findChild<QDialogButtonBox*>();
      if (pressedOk || buttons == nullptr || buttons->button(QDialogButtonBox::Ok) == nullptr) return;
      pressedOk = true;
      // The dialog checks the file name when its button is pressed. Queued, so that a warning it
      // raises runs its own loop outside this tick.
      QMetaObject::invokeMethod(buttons->button(QDialogButtonBox::Ok), "click", Qt::QueuedConnection);
    });
    poll.start(20);
    EXPECT_TRUE(ShowSystemPrintDialog(printer, nullptr)) << documents;
    poll.stop();
    EXPECT_TRUE(pressedOk);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(printer.outputFileName(), proposed);
    EXPECT_FALSE(QFile::exists(proposed));

    // The printer the program makes proposes it too when there is no printer to print on.
    const std::unique_ptr<QPrinter> program = MakeProgramPrinter();
    if (program->outputFormat() == QPrinter::PdfFormat) {
      EXPECT_EQ(program->outputFileName(), proposed);
    }
  }
}

}  // namespace
