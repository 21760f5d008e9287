// Writes the printed report of a data file to a PDF file, through the same report code and the
// same printer back end as the program's print command, in the language of the locale:
//   print_report <data file> <PDF file>
// Every section is printed. Prints the page count on success. Stopped by SIGTERM or SIGINT, it
// leaves no temporary file beside the PDF, and an earlier PDF of that name as it was.

#include "app/app_context.h"
#include "app/command_line.h"
#include "app/config_defaults.h"
#include "app/data_files.h"
#include "storage/file_size_signal.h"
#include "app/startup.h"
#include "printing/staged_report_file.h"
#include "printing/ui/print_job.h"
#include "printing/ui/printer_surface.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QPrinter>

#include <cstdio>
#include <cstring>

namespace {

// Messages go to the error output: nobody is there to press a button.
class StderrNotifier : public Notifier {
 public:
  Answer Show(const QString& text, const QString&, Icon, Buttons) override {
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return Answer::Cancel;
  }
};

constexpr const char* Usage =
    "usage: print_report <data file> <PDF file>\n"
    "Writes the printed report of the data file, every section, to the PDF file, in the language\n"
    "of the locale, and prints the page count.\n";

}  // namespace

int main(int argc, char** argv) {
  // Help needs no display: answered before the toolkit starts.
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(Usage, stdout);
    return 0;
  }
  IgnoreFileSizeSignal();
  RemoveReportTemporaryOnStopSignals();
  // A PDF needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Taldrin"));
  const QStringList args = QApplication::arguments();
  if (args.size() != 3) {
    std::fputs(Usage, stderr);
    return 2;
  }
  // File names are texts here: a name that is not UTF-8 would reach another file, read or written.
  const char* const what[] = {nullptr, "read", "write"};
  for (int i = 1; i <= 2; ++i) {
    if (!NameReadsBack(argv[i])) {
      std::fputs(qPrintable(NotUtf8NameLine(QStringLiteral("print_report"), argv[i], QLatin1String(what[i]))), stderr);
      return 2;
    }
  }

  StderrNotifier notifier;
  AppContext ctx(notifier, ProgramPaths::FromEnvironment());
  SelectLanguageByLocale(ctx, QLocale::system().name());
  ctx.Link.ModelName = QStringLiteral("Brenvik");
  ctx.ModelDisplayName = ModelShowName(ctx.Link.ModelName);
  ctx.Bands.SetBandLimits(0);
  ctx.Bands.InitHyperBands();
  InitEmbeddedInfo(ctx.Config.EmbeddedInfo, ctx.Link.ModelName, QDate::currentDate());
  InitMessages(ctx.Messages);
  InitPrintTexts(ctx.PrintTexts);
  const FileErrorReport fileError = MakeFileErrorReport(notifier, ctx.Messages, ctx.Lang, QString());
  if (!OpenDataFileAt(ctx.Config, ctx.Bands, args.at(1), fileError, nullptr)) {
    std::fprintf(stderr, "could not read %s\n", qPrintable(args.at(1)));
    return 1;
  }

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(args.at(2));
  printer.setPageOrientation(QPageLayout::Landscape);
  SetReportMargins(printer);
  std::array<int16_t, PrintState::FlagCount> all{};
  all.fill(1);
  int pages = 0;
  try {
    pages = WriteReport(ctx, printer, all);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::printf("%s\npages: %d\n", qPrintable(args.at(2)), pages);
  return 0;
}
