// The channel section on the real printer surface: a PDF printer set up as the program sets it
// up, with the fonts of this system, on landscape A4 and Letter.

#include "printing/report_fixture.h"
#include "printing/ui/print_job.h"
#include "printing/ui/printer_surface.h"

#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// Passes everything to the printer surface and keeps what was drawn where, with the line height
// of the font it was drawn in.
class SpySurface : public PageSurface {
 public:
  struct Drawn {
    int Page;
    int Y;
    int LineHeight;
    QString Text;
  };
  explicit SpySurface(PageSurface& inner) : inner_(inner) {}
  int ScaleWidth() const override { return inner_.ScaleWidth(); }
  int ScaleHeight() const override { return inner_.ScaleHeight(); }
  void SetFont(int pointSize, bool bold) override { inner_.SetFont(pointSize, bold); }
  int LineHeight() const override { return inner_.LineHeight(); }
  int TextWidth(const QString& text) const override { return inner_.TextWidth(text); }
  void DrawText(int x, int y, const QString& text) override {
    drawn.push_back({page, y, inner_.LineHeight(), text});
    inner_.DrawText(x, y, text);
  }
  void NewPage() override {
    inner_.NewPage();
    ++page;
  }

  int page = 1;
  std::vector<Drawn> drawn;

 private:
  PageSurface& inner_;
};

struct PaperCase {
  const char* name;
  QPageSize::PageSizeId size;
};

struct ChannelPagesOnPaper : ReportTest, ::testing::WithParamInterface<PaperCase> {};

TEST_P(ChannelPagesOnPaper, ThreeChannelBlocksFitAPageAboveTheFoot) {
  for (int n = 1; n <= 9; ++n) AddChannel(n);
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("channels.pdf")));
  printer.setPageSize(QPageSize(GetParam().size));
  printer.setPageOrientation(QPageLayout::Landscape);
  SetReportMargins(printer);
  QPainter painter;
  ASSERT_TRUE(painter.begin(&printer));
  PrinterSurface surface(printer, painter);
  SpySurface spy(surface);
  ASSERT_GT(spy.ScaleWidth(), spy.ScaleHeight());
  PrintReportPages(spy, ReportHeaderFromContext(ctx, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))),
                   ReportContentFromContext(ctx, Flags({ChannelSection})));
  painter.end();

  // Nine channels, three a page, "0" to "2" on the first.
  const int height = spy.ScaleHeight();
  std::vector<int> pageOfTitle;
  for (const SpySurface::Drawn& d : spy.drawn) {
    if (d.Text.startsWith(QStringLiteral("Channel number "))) pageOfTitle.push_back(d.Page);
    if (d.Text.startsWith(QStringLiteral("- "))) continue;
    EXPECT_LE(d.Y + d.LineHeight, height - height * 5 / 100) << d.Text.toStdString() << " on page " << d.Page;
  }
  EXPECT_EQ(pageOfTitle, (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3}));
  EXPECT_EQ(spy.page, 3);
}

INSTANTIATE_TEST_SUITE_P(Landscape, ChannelPagesOnPaper,
                         ::testing::Values(PaperCase{"A4", QPageSize::A4}, PaperCase{"Letter", QPageSize::Letter}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
