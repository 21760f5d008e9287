// Option, alarm, scan and band-memory set areas.

#include "coder_fixture.h"
#include "layout_table.h"
#include "radiolink/image_settings.h"

namespace {

// `o` refers into `radio`, so setting an option through it changes what the encode sees.
class SettingsCoding : public CoderTest {
 protected:
  RadioData radio;
  OptionData& o = radio.SettingsPart.OptionData;
};

// The time is stored times ten: 15 becomes 150. The read divides by ten and drops the remainder,
// so 255 gives 25 and 9 gives 0.
TEST_F(SettingsCoding, LongPressTimeTravelsInTenMillisecondUnits) {
  o.LongPressTime = 15;
  ASSERT_TRUE(SetCommDataByOption(image, radio, ctx));
  EXPECT_EQ(image.Byte(654), 150);
  struct Case {
    uint8_t stored;
    int16_t time;
  };
  for (const Case& c : {Case{150, 15}, Case{255, 25}, Case{9, 0}}) {
    image.SetByte(654, c.stored);
    SetOptionByCommData(image, radio);
    EXPECT_EQ(o.LongPressTime, c.time);
  }
}

// In byte 656, DisplaySubMode takes bit 7, ClearMemoryLock bit 3 and TXSpread bit 0, giving 0x89.
// In byte 657, ARTSAlarm takes bit 7, AMOption bit 4 and SQLKeyFun bit 0, giving 0x91.
// ScramblerFre1 3300 = 0x0CE4 is stored low byte first at 668.
TEST_F(SettingsCoding, PackedSwitchesShareTheirBytes) {
  o.DisplaySubMode = 1;
  o.ClearMemoryLock = 1;
  o.TXSpread = 1;
  o.ARTSAlarm = 1;
  o.AMOption = 1;
  o.SQLKeyFun = 1;
  radio.SettingsPart.DtmfData.PreSendDelay = 7;
  radio.SettingsPart.DtmfData.SendTime = 9;
  o.ScramblerFre1 = 3300;
  ASSERT_TRUE(SetCommDataByOption(image, radio, ctx));
  EXPECT_EQ(At(656, 4), Hex("89910709"));
  EXPECT_EQ(At(668, 4), Hex("E40C0000"));
}

// A damaged value in a list packed into one bit (a 2 where the list offers two items) travels as
// the list's first item: the neighbouring bits stay as they were and the byte never overflows.
// (Every packed field of the image: packed_fields_test.cpp.)
TEST_F(SettingsCoding, PackedListsLeaveTheirNeighboursOn) {
  // With every neighbour on, a 2 in the right band key or squelch key leaves them as they were.
  o.DisplaySubMode = o.KeyLock = o.ClearMemoryLock = o.MicLock = o.SetupLock = o.TXSpread = 1;
  o.ARTSAlarm = o.CLKShift = o.AMOption = o.Beep = o.TailElimNoSig = 1;
  // A 2 in these one-bit lists is written as 0, so bit 3 and bit 0 of 657 stay clear. 657 becomes
  // 0x80 + 0x20 + 0x10 + 0x04 + 0x02 = 0xB6. Turning AM and tail elimination off then clears only
  // bits 4 and 1, giving 0xA4.
  o.RightBandKey = 2;
  o.SQLKeyFun = 2;
  ASSERT_TRUE(SetCommDataByOption(image, radio, ctx));
  EXPECT_EQ(image.Byte(656), 0xAF);
  EXPECT_EQ(image.Byte(657), 0xB6);
  o.AMOption = o.TailElimNoSig = 0;
  ASSERT_TRUE(SetCommDataByOption(image, radio, ctx));
  EXPECT_EQ(image.Byte(657), 0xA4);
}

// The power-on text takes 14 bytes at 992 and the password 7 bytes at 720. Both are padded with
// zeros and read back raw with their zeros.
TEST_F(SettingsCoding, PowerOnTextsAreWrittenAndReadZeroPadded) {
  o.PowerOnText.SetBytes("Welcome");
  o.PowerOnPass.SetEmpty();
  ASSERT_TRUE(SetCommDataByOption(image, radio, ctx));
  EXPECT_EQ(At(992, 14), QByteArray("Welcome") + QByteArray(7, '\0'));
  EXPECT_EQ(At(720, 7), QByteArray(7, '\0'));
  SetOptionByCommData(image, radio);
  EXPECT_EQ(o.PowerOnText.Raw(), QByteArray("Welcome\0      ", 14));
  EXPECT_EQ(o.PowerOnPass.Raw(), QByteArray("\0      ", 7));
}

// Each case spoils one option of a fresh RadioData so that it exceeds its field. The encode must
// fail with exactly one note.
TEST_F(SettingsCoding, AnOptionOutsideItsFieldFailsTheEncode) {
  struct Case {
    const char* name;
    void (*spoil)(OptionData&);
  };
  const Case cases[] = {
      {"byte field above 255", [](OptionData& v) { v.TOT = 256; }},
      {"long press above 25", [](OptionData& v) { v.LongPressTime = 26; }},
      {"scrambler above 16 bits", [](OptionData& v) { v.ScramblerFre2 = 65536; }},
      {"negative scrambler", [](OptionData& v) { v.ScramblerFre1 = -1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    note.shown.clear();
    RadioData r;
    c.spoil(r.SettingsPart.OptionData);
    EXPECT_FALSE(SetCommDataByOption(image, r, ctx));
    EXPECT_EQ(note.Texts(), QStringList{"SetCommDataByOptionError"});
  }
}

// Under GB18030 the four bytes form two double-byte characters, which the text cannot hold. Under
// `ctx`'s Western codec they are four single bytes and the same text encodes.
TEST_F(SettingsCoding, DoubleByteTextFailsOnAChineseSystem) {
  LegacyCodec gbk(LegacyCodec::Page::GB18030);
  ImageCodingContext chinese{bands, gbk, note};
  o.PowerOnText.SetBytes(QByteArray("\xC4\xE3\xBA\xC3"));  // two characters of two bytes each
  EXPECT_FALSE(SetCommDataByOption(image, radio, chinese));
  EXPECT_TRUE(SetCommDataByOption(image, radio, ctx));  // single bytes on a Western system
}

// A default configuration writes all 32 bytes of 640..671, as zeros, over the 0xEE fill. The 0xEE
// bytes after 671 show that the option write stops there.
TEST_F(SettingsCoding, OptionAreaIsWrittenWholeAndNothingAfterIt) {
  image.Fill(640, 687, 0xEE);
  ASSERT_TRUE(SetCommDataByOption(image, radio, ctx));
  for (int a = 640; a <= 671; ++a) ASSERT_EQ(image.Byte(a), 0x00) << a;
  for (int a = 672; a <= 687; ++a) ASSERT_EQ(image.Byte(a), 0xEE) << a;
}

// Set 1 starts at 688, so NormalIDL 300 = 0x012C lands at 692 as 2C 01. Set 2 starts at 704, and
// its packed switches are at 717 and 718. Alarm channel 757 = 0x02F5 is stored at 935 low byte
// first.
TEST_F(SettingsCoding, BandMemorySetsAndAlarm) {
  radio.HyperSets[0].NormalIDL = 300;
  radio.HyperSets[1].VFOTrack = 1;
  radio.HyperSets[1].VFOBandEdge = 1;
  radio.HyperSets[1].TvFunction = 1;
  radio.HyperSets[1].VFOCHSelect = 1;
  SetHyperSetCommData(image, radio.HyperSets[0], 1);
  SetHyperSetCommData(image, radio.HyperSets[1], 2);
  EXPECT_EQ(At(692, 2), Hex("2C01"));
  EXPECT_EQ(image.Byte(717), 0x42);
  EXPECT_EQ(image.Byte(718), 0x11);
  HyperSet back;
  SetHyperSetByCommData(image, back, 2);
  EXPECT_EQ(back.VFOTrack, 1);
  EXPECT_EQ(back.VFOBandEdge, 1);
  EXPECT_EQ(back.MainSide, 0);
  EXPECT_EQ(back.VFOCHSelect, 1);

  radio.SettingsPart.AlertData.AlertCH = 757;
  SetAlertCommData(image, radio.SettingsPart.AlertData);
  EXPECT_EQ(At(935, 2), Hex("F502"));
}

// The scan area starts at 944. PriorityCH2 is stored at 956 low byte first, and the whole record
// must compare equal after the read.
TEST_F(SettingsCoding, ScanRecordRoundTripsThroughItsArea) {
  ScanData s;
  s.ScanMode = 2;
  s.PriorityCH2 = 0x0123;
  SetScanCommData(image, s);
  EXPECT_EQ(image.Byte(944), 2);
  EXPECT_EQ(At(956, 2), Hex("2301"));
  ScanData back;
  SetScanByCommData(image, back);
  EXPECT_EQ(back, s);
}

// A known configuration with unusual values in every settings area, byte for byte against the layout
// (the field at the first difference named), and back.
TEST_F(SettingsCoding, KnownConfigurationByteForByte) {
  // The listed fields get n * 11 % 256 in order: DisplayMode 11 = 0x0B, and so on up to RFSquelchR
  // 253 = 0xFD. This gives each byte a distinct value to pin.
  int16_t n = 1;
  for (int16_t* f : {&o.DisplayMode, &o.SquelchL, &o.SquelchR, &o.DisplayStyle, &o.ScanTime, &o.ScanMode,
                     &o.BackColorR, &o.BackColorG, &o.BackColorB, &o.TBSTFre, &o.TOT, &o.PTTKeyLock,
                     &o.AutoPowerOff, &o.KeyLightLevel, &o.SubChannelMute, &o.TailElimMode, &o.PAKeyFun,
                     &o.PBKeyFun, &o.PCKeyFun, &o.PDKeyFun, &o.PowerOnPassOn, &o.RFSquelchL, &o.RFSquelchR}) {
    *f = static_cast<int16_t>(n * 11 % 256);
    ++n;
  }
  o.LongPressTime = 25;
  o.KeyLock = o.MicLock = o.SetupLock = o.CLKShift = o.RightBandKey = o.Beep = o.TailElimNoSig = 1;
  o.ScramblerFre1 = 0xFEDC;
  o.ScramblerFre2 = 0x0102;
  o.PowerOnPass.SetBytes("1234567");
  o.PowerOnText.SetBytes("Hello, radio!!");
  radio.SettingsPart.DtmfData.PreSendDelay = 255;
  radio.SettingsPart.DtmfData.SendTime = 128;
  AlertData& a = radio.SettingsPart.AlertData;
  a = {1, 2, 3, 4, 5, 6, 7, 0x1234, 9, 10, 11, 12};
  ScanData& s = radio.SettingsPart.ScanData;
  // PriorityCH1 757 is pinned as F5 02. PriorityCH2 -1 is pinned as FF FF, two bytes in two's
  // complement.
  s = {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 757, -1};
  for (HyperSet& h : radio.HyperSets) {
    // Set 1 gets n = 1 and set 2 gets n = 2. The one-bit switches are therefore the opposite in
    // the two sets, so each bit is seen both on and off.
    n = static_cast<int16_t>(&h == &radio.HyperSets[0] ? 1 : 2);
    h.DisplayMode = n;
    h.ModeL = static_cast<int16_t>(n + 1);
    h.ModeR = static_cast<int16_t>(n + 2);
    h.SubDisplay = static_cast<int16_t>(n + 3);
    h.NormalIDL = static_cast<int16_t>(700 + n);
    h.NormalIDR = static_cast<int16_t>(0x7F00 + n);
    h.HomeReturnL = n;
    h.HomeReturnR = static_cast<int16_t>(n + 6);
    h.VFOBandL = 3;
    h.VFOBandR = 5;
    h.VFOTrack = h.AutoRepeaterSplit = h.MainSide = h.TvOpen = h.TvPriority = static_cast<int16_t>(n - 1);
    h.HyperAutoSave = h.AMAuto = h.VFOBandEdge = h.VFOCHSelect = h.TvBackground = h.TvFunction =
        static_cast<int16_t>(2 - n);
  }
  ASSERT_TRUE(SetCommDataByOption(image, radio, ctx));
  SetAlertCommData(image, a);
  SetScanCommData(image, s);
  SetHyperSetCommData(image, radio.HyperSets[0], 1);
  SetHyperSetCommData(image, radio.HyperSets[1], 2);
  using layout_table::Pin;
  const std::vector<layout_table::Place> layout = {
      Pin("display mode", 640, "0B"), Pin("squelch left", 641, "16"), Pin("squelch right", 642, "21"),
      Pin("display style", 643, "2C"), Pin("scan resume", 644, "37"), Pin("scan mode", 645, "42"),
      Pin("background red", 646, "4D"), Pin("background green", 647, "58"), Pin("background blue", 648, "63"),
      Pin("tone burst", 649, "6E"), Pin("time-out timer", 650, "79"), Pin("PTT key lock", 651, "84"),
      Pin("auto power off", 652, "8F"), Pin("key light level", 653, "9A"), Pin("long press time x 10", 654, "FA"),
      Pin("sub-band mute", 655, "A5"),
      // key lock (5), microphone lock (2), setup lock (1)
      Pin("display detail, key lock, memory-clear lock, microphone lock, setup lock, transmit spreading", 656, "26"),
      // clock shift (5), right band key (3), beep (2), tail elimination (1)
      Pin("ARTS alarm, clock shift, AM, right band key, beep, tail elimination, squelch key", 657, "2E"),
      Pin("DTMF pre-send delay", 658, "FF"), Pin("DTMF send time", 659, "80"), Pin("tail elimination mode", 660, "B0"),
      Pin("PA key", 661, "BB"), Pin("PB key", 662, "C6"), Pin("PC key", 663, "D1"), Pin("PD key", 664, "DC"),
      Pin("power-on password on", 665, "E7"), Pin("RF squelch left", 666, "F2"), Pin("RF squelch right", 667, "FD"),
      Pin("scrambler 1", 668, "DCFE"), Pin("scrambler 2", 670, "0201"),
      Pin("set 1 display mode", 688, "01"), Pin("set 1 mode left", 689, "02"), Pin("set 1 mode right", 690, "03"),
      Pin("set 1 sub display", 691, "04"), Pin("set 1 channel left", 692, "BD02"), Pin("set 1 channel right", 694, "017F"),
      Pin("set 1 home return left", 696, "01"), Pin("set 1 home return right", 697, "07"),
      Pin("set 1 VFO band left", 698, "03"), Pin("set 1 VFO band right", 699, "05"),
      Pin("set 1 VFO track .. VFO band edge", 701, "2A"), Pin("set 1 VFO or channel .. TV function", 702, "15"),
      Pin("set 2 display mode", 704, "02"), Pin("set 2 mode left", 705, "03"), Pin("set 2 mode right", 706, "04"),
      Pin("set 2 sub display", 707, "05"), Pin("set 2 channel left", 708, "BE02"), Pin("set 2 channel right", 710, "027F"),
      Pin("set 2 home return left", 712, "02"), Pin("set 2 home return right", 713, "08"),
      Pin("set 2 VFO band left", 714, "03"), Pin("set 2 VFO band right", 715, "05"),
      Pin("set 2 VFO track .. VFO band edge", 717, "54"), Pin("set 2 VFO or channel .. TV function", 718, "0A"),
      Pin("power-on password", 720, "31323334353637"),
      Pin("alarm mode", 928, "01"), Pin("alarm ID type", 929, "02"), Pin("alarm ID number", 930, "03"),
      Pin("alarm time", 931, "04"), Pin("alarm transmit time", 932, "05"), Pin("alarm receive time", 933, "06"),
      Pin("alarm channel choice", 934, "07"), Pin("alarm channel", 935, "3412"), Pin("alarm cycle", 937, "09"),
      Pin("lone worker", 938, "0A"), Pin("pre-alarm time", 939, "0B"), Pin("lone worker time", 940, "0C"),
      Pin("scan mode", 944, "C8"), Pin("priority mode", 945, "C9"), Pin("revert channel", 946, "CA"),
      Pin("resume time A", 947, "CB"), Pin("resume time B", 948, "CC"), Pin("receive resume delay", 949, "CD"),
      Pin("transmit resume delay", 950, "CE"), Pin("scan type", 951, "CF"), Pin("start tone", 952, "D0"),
      Pin("wait time", 953, "D1"), Pin("priority channel 1", 954, "F502"), Pin("priority channel 2", 956, "FFFF"),
      Pin("power-on text", 992, "48656C6C6F2C20726164696F2121"),
  };
  // The ranges are the areas written by the option, band-memory set, alarm, scan and power-on text
  // writers. 688..726 runs through the end of the power-on password at 720..726.
  EXPECT_TRUE(layout_table::HoldsLayout(image, layout, {{640, 671}, {688, 726}, {928, 940}, {944, 957}, {992, 1005}}));

  RadioData back;
  SetOptionByCommData(image, back);
  SetAlertByCommData(image, back.SettingsPart.AlertData);
  SetScanByCommData(image, back.SettingsPart.ScanData);
  SetHyperSetByCommData(image, back.HyperSets[0], 1);
  SetHyperSetByCommData(image, back.HyperSets[1], 2);
  // The whole OptionData must compare equal. This includes LongPressTime 25, which went through
  // the byte as 250.
  EXPECT_EQ(back.SettingsPart.OptionData, o);
  EXPECT_EQ(back.SettingsPart.DtmfData.PreSendDelay, 255);
  EXPECT_EQ(back.SettingsPart.DtmfData.SendTime, 128);
  EXPECT_EQ(back.SettingsPart.AlertData, a);
  EXPECT_EQ(back.SettingsPart.ScanData, s);
  EXPECT_EQ(back.HyperSets, radio.HyperSets);
}

}  // namespace
