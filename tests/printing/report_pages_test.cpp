#include "report_fixture.h"

#include "app/report_texts.h"

namespace {

TEST_F(ReportTest, ThePageHeaderCentresTheTitleAndPlacesItsRows) {
  const int w = 15704, h = 10772;
  const RecordingSurface s = Print({EmbeddedSection}, w, h);
  const auto* title = s.Find(QStringLiteral("Taldrin Radio Programming Information"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->PointSize, 25);
  EXPECT_TRUE(title->Bold);
  EXPECT_EQ(title->Y, h * 2 / 100);
  EXPECT_EQ(title->X, (w - static_cast<int>(title->Value.size()) * 250) / 2);
  // The date line two title lines lower at three quarters of the width, bold at 10 points.
  const auto& date = s.texts[1];
  EXPECT_EQ(date.X, w * 3 / 4);
  EXPECT_EQ(date.Y, title->Y + 1200);
  EXPECT_EQ(date.PointSize, 10);
  EXPECT_TRUE(date.Bold);
  EXPECT_TRUE(date.Value.contains(QStringLiteral("    ")));
  const auto model = LineOf(s, *s.Find(QStringLiteral("Model Type")));
  ASSERT_EQ(model.size(), 2u);
  EXPECT_EQ(model[0].X, w * 8 / 100);
  EXPECT_EQ(model[1].X, w * 25 / 100);
  EXPECT_EQ(model[1].Value, QStringLiteral("Brenvik"));
  EXPECT_EQ(model[0].Y, date.Y + 480);
  const auto file = LineOf(s, *s.Find(QStringLiteral("File Name")));
  ASSERT_EQ(file.size(), 2u);
  EXPECT_EQ(file[1].Value, QStringLiteral("new.dat"));
  EXPECT_EQ(file[0].Y, model[0].Y + 240);
  // The section's heading one empty line below the file row, regular.
  const auto* heading = s.Find(QStringLiteral("Embedded Message"));
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->Y, file[0].Y + 480);
  EXPECT_EQ(heading->X, w * 5 / 100);
  EXPECT_FALSE(heading->Bold);
}

TEST_F(ReportTest, TheFooterOfPageTwelveIsCentredAtNinetySevenPercent) {
  for (int n = 1; n <= 40; ++n) AddChannel(n);
  const int w = 15704, h = 10772;
  const RecordingSurface s = Print({ChannelSection}, w, h);
  ASSERT_GE(s.pages, 12);
  const auto* footer = s.Find(QStringLiteral("- 12 -"));
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->Page, 12);
  EXPECT_EQ(footer->Y, h - h * 3 / 100);
  EXPECT_EQ(footer->X, (w - 6 * 100) / 2);
  EXPECT_FALSE(footer->Bold);
}

TEST_F(ReportTest, SectionsFollowTheReportOrderEachOnItsOwnPage) {
  // Every flag set; the two hidden flags print nothing.
  const RecordingSurface s = Print(EveryBox());
  const QStringList headings = {QStringLiteral("Channel Information"), ctx.Lang.GetLangText(1701),
                                QStringLiteral("DTMF"), ctx.Lang.SectionText("OPTION", "60051"),
                                ctx.Lang.SectionText("OPTION", "60052"), QStringLiteral("Communication Book"),
                                QStringLiteral("Embedded Message"), QStringLiteral("Emergency Alarm")};
  // The heading of each page is the first text at 5 % below the header.
  std::vector<QString> order;
  int page = 0;
  for (const auto& t : s.texts) {
    if (t.Page != page && t.X == 15704 * 5 / 100 && !t.Bold) {
      page = t.Page;
      // A section that runs over pages repeats its heading: count it once.
      if (order.empty() || order.back() != t.Value) order.push_back(t.Value);
    }
  }
  // Sections whose dialog caption is not in the language file yet have no heading to find.
  std::vector<QString> expected;
  for (const QString& h : headings) {
    if (!h.isEmpty()) expected.push_back(h);
  }
  EXPECT_EQ(order, expected);
  // Page numbers run on across sections and the document ends on the last drawn page.
  EXPECT_EQ(s.pages, LastDrawnPage(s));
  EXPECT_NE(s.Find(QStringLiteral("- %1 -").arg(s.pages)), nullptr);
}

