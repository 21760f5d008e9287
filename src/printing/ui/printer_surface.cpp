#include "printing/ui/printer_surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

QFont ReportFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  return font;
}

void SetReportMargins(QPrinter& printer) {
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Millimeter);
  const QMarginsF least = layout.minimumMargins();
  const QMarginsF wanted(10, 3, 10, 3);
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
  painter_.setFont(font_);
}

int PrinterSurface::LineHeight() const { return ToTwips(QFontMetricsF(font_, &printer_).lineSpacing()); }

int PrinterSurface::TextWidth(const QString& text) const {
  return ToTwips(QFontMetricsF(font_, &printer_).horizontalAdvance(text));
}

void PrinterSurface::DrawText(int x, int y, const QString& text) {
  const double ascent = QFontMetricsF(font_, &printer_).ascent();
  painter_.drawText(QPointF(ToPixels(x), ToPixels(y) + ascent), text);
}

void PrinterSurface::NewPage() {
  if (!printer_.newPage()) throw PrintJobError("The printer could not start a new page.");
}
