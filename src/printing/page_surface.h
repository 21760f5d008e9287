#pragma once
// The page the report is drawn on, in twips (1/1440 inch) measured from the top left corner of
// the printable area. Two back ends: the printer (QPrinter + QPainter, a PDF file or a real
// printer) and a recording surface for tests and benchmarks.
//
// The report asks for a new page only when it is about to draw on it, so the surface never has
// to take back a page: a document never ends on a blank page.

#include <QString>

#include <stdexcept>

// A failure of the page surface or of the job (a printer that refuses a page, a file that cannot
// be written). The print job stops at the first one.
class PrintJobError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PageSurface {
 public:
  virtual ~PageSurface() = default;

  // The printable width and height of the page.
  virtual int ScaleWidth() const = 0;
  virtual int ScaleHeight() const = 0;

  // The face is the surface's default; only the size and the weight change.
  virtual void SetFont(int pointSize, bool bold) = 0;
  // The advance from one line to the next in the current font.
  virtual int LineHeight() const = 0;
  // The width the text takes in the current font.
  virtual int TextWidth(const QString& text) const = 0;
  // Draws one line of text whose top left corner stands at (x, y). Never clips or wraps.
  virtual void DrawText(int x, int y, const QString& text) = 0;
  // Ends the current page and starts the next. The first page needs no call. Throws
  // PrintJobError when the surface cannot start it.
  virtual void NewPage() = 0;
};
