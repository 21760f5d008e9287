#include "report_fixture.h"

#include "signalling/five_tone_model.h"

namespace {

FiveToneCode& Call(AppContext& ctx, int position) {
  return ctx.Config.RadioData.SettingsPart.FiveToneData.CallList[static_cast<std::size_t>(position - 1)];
}

TEST_F(ReportTest, TheFiveToneCallListPrintsCodesCutToTheirLength) {
  struct Case {
    int position;
    int length;
    const char* stored;
    int toneLength;
    const char* number;  // "" when the entry is not printed
    const char* code;
    const char* tone;
  };
  const Case cases[] = {
      {1, 5, "12345678", 30, "0", "12345", "30"},  {3, 0, "111", 70, "", "", ""},
      {4, 41, "222", 70, "", "", ""},              {5, 40, " 98765 ", 29, "4", "98765", "70"},
      {9, 3, "456", 100, "8", "456", "100"},       {100, 2, "77", 101, "99", "77", "70"},
  };
  for (const Case& c : cases) {
    FiveToneCode& e = Call(ctx, c.position);
    e.EmptyFlag = 1;  // the empty flag is not what decides
    e.CodeLen = static_cast<uint8_t>(c.length);
    e.Code.SetAscii(QString::fromLatin1(c.stored));
    e.ToneTime = static_cast<uint8_t>(c.toneLength);
    e.Standard = 6;
  }
  const RecordingSurface s = Print({FiveToneSection});
  for (const Case& c : cases) {
    const QString number = QString::fromLatin1(c.number);
    if (number.isEmpty()) continue;
    const auto* code = s.Find(QString::fromLatin1(c.code));
    ASSERT_NE(code, nullptr) << c.code;
    // No name: four cells.
    ExpectLine(LineOf(s, *code), {{10, number}, {15, QString::fromLatin1(c.code)}, {55, "CCIR1"}, {70, QString::fromLatin1(c.tone)}});
  }
  EXPECT_EQ(s.Find(QStringLiteral("111")), nullptr);
  EXPECT_EQ(s.Find(QStringLiteral("222")), nullptr);
}

TEST_F(ReportTest, EachDecodeCodeReadsItsOwnFunctionAndResponse) {
  auto& codes = ctx.Config.RadioData.SettingsPart.FiveToneData.InfoCode;
  codes[0].Response = 0;
  codes[0].CodeLen = 0;
  codes[0].Code.SetAscii(QStringLiteral("999"));
  codes[4].Response = 2;
  codes[4].Function = 3;
  codes[4].CodeLen = 14;  // longer than the field: all twelve characters
  codes[4].Code.SetAscii(QStringLiteral("123456789ABC"));
  codes[5].Response = 9;  // no such item: an empty cell
  codes[5].CodeLen = 2;
  codes[5].Code.SetAscii(QStringLiteral("5B"));
  const FiveToneSectionContent c = FiveToneSectionForPrint(ctx);
  ASSERT_EQ(c.Decode.size(), 16u);
  const FiveToneModel dialog(ctx);
  EXPECT_EQ(c.Decode[0].Number, QStringLiteral("1"));
  EXPECT_EQ(c.Decode[0].Code, QString());
  EXPECT_EQ(c.Decode[4].Response, dialog.Combo1[2].Items.value(2));
  EXPECT_EQ(c.Decode[4].Function, dialog.Combo7[0].Items.value(3));
  EXPECT_EQ(c.Decode[4].Code, QStringLiteral("123456789ABC"));
  EXPECT_EQ(c.Decode[5].Response, QString());
  EXPECT_EQ(c.Decode[5].Code, QStringLiteral("5B"));
  EXPECT_EQ(c.Decode[15].Number, QStringLiteral("16"));
}

TEST_F(ReportTest, ALongCallListBreaksWithTheListHeadingAndItsColumnHeadings) {
  for (int p = 1; p <= FiveToneCallCount; ++p) {
    FiveToneCode& e = Call(ctx, p);
    e.CodeLen = 5;
    e.Code.SetAscii(QStringLiteral("1%1").arg(p, 4, 10, QLatin1Char('0')));
    e.ToneTime = 70;
  }
  // A page tall enough for the settings, decode codes and PTT ID rows before the list.
  const int h = 11906;
  const RecordingSurface s = Print({FiveToneSection}, 15704, h);
  ASSERT_GT(s.pages, 2);
  EXPECT_EQ(s.pages, LastDrawnPage(s));
  ExpectNothingBelowTheFoot(s, h);
  // From the second page on: the list heading, four empty lines, then a call-list row next.
  for (int page = 2; page <= s.pages; ++page) {
    const auto texts = s.OnPage(page);
    const auto heading = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.Value == QStringLiteral("5Tone"); });
    ASSERT_NE(heading, texts.end()) << page;
    const auto next = std::find_if(heading, texts.end(), [](const auto& t) { return t.Value.startsWith(QLatin1Char('1')); });
    ASSERT_NE(next, texts.end());
    EXPECT_EQ(next->Y, heading->Y + 6 * 240);  // heading, 4 empty, header row
  }
  // Every entry printed once, in storage order.
  for (int p = 1; p <= FiveToneCallCount; ++p) {
    EXPECT_EQ(s.FindAll(QStringLiteral("1%1").arg(p, 4, 10, QLatin1Char('0'))).size(), 1u) << p;
  }
}

