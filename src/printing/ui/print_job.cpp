#include "printing/ui/print_job.h"

#include "app/app_context.h"
#include "app/data_files.h"
#include "storage/file_failure.h"
#include "printing/page_surface.h"
#include "printing/report_adapters.h"
#include "printing/report_sections.h"
#include "printing/staged_report_file.h"
#include "printing/ui/printer_surface.h"
#include "app/file_failure_text.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace {
// The printer writes a PDF report under the staged file's temporary name and is given back the
// chosen name when the job ends, whichever way it ends.
class PdfOutputStage {
 public:
  PdfOutputStage(QPrinter& printer, const LangTexts& lang) : printer_(printer), name_(printer.outputFileName()) {
    if (printer.outputFormat() != QPrinter::PdfFormat || name_.isEmpty()) return;
    file_ = std::make_unique<StagedReportFile>(name_, lang);
    printer_.setOutputFileName(file_->TempPath());
  }
  ~PdfOutputStage() {
    if (file_) printer_.setOutputFileName(name_);
  }
  PdfOutputStage(const PdfOutputStage&) = delete;
  PdfOutputStage& operator=(const PdfOutputStage&) = delete;

  const QString& Name() const { return name_; }
  bool Staged() const { return file_ != nullptr; }
  StagedReportFile& File() { return *file_; }

 private:
  QPrinter& printer_;
  QString name_;
  std::unique_ptr<StagedReportFile> file_;
};
}  // namespace

bool ShowSystemPrintDialog(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

QString ProposedReportPdf() {
  // The print dialog refuses a file in a folder that does not exist, and many a home has no
  // documents folder.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  return QDir(folder).filePath(QStringLiteral("Taldrin report.pdf"));
}

std::unique_ptr<QPrinter> MakeProgramPrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(ProposedReportPdf());
  }
  SetReportMargins(*printer);
  return printer;
}

int WriteReport(AppContext& ctx, QPrinter& printer, const std::array<int16_t, PrintState::FlagCount>& selection) {
  // The texts first: nothing of the document exists until they are ready.
  const ReportHeaderTexts header = ReportHeaderFromContext(ctx, QDateTime::currentDateTime());
  const ReportContent content = ReportContentFromContext(ctx, selection);
  // A report never takes the place of the open data file or its companions, under any name.
  const QString pdfName = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
  if (!pdfName.isEmpty() && IsOpenDataFileSet(ctx.Config, pdfName)) {
    throw PrintJobError(FileFailureLine(ctx.Lang, FileFailure{FileFault::OpenDataFile, pdfName}).toStdString());
  }
  PdfOutputStage output(printer, ctx.Lang);
  QPainter painter;
  if (!painter.begin(&printer)) {
    const QString where = output.Name().isEmpty() ? printer.printerName() : output.Name();
    throw PrintJobError(QStringLiteral("The printer could not start the document (%1).").arg(where).toStdString());
  }
  int pages = 0;
  try {
    PrinterSurface surface(printer, painter);
    pages = PrintReportPages(surface, header, content);
  } catch (const ReportFontError&) {
    // The document goes with its temporary; an earlier file of the name stays as it was.
    printer.abort();
    painter.end();
    throw;
  } catch (const PrintJobError&) {
    printer.abort();
    painter.end();
    // A PDF engine fails a page only when it cannot write.
    if (output.Staged()) output.File().ThrowNotWritten();
    throw;
  } catch (...) {
    printer.abort();
    painter.end();
    throw;
  }
  const bool ended = painter.end() && printer.printerState() != QPrinter::Error;
  if (output.Staged()) {
    output.File().Commit(ended);
  } else if (!ended) {
    throw PrintJobError("The printer could not finish the document.");
  }
  return pages;
}

void PrintReport(AppContext& ctx, QPrinter& printer, QWidget* parent, const PrintDialogRunner& showDialog) {
  ctx.Print.PrintDone = false;
  printer.setPageOrientation(QPageLayout::Landscape);
  if (!showDialog(printer, parent)) return;
  QString failure;
  try {
    WriteReport(ctx, printer, ctx.Print.PrintSelection);
    ctx.Print.PrintDone = true;
    return;
  } catch (const std::exception& e) {
    failure = QString::fromUtf8(e.what());  // the job's messages are made with toStdString()
  } catch (...) {
    failure = QStringLiteral("Unknown error.");
  }
  ctx.Notify.Show(ctx.Lang.GetLangText(3010) + QStringLiteral("\n\n") + failure, QString(), Notifier::Icon::Critical,
                  Notifier::Buttons::Ok);
}
