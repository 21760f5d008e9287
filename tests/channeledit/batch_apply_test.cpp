// Apply of the batch editor over a small set of normal channels, with a seeded random source.

#include "channeledit/batch_apply.h"
#include "edit_fixture.h"

#include <functional>
#include <random>
#include <vector>

namespace {

// Holds one set of batch inputs, one flag per item and a seeded mt19937, so random tone picks
// repeat from run to run; the helpers fill the inputs and read fields back from the channel table.
class BatchApply : public EditFixture {
 public:
  BatchInputs in;
  BatchFunFlagArray flags{};
  std::mt19937 generator{12345};
  // Gives draws in [0, 1) from the seeded generator; RandomTonesComeFromTheSource replaces it with
  // a fixed sequence.
  UniformSource uniform = [this] { return std::uniform_real_distribution<double>(0.0, 1.0)(generator); };

  BatchApply() {
    in.ToneItems = BatchToneItems(QStringLiteral("None"), QStringLiteral("Custom"));
    in.CustomToneName = QStringLiteral("Custom");
    in.CustomToneText = QStringLiteral("151.1");
  }
  // Clears every flag, then sets one per item index; an empty list leaves every item off.
  void Select(std::initializer_list<int> items) {
    flags.fill(0);
    for (int item : items) flags[static_cast<std::size_t>(item)] = 1;
  }
  // Turns off AllChannels, so only First..Last are written.
  void Range(int first, int last) {
    in.AllChannels = false;
    in.First = static_cast<int16_t>(first);
    in.Last = static_cast<int16_t>(last);
  }
  BatchResult Run() { return ApplyBatch(cfg, ctx.Bands, in, flags, uniform); }
  QString Rx(int number) const { return TrimNullStr(Normal(number)->RxFre); }
  QString Offset(int number) const { return TrimNullStr(Normal(number)->OffsetFre); }
  // Read as raw Latin-1 bytes, so the space padding of the seven-character name stays visible.
  QString Name(int number) const { return QString::fromLatin1(Normal(number)->CHName.Raw()); }
};

TEST(BatchTexts, ToneItemsRunNoneCtcssCustomThenDcsAndNumbersParse) {
  const QStringList items = BatchToneItems("None", "Custom");
  // Positions 53..564 hold the 512 normal DCS codes and 565..1076 the inverted ones, after None,
  // the CTCSS tones and Custom at 52.
  ASSERT_EQ(items.size(), BatchToneCount);
  struct Case {
    int position;
    const char* text;
  } cases[] = {{20, "123.0"}, {21, "127.3"}, {52, "Custom"}, {53, "D000N"}, {564, "D777N"}, {565, "D000I"}, {1076, "D777I"}};
  for (const Case& c : cases) EXPECT_EQ(items[c.position], c.text) << c.position;

  struct Parse {
    const char* text;
    int position;
    int16_t type, ctcss, dcs, inverted;
  } parses[] = {
      {"None", 0, 0, 9, 9, 9},     {"69.3", 3, 1, 2, 9, 9},   {"Custom", 52, 1, 51, 9, 9},
      {"D101I", 630, 2, 9, 65, 1}, {"D023N", 72, 2, 9, 19, 0}, {"d023N", 72, 0, 9, 9, 9}, {"Dxyz1", 1, 0, 9, 9, 9},
  };
  for (const Parse& p : parses) {
    // Every output starts at 9, so a field the parser leaves alone shows as 9.
    int16_t type = 9, ctcss = 9, dcs = 9, inverted = 9;
    // The parsed codes come from the position. For example, D101I at 630 gives 630 - 565 = 65
    // inverted, D023N at 72 gives 72 - 53 = 19, and 69.3 at 3 gives CTCSS 2. Lowercase or
    // malformed DCS text only sets type 0.
    ParseToneText(p.text, p.position, {type, ctcss, dcs, inverted}, "Custom");
    EXPECT_EQ(type, p.type) << p.text;
    EXPECT_EQ(ctcss, p.ctcss) << p.text;
    EXPECT_EQ(dcs, p.dcs) << p.text;
    EXPECT_EQ(inverted, p.inverted) << p.text;
  }
  // The prefix is stripped before parsing; empty text or a bare prefix gives the default, and 2.5
  // is cut to 2.
  EXPECT_EQ(ParseNumberText("M5", 1, "M"), 5);
  EXPECT_EQ(ParseNumberText("", 1, "M"), 1);
  EXPECT_EQ(ParseNumberText("M", 1, "M"), 1);
  EXPECT_EQ(ParseNumberText("7", 0, ""), 7);
  EXPECT_EQ(ParseNumberText("2.5", 0, ""), 2);
}

TEST_F(BatchApply, ReceiveSeriesCreatesMissingChannels) {
  AddNormal(1, "430");
  AddNormal(3, "430");
  Select({0});
  // Channel n gets 145 + (n - 1) x 12.5 kHz, so channel 2 is 145.0125 and is stored as 014501250.
  // Every missing channel up to the table size is created.
  in.RxStart = 145;
  in.RxStep = 12.5;
  EXPECT_EQ(Run().NotCreated, 0);
  EXPECT_EQ(cfg.RadioData.NormalCHCount, MaxNormalChannels);
  EXPECT_EQ(Rx(1), "014500000");
  EXPECT_EQ(Rx(2), "014501250");
  EXPECT_EQ(Rx(3), "014502500");
  // 145 + 99 x 0.0125 = 146.2375, passed through the same receive check the batch uses.
  EXPECT_EQ(Rx(100), FreShowToData(ctx.Bands.CheckRxFreText(145 + 99 * 0.0125, false, 0, 0)));
  EXPECT_EQ(warnings.rangeWarnings, 0);
}

TEST_F(BatchApply, EachChosenItemIsWrittenOverTheRangeByItsRule) {
  struct Case {
    const char* what;
    std::function<void(BatchApply&)> setup;
    std::function<void(BatchApply&)> check;
  };
  const std::vector<Case> cases = {
      {"created channel carries the full resolution",
       [](BatchApply& t) {
         t.AddNormal(1);
         t.AddNormal(3);
         t.Select({0});
         t.Range(1, 3);
         t.in.RxStart = 145;
         // Channel 2 gets 145.00625 with all five decimals kept. Created channels are appended
         // after the existing ones, giving the order 1, 3, 2.
         t.in.RxStep = 6.25;
       },
       [](BatchApply& t) {
         EXPECT_EQ(t.Rx(2), "014500625");
         EXPECT_EQ(t.Numbers(), (std::vector<int>{1, 3, 2}));
       }},
      {"receive series runs into the band edge",
       [](BatchApply& t) {
         t.Select({0});
         t.Range(1, 20);
         t.in.RxStart = 520;
         // Channel 15 is 520 + 14 x 0.2 = 522.8. Channel 16 reaches 523 exactly, and every later
         // step is held at that 523 MHz edge.
         t.in.RxStep = 200;
       },
       [](BatchApply& t) {
         EXPECT_EQ(t.Rx(16), "052300000");
         EXPECT_EQ(t.Rx(17), "052300000");
         EXPECT_EQ(t.Rx(20), "052300000");
         EXPECT_EQ(t.Rx(15), "052280000");
       }},
      {"without the receive item missing channels stay missing",
       [](BatchApply& t) {
         for (int n : {1, 2, 3, 4, 6, 7, 8, 9, 10}) t.AddNormal(n);
         // Item 5 alone does not create channels, so channel 5 stays missing and the count stays
         // 9.
         t.Select({5});
         t.Range(1, 10);
         t.in.Step = 3;
       },
       [](BatchApply& t) {
         EXPECT_EQ(t.Normal(5), nullptr);
         EXPECT_EQ(t.Normal(6)->FreStep, 3);
         EXPECT_EQ(t.cfg.RadioData.NormalCHCount, 9);
       }},
      {"reversed range starts at the lower number",
       [](BatchApply& t) {
         t.Select({0});
         // The range is used as 10..50: 41 channels are created, and channel 50 is 145 + 40 x
         // 0.025 = 146.
         t.Range(50, 10);
         t.in.RxStart = 145;
         t.in.RxStep = 25;
       },
       [](BatchApply& t) {
         EXPECT_EQ(t.Rx(10), "014500000");
         EXPECT_EQ(t.Rx(50), "014600000");
         EXPECT_EQ(t.cfg.RadioData.NormalCHCount, 41);
       }},
      {"range from 0 passes over channel 0",
       [](BatchApply& t) {
         t.Select({0});
         // Channel 0 is skipped but still takes a step, so channel 1 gets 145.025.
         t.Range(0, 5);
         t.in.RxStart = 145;
         t.in.RxStep = 25;
       },
       [](BatchApply& t) {
         EXPECT_EQ(t.Numbers(), (std::vector<int>{1, 2, 3, 4, 5}));
         EXPECT_EQ(t.Rx(1), "014502500");
       }},
      {"delete outside the range with no item",
       [](BatchApply& t) {
         for (int n : {3, 10, 15, 20, 21, 700}) t.AddNormal(n);
         t.Select({});
         t.Range(10, 20);
         // With no item chosen, only the deletion runs: 3, 21 and 700 go.
         t.in.DeleteOutside = true;
       },
       [](BatchApply& t) { EXPECT_EQ(t.Numbers(), (std::vector<int>{10, 15, 20})); }},
      {"transmit simplex",
       [](BatchApply& t) {
         FreData& r = t.AddNormal(1);
         r.OffsetDir = 2;
         r.OffsetFre.SetAscii("000600000");
         t.Select({1});
         t.in.TxMode = TxSimplex;
       },
       [](BatchApply& t) {
         EXPECT_EQ(t.Normal(1)->OffsetDir, 0);
         // Simplex clears the direction and leaves the offset field as 0 padded with spaces.
         EXPECT_EQ(t.Normal(1)->OffsetFre.Raw(), QByteArray("0        "));
       }},
      {"transmit offset added",
       [](BatchApply& t) {
         t.AddNormal(1, "145.5");
         t.Select({1});
         t.in.TxMode = TxOffset;
         t.in.Offset = 0.6;
         t.in.OffsetSign = 2;
       },
       [](BatchApply& t) {
         EXPECT_EQ(t.Normal(1)->OffsetDir, 2);
         EXPECT_EQ(t.Offset(1), "000060000");
       }},
      {"transmit offset past the band edge of variant 1",
       [](BatchApply& t) {
         // Variant 1 transmits only up to 146 MHz. 145.5 + 0.6 would pass that edge, so the offset
         // kept is 0.5.
         t.ctx.Bands.SetBandLimits(1);
         t.AddNormal(1, "145.5");
         t.Select({1});
         t.in.TxMode = TxOffset;
         t.in.Offset = 0.6;
         t.in.OffsetSign = 2;
       },
       [](BatchApply& t) {
         EXPECT_EQ(t.Normal(1)->OffsetDir, 2);
         EXPECT_EQ(t.Offset(1), "000050000");
       }},
      {"offset 0 on an air-band channel",
       [](BatchApply& t) {
         t.AddNormal(1, "108");
         t.Select({1});
         t.in.TxMode = TxOffset;
         // 108 MHz has no transmit band, so a 28 MHz offset upward is set, which lands on 136 MHz,
         // the lowest transmit edge of variant 0.
         t.in.Offset = 0;
       },
       [](BatchApply& t) {
         EXPECT_EQ(t.Normal(1)->OffsetDir, 2);
         EXPECT_EQ(t.Offset(1), "002800000");
       }},
      {"transmit start downward",
       [](BatchApply& t) {
         for (int n = 1; n <= 3; ++n) t.AddNormal(n, "140");
         t.Select({1});
         t.Range(1, 3);
         t.in.TxMode = TxStartFrequency;
         t.in.TxStart = 150;
         t.in.TxStep = 25;
         // Transmit runs 150, 149.975, 149.95 against a 140 MHz receive, giving offsets of 10 and
         // 9.95 MHz, both upward.
         t.in.TxDirection = BatchDownward;
       },
       [](BatchApply& t) {
         EXPECT_EQ(t.Offset(1), "001000000");
         EXPECT_EQ(t.Offset(3), "000995000");
         EXPECT_EQ(t.Normal(3)->OffsetDir, 2);
       }},
      {"transmit passes over a channel without receive frequency",
       [](BatchApply& t) {
         FreData& r = t.AddNormal(1);
         // A channel with no receive frequency keeps its offset direction and value.
         r.RxFre.SetAscii(EmptyChannelFre);
         r.OffsetDir = 1;
         r.OffsetFre.SetAscii("000500000");
         t.Select({1});
         t.in.TxMode = TxOffset;
         t.in.Offset = 0.6;
       },
       [](BatchApply& t) {
         EXPECT_EQ(t.Normal(1)->OffsetDir, 1);
         EXPECT_EQ(t.Offset(1), "000500000");
       }},
      {"decode tone wraps upward",
       [](BatchApply& t) {
         t.AddNormal(1);
         t.AddNormal(2);
         t.Select({2});
         t.Range(1, 2);
         // Channel 1 is at position 1070. Channel 2 is at 1080, which wraps past 1076 to 1080 -
         // 1077 = 3: CTCSS 2.
         t.in.Decode = {1070, 10, false, BatchUpward};
       },
       [](BatchApply& t) {
         EXPECT_EQ(t.Normal(2)->De_CTC_Type, 1);
         EXPECT_EQ(t.Normal(2)->De_CTCSS, 2);
       }},
      {"decode tone wraps downward",
       [](BatchApply& t) {
         for (int n = 1; n <= 3; ++n) t.AddNormal(n);
         t.Select({2});
         t.Range(1, 3);
         // Positions run 5, 2, -1; -1 wraps to 1076, D777I, which is DCS 511 inverted.
         t.in.Decode = {5, 3, false, BatchDownward};
       },
       [](BatchApply& t) {
         const FreData& r = *t.Normal(3);
         EXPECT_EQ(r.De_CTC_Type, 2);
         EXPECT_EQ(r.De_CDCSS, 511);
         EXPECT_EQ(r.De_CDCSS_Inv, 1);
       }},
      {"decode tone interval 99 over all channels",
       [](BatchApply& t) {
         t.AddNormal(758);
         t.Select({2});
         // Channel 758 is 757 steps from channel 1. 99 x 757 = 74943, and 74943 mod 1077 = 630,
         // which is D101I: DCS 65 inverted.
         t.in.Decode = {0, 99, false, BatchUpward};
       },
       [](BatchApply& t) {
         const FreData& r = *t.Normal(758);
         EXPECT_EQ(r.De_CTC_Type, 2);
         EXPECT_EQ(r.De_CDCSS, 65);
         EXPECT_EQ(r.De_CDCSS_Inv, 1);
       }},
      {"no tone keeps the tone fields; custom tone",
       [](BatchApply& t) {
         FreData& r = t.AddNormal(1);
         r.De_CTC_Type = 1;
         r.De_CTCSS = 7;
         r.En_CTCSS = 3;
         t.Select({2, 3});
         // Decode position 0 sets type 0 but keeps De_CTCSS. Encode position 52, Custom, sets type
         // 1 and code 51.
         t.in.Decode = {0, 0, false, BatchUpward};
         t.in.EncodeSameAsDecode = false;
         t.in.Encode = {52, 0, false, BatchUpward};
       },
       [](BatchApply& t) {
         EXPECT_EQ(t.Normal(1)->De_CTC_Type, 0);
         EXPECT_EQ(t.Normal(1)->De_CTCSS, 7);
         EXPECT_EQ(t.Normal(1)->En_CTC_Type, 1);
         EXPECT_EQ(t.Normal(1)->En_CTCSS, 51);
       }},
      {"encode copies the channel's decode tone",
       [](BatchApply& t) {
         FreData& r = t.AddNormal(1);
         r.De_CTC_Type = 2;
         r.De_CDCSS = 40;
         r.De_CDCSS_Inv = 1;
         t.Select({3});
         // The encode fields take the channel's own decode type, code and inverted flag.
         t.in.EncodeSameAsDecode = true;
       },
       [](BatchApply& t) {
         EXPECT_EQ(t.Normal(1)->En_CTC_Type, 2);
         EXPECT_EQ(t.Normal(1)->En_CDCSS, 40);
         EXPECT_EQ(t.Normal(1)->En_CDCSS_Inv, 1);
       }},
      {"fixed name padded",
       [](BatchApply& t) {
         t.AddNormal(1);
         t.Select({4});
         t.in.NameText = "ABCDE";
       },
       [](BatchApply& t) { EXPECT_EQ(t.Name(1), "ABCDE  "); }},
      {"numbered names wrap",
       [](BatchApply& t) {
         for (int n = 1; n <= 4; ++n) t.AddNormal(n);
         t.Select({4});
         t.Range(1, 4);
         t.in.NameMode = NameNumbered;
         t.in.NameText = "CH";
         // The ID keeps the width of its first text, so 99 + 1 wraps to 00.
         t.in.FirstIdText = "98";
         t.in.IdStepText = "1";
       },
       [](BatchApply& t) {
         EXPECT_EQ(t.Name(1), "CH98   ");
         EXPECT_EQ(t.Name(2), "CH99   ");
         EXPECT_EQ(t.Name(3), "CH00   ");
         EXPECT_EQ(t.Name(4), "CH01   ");
       }},
      {"long prefix is cut",
       [](BatchApply& t) {
         t.AddNormal(1);
         t.AddNormal(2);
         t.Select({4});
         t.Range(1, 2);
         t.in.NameMode = NameNumbered;
         // The prefix is cut so prefix and ID fit seven characters: ABCD plus 001.
         t.in.NameText = "ABCDEF";
         t.in.FirstIdText = "001";
         t.in.IdStepText = "1";
       },
       [](BatchApply& t) {
         EXPECT_EQ(t.Name(1), "ABCD001");
         EXPECT_EQ(t.Name(2), "ABCD002");
       }},
      {"seven-digit ID drops the prefix",
       [](BatchApply& t) {
         t.AddNormal(2);
         t.Select({4});
         t.Range(1, 2);
         t.in.NameMode = NameNumbered;
         t.in.NameText = "CH";
         // A seven-digit ID leaves no room for the prefix. Channel 2 gets ID 1 because IDs count
         // by position in the range, even though channel 1 is missing.
         t.in.FirstIdText = "0000000";
         t.in.IdStepText = "1";
       },
       [](BatchApply& t) { EXPECT_EQ(t.Name(2), "0000001"); }},
      {"numbered names downward",
       [](BatchApply& t) {
         t.AddNormal(4);
         t.Select({4});
         t.Range(1, 4);
         t.in.NameMode = NameNumbered;
         t.in.FirstIdText = "05";
         t.in.IdStepText = "2";
         // Channel 4 gets 5 - 3 x 2 = -1, which wraps to 99 in two digits.
         t.in.IdDirection = BatchDownward;
       },
       [](BatchApply& t) { EXPECT_EQ(t.Name(4), "99     "); }},
      {"largest numbered names do not overflow",
       [](BatchApply& t) {
         t.AddNormal(758);
         t.Select({4});
         t.in.NameMode = NameNumbered;
         t.in.FirstIdText = "9999999";
         // 9999999 x 757 is far above the 32-bit range, so the expected value is computed in 64
         // bits and taken modulo 10^7.
         t.in.IdStepText = "9999999";
       },
       [](BatchApply& t) { EXPECT_EQ(t.Name(758), QString::number((9999999LL + 9999999LL * 757) % 10000000LL)); }},
      {"squelch by tone and signalling",
       [](BatchApply& t) {
         FreData& a = t.AddNormal(1);
         a.De_CTC_Type = 1;
         FreData& b = t.AddNormal(2);
         b.De_CTC_Type = 1;
         b.OptSig = 1;
         FreData& c = t.AddNormal(3);
         c.En_CTC_Type = 2;
         c.Reverse = 1;
         c.OptSig = 2;
         t.Select({9});
         t.Range(1, 3);
         // Squelch 3 is kept only where the channel has both a tone and signalling. Channel 1 has
         // a tone but no signalling and gets 0. Channel 3 is reversed, so its encode tone counts.
         t.in.Squelch = 3;
       },
       [](BatchApply& t) {
         EXPECT_EQ(t.Normal(1)->SqlMode, 0);
         EXPECT_EQ(t.Normal(2)->SqlMode, 3);
         EXPECT_EQ(t.Normal(3)->SqlMode, 3);
       }},
      {"reverse clears talkaround",
       [](BatchApply& t) {
         t.AddNormal(1).Talkaround = 1;
         t.AddNormal(2).Talkaround = 1;
         t.Select({18});
         // Only channel 1 is in range, so channel 2 keeps its talkaround.
         t.Range(1, 1);
         t.in.Reverse = 1;
       },
       [](BatchApply& t) {
         EXPECT_EQ(t.Normal(1)->Reverse, 1);
         EXPECT_EQ(t.Normal(1)->Talkaround, 0);
         EXPECT_EQ(t.Normal(2)->Talkaround, 1);
       }},
      {"reverse off keeps talkaround",
       [](BatchApply& t) {
         t.AddNormal(1).Talkaround = 1;
         t.Select({18});
         t.in.Reverse = 0;
       },
       [](BatchApply& t) { EXPECT_EQ(t.Normal(1)->Talkaround, 1); }},
      {"signalling references",
       [](BatchApply& t) {
         t.AddNormal(1);
         t.Select({8});
         t.in.Signalling = 1;
         t.in.DtmfText = "M5";
         // M5 is stored zero-based as DTMF 4; the plain 7 is stored as two-tone 7.
         t.in.TwoToneText = "7";
       },
       [](BatchApply& t) {
         EXPECT_EQ(t.Normal(1)->OptSig, 1);
         EXPECT_EQ(t.Normal(1)->DTMFCodeNo, 4);
         EXPECT_EQ(t.Normal(1)->TwoToneNo, 7);
         EXPECT_EQ(t.Normal(1)->FiveToneNo, 0);
       }},
      {"empty signalling sub-lists",
       [](BatchApply& t) {
         FreData& r = t.AddNormal(1);
         r.DTMFCodeNo = 9;
         r.FiveToneNo = 40;
         t.Select({8});
         // Without list texts, the DTMF and five-tone references are reset to 0.
         t.in.Signalling = 3;
       },
       [](BatchApply& t) {
         EXPECT_EQ(t.Normal(1)->DTMFCodeNo, 0);
         EXPECT_EQ(t.Normal(1)->FiveToneNo, 0);
       }},
      {"custom tone 70",
       [](BatchApply& t) {
         t.AddNormal(1);
         t.Select({14});
         // 70 Hz is stored in tenths as 700.
         t.in.CustomToneText = "70";
       },
       [](BatchApply& t) { EXPECT_EQ(t.Normal(1)->CustomTone, 700); }},
      {"custom tone out of range",
       [](BatchApply& t) {
         t.AddNormal(1);
         t.Select({14});
         // 300 is out of range and gives 1511, which is 151.1 in tenths.
         t.in.CustomToneText = "300";
       },
       [](BatchApply& t) { EXPECT_EQ(t.Normal(1)->CustomTone, 1511); }},
      {"plain list items and boxes",
       [](BatchApply& t) {
         t.AddNormal(1);
         t.Select({6, 7, 10, 11, 12, 13, 15, 16, 17, 19});
         t.in.Bandwidth = 2;
         t.in.Power = 3;
         t.in.PttId = 1;
         t.in.Scrambler = 11;
         t.in.BusyLock = 2;
         t.in.Modulation = 1;
         t.in.TxInhibit = 1;
         t.in.Compander = 1;
         t.in.ScanSkip = 2;
       },
       [](BatchApply& t) {
         const FreData& r = *t.Normal(1);
         EXPECT_EQ(r.WideNarrow, 2);
         EXPECT_EQ(r.Power, 3);
         EXPECT_EQ(r.PTTID, 1);
         EXPECT_EQ(r.Scrambler, 11);
         EXPECT_EQ(r.BusyLock, 2);
         EXPECT_EQ(r.AMMode, 1);
         EXPECT_EQ(r.TxInhibit, 1);
         EXPECT_EQ(r.Compander, 1);
         EXPECT_EQ(r.ScanSkip, 2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty table, band variant 0 and fresh inputs, so nothing carries
    // over from the case before.
    cfg.RadioData.NormalCHCount = 0;
    ctx.Bands.SetBandLimits(0);
    in = BatchInputs();
    in.ToneItems = BatchToneItems(QStringLiteral("None"), QStringLiteral("Custom"));
    in.CustomToneName = QStringLiteral("Custom");
    in.CustomToneText = QStringLiteral("151.1");
    c.setup(*this);
    Run();
    c.check(*this);
  }
}

TEST_F(BatchApply, RandomTonesComeFromTheSource) {
  for (int n = 1; n <= 3; ++n) AddNormal(n);
  Select({2});
  Range(1, 3);
  in.Decode.Random = true;
  // One draw per channel, scaled by the 1077 positions: 0 gives position 0, 0.9999999 gives 1076,
  // and 20.5 / 1077 gives 20.
  const double draws[] = {0.0, 0.9999999, 20.5 / 1077};
  int next = 0;
  uniform = [&] { return draws[next++]; };
  Run();
  EXPECT_EQ(next, 3);
  EXPECT_EQ(Normal(1)->De_CTC_Type, 0);  // position 0: no tone
  EXPECT_EQ(Normal(2)->De_CDCSS, 511);   // position 1076
  EXPECT_EQ(Normal(3)->De_CTCSS, 19);    // position 20
}

TEST_F(BatchApply, FullTablePassesOverAndCounts) {
  // A damaged file: 758 records, two numbered outside the table, so 1 and 2 are missing.
  for (int n = 1; n <= MaxNormalChannels; ++n) AddNormal(n);
  cfg.NormalChannels[0].CHNo = 0;
  cfg.NormalChannels[1].CHNo = 999;
  const auto before = cfg.NormalChannels;
  Select({0, 7});
  Range(1, 3);
  in.RxStart = 150;
  in.Power = 2;
  // The table is full, so channels 1 and 2 cannot be created and count as NotCreated; channel 3 is
  // still written, and record 0 stays as it was.
  const BatchResult result = Run();
  EXPECT_EQ(result.NotCreated, 2);
  EXPECT_EQ(cfg.RadioData.NormalCHCount, MaxNormalChannels);
  EXPECT_EQ(Normal(3)->Power, 2);
  EXPECT_EQ(Rx(3), "015000000");
  EXPECT_EQ(cfg.NormalChannels[0], before[0]);
}

}  // namespace