TEST_F(ReportTest, TheBookPairsEntryRWithEntryRPlusFiftyAcrossPages) {
  auto& book = ctx.Config.RadioData.CommBook;
  book[0].CallID.SetBytes(QByteArray("12\0  ", 5));
  book[0].CallName.SetBytes("Ann");
  book[0].BookNo = 77;  // the entry's own number is not what prints
  book[50].CallID.SetBytes("50505");
  book[99].CallName.SetBytes("Zed");
  const int w = 15704, h = 10772;
  const RecordingSurface s = Print({CommBookSection}, w, h);
  // Entry 50 has no name; entry 49 and entry 99's call ID are empty cells.
  ExpectLine(LineOf(s, *s.Find(QStringLiteral("Ann"))), {{10, "0"}, {18, "12"}, {28, "Ann"}, {38, "50"}, {46, "50505"}});
  ExpectLine(LineOf(s, *s.Find(QStringLiteral("Zed"))), {{10, "49"}, {38, "99"}, {56, "Zed"}});
  // 54 lines do not fit one landscape page: the headings come again, nothing passes the foot.
  ASSERT_EQ(s.pages, 2);
  EXPECT_EQ(s.FindAll(QStringLiteral("Communication Book")).size(), 2u);
  EXPECT_EQ(s.FindAll(QStringLiteral("Call ID")).size(), 4u);
  ExpectNothingBelowTheFoot(s, h);
}

TEST_F(ReportTest, EmbeddedInformationPrintsFourteenRowsInItsOrder) {
  EmbeddedInfo& info = ctx.Config.EmbeddedInfo;
  info.AreaCode = QStringLiteral("AR1");
  info.BatchNo = QStringLiteral("B7");
  info.Version = QStringLiteral("V1 ");
  info.BandIndex = 5;  // no such band: the first
  const RecordingSurface s = Print({EmbeddedSection});
  const int w = 15704;
  std::vector<QString> labels;
  for (const auto& t : s.texts) {
    if (t.X == w * 10 / 100) labels.push_back(t.Value);
  }
  ASSERT_EQ(labels.size(), 14u);
  EXPECT_EQ(labels[0], QStringLiteral("Area Code"));
  EXPECT_EQ(labels[1], QStringLiteral("Manufacture Code"));
  EXPECT_EQ(labels[9], QStringLiteral("Maintained Description"));
  EXPECT_EQ(labels[13], QStringLiteral("Seller"));
  ExpectLine(LineOf(s, *s.Find(QStringLiteral("Area Code"))), {{10, "Area Code"}, {35, "AR1"}});
  EXPECT_NE(s.Find(QStringLiteral("Band 1")), nullptr);
  EXPECT_NE(s.Find(QStringLiteral("Morlanda")), nullptr);
  EXPECT_NE(s.Find(QStringLiteral("V1 ")), nullptr);  // the version as stored
}

