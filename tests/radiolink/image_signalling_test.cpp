// DTMF, 2-Tone and 5-Tone areas.

#include "coder_fixture.h"
#include "radiolink/image_dtmf.h"
#include "radiolink/image_fivetone.h"
#include "radiolink/image_two_tone.h"
#include "app/lang_texts.h"
#include "support/program_folders.h"

namespace {

// Fixture for the signalling coders: one RadioData whose DTMF, 2-Tone and 5-Tone settings are
// reached through the references d, t and f, so a test sets fields on them and the coders read and
// write the same record through radio. radio is declared first so it is constructed before the
// references bind to its members.
class SignallingCoding : public CoderTest {
 protected:
  RadioData radio;
  DtmfData& d = radio.SettingsPart.DtmfData;
  TwoToneData& t = radio.SettingsPart.TwoToneData;
  FiveToneData& f = radio.SettingsPart.FiveToneData;
};

// --- DTMF -------------------------------------------------------------------------------------

TEST_F(SignallingCoding, DtmfCodesPackTwoDigitsAByteWithTheirCount) {
  struct Case {
    const char* name;
    QByteArray code;
    int len;
    int maxLen;
    bool ok;
    QByteArray digitBytes;
    uint8_t count;
  };
  // Digits pack two to a byte, high nibble first, at 1024, with the count at 1036, so the 12 bytes
  // between hold the 24 digits maxLen allows. "12345" gives 0x12 0x34 0x50, and "12" with a count
  // of 3 is padded to 0x12 0x00. A count of 25 still succeeds but stores an empty code with count
  // 0.
  const Case cases[] = {
      {"1*2# in a memory", "1E2F", 4, 24, true, Hex("1E2F"), 4},
      {"odd count keeps the next digit", "12345", 5, 24, true, Hex("123450"), 5},
      {"memory padded with 0 up to its count", "12", 3, 24, true, Hex("1200"), 3},
      {"kill code shorter than its count", "12", 3, 14, false, {}, 0},
      {"count above 24 stores nothing", "12", 25, 24, true, {}, 0},
      {"negative count", "12", -1, 24, false, {}, 0},
      {"digit that is not hexadecimal", "1G", 2, 24, false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resets the fixture for each row, so a row's bytes are not left over from the previous row.
    CoderTest::SetUp();
    bool ok = true;
    try {
      PackDtmfCode(image, c.code, c.len, 1024, 1036, c.maxLen);
    } catch (const ImageEncodeError&) {
      ok = false;
    }
    EXPECT_EQ(ok, c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(image.Byte(1036), c.count);
    EXPECT_EQ(At(1024, static_cast<int>(c.digitBytes.size())), c.digitBytes);
    // The byte just past the packed digits must still be 0x00. For the count-25 row that byte is
    // 1024 itself, which shows nothing was stored.
    EXPECT_EQ(image.Byte(1024 + static_cast<int>(c.digitBytes.size())), 0x00);
  }
}

TEST_F(SignallingCoding, DtmfCodesUnpackToTheirCountOfDigits) {
  struct Case {
    QByteArray bytes;
    uint8_t count;
    QByteArray raw;  // the 24-character field after decoding
    int16_t len;
  };
  // The decoded field is always 24 characters: the digits, a NUL after a short code, then spaces.
  // A count of 25 decodes to an empty code of length 0. A count of 3 reads only "123" from 0x12
  // 0x34.
  const Case cases[] = {
      {Hex("1E2F"), 4, QByteArray("1E2F\0                   ", 24), 4},
      {Hex("123456789ABCDEF012345678"), 24, "123456789ABCDEF012345678", 24},
      {Hex("1234"), 25, QByteArray("\0                       ", 24), 0},
      {Hex("1234"), 3, QByteArray("123\0                    ", 24), 3},
  };
  for (const Case& c : cases) {
    image.SetBytes(1024, c.bytes);
    image.SetByte(1036, c.count);
    SetDTMFByCommData(image, radio);
    EXPECT_EQ(d.DTMFCode[0].Code.Raw(), c.raw);
    EXPECT_EQ(d.DTMFCode[0].CodeLen, c.len);
  }
}

TEST_F(SignallingCoding, DtmfHeadWritesItsFieldsAndReadsBadOnesAsDefaults) {
  d.Separator = 9;
  d.GroupCode = 0;
  d.DecodeResponse = 3;
  d.FirstDigitDelay = 251;
  d.SelfID.SetBytes("7");
  ASSERT_TRUE(SetCommDataByDTMF(image, radio, ctx));
  // With separator 9 and group code 0, the head at 736 is expected as 0x0E 0xFF followed by three
  // zero bytes.
  EXPECT_EQ(At(736, 5), Hex("0EFF000000"));
  // The own ID is stored one digit per byte, padded with 0. The write also pads the record, so "7"
  // becomes "700".
  EXPECT_EQ(At(743, 3), Hex("070000"));
  EXPECT_EQ(d.SelfID.Raw(), QByteArray("700"));

  // An own ID with characters that are not digits is written as "000", and the record is repaired
  // to match.
  d.SelfID.SetBytes("AB");
  ASSERT_TRUE(SetCommDataByDTMF(image, radio, ctx));
  EXPECT_EQ(d.SelfID.Raw(), QByteArray("000"));

  struct Case {
    uint8_t group;
    int16_t decoded;
  };
  // Group codes 255 and 12 read back as stored, while 16 reads back as 10.
  for (const Case& c : {Case{255, 255}, Case{16, 10}, Case{12, 12}}) {
    image.SetByte(737, c.group);
    SetDTMFByCommData(image, radio);
    EXPECT_EQ(d.GroupCode, c.decoded);
  }
  // A digit byte of 0x0A makes the whole own ID read as "000". The bytes 00 04 09 read as "049".
  image.SetBytes(743, Hex("01020A"));
  SetDTMFByCommData(image, radio);
  EXPECT_EQ(d.SelfID.Raw(), QByteArray("000"));
  image.SetBytes(743, Hex("000409"));
  SetDTMFByCommData(image, radio);
  EXPECT_EQ(d.SelfID.Raw(), QByteArray("049"));
}

// These fields have no bytes in this area, so the decoder must leave them as they were.
TEST_F(SignallingCoding, DtmfDecoderKeepsTheFieldsItDoesNotCarry) {
  d.ANI = 5;
  d.PTTIDMode = 2;
  d.SendTime = 33;
  SetDTMFByCommData(image, radio);
  EXPECT_EQ(d.ANI, 5);
  EXPECT_EQ(d.PTTIDMode, 2);
  EXPECT_EQ(d.SendTime, 33);
}

// The kill code "12" with a count of 3 is refused, as the maxLen-14 row above shows, and one error
// text is shown. The own ID was already repaired to "500" before the refusal.
TEST_F(SignallingCoding, DtmfFailuresKeepTheRepairedOwnId) {
  d.SelfID.SetBytes("5");
  d.KillCode.Code.SetBytes("12");
  d.KillCode.CodeLen = 3;
  EXPECT_FALSE(SetCommDataByDTMF(image, radio, ctx));
  EXPECT_EQ(note.Texts(), QStringList{"SetCommDataByDTMFError"});
  EXPECT_EQ(d.SelfID.Raw(), QByteArray("500"));

  d.KillCode.CodeLen = 0;
  d.PauseTime = 300;
  EXPECT_FALSE(SetCommDataByDTMF(image, radio, ctx));
}

// --- 2-Tone -----------------------------------------------------------------------------------

TEST_F(SignallingCoding, TwoToneByteOrdersAndBitmap) {
  // ToneA 3217 (0x0C91) is stored high byte first at 784. DecodeTone1 6500 (0x1964) and the entry
  // tone 0x1234 are stored low byte first. Entries 0 and 9 in use clear bit 0 of 909 and bit 1 of
  // 910, which gives FE FD FF.
  t.ToneA = 3217;
  t.DecodeTone1.value = 6500;
  for (TwoToneEntry& e : t.Entry) e.EmptyFlag = 1;
  t.Entry[0].EmptyFlag = 0;
  t.Entry[9].EmptyFlag = 0;
  t.Entry[0].Name.SetBytes("AB");
  t.Entry[0].Tone1.value = 0x1234;
  t.Entry[1].Name.SetEmpty();
  ASSERT_TRUE(SetCommDataBy2Tone(image, radio, ctx));
  EXPECT_EQ(At(784, 2), Hex("0C91"));
  EXPECT_EQ(At(768, 2), Hex("6419"));
  EXPECT_EQ(At(909, 3), Hex("FEFDFF"));
  EXPECT_EQ(At(2816 + 4, 2), Hex("3412"));
  EXPECT_EQ(At(2816 + 8, 7), Hex("41422020202020"));
  EXPECT_EQ(At(2832 + 8, 7), QByteArray(7, '\0'));

  // Zero bytes after "AB" come back as one NUL followed by spaces. A tone format of 15 at 783
  // reads back as 0.
  image.SetBytes(2816 + 8, Hex("41420000000000"));
  image.SetByte(783, 15);
  RadioData back;
  Set2ToneByCommData(image, back);
  const TwoToneData& b = back.SettingsPart.TwoToneData;
  EXPECT_EQ(b.ToneFormat, 0);
  EXPECT_EQ(b.ToneA, 3217);
  EXPECT_EQ(b.DecodeTone1.value, 6500);
  EXPECT_EQ(b.Entry[0].EmptyFlag, 0);
  EXPECT_EQ(b.Entry[9].EmptyFlag, 0);
  EXPECT_EQ(b.Entry[1].EmptyFlag, 1);
  EXPECT_EQ(b.Entry[0].Name.Raw(), QByteArray("AB\0    ", 7));
}

// Only entry 2's bit clears, giving 0xFB. The flag value 2 on entry 1 leaves its own bit set and
// touches no other bit.
TEST_F(SignallingCoding, OddEmptyFlagClearsNoNeighbourBit) {
  for (TwoToneEntry& e : t.Entry) e.EmptyFlag = 1;
  t.Entry[1].EmptyFlag = 2;  // from a damaged file
  t.Entry[2].EmptyFlag = 0;
  ASSERT_TRUE(SetCommDataBy2Tone(image, radio, ctx));
  EXPECT_EQ(image.Byte(909), 0xFB);
}

// --- 5-Tone -----------------------------------------------------------------------------------

TEST_F(SignallingCoding, FiveToneCallListSlot) {
  // Call-list slot layout: a zero byte, standard, count, and tone time 70 (0x46). Then the digits
  // two per byte, with an odd count padded by E ("12E45E"). Then zero bytes up to the 7-byte
  // space-padded name, and a final zero byte, 32 bytes in all.
  FiveToneCode& c = f.CallList[0];
  c.Standard = 3;
  c.CodeLen = 5;
  c.ToneTime = 70;
  c.Code.SetBytes("12E45");
  c.Name.SetBytes("ABC");
  ASSERT_TRUE(SetCommDataBy5Tone(image, radio, ctx));
  EXPECT_EQ(At(3328, 32).toHex(),
            (Hex("00030546") + Hex("12E45E") + QByteArray(17, '\0') + Hex("41424320202020") + Hex("00")).toHex());
  RadioData back;
  Set5ToneByCommData(image, back);
  const FiveToneCode& b = back.SettingsPart.FiveToneData.CallList[0];
  EXPECT_EQ(b.Code.Raw().left(5), QByteArray("12E45"));
  EXPECT_EQ(b.CodeLen, 5);
  EXPECT_EQ(b.Name.Raw(), QByteArray("ABC    "));
}

// A short code is padded with E nibbles ("12" with a count of 4 gives 12 EE). A tone time of 20 is
// written as 70. Decode codes use one digit per byte, padded with 0x0E. UserStd tone 24000
// (0x5DC0) is stored low byte first.
TEST_F(SignallingCoding, FiveToneCodeForms) {
  f.CallList[1].CodeLen = 4;
  f.CallList[1].Code.SetBytes("12");
  f.CallList[2].ToneTime = 20;
  f.InfoCode[0].CodeLen = 4;
  f.InfoCode[0].Code.SetBytes("12");
  f.UserStd.Tone[0] = 24000;
  ASSERT_TRUE(SetCommDataBy5Tone(image, radio, ctx));
  EXPECT_EQ(At(3360 + 4, 2), Hex("12EE"));
  EXPECT_EQ(At(3360 + 24, 7), QByteArray(7, '\0'));  // a call list entry without a name
  EXPECT_EQ(image.Byte(3392 + 3), 70);
  EXPECT_EQ(At(2304 + 3, 4), Hex("01020E0E"));
  EXPECT_EQ(At(2304 + 16, 7), QByteArray(7, '\0'));
  EXPECT_EQ(At(960, 2), Hex("C05D"));

  struct Case {
    uint8_t stored;
    uint8_t decoded;
  };
  // Tone times from 30 to 100 read back as stored. A value outside that range, such as 29 or 101,
  // reads back as 70.
  for (const Case& c : {Case{101, 70}, Case{29, 70}, Case{30, 30}, Case{100, 100}}) {
    image.SetByte(3328 + 3, c.stored);
    RadioData back;
    Set5ToneByCommData(image, back);
    EXPECT_EQ(back.SettingsPart.FiveToneData.CallList[0].ToneTime, c.decoded);
  }

  // An erased head of FF FF FF reads as function 0, response 0 and count 0, overwriting the values
  // set before. A name of seven 0x00 bytes reads as empty.
  image.SetBytes(2304, Hex("FFFFFF"));
  RadioData back;
  back.SettingsPart.FiveToneData.InfoCode[0].Function = 5;
  back.SettingsPart.FiveToneData.InfoCode[0].Response = 2;
  Set5ToneByCommData(image, back);
  EXPECT_EQ(back.SettingsPart.FiveToneData.InfoCode[0].Function, 0);
  EXPECT_EQ(back.SettingsPart.FiveToneData.InfoCode[0].Response, 0);  // an erased response is none
  EXPECT_EQ(back.SettingsPart.FiveToneData.InfoCode[0].CodeLen, 0);
  EXPECT_EQ(TrimNullStr(back.SettingsPart.FiveToneData.InfoCode[0].Name), QString());  // seven 0x00

  // With a count of 1, the digit byte 0x1F reads back as "1".
  image.SetBytes(2304, Hex("000001") + Hex("1F"));
  Set5ToneByCommData(image, back);
  EXPECT_EQ(back.SettingsPart.FiveToneData.InfoCode[0].Code.Raw().left(1), QByteArray("1"));
}

// One bit per entry over bytes 896 to 908, low bit first, a clear bit marking a used entry. Entry
// 0 gives 0xFE at 896, and entry 99 clears bit 3 of 908, giving 0xF7. Only the first SelfIDLen
// digits are written, one per byte, padded with 0.
TEST_F(SignallingCoding, FiveToneBitmapAndOwnId) {
  for (FiveToneCode& c : f.CallList) c.EmptyFlag = 1;
  f.CallList[0].EmptyFlag = 0;
  f.CallList[99].EmptyFlag = 0;
  f.CallList[50].EmptyFlag = 3;  // from a damaged file: clears no other entry's bit
  f.SelfID.SetBytes("12345");
  f.SelfIDLen = 3;
  ASSERT_TRUE(SetCommDataBy5Tone(image, radio, ctx));
  EXPECT_EQ(image.Byte(896), 0xFE);
  EXPECT_EQ(image.Byte(908), 0xF7);
  for (int a = 897; a <= 907; ++a) EXPECT_EQ(image.Byte(a), 0xFF) << a;
  EXPECT_EQ(At(805, 5), Hex("0102030000"));

  image.SetByte(803, 5);
  image.SetBytes(805, Hex("0102030405"));
  RadioData back;
  Set5ToneByCommData(image, back);
  EXPECT_EQ(back.SettingsPart.FiveToneData.SelfID.Raw(), QByteArray("12345\0", 6));

  f.SelfIDLen = 5;
  f.SelfID.SetBytes("1234");
  EXPECT_FALSE(SetCommDataBy5Tone(image, radio, ctx));
  EXPECT_EQ(note.Texts(), QStringList{"SetCommDataBy5ToneError"});
}

// Each count overflows its slot by one or more digits. The write must fail before touching the
// bitmap or the slot after the overflowing entry: call list 99, or the decode slot past the 16th.
TEST_F(SignallingCoding, FiveToneCodesLongerThanTheirSlotFailWithoutWritingPastIt) {
  struct Case {
    const char* name;
    void (*spoil)(FiveToneData&);
  };
  const Case cases[] = {
      {"PTT ID begin of 25 digits", [](FiveToneData& v) { v.PTTIDBegin.CodeLen = 25; }},
      {"PTT ID end of 255 digits", [](FiveToneData& v) { v.PTTIDEnd.CodeLen = 255; }},
      {"call list entry of 41 digits", [](FiveToneData& v) { v.CallList[98].CodeLen = 41; }},
      {"decode code of 13 digits", [](FiveToneData& v) { v.InfoCode[15].CodeLen = 13; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CoderTest::SetUp();
    note.shown.clear();
    RadioData r;
    for (FiveToneCode& e : r.SettingsPart.FiveToneData.CallList) e.EmptyFlag = 1;
    c.spoil(r.SettingsPart.FiveToneData);
    EXPECT_FALSE(SetCommDataBy5Tone(image, r, ctx));
    EXPECT_EQ(note.Texts(), QStringList{"SetCommDataBy5ToneError"});
    for (int a = 896; a <= 927; ++a) ASSERT_EQ(image.Byte(a), 0xFF) << a;  // the call-list flags
    EXPECT_EQ(At(3328 + 32 * 99, 32), QByteArray(32, '\0'));
    EXPECT_EQ(At(2304 + 32 * 16, 32), QByteArray(32, '\0'));
  }
}

// A count above 40 comes back as 0, as the 5-Tone dialog repairs it; a count up to 40 that is
// still larger than its slot holds comes back as the radio reports it (a write then refuses it,
// naming the entry); the digits are read no further than the slot, so the neighbouring slot's
// bytes never turn into digits, and the old code does not linger.
TEST_F(SignallingCoding, FiveToneDecoderReadsCountsBeyondTheSlotWithinIt) {
  // Call list 4 has a count of 200, over 40, so it reads as 0 with 40 spaces. The PTT ID begin
  // count of 25 is kept, but only the 24 digits at 868 to 879 are read. The decode code reads 12
  // digits, stopping before byte decode+15. An own-ID count of 250 reads as "00000".
  f.CallList[4].Code.SetBytes("kept");
  f.CallList[4].CodeLen = 4;
  f.PTTIDBegin.Code.SetBytes("kept");
  f.InfoCode[2].Code.SetBytes("kept");
  const int call = 3328 + 32 * 4;
  image.SetByte(call + 2, 200);
  image.Fill(call + 4, call + 23, 0x12);
  image.Fill(call + 32, call + 63, 0x99);  // the next call list slot
  image.SetByte(864 + 2, 25);
  image.Fill(864 + 4, 879, 0x34);
  image.Fill(880, 895, 0x99);  // the end code's slot
  const int decode = 2304 + 32 * 2;
  image.SetByte(decode + 2, 13);
  for (int i = 0; i < 13; ++i) image.SetByte(decode + 3 + i, static_cast<uint8_t>(i + 1));
  image.Fill(decode + 16, decode + 22, 0x00);
  image.SetByte(803, 250);  // own-ID count: only five bytes exist
  Set5ToneByCommData(image, radio);

  EXPECT_EQ(f.CallList[4].CodeLen, 0);
  EXPECT_EQ(f.CallList[4].Code.Raw(), QByteArray(40, ' '));
  EXPECT_EQ(f.PTTIDBegin.CodeLen, 25);
  EXPECT_EQ(f.PTTIDBegin.Code.Raw(), QByteArray("34").repeated(12) + QByteArray(16, ' '));
  EXPECT_EQ(f.InfoCode[2].CodeLen, 13);
  EXPECT_EQ(f.InfoCode[2].Code.Raw(), QByteArray("123456789ABC"));
  EXPECT_EQ(f.InfoCode[2].Name.Raw(), QByteArray(7, ' '));  // an empty name, no NUL of its own
  EXPECT_EQ(f.SelfID.Raw(), QByteArray("00000\0", 6));
}

// Counts and standards the 5-Tone dialog repairs when it shows them are repaired by the read
// already; values that fit are taken as they are.
TEST_F(SignallingCoding, FiveToneDecoderRepairsWhatTheDialogRepairs) {
  // A count up to 40 and a standard up to 15 are kept. Anything larger reads as 0.
  struct Case {
    uint8_t count;
    uint8_t standard;
    int countRead;
    int standardRead;
  };
  const Case cases[] = {{40, 15, 40, 15}, {41, 16, 0, 0}, {255, 255, 0, 0}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    for (const int slot : {864, 880, 3328 + 32 * 7}) {
      image.SetByte(slot + 1, c.standard);
      image.SetByte(slot + 2, c.count);
    }
    Set5ToneByCommData(image, radio);
    for (const FiveToneCode* code : {&f.PTTIDBegin, &f.PTTIDEnd, &f.CallList[7]}) {
      EXPECT_EQ(code->CodeLen, c.countRead);
      EXPECT_EQ(code->Standard, c.standardRead);
    }
  }
}

// With the language at hand, a refused entry is named under the fixed text.
TEST_F(SignallingCoding, FiveToneRefusalNamesTheEntry) {
  // With a LangTexts present, the refusal text gains a second line naming the entry and its
  // reason.
  ProgramFolders folders;
  const ProgramPaths paths = folders.Paths();
  LangTexts lang(paths);
  const ImageCodingContext named{bands, codec, note, &lang};
  struct Case {
    const char* name;
    void (*spoil)(FiveToneData&);
    const char* line;
  };
  const Case cases[] = {
      {"self ID", [](FiveToneData& v) { v.SelfIDLen = 5; v.SelfID.SetBytes("12A45"); },
       "5-Tone self ID: a character is not a digit of the code."},
      {"PTT ID begin", [](FiveToneData& v) { v.PTTIDBegin.CodeLen = 25; },
       "5-Tone PTT ID begin code: the code has 25 digits; at most 24 fit."},
      {"decode code 16", [](FiveToneData& v) { v.InfoCode[15].CodeLen = 2; v.InfoCode[15].Code.SetBytes("1X"); },
       "5-Tone decode code 16: a character is not a digit of the code."},
      {"call list entry 98", [](FiveToneData& v) { v.CallList[98].CodeLen = 41; },
       "5-Tone call list entry 98: the code has 41 digits; at most 40 fit."},
      {"first digit delay", [](FiveToneData& v) { v.FirstDigitDelay = 300; },
       "5-Tone settings: the value 300 does not fit (at most 255)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    note.shown.clear();
    RadioData r;
    for (FiveToneCode& e : r.SettingsPart.FiveToneData.CallList) e.EmptyFlag = 1;
    c.spoil(r.SettingsPart.FiveToneData);
    EXPECT_FALSE(SetCommDataBy5Tone(image, r, named));
    EXPECT_EQ(note.Texts(), QStringList{QString("SetCommDataBy5ToneError\n") + c.line});
  }

  // A name the Chinese code page cannot hold in one byte, in the Chinese interface.
  lang.SetLanguage(LangTexts::Chinese);
  // A GB18030 codec in the Chinese interface. A name this code page cannot store refuses the
  // write, and the message names call list entry 2 in Chinese.
  LegacyCodec gbk{LegacyCodec::Page::GB18030};
  const ImageCodingContext chinese{bands, gbk, note, &lang};
  note.shown.clear();
  RadioData r;
  r.SettingsPart.FiveToneData.CallList[2].Name.SetBytes("\xC4\xE3");
  EXPECT_FALSE(SetCommDataBy5Tone(image, r, chinese));
  EXPECT_EQ(note.Texts(), QStringList{"SetCommDataBy5ToneError\n五音呼叫列表第 2 项：名称中有对讲机无法显示的字符。"});
}

}  // namespace
