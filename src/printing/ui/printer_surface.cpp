/*
 * Draws the report on a QPrinter through a QPainter the caller has already begun, measuring and
 * placing everything in twips converted by the printer's logical resolution. Each font size and
 * weight is laid out once before use, and so is each text beyond ASCII. Their glyph runs are
 * checked for a font file behind them, and a failed check throws ReportFontError, so the job stops
 * instead of printing boxes.
 */
#include "printing/ui/printer_surface.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPrinter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>

QFont ReportFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  return font;
}

ReportFontError::ReportFontError()
    : PrintJobError("The report's font could not be loaded (too many files open, or no font installed): its text "
                    "would print as black boxes. Nothing was printed.") {}

bool TextSetFromFontFiles(const QFont& font, const QString& text) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    // A face without a file behind it (the toolkit's last resort, which draws boxes) has no
    // character map.
    const QRawFont face = run.rawFont();
    if (!face.isValid() || face.fontTable("cmap").isEmpty()) return false;
  }
  return true;
}

void SetReportMargins(QPrinter& printer) {
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Millimeter);
  const QMarginsF least = layout.minimumMargins();
  const QMarginsF wanted(10, 3, 10, 3);
  // Each side takes the larger of the wanted margin and the printer's least one: a least top of
  // 4.2 mm gives 4.2, while a least of 1 mm keeps 3.
  printer.setPageMargins(QMarginsF(std::max(wanted.left(), least.left()), std::max(wanted.top(), least.top()),
                                   std::max(wanted.right(), least.right()), std::max(wanted.bottom(), least.bottom())),
                         QPageLayout::Millimeter);
}

PrinterSurface::PrinterSurface(QPrinter& printer, QPainter& painter)
    : printer_(printer), painter_(painter), font_(ReportFont()), pixelsPerTwip_(printer.logicalDpiY() / 1440.0) {}

int PrinterSurface::ScaleWidth() const { return ToTwips(printer_.width()); }

int PrinterSurface::ScaleHeight() const { return ToTwips(printer_.height()); }

void PrinterSurface::SetFont(int pointSize, bool bold) {
  font_.setPointSize(pointSize);
  font_.setBold(bold);
  // Twice the size plus one for bold keeps keys apart: 10 points gives 20, and 10 points bold
  // gives 21.
  fontKey_ = pointSize * 2 + (bold ? 1 : 0);
  if (!checkedFonts_.contains(fontKey_)) {
    if (!TextSetFromFontFiles(font_, QStringLiteral("A0"))) throw ReportFontError();
    checkedFonts_.insert(fontKey_);
  }
  painter_.setFont(font_);
}

int PrinterSurface::LineHeight() const { return ToTwips(QFontMetricsF(font_, &printer_).lineSpacing()); }

int PrinterSurface::TextWidth(const QString& text) const {
  return ToTwips(QFontMetricsF(font_, &printer_).horizontalAdvance(text));
}

void PrinterSurface::DrawText(int x, int y, const QString& text) {
  // ASCII is set in the face checked with the font; anything beyond it may come from a fallback.
  // A label repeats on every page: each text is checked once in each size and weight.
  const bool beyondAscii = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0x7F; });
  if (beyondAscii) {
    // The key prefix makes the same text in another size or weight a new check, since its glyphs
    // may come from another face.
    const QString checked = QString::number(fontKey_) + QLatin1Char(' ') + text;
    if (!checkedTexts_.contains(checked)) {
      if (!TextSetFromFontFiles(font_, text)) throw ReportFontError();
      checkedTexts_.insert(checked);
    }
  }
  const double ascent = QFontMetricsF(font_, &printer_).ascent();
  // y is the text's top, while drawText takes the baseline, hence the ascent added.
  painter_.drawText(QPointF(ToPixels(x), ToPixels(y) + ascent), text);
}

void PrinterSurface::NewPage() {
  if (!printer_.newPage()) throw PrintJobError("The printer could not start a new page.");
}