TEST_F(ReportTest, DtmfCodesPrintAsTheBoxesShowThem) {
  DtmfData& d = ctx.Config.RadioData.SettingsPart.DtmfData;
  d.DTMFCode[0].Code.SetAscii(QStringLiteral("12EF3"));
  d.DTMFCode[0].CodeLen = 4;
  d.DTMFCode[1].Code.SetAscii(QStringLiteral("999"));
  d.DTMFCode[1].CodeLen = -1;
  d.StunCode.Code.SetAscii(QStringLiteral("0123456789ABCD"));
  d.StunCode.CodeLen = 30;  // longer than the field: the whole field
  const DtmfSectionContent c = DtmfSectionForPrint(ctx);
  ASSERT_EQ(c.Codes.size(), 20u);
  EXPECT_EQ(c.Codes[0].Label, QStringLiteral("M1"));
  EXPECT_EQ(c.Codes[0].Value, QStringLiteral("12*#"));
  EXPECT_EQ(c.Codes[1].Value, QString());
  EXPECT_EQ(c.Codes[19].Value, QStringLiteral("0123456789ABCD"));
  EXPECT_EQ(c.Settings.size(), 12u);
  const RecordingSurface s = Print({DtmfSection});
  ExpectLine(LineOf(s, *s.Find(QStringLiteral("M1"))), {{10, "M1"}, {35, "12*#"}});
}

TEST_F(ReportTest, TwoToneEntriesGoTwoToALineKeepingTheirNumbers) {
  TwoToneData& d = ctx.Config.RadioData.SettingsPart.TwoToneData;
  for (auto& e : d.Entry) e.EmptyFlag = 1;
  for (int r : {0, 3, 7}) {
    d.Entry[static_cast<std::size_t>(r)].EmptyFlag = 0;
    d.Entry[static_cast<std::size_t>(r)].Tone1.value = static_cast<uint16_t>(10000 + r);
    d.Entry[static_cast<std::size_t>(r)].Divider1.value = 1;  // the grid shows a tone with its divider
  }
  d.Entry[3].Tone2.value = 20000;
  d.Entry[3].Divider2.value = 1;
  d.Entry[7].Tone2.value = 20007;  // without its divider the second tone is not shown
  const RecordingSurface s = Print({TwoToneSection});
  // Entry 0 without a second tone or name on the left, entry 3 on the right; entry 7 alone below.
  ASSERT_NE(s.Find(QStringLiteral("1000.0")), nullptr);
  ASSERT_NE(s.Find(QStringLiteral("1000.7")), nullptr);
  EXPECT_EQ(s.Find(QStringLiteral("2000.7")), nullptr);
  ExpectLine(LineOf(s, *s.Find(QStringLiteral("1000.0"))),
             {{10, "0"}, {13, "1000.0"}, {55, "3"}, {58, "1000.3"}, {65, "2000.0"}});
  ExpectLine(LineOf(s, *s.Find(QStringLiteral("1000.7"))), {{10, "7"}, {13, "1000.7"}});
}

TEST_F(ReportTest, TheAlarmHasNineRowsAndTheLoneWorkerGroup) {
  ctx.Config.RadioData.SettingsPart.AlertData.LoneWorker = 1;
  const AlertSectionContent c = AlertSectionForPrint(ctx);
  EXPECT_EQ(c.Alarm.size(), 9u);
  EXPECT_EQ(c.LoneWorker.size(), 3u);
  EXPECT_EQ(c.LoneWorker[0].Value, QStringLiteral("ON"));
  const RecordingSurface s = Print({AlertSection});
  const auto* on = s.Find(QStringLiteral("ON"));
  ASSERT_NE(on, nullptr);
  EXPECT_EQ(on->X, 15704 * 50 / 100);
}

}  // namespace
