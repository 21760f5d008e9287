// Channel slots, flag nibbles, BCD frequencies and the TV list.

#include "coder_fixture.h"
#include "radiolink/image_channels.h"

namespace {

// Builds a used channel with number `no` and a nine-digit ASCII receive frequency. Its offset and
// name are empty, and every other field keeps its default.
FreData Channel(int16_t no, const char* rx) {
  FreData ch;
  ch.CHNo = no;
  ch.CHUsed = 1;
  ch.RxFre.SetAscii(QString::fromLatin1(rx));
  ch.OffsetFre.SetEmpty();
  ch.CHName.SetEmpty();
  return ch;
}

// Fixture for channel coding. `channels` is the normal channel table, and `radio` holds the limit,
// band-memory and TV parts that the same encode writes.
class ChannelCoding : public CoderTest {
 protected:
  // TV entries are numbered 1..TvEntryCount because the encode checks TV numbers. A 0 fails it
  // (see ChannelNumbersFromAFileAreBoundsChecked).
  ChannelCoding() {
    for (int k = 0; k < TvEntryCount; ++k) radio.TvList[static_cast<std::size_t>(k)].TvNo = static_cast<int16_t>(k + 1);
  }
  // One call writes normal, limit and band-memory channels and the TV list. It returns false and
  // posts a note on a value that does not fit.
  bool Encode() { return SetCommDataByFrequency(image, radio, channels, ctx); }
  RadioData radio;
  NormalChannelArray channels{};
};

// Channel number 5 goes to slot 4, at 8192 + 4 * 32 = 8320. Its nine digits "014561250" are stored
// as four BCD bytes, 01 45 61 25, so the last digit is dropped.
TEST_F(ChannelCoding, NormalChannelSlotAndNibble) {
  channels[0] = Channel(5, "014561250");
  channels[0].ScanSkip = 2;
  radio.NormalCHCount = 1;
  ASSERT_TRUE(Encode());
  EXPECT_EQ(At(8320, 4), Hex("01456125"));
  // Flag nibbles start at 256, two slots per byte with the even slot low, so slot 4 is the low
  // nibble of 258. The value 0x2 is ScanSkip 2 with bit 2, the unused mark, cleared.
  EXPECT_EQ(image.Byte(258) & 0x0F, 0x2);  // low nibble: slot 4
  EXPECT_EQ(image.Byte(258) >> 4, 0xF);    // slot 5 untouched

  RadioData back;
  NormalChannelArray read{};
  SetFrequencyByCommData(image, back, read);
  ASSERT_EQ(back.NormalCHCount, 1);
  EXPECT_EQ(read[0].RxFre.Ascii(), "014561250");
  EXPECT_EQ(read[0].ScanSkip, 2);
  // CHNo is rebuilt from the slot index plus one, not read from the slot bytes.
  EXPECT_EQ(read[0].CHNo, 5);
}

// The read rebuilds the dropped ninth digit from the last stored digit: 2 and 7 give 5, 3 and 6
// repeat themselves, and 5 gives 0. For example, "00000062" becomes "000000625" and "00000125"
// becomes "000001250".
TEST_F(ChannelCoding, TenHzDigitIsRebuiltFromTheLastStoredDigit) {
  struct Case {
    const char* stored;
    const char* channelForm;
  };
  const Case cases[] = {{"00000062", "000000625"}, {"00000187", "000001875"}, {"00000083", "000000833"},
                        {"00000166", "000001666"}, {"00000125", "000001250"}, {"01180083", "011800833"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    CoderTest::SetUp();
    // Bit 2 of byte 256 is slot 0's unused mark. Clearing it makes the read treat the slot as a
    // channel.
    image.ClearBit(256, 2);  // slot 0 holds a channel
    image.SetBytes(8192, QByteArray::fromHex(c.stored));
    image.SetBytes(8196, QByteArray::fromHex(c.stored));  // the offset follows the same rule
    RadioData back;
    NormalChannelArray read{};
    SetFrequencyByCommData(image, back, read);
    ASSERT_EQ(back.NormalCHCount, 1);
    EXPECT_EQ(read[0].RxFre.Ascii(), c.channelForm);
    EXPECT_EQ(read[0].OffsetFre.Ascii(), c.channelForm);
  }
}

// 118.00833 lies outside the transmit bands of the fixture's `bands`, so the nibble is 0x8: bit 3
// set, the used mark clear, scan skip 0. The frequency is still written.
TEST_F(ChannelCoding, OutsideTheTransmitBandsSetsNibbleBit3) {
  channels[0] = Channel(1, "011800833");
  radio.NormalCHCount = 1;
  ASSERT_TRUE(Encode());
  EXPECT_EQ(image.Byte(256) & 0x0F, 0x8);
  EXPECT_EQ(At(8192, 4), Hex("01180083"));
}

// Every field is set to a distinct value so that each byte of the 32-byte slot can be checked. The
// expected bytes 12..15 are 0C 33 A5 17: En_CTCSS 12, De_CTCSS 51, the low byte of En_CDCSS 421 =
// 0x1A5, and De_CDCSS 23.
TEST_F(ChannelCoding, SlotBytesOfEveryField) {
  FreData ch = Channel(1, "043512500");
  ch.OffsetFre.SetAscii("000500000");
  ch.FreStep = 7;
  ch.TxInhibit = 1;
  ch.WideNarrow = 2;
  ch.En_CDCSS_Inv = 1;
  ch.En_CDCSS = 421;  // shown as 645
  ch.De_CDCSS = 23;
  ch.OffsetDir = 2;
  ch.Power = 1;
  ch.Talkaround = 1;
  ch.En_CTC_Type = 1;
  ch.De_CTC_Type = 2;
  ch.DTMFCodeNo = 15;
  ch.En_CTCSS = 12;
  ch.De_CTCSS = 51;
  ch.BusyLock = 2;
  ch.PTTID = 2;
  ch.SqlMode = 1;
  ch.OptSig = 2;
  ch.TwoToneNo = 3;
  ch.FiveToneNo = 4;
  ch.Scrambler = 5;
  ch.CHName.SetBytes("AB");
  ch.CustomTone = 0x1234;
  channels[0] = ch;
  radio.NormalCHCount = 1;
  ASSERT_TRUE(Encode());
  EXPECT_EQ(At(8192, 17).toHex(), Hex("04351250"
                                      "00050000"
                                      "07"
                                      "59"  // 1 + 4*2 + 16 + 64
                                      "86"  // 2 + 4 + 128
                                      "F9"  // 1 + 8 + 240
                                      "0C33A517"
                                      "22")
                                      .toHex());
  // Byte 17 holds the receive band index that the fixture's bands give for this frequency.
  EXPECT_EQ(image.Byte(8192 + 17), bands.FindRxBand("435.12500"));
  // Bytes 18..22 hold SqlMode, OptSig, TwoToneNo, FiveToneNo and Scrambler. Bytes 23..29 hold the
  // name padded with blanks, and bytes 30..31 hold CustomTone 0x1234, low byte first.
  EXPECT_EQ(At(8192 + 18, 14).toHex(), Hex("0102030405"
                                           "41422020202020"
                                           "3412")
                                           .toHex());
  // The encode writes back into the caller's record: En_CDCSS_Hi becomes 1 from the ninth bit of
  // 0x1A5.
  EXPECT_EQ(channels[0].En_CDCSS_Hi, 1);  // refreshed in the record

  RadioData back;
  NormalChannelArray read{};
  SetFrequencyByCommData(image, back, read);
  // The expected record starts from the refreshed one, so En_CDCSS_Hi must also come back from the
  // read. The name is expected as it reads back, padded with blanks.
  FreData expected = channels[0];
  expected.CHName.SetBytes("AB     ");
  expected.OffsetFre.SetAscii("000500000");
  EXPECT_EQ(read[0], expected);
}

// A name that starts with NUL is empty and goes as seven zeros. Any other name is padded with
// blanks to seven bytes.
TEST_F(ChannelCoding, NamesAreWrittenBlankPaddedAndAnEmptyNameAsZeros) {
  struct Case {
    QByteArray stored;
    QByteArray imageBytes;
  };
  const Case cases[] = {{QByteArray("\0      ", 7), Hex("00000000000000")},
                        {"AB", Hex("41422020202020")},
                        {"ABCDEFG", Hex("41424344454647")}};
  for (const Case& c : cases) {
    CoderTest::SetUp();
    channels[0] = Channel(1, "014500000");
    channels[0].CHName.SetBytes(c.stored);
    radio.NormalCHCount = 1;
    ASSERT_TRUE(Encode());
    EXPECT_EQ(At(8192 + 23, 7), c.imageBytes);
  }
}

// Limit channel 1 lands in normal slot 758, at 8192 + 758 * 32 = 32448. An unused limit channel 2
// is written as zeros at slot 759. Band-memory sets hold six 32-byte channels from 1344, so set 2,
// channel 3 is at 1344 + 6 * 32 + 2 * 32 = 1600.
TEST_F(ChannelCoding, LimitAndBandMemoryChannels) {
  radio.LimitChannels[0] = Channel(1, "014500000");
  radio.LimitChannels[1] = Channel(2, "014500000");
  radio.LimitChannels[1].CHUsed = 0;
  radio.HyperSets[1].HyperCH[2] = Channel(3, "043500000");
  ASSERT_TRUE(Encode());
  EXPECT_EQ(At(32448, 4), Hex("01450000"));  // slot 758
  EXPECT_EQ(image.Byte(256 + 379) & 0x0F, 0x0);  // slot 758's nibble: in use, in band
  EXPECT_EQ(image.Byte(256 + 379) >> 4, 0xF);    // slot 759 as filled
  EXPECT_EQ(At(32480, 4), Hex("00000000"));
  EXPECT_EQ(At(1600, 4), Hex("04350000"));  // set 2, hyper band 3

  RadioData back;
  // `back` is primed so the read can be seen to overwrite it. Limit 2's CHUsed must go back to 0,
  // and a band-memory channel with no frequency must keep the name it already had.
  back.LimitChannels[1].CHUsed = 1;
  back.HyperSets[0].HyperCH[0].CHName.SetBytes("keep");
  image.SetBytes(1344, Hex("FFFFFFFF"));  // set 1, band 1 holds no frequency
  NormalChannelArray read{};
  SetFrequencyByCommData(image, back, read);
  EXPECT_EQ(back.LimitChannels[0].CHUsed, 1);
  EXPECT_EQ(back.LimitChannels[0].CHNo, 1);
  EXPECT_EQ(back.LimitChannels[1].CHUsed, 0);
  EXPECT_EQ(back.HyperSets[1].HyperCH[2].RxFre.Ascii(), "043500000");
  // Band-memory channels read back with ScanSkip 1, whatever the record held before.
  EXPECT_EQ(back.HyperSets[1].HyperCH[2].ScanSkip, 1);
  EXPECT_EQ(back.HyperSets[0].HyperCH[0].CHUsed, 0);
  EXPECT_EQ(back.HyperSets[0].HyperCH[0].CHName.Raw(), QByteArray("keep   "));
}

// Slot 0 is marked used but holds 0xFF digits, and slot 2 holds an 0xA digit. Neither adds a
// channel. Only slot 1 counts, so the count is 1 and its number is 2. Bit 6 of byte 256 is slot
// 1's unused mark in the high nibble.
TEST_F(ChannelCoding, SlotMarkedUsedWithoutFrequencyAddsNoChannel) {
  image.ClearBit(256, 2);  // slot 0 claims a channel
  image.SetBytes(8192, Hex("FFFFFFFF"));
  image.ClearBit(256, 6);  // slot 1 holds one
  image.SetBytes(8224, Hex("01450000FFFFFFFF"));  // an offset that is no number reads as 0
  image.ClearBit(257, 2);  // slot 2 claims one, but its digits are no number
  image.SetBytes(8256, Hex("0145A000"));
  RadioData back;
  NormalChannelArray read{};
  SetFrequencyByCommData(image, back, read);
  ASSERT_EQ(back.NormalCHCount, 1);
  EXPECT_EQ(read[0].CHNo, 2);
  EXPECT_EQ(read[0].OffsetFre.Ascii(), "000000000");
}

// The one name whose bytes change from one write to the next: blanks alone before the end mark
// are sent as seven blanks, which read back as blanks without an end mark, an empty name, and
// are then sent as seven 0x00 bytes. Any other name comes back as it went.
TEST_F(ChannelCoding, ANameOfBlanksAloneIsSentAsBlanksThenAsZeros) {
  // Slot 0's name starts at byte 23 of the slot.
  const int nameAt = 8192 + 23;
  struct Case {
    QByteArray stored;
    QByteArray first;
    QByteArray second;
  };
  const Case cases[] = {{QByteArray(" \0     ", 7), QByteArray(7, ' '), QByteArray(7, '\0')},
                        {QByteArray("A\0     ", 7), QByteArray("A      ", 7), QByteArray("A      ", 7)},
                        {QByteArray("\0      ", 7), QByteArray(7, '\0'), QByteArray(7, '\0')}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.toHex().toStdString());
    CoderTest::SetUp();
    channels[0] = Channel(1, "014500000");
    channels[0].CHName.SetBytes(c.stored);
    radio.NormalCHCount = 1;
    ASSERT_TRUE(Encode());
    EXPECT_EQ(At(nameAt, 7), c.first);
    RadioData back;
    NormalChannelArray read{};
    SetFrequencyByCommData(image, back, read);
    ASSERT_EQ(back.NormalCHCount, 1);
    // The read result becomes the table for the second encode, which is where the blank-only name
    // turns into zeros.
    channels = read;
    ASSERT_TRUE(Encode());
    EXPECT_EQ(At(nameAt, 7), c.second);
  }
}

// Each spoil makes one field unable to fit in its bytes. The encode must return false and post
// exactly one note.
TEST_F(ChannelCoding, ValuesThatDoNotFitFailTheEncoder) {
  struct Case {
    const char* name;
    void (*spoil)(FreData&);
  };
  const Case cases[] = {
      {"byte field above 255", [](FreData& c) { c.FreStep = 256; }},
      {"negative byte field", [](FreData& c) { c.SqlMode = -1; }},
      {"frequency with a letter", [](FreData& c) { c.RxFre.SetAscii("01X500000"); }},
      {"negative user tone", [](FreData& c) { c.CustomTone = -1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CoderTest::SetUp();
    note.shown.clear();
    channels[0] = Channel(1, "014500000");
    c.spoil(channels[0]);
    radio.NormalCHCount = 1;
    EXPECT_FALSE(Encode());
    EXPECT_EQ(note.Texts(), QStringList{"SetCommDataByFrequencyError"});
  }
}

// `ok` is the expected result of Encode. Normal numbers below 1 or above 758 are skipped without
// failing. Limit numbers run from 1 to 10 and map to slots 757 + number, so 0 would hit slot 757.
// Band-memory numbers run up to 6, and TV numbers from 1 to 129. Any of these out of range fails
// the encode.
TEST_F(ChannelCoding, ChannelNumbersFromAFileAreBoundsChecked) {
  struct Case {
    const char* name;
    void (*spoil)(RadioData&, NormalChannelArray&);
    bool ok;
  };
  const Case cases[] = {
      {"normal number 0 writes nothing and goes on",
       [](RadioData& r, NormalChannelArray& c) {
         c[1] = c[0];
         c[1].CHNo = 2;
         c[0].CHNo = 0;
         r.NormalCHCount = 2;
       },
       true},
      {"negative normal number writes nothing and goes on",
       [](RadioData& r, NormalChannelArray& c) { c[0].CHNo = -5; r.NormalCHCount = 1; }, true},
      {"normal number above 758 is skipped", [](RadioData& r, NormalChannelArray& c) { c[0].CHNo = 800; r.NormalCHCount = 1; }, true},
      {"count above the table", [](RadioData& r, NormalChannelArray&) { r.NormalCHCount = 759; }, false},
      {"limit number 0 (would be normal slot 757)", [](RadioData& r, NormalChannelArray&) { r.LimitChannels[0].CHNo = 0; }, false},
      {"limit number 11", [](RadioData& r, NormalChannelArray&) { r.LimitChannels[0].CHNo = 11; }, false},
      {"band-memory number 7", [](RadioData& r, NormalChannelArray&) { r.HyperSets[0].HyperCH[0].CHNo = 7; }, false},
      {"TV number 0", [](RadioData& r, NormalChannelArray&) { r.TvList[0].TvNo = 0; }, false},
      {"TV number 130", [](RadioData& r, NormalChannelArray&) { r.TvList[5].TvNo = 130; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CoderTest::SetUp();
    radio = RadioData{};
    channels = NormalChannelArray{};
    for (int k = 0; k < 129; ++k) radio.TvList[static_cast<std::size_t>(k)].TvNo = static_cast<int16_t>(k + 1);
    channels[0] = Channel(1, "014500000");
    radio.LimitChannels[0] = Channel(1, "014500000");
    radio.HyperSets[0].HyperCH[0] = Channel(1, "014500000");
    c.spoil(radio, channels);
    // The snapshot lets the checks below see which bytes the encode touched, including on a failed
    // encode.
    const CommImage before = image;
    EXPECT_EQ(Encode(), c.ok);
    // Nothing lands in the normal slot 757 or beyond the image, nor in slot 0 for a number 0.
    EXPECT_EQ(image.Bytes(8192 + 32 * 757, 32), before.Bytes(8192 + 32 * 757, 32));
    if (channels[0].CHNo < 1) {
      EXPECT_EQ(image.Bytes(8192, 32), before.Bytes(8192, 32));
    }
    // Only the first case sets a count of 2. Its channel moved to c[1] with number 2, so slot 1
    // must have been written.
    if (radio.NormalCHCount == 2) {
      EXPECT_NE(image.Bytes(8192 + 32, 32), before.Bytes(8192 + 32, 32));
    }
  }
}

// Entry 1 is written at 1792. Entry 2 is used but empty, so it is marked unused in the record and
// its four bytes stay 0xFF. In the use flags at 912, bit 0 is clear for entry 1 and bit 1 is set
// for entry 2. Entry 129 is written at 1008.
TEST_F(ChannelCoding, TvListWritesUsedFrequenciesAndDropsEmptyOnes) {
  radio.TvList[0] = {1, 1, {}};
  radio.TvList[0].TvFre.SetAscii("04351250");
  radio.TvList[1] = {2, 1, {}};
  radio.TvList[1].TvFre.SetEmpty();  // used but empty: becomes unused
  radio.TvList[128] = {129, 1, {}};
  radio.TvList[128].TvFre.SetAscii("01000000");
  for (int k = 2; k < 128; ++k) radio.TvList[static_cast<std::size_t>(k)].TvNo = static_cast<int16_t>(k + 1);
  ASSERT_TRUE(Encode());
  EXPECT_EQ(At(1792, 8), Hex("04351250FFFFFFFF"));
  EXPECT_EQ(image.Byte(912), 0xFE);
  EXPECT_EQ(radio.TvList[1].TvUsed, 0);
  EXPECT_EQ(At(1008, 4), Hex("01000000"));

  RadioData back = radio;
  back.TvList[1].TvFre.SetAscii("12345678");
  // `back` starts as a copy of the written record. Entry 2's frequency "12345678" is left as it
  // was, because an unused entry's digits are not read.
  SetFrequencyByCommData(image, back, channels);
  EXPECT_EQ(back.TvList[0].TvUsed, 1);
  EXPECT_EQ(back.TvList[0].TvFre.Ascii(), "04351250");
  EXPECT_EQ(back.TvList[1].TvUsed, 0);
  EXPECT_EQ(back.TvList[1].TvFre.Ascii(), "12345678");  // left as it was
  EXPECT_EQ(back.TvList[128].TvUsed, 1);

  // Entry 129's use is judged from its digits: once they are 0xFF, the read marks it unused.
  image.SetBytes(1008, Hex("FFFFFFFF"));
  SetFrequencyByCommData(image, back, channels);
  EXPECT_EQ(back.TvList[128].TvUsed, 0);
}

// With no channels at all, the 384 flag bytes 256..639 (two nibbles each, 768 slots) and the 16 TV
// flag bytes at 912 keep the image's 0xFF.
TEST_F(ChannelCoding, NoChannelsLeavesTheFlagsFilled) {
  for (int k = 0; k < 129; ++k) radio.TvList[static_cast<std::size_t>(k)].TvNo = static_cast<int16_t>(k + 1);
  ASSERT_TRUE(Encode());
  for (int a = 256; a <= 639; ++a) ASSERT_EQ(image.Byte(a), 0xFF);
  for (int a = 912; a <= 927; ++a) ASSERT_EQ(image.Byte(a), 0xFF);
}

}  // namespace
