/*
 * Pins the on-disk form of the radio records: each record's byte size, where its blocks and fields
 * sit in the 11901-byte data file record, and which byte order chosen fields are stored in.
 * DiskSize and DiskOffset give the sizes and offsets, ToBytes gives the bytes, and FromBytes
 * reading those bytes back must give an equal record, so any change that moves a byte in the file
 * shows up here.
 */
#include "app/radio_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The sizes nest. SettingsPart's 6906 is DtmfData 527 + TwoToneData 432 + FiveToneData 5817 +
// OptionData 103 + ScanData 14 + AlertData 13, so a change to one inner block also changes every
// size that encloses it.
TEST(RecordSizes, MatchTheFileFormat) {
  struct Case {
    const char* name;
    std::size_t size;
    std::size_t expected;
  };
  const Case cases[] = {
      {"FreData", DiskSize<FreData>(), 89},
      {"TvEntry", DiskSize<TvEntry>(), 12},
      {"CommBookEntry", DiskSize<CommBookEntry>(), 14},
      {"HyperSet", DiskSize<HyperSet>(), 576},
      {"DtmfCode", DiskSize<DtmfCode>(), 26},
      {"DtmfShortCode", DiskSize<DtmfShortCode>(), 16},
      {"DtmfData", DiskSize<DtmfData>(), 527},
      {"TwoToneEntry", DiskSize<TwoToneEntry>(), 17},
      {"TwoToneData", DiskSize<TwoToneData>(), 432},
      {"FiveToneInfoCode", DiskSize<FiveToneInfoCode>(), 22},
      {"FiveToneCode", DiskSize<FiveToneCode>(), 53},
      {"FiveToneUserStd", DiskSize<FiveToneUserStd>(), 32},
      {"FiveToneData", DiskSize<FiveToneData>(), 5817},
      {"OptionData", DiskSize<OptionData>(), 103},
      {"ScanData", DiskSize<ScanData>(), 14},
      {"AlertData", DiskSize<AlertData>(), 13},
      {"SettingsPart", DiskSize<SettingsPart>(), 6906},
      {"RadioData", DiskSize<RadioData>(), 11901},
  };
  for (const Case& c : cases) EXPECT_EQ(c.size, c.expected) << c.name;
}

