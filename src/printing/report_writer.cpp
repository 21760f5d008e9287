/*
 * Implements ReportWriter's page model over a PageSurface. It keeps a vertical position that moves
 * in lines of the current font and a page that starts lazily, only when drawn on. A fit check
 * moves a block to a new page with footer, header and the section's continuation.
 */
#include "printing/report_writer.h"

ReportWriter::ReportWriter(PageSurface& surface, ReportHeaderTexts header)
    : surface_(surface), header_(std::move(header)) {
  surface_.SetFont(BodyPointSize, false);
}

void ReportWriter::EnsurePage() {
  if (!pagePending_) return;
  // The first page begun calls no NewPage, and later ones do. The page number follows the count of
  // pages begun.
  if (pagesDrawn_ > 0) surface_.NewPage();
  ++pagesDrawn_;
  pageNumber_ = pagesDrawn_;
  pagePending_ = false;
}

void ReportWriter::Draw(int x, int y, const QString& text) {
  // An empty text begins no page.
  if (text.isEmpty()) return;
  EnsurePage();
  surface_.DrawText(x, y, text);
}

void ReportWriter::PrintLine(int x, const QString& text, int emptyLines) {
  Draw(x, currentY_, text);
  currentY_ += (1 + emptyLines) * surface_.LineHeight();
}

void ReportWriter::Heading(const QString& text, int emptyLines) { PrintLine(Column(5), text, emptyLines); }

void ReportWriter::SkipLines(int lines) { currentY_ += lines * surface_.LineHeight(); }

void ReportWriter::PageHeader() {
  EnsurePage();
  const int width = surface_.ScaleWidth();
  surface_.SetFont(TitlePointSize, true);
  currentY_ = surface_.ScaleHeight() * 2 / 100;
  PrintLine((width - surface_.TextWidth(header_.Title)) / 2, header_.Title, 1);
  surface_.SetFont(BodyPointSize, true);
  PrintLine(width * 3 / 4, header_.DateTime, 1);
  rowY_ = currentY_;
  PrintLine(Column(8), header_.ModelTypeText);
  // Going back to rowY_ puts the caption at 8 % and its value at 25 % on the same line.
  currentY_ = rowY_;
  PrintLine(Column(25), header_.ModelName);
  rowY_ = currentY_;
  PrintLine(Column(8), header_.FileNameText);
  currentY_ = rowY_;
  PrintLine(Column(25), header_.DataFileName, 1);
  surface_.SetFont(BodyPointSize, false);
  rowsOnPage_ = 0;
}

void ReportWriter::PageFooter() {
  const QString footer = QStringLiteral("- %1 -").arg(pageNumber_);
  const int height = surface_.ScaleHeight();
  Draw((surface_.ScaleWidth() - surface_.TextWidth(footer)) / 2, height - height * 3 / 100, footer);
}

void ReportWriter::RequestNewPage() { pagePending_ = true; }

void ReportWriter::BeginRow(int lines) {
  const int height = surface_.ScaleHeight();
  // The first row on a page never moves, even if it is too tall. Example: with height 10000, line
  // height 200 and y at 9200, a one-line row ends at 9400 and stays, while an eleven-line block
  // ends at 11400, past 9500, and moves.
  if (rowsOnPage_ > 0 && currentY_ + lines * surface_.LineHeight() > height - height * 5 / 100) {
    PageFooter();
    RequestNewPage();
    PageHeader();
    if (continuation_) continuation_();
  }
  ++rowsOnPage_;
  rowY_ = currentY_;
}

void ReportWriter::Cell(int percent, const QString& text) {
  // Every cell restarts at the row's top, so all cells of a row share one line.
  currentY_ = rowY_;
  PrintLine(Column(percent), text);
}
