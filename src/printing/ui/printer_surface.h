#pragma once
// The page surface on a printer or a PDF file: QPainter on a QPrinter, with positions and sizes
// converted between twips and the printer's device pixels. The face is the report's own (see
// ReportFont); glyphs the face lacks (Chinese) come from the system's fallback fonts.

#include "printing/page_surface.h"

#include <QFont>
#include <QSet>
#include <QString>

class QPainter;
class QPrinter;

// The report's face. A channel block is eleven lines and the page header takes about eight, so
// at 10 points the line a face gives decides whether three blocks fit a landscape page: DejaVu
// Sans has the tightest line of the common free faces (1.17 times the size), where the system's
// default face may be one with far taller lines (a CJK face on a Chinese desktop holds two
// blocks only).
QFont ReportFont();

// The report's margins: 3 mm at the top and the bottom, so that three channel blocks fit under
// the page header of a landscape A4 or Letter page, and 10 mm at the sides; wider where the
// printer cannot print that close to the edge of the paper.
void SetReportMargins(QPrinter& printer);

// The report's text could not be set in its face: the face's font file was not loaded (no
// descriptor left to read it with, no font installed). Drawn all the same, every text would be a
// black box, so the job stops with this failure, whose text says so.
class ReportFontError : public PrintJobError {
 public:
  ReportFontError();
};

// Whether every glyph of `text` in `font` comes from a font file that was loaded, the fallback
// faces' glyphs (Chinese) too. A glyph no installed face holds is no failure here: it prints as
// the face's own mark for a missing glyph.
bool TextSetFromFontFiles(const QFont& font, const QString& text);

class PrinterSurface : public PageSurface {
 public:
  // The painter must be active on the printer.
  PrinterSurface(QPrinter& printer, QPainter& painter);

  int ScaleWidth() const override;
  int ScaleHeight() const override;
  // Throws ReportFontError when the face in this size and weight was not loaded.
  void SetFont(int pointSize, bool bold) override;
  int LineHeight() const override;
  int TextWidth(const QString& text) const override;
  // Throws ReportFontError when a glyph of a text beyond ASCII came from no font file.
  void DrawText(int x, int y, const QString& text) override;
  void NewPage() override;

 private:
  double ToPixels(int twips) const { return twips * pixelsPerTwip_; }
  int ToTwips(double pixels) const { return static_cast<int>(pixels / pixelsPerTwip_ + 0.5); }

  QPrinter& printer_;
  QPainter& painter_;
  QFont font_;
  double pixelsPerTwip_;
  int fontKey_ = 0;         // the size and weight set last
  QSet<int> checkedFonts_;  // the sizes and weights whose face was found loaded
  QSet<QString> checkedTexts_;  // the texts beyond ASCII found set from font files, with their key
};
