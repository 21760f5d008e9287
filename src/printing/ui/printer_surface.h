#pragma once
// The page surface on a printer or a PDF file: QPainter on a QPrinter, with positions and sizes
// converted between twips and the printer's device pixels. The face is the painter's default;
// glyphs the face lacks (Chinese) come from the system's fallback fonts.

#include "printing/page_surface.h"

#include <QFont>

class QPainter;
class QPrinter;

class PrinterSurface : public PageSurface {
 public:
  // The painter must be active on the printer.
  PrinterSurface(QPrinter& printer, QPainter& painter);

  int ScaleWidth() const override;
  int ScaleHeight() const override;
  void SetFont(int pointSize, bool bold) override;
  int LineHeight() const override;
  int TextWidth(const QString& text) const override;
  void DrawText(int x, int y, const QString& text) override;
  void NewPage() override;

 private:
  double ToPixels(int twips) const { return twips * pixelsPerTwip_; }
  int ToTwips(double pixels) const { return static_cast<int>(pixels / pixelsPerTwip_ + 0.5); }

  QPrinter& printer_;
  QPainter& painter_;
  QFont font_;
  double pixelsPerTwip_;
};