// Every block of the data file record, at its byte offset in the file.
TEST(RecordLayout, BlocksOfTheDataFileStandAtTheirOffsets) {
  // The record is held on the heap and read through const references. DiskOffset takes the record
  // and one of its members, down to an array element or a nested field, and gives that member's
  // byte offset in the record's disk form.
  auto rd = std::make_unique<RadioData>();
  const RadioData& r = *rd;
  const SettingsPart& s = r.SettingsPart;
  struct Case {
    const char* name;
    long offset;
    long expected;
  };
  // Each block starts where the one before it ends. TwoToneData at 529 is 2 + DtmfData's 527, and
  // NormalCHCount at 6908 is 2 + SettingsPart's 6906. CommBook fills 6910 to 8310 as 100 entries
  // of 14 bytes, and LimitChannels fills 8311 to 9201 as 10 channels of 89. TvList starts at 10353
  // with 12-byte entries and reaches 11901 after 129 of them, so TvList[128] is the last entry.
  const Case cases[] = {
      {"BandVariant", DiskOffset(r, r.BandVariant), 0},
      {"SettingsPart", DiskOffset(r, s), 2},
      {"DtmfData", DiskOffset(r, s.DtmfData), 2},
      {"TwoToneData", DiskOffset(r, s.TwoToneData), 529},
      {"FiveToneData", DiskOffset(r, s.FiveToneData), 961},
      {"OptionData", DiskOffset(r, s.OptionData), 6778},
      {"ScanData", DiskOffset(r, s.ScanData), 6881},
      {"AlertData", DiskOffset(r, s.AlertData), 6895},
      {"NormalCHCount", DiskOffset(r, r.NormalCHCount), 6908},
      {"CommBook", DiskOffset(r, r.CommBook), 6910},
      {"FiveToneDecodeTime", DiskOffset(r, r.FiveToneDecodeTime), 8310},
      {"LimitChannels", DiskOffset(r, r.LimitChannels), 8311},
      {"HyperSets", DiskOffset(r, r.HyperSets), 9201},
      {"HyperSets[1]", DiskOffset(r, r.HyperSets[1]), 9201 + 576},
      {"TvList", DiskOffset(r, r.TvList), 10353},
      {"TvList[128]", DiskOffset(r, r.TvList[128]), 10353 + 128 * 12},
      // Inside the signalling blocks.
      {"DTMF M1 code", DiskOffset(r, s.DtmfData.DTMFCode[0].Code), 2},
      {"DTMF M1 length", DiskOffset(r, s.DtmfData.DTMFCode[0].CodeLen), 26},
      {"DTMF PTTIDBegin", DiskOffset(r, s.DtmfData.PTTIDBegin), 418},
      {"DTMF PTTIDEnd", DiskOffset(r, s.DtmfData.PTTIDEnd), 444},
      {"DTMF kill code", DiskOffset(r, s.DtmfData.KillCode.Code), 470},
      {"DTMF kill length", DiskOffset(r, s.DtmfData.KillCode.CodeLen), 484},
      {"DTMF stun code", DiskOffset(r, s.DtmfData.StunCode), 486},
      {"DTMF ANI", DiskOffset(r, s.DtmfData.ANI), 502},
      {"DTMF SelfID", DiskOffset(r, s.DtmfData.SelfID), 508},
      {"DTMF Separator", DiskOffset(r, s.DtmfData.Separator), 511},
      {"DTMF SideTone", DiskOffset(r, s.DtmfData.SideTone), 527},
      {"2-Tone ToneFormat", DiskOffset(r, s.TwoToneData.ToneFormat), 533},
      {"2-Tone DecodeDivider1", DiskOffset(r, s.TwoToneData.DecodeDivider1), 534},
      {"2-Tone Time5", DiskOffset(r, s.TwoToneData.Time5), 538},
      {"2-Tone ToneA", DiskOffset(r, s.TwoToneData.ToneA), 541},
      {"2-Tone ToneD", DiskOffset(r, s.TwoToneData.ToneD), 547},
      {"2-Tone Time4", DiskOffset(r, s.TwoToneData.Time4), 552},
      {"2-Tone entry 0", DiskOffset(r, s.TwoToneData.Entry[0]), 553},
      {"2-Tone entry 23 name", DiskOffset(r, s.TwoToneData.Entry[23].Name), 553 + 23 * 17 + 10},
      {"5-Tone SelfID", DiskOffset(r, s.FiveToneData.SelfID), 966},
      {"5-Tone FirstDigitDelay", DiskOffset(r, s.FiveToneData.FirstDigitDelay), 976},
      {"5-Tone ANISeparator", DiskOffset(r, s.FiveToneData.ANISeparator), 986},
      {"5-Tone InfoCode", DiskOffset(r, s.FiveToneData.InfoCode), 988},
      {"5-Tone PTTIDBegin", DiskOffset(r, s.FiveToneData.PTTIDBegin), 1340},
      {"5-Tone PTTIDEnd", DiskOffset(r, s.FiveToneData.PTTIDEnd), 1393},
      {"5-Tone call 0", DiskOffset(r, s.FiveToneData.CallList[0]), 1446},
      {"5-Tone call 99", DiskOffset(r, s.FiveToneData.CallList[99]), 1446 + 53 * 99},
      {"5-Tone call 7 code", DiskOffset(r, s.FiveToneData.CallList[7].Code), 1446 + 53 * 7 + 6},
      {"5-Tone UserStd", DiskOffset(r, s.FiveToneData.UserStd), 6746},
      {"Option PowerOnPass", DiskOffset(r, s.OptionData.PowerOnPass), 6848},
      {"Option RFSquelchL", DiskOffset(r, s.OptionData.RFSquelchL), 6855},
      {"Option ScramblerFre1", DiskOffset(r, s.OptionData.ScramblerFre1), 6859},
      {"Option ScramblerFre2", DiskOffset(r, s.OptionData.ScramblerFre2), 6863},
      {"Option PowerOnText", DiskOffset(r, s.OptionData.PowerOnText), 6867},
      {"Scan PriorityCH1", DiskOffset(r, s.ScanData.PriorityCH1), 6891},
      {"Scan PriorityCH2", DiskOffset(r, s.ScanData.PriorityCH2), 6893},
      {"Alert AlertCH", DiskOffset(r, s.AlertData.AlertCH), 6902},
      {"Alert LoneWorkerTime", DiskOffset(r, s.AlertData.LoneWorkerTime), 6907},
      {"Book entry 1 CallName", DiskOffset(r, r.CommBook[1].CallName), 6910 + 14 + 7},
      {"Set 1 settings", DiskOffset(r, r.HyperSets[0].DisplayMode), 9201 + 534},
      {"Set 1 VFOCHSelect", DiskOffset(r, r.HyperSets[0].VFOCHSelect), 9201 + 574},
  };
  for (const Case& c : cases) EXPECT_EQ(c.offset, c.expected) << c.name;
}