TEST_F(ReportTest, OnlyTheHiddenFlagsPrintNothingAtAll) {
  const RecordingSurface s = Print({HiddenVhfChannelSection, HiddenRadioChannelSection});
  EXPECT_TRUE(s.texts.empty());
  EXPECT_EQ(s.pages, 1);
}

// A shown box alone prints a section of its own: something, and not what another box prints. A
// box without a builder, a builder whose section the layout never prints, or two boxes building
// one section fail here.
TEST_F(ReportTest, EveryShownBoxPrintsASectionOfItsOwn) {
  AddChannel(1);
  std::vector<std::pair<std::size_t, std::vector<QString>>> printed;
  for (std::size_t box = 0; box < PrintSectionCount; ++box) {
    if (IsHiddenLegacySection(box)) continue;
    const RecordingSurface s = Print({static_cast<PrintSection>(box)});
    std::vector<QString> texts;
    for (const auto& t : s.texts) texts.push_back(t.Value);
    EXPECT_FALSE(texts.empty()) << "box " << box << " alone prints nothing";
    for (const auto& [other, otherTexts] : printed) {
      EXPECT_NE(texts, otherTexts) << "boxes " << other << " and " << box << " print the same section";
    }
    printed.emplace_back(box, std::move(texts));
  }
}

TEST_F(ReportTest, OptionsAloneIsOnePageAndChannelsThenOptionsContinueTheCount) {
  EXPECT_EQ(Print({OptionSection}).pages, 1);
  AddChannel(1);
  const RecordingSurface s = Print({ChannelSection, OptionSection});
  EXPECT_EQ(s.pages, 2);
  const auto* footer = s.Find(QStringLiteral("- 2 -"));
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->Page, 2);
}

TEST_F(ReportTest, ThePowerOnPasswordIsNeverPrinted) {
  OptionData& o = ctx.Config.RadioData.SettingsPart.OptionData;
  o.PowerOnPassOn = 1;
  o.PowerOnPass.SetAscii(QStringLiteral("8642135"));
  o.PowerOnText.SetAscii(QStringLiteral("AB C"));
  AddChannel(1).CHName.SetAscii(QStringLiteral("8642135"));  // the same digits elsewhere are fine
  const RecordingSurface s = Print(EveryBox());
  int seen = 0;
  for (const auto& t : s.texts) {
    if (t.Value.contains(QStringLiteral("8642135"))) ++seen;
  }
  EXPECT_EQ(seen, 1);  // the channel name only
  // The power-on text: seven characters, an empty box a blank.
  EXPECT_NE(s.Find(QStringLiteral("AB C   ")), nullptr);
}

TEST(OffOnCell, AnIndexOutsideTheTablePrintsAnEmptyCell) {
  PrintTexts t;
  InitPrintTexts(t);
  const std::tuple<int, int, const char*> cases[] = {{0, 1, "OFF"}, {1, 1, "ON"}, {0, 2, "关"},  {1, 2, "开"},
                                                     {-1, 1, ""},   {2, 1, ""},   {255, 2, ""}, {-2, 1, ""},
                                                     {1, 3, ""}};
  for (const auto& [value, lang, expected] : cases) {
    EXPECT_EQ(OffOnCell(t, value, lang), QString::fromUtf8(expected)) << value << " " << lang;
  }
}

TEST_F(ReportTest, ChineseUsesTheChineseTextsOfEveryTable) {
  ctx.Lang.SetLanguage(LangTexts::Chinese);
  ctx.Config.RadioData.SettingsPart.OptionData.ClearMemoryLock = 1;
  const RecordingSurface s = Print({OptionSection, CommBookSection, EmbeddedSection});
  EXPECT_NE(s.Find(QString::fromUtf8("Taldrin 对讲机编程信息")), nullptr);
  EXPECT_NE(s.Find(QString::fromUtf8("机型类型")), nullptr);
  EXPECT_NE(s.Find(QString::fromUtf8("通信簿")), nullptr);
  EXPECT_NE(s.Find(QString::fromUtf8("开")), nullptr);
  EXPECT_NE(s.Find(QString::fromUtf8("维修原因 ")), nullptr);
  // The book's fixed column headings stay English.
  EXPECT_NE(s.Find(QStringLiteral("Call ID")), nullptr);
}

}  // namespace
