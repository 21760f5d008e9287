#pragma once
// The page model every report section shares: a current position, the report font, the page
// header and footer, and rows of cells placed at a percentage of the page width. Pages start
// lazily: a new page is only begun when something is drawn on it.
//
// A row or block that would pass 95 % of the page height moves to a new page, which gets the
// page header and the section's continuation (its heading, and a table's column headings), so
// nothing is printed over the footer or off the paper.

#include "printing/page_surface.h"

#include <QString>

#include <functional>

// The texts of the page header.
struct ReportHeaderTexts {
  QString Title;         // the report title, centred
  QString DateTime;      // the date, four blanks and the time, in the user's regional format
  QString ModelTypeText;
  QString ModelName;
  QString FileNameText;
  QString DataFileName;
};

class ReportWriter {
 public:
  static constexpr int BodyPointSize = 10;
  static constexpr int TitlePointSize = 25;

  ReportWriter(PageSurface& surface, ReportHeaderTexts header);

  // The position at a percentage of the printable width.
  int Column(int percent) const { return surface_.ScaleWidth() * percent / 100; }
  int CurrentY() const { return currentY_; }
  int LineHeight() const { return surface_.LineHeight(); }
  // The page being drawn (1 before anything was drawn).
  int PageNumber() const { return pageNumber_; }
  // Pages begun so far.
  int PagesDrawn() const { return pagesDrawn_; }

  // Prints the text at x on the current line; afterwards the position is emptyLines + 1 lines
  // lower, at the left edge. An empty text draws nothing but still moves down.
  void PrintLine(int x, const QString& text, int emptyLines = 0);
  // A heading at 5 % of the width with empty lines after it.
  void Heading(const QString& text, int emptyLines = 2);
  // Moves down by whole lines of the current font.
  void SkipLines(int lines);

  // Title, date and time, model and file rows; leaves the body font (10 points, not bold).
  void PageHeader();
  // "- n -" centred at 97 % of the height.
  void PageFooter();
  // The next drawing begins a new page; nothing is emitted until then.
  void RequestNewPage();

  // What a section prints below the page header when one of its rows moves to a new page.
  void SetContinuation(std::function<void()> continuation) { continuation_ = std::move(continuation); }
  // Starts a row (or a block of rows that belong together) of the given height in lines. When
  // the page already holds rows and the block would pass 95 % of the height, the page is ended
  // with its footer and the block goes to a new page after the header and the continuation.
  void BeginRow(int lines = 1);
  // A cell of the current row.
  void Cell(int percent, const QString& text);

 private:
  void EnsurePage();
  void Draw(int x, int y, const QString& text);

  PageSurface& surface_;
  ReportHeaderTexts header_;
  std::function<void()> continuation_;
  int currentY_ = 0;
  int rowY_ = 0;
  int pageNumber_ = 1;
  int pagesDrawn_ = 0;
  bool pagePending_ = true;
  int rowsOnPage_ = 0;
};