// These offsets count from the start of one 89-byte channel record, so they hold wherever that
// channel sits in a file.
TEST(RecordLayout, ChannelFieldsStandAtTheirOffsets) {
  const FreData f;
  const std::pair<long, long> cases[] = {
      {DiskOffset(f, f.RxFre), 6},       {DiskOffset(f, f.OffsetFre), 15},
      {DiskOffset(f, f.CHName), 24},     {DiskOffset(f, f.FreStep), 31},
      {DiskOffset(f, f.OffsetDir), 47},  {DiskOffset(f, f.En_CTC_Type), 59},
      {DiskOffset(f, f.En_CTCSS), 65},   {DiskOffset(f, f.De_CDCSS), 71},
      {DiskOffset(f, f.OptSig), 79},     {DiskOffset(f, f.FiveToneNo), 83},
      {DiskOffset(f, f.CustomTone), 87},
  };
  for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

// Every integer here is stored low byte first. CHNo 0x0102 gives 02 01, CHUsed -1 gives ff ff, and
// CustomTone 1511 (0x05E7) gives e7 05 at byte 87.
TEST(RecordBytes, ChannelIsWrittenFieldByFieldLittleEndian) {
  FreData f;
  f.CHNo = 0x0102;
  f.CHUsed = -1;
  f.RxFre.SetAscii(QStringLiteral("043512500"));
  f.CHName.SetAscii(QStringLiteral("ABC"));
  f.CustomTone = 1511;
  const QByteArray b = ToBytes(f);
  ASSERT_EQ(b.size(), 89);
  EXPECT_EQ(b.mid(0, 4), QByteArray::fromHex("0201ffff"));
  EXPECT_EQ(b.mid(6, 9), QByteArray("043512500"));
  EXPECT_EQ(b.mid(24, 7), QByteArray("ABC    "));  // 3 characters and 4 spaces
  EXPECT_EQ(b.mid(87, 2), QByteArray::fromHex("e705"));

  // The round trip must give back a record equal to the one written, field by field.
  FreData back;
  ASSERT_TRUE(FromBytes(b, back));
  EXPECT_EQ(back, f);
}

TEST(RecordBytes, TwoToneBlockKeepsBothByteOrders) {
  TwoToneData t;
  t.DecodeTone1.value = 3217;
  t.DecodeDivider1.value = 0x1234;
  t.ToneA = 3217;  // 321.7 Hz, low byte first
  t.ToneD = 0xABCD;
  t.Entry[0].EmptyFlag = 1;
  t.Entry[0].Divider1.value = 0x0A0B;
  t.Entry[0].Tone2.value = 3217;
  // These offsets count from the block's own start. For example, 5, 12, 18 and 24 are
  // DecodeDivider1, ToneA, ToneD and Entry[0], which sit at 534, 541, 547 and 553 in the data file
  // minus the block's start at 529.
  const QByteArray b = ToBytes(t);
  ASSERT_EQ(b.size(), 432);
  EXPECT_EQ(b.mid(0, 2), QByteArray::fromHex("0c91"));
  EXPECT_EQ(b.mid(5, 2), QByteArray::fromHex("1234"));
  EXPECT_EQ(b.mid(12, 2), QByteArray::fromHex("910c"));
  EXPECT_EQ(b.mid(18, 2), QByteArray::fromHex("cdab"));
  EXPECT_EQ(b.mid(24, 2), QByteArray::fromHex("0100"));  // EmptyFlag is a plain Integer
  EXPECT_EQ(b.mid(26, 2), QByteArray::fromHex("0a0b"));
  EXPECT_EQ(b.mid(32, 2), QByteArray::fromHex("0c91"));

  TwoToneData back;
  ASSERT_TRUE(FromBytes(b, back));
  EXPECT_EQ(back, t);
}

// These are checked at their offsets in the whole record. The 4-byte ScramblerFre1 is low byte
// first, and PowerOnText pads "Welcome" with seven spaces to 14 bytes. AlertCHSelect is a single
// byte just before AlertCH, and FiveToneDecodeTime is the one byte at 8310.
TEST(RecordBytes, LongsAndBytesOfTheOptionsAndAlarm) {
  auto rd = std::make_unique<RadioData>();
  rd->SettingsPart.OptionData.ScramblerFre1 = 0x01020304;
  rd->SettingsPart.OptionData.PowerOnText.SetAscii(QStringLiteral("Welcome"));
  rd->SettingsPart.AlertData.AlertCHSelect = 0x7F;
  rd->SettingsPart.AlertData.AlertCH = 757;
  rd->FiveToneDecodeTime = 2;
  const QByteArray b = ToBytes(*rd);
  ASSERT_EQ(b.size(), 11901);
  EXPECT_EQ(b.mid(6859, 4), QByteArray::fromHex("04030201"));
  EXPECT_EQ(b.mid(6867, 14), QByteArray("Welcome       "));
  EXPECT_EQ(static_cast<uint8_t>(b[6901]), 0x7F);
  EXPECT_EQ(b.mid(6902, 2), QByteArray::fromHex("f502"));
  EXPECT_EQ(b[8310], 2);
}

// Bytes one short of 11901 make FromBytes return false rather than fill in the last field.
TEST(RecordBytes, ShortInputIsReportedNotInvented) {
  auto rd = std::make_unique<RadioData>();
  QByteArray b = ToBytes(*rd);
  b.chop(1);
  auto back = std::make_unique<RadioData>();
  EXPECT_FALSE(FromBytes(b, *back));
}

// HyperSettingsWords lists member pointers to the set's 16-bit settings in their stored order.
// Writing 100 + i through the i-th pointer shows which member each place names: DisplayMode is
// first and VFOCHSelect is 21st. The bytes show word i at 534 + 2 * i, low byte first, because
// every value fits in one byte.
TEST(HyperSetWords, FollowTheStoredOrder) {
  HyperSet h;
  for (int i = 0; i < HyperSettingsWordCount; ++i) h.*HyperSettingsWords[i] = static_cast<int16_t>(100 + i);
  EXPECT_EQ(h.DisplayMode, 100);
  EXPECT_EQ(h.NormalIDL, 103);
  EXPECT_EQ(h.VFOBandR, 108);
  EXPECT_EQ(h.MainSide, 114);
  EXPECT_EQ(h.VFOCHSelect, 120);
  const QByteArray b = ToBytes(h);
  for (int i = 0; i < HyperSettingsWordCount; ++i)
    EXPECT_EQ(static_cast<uint8_t>(b[534 + 2 * i]), 100 + i) << "word " << i;
}

}  // namespace
