#include "printing/ui/print_job.h"

#include "app/app_context.h"
#include "printing/page_surface.h"
#include "printing/report_adapters.h"
#include "printing/report_sections.h"
#include "printing/ui/printer_surface.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace {
// A report file cut short is of no use to anyone: it goes rather than looking like a report.
void RemovePartialFile(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    QFile::remove(printer.outputFileName());
  }
}
}  // namespace

bool ShowSystemPrintDialog(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<QPrinter> MakeProgramPrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    printer->setOutputFileName(QDir(folder).filePath(QStringLiteral("Taldrin report.pdf")));
  }
  return printer;
}

int WriteReport(AppContext& ctx, QPrinter& printer, const std::array<int16_t, PrintState::FlagCount>& selection) {
  // The texts first: nothing of the document exists until they are ready.
  const ReportHeaderTexts header = ReportHeaderFromContext(ctx, QDateTime::currentDateTime());
  const ReportContent content = ReportContentFromContext(ctx, selection);
  QPainter painter;
  if (!painter.begin(&printer)) {
    const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    throw PrintJobError(QStringLiteral("The printer could not start the document (%1).").arg(where).toStdString());
  }
  int pages = 0;
  try {
    PrinterSurface surface(printer, painter);
    pages = PrintReportPages(surface, header, content);
  } catch (...) {
    printer.abort();
    painter.end();
    RemovePartialFile(printer);
    throw;
  }
  if (!painter.end() || printer.printerState() == QPrinter::Error) {
    RemovePartialFile(printer);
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
    failure = QString::fromLocal8Bit(e.what());
  } catch (...) {
    failure = QStringLiteral("Unknown error.");
  }
  ctx.Notify.Show(ctx.Lang.GetLangText(3010) + QStringLiteral("\n\n") + failure, QString(), Notifier::Icon::Critical,
                  Notifier::Buttons::Ok);
}
