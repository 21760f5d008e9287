#pragma once
// The print job: the print dialog, the report drawn on the printer, the end of the document.
// One QPrinter serves the whole run of the program, so the choices made in the print and set-up
// dialogs hold until the program ends; the system's default printer is never changed.

#include "app/print_state.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

struct AppContext;
class QPrinter;
class QWidget;

// Shows the print dialog for the printer; false when the user cancelled it.
using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* parent)>;
bool ShowSystemPrintDialog(QPrinter& printer, QWidget* parent);

// The PDF file proposed when no printer is installed: "Taldrin report.pdf" in the user's
// documents folder, or in the home folder when there is no documents folder.
QString ProposedReportPdf();

// The program's printer: the system's default printer, or the proposed PDF file when no printer
// is installed; with the report's margins.
std::unique_ptr<QPrinter> MakeProgramPrinter();

// Draws the report of the chosen sections on the printer as it is set up, and ends the document.
// Throws PrintJobError (or another std::exception) when the printer fails or the report's font was
// not loaded (ReportFontError); the document is then aborted, never left open. A PDF file is
// written under a temporary name beside the chosen one and replaces it only when written to its
// end, so a failure keeps an earlier file of that name as it was. Returns the number of pages.
int WriteReport(AppContext& ctx, QPrinter& printer, const std::array<int16_t, PrintState::FlagCount>& selection);

// The whole job for ctx.Print.PrintSelection: landscape is requested, the print dialog shown,
// then the report printed with the choices made there. PrintDone is true
// only after a job that ran to its end. A cancelled dialog shows nothing; a failed job is aborted
// and reported with a message.
void PrintReport(AppContext& ctx, QPrinter& printer, QWidget* parent, const PrintDialogRunner& showDialog);
