// Every data area of the image held against its byte layout, written out here by hand: a record
// whose fields each hold a value of their own (none the default) is encoded, and the area must be
// the fill with the table's bytes over it; the first byte that differs is named by the field the
// table puts there. Where the area is read back too, the table's image is decoded and must give
// the record again. A writer and a reader that move a field together therefore still fail here.
// (The settings areas: image_settings_test.cpp, KnownConfigurationByteForByte; the fields packed
// into shared bytes, one at a time: packed_fields_test.cpp.)

#include "coder_fixture.h"
#include "layout_table.h"
#include "app/channel_record.h"
#include "radiolink/image_book.h"
#include "radiolink/image_channels.h"
#include "radiolink/image_dtmf.h"
#include "radiolink/image_fivetone.h"
#include "radiolink/image_radio_info.h"
#include "radiolink/image_two_tone.h"

#include <string>
#include <vector>

namespace {

using namespace layout_table;

// A text field of a record in the form a decoder gives it.
template <std::size_t N>
void SetText(FixedText<N>& field, const char* text, bool withNul) {
  StoreText(field, QByteArray(text), withNul);
}

class AreaLayout : public CoderTest {
 protected:
  RadioData radio;
};

// DTMF settings, kill and stun codes, PTT ID codes and the 16 code memories. A code's digits
// are packed two to a byte, first digit high; an odd count keeps the digit after the last in the
// low nibble ("0" past the text's end); the count has a byte of its own.
TEST_F(AreaLayout, Dtmf) {
  DtmfData& d = radio.SettingsPart.DtmfData;
  d.Separator = 11;
  d.GroupCode = 13;
  d.DecodeResponse = 2;
  d.FirstDigitDelay = 200;
  d.ResetTime = 31;
  SetText(d.SelfID, "472", false);
  d.SideTone = 33;
  d.PostSendDelay = 44;
  d.PauseTime = 55;
  SetText(d.KillCode.Code, "1234567", true);
  d.KillCode.CodeLen = 7;
  SetText(d.StunCode.Code, "ABCDEF0912", true);
  d.StunCode.CodeLen = 10;
  SetText(d.PTTIDBegin.Code, "9876543210ABCDEF98765432", false);
  d.PTTIDBegin.CodeLen = 24;
  SetText(d.PTTIDEnd.Code, "246", true);
  d.PTTIDEnd.CodeLen = 3;
  const char* const memories[] = {"1",           "23",           "345",           "4567",
                                  "56789",       "6789AB",       "789ABCD",       "89ABCDEF",
                                  "9ABCDEF01",   "ABCDEF0123",   "BCDEF012345",   "CDEF01234567",
                                  "DEF0123456789", "EF0123456789AB", "F0123456789ABCD", "0123456789ABCDEF01234567"};
  for (std::size_t k = 0; k < d.DTMFCode.size(); ++k) {
    const int16_t len = static_cast<int16_t>(qstrlen(memories[k]));
    SetText(d.DTMFCode[k].Code, memories[k], len < 24);
    d.DTMFCode[k].CodeLen = len;
  }
  const std::vector<Place> layout = {
      Pin("separator", 736, "0B"),
      Pin("group code", 737, "0D"),
      Pin("decode response", 738, "02"),
      Pin("first-digit delay", 740, "C8"),
      Pin("reset time", 741, "1F"),
      Pin("own ID", 743, "040702"),
      Pin("side tone", 749, "21"),
      Pin("post-send delay", 750, "2C"),
      Pin("pause time", 751, "37"),
      Pin("kill code digits", 752, "12345670"),
      Pin("kill code count", 759, "07"),
      Pin("stun code digits", 760, "ABCDEF0912"),
      Pin("stun code count", 767, "0A"),
      Pin("PTT ID begin digits", 832, "9876543210ABCDEF98765432"),
      Pin("PTT ID begin count", 844, "18"),
      Pin("PTT ID end digits", 848, "2460"),
      Pin("PTT ID end count", 860, "03"),
      Pin("code memory M1 digits", 1024, "10"),
      Pin("code memory M1 count", 1036, "01"),
      Pin("code memory M2 digits", 1040, "23"),
      Pin("code memory M2 count", 1052, "02"),
      Pin("code memory M3 digits", 1056, "3450"),
      Pin("code memory M3 count", 1068, "03"),
      Pin("code memory M4 digits", 1072, "4567"),
      Pin("code memory M4 count", 1084, "04"),
      Pin("code memory M5 digits", 1088, "567890"),
      Pin("code memory M5 count", 1100, "05"),
      Pin("code memory M6 digits", 1104, "6789AB"),
      Pin("code memory M6 count", 1116, "06"),
      Pin("code memory M7 digits", 1120, "789ABCD0"),
      Pin("code memory M7 count", 1132, "07"),
      Pin("code memory M8 digits", 1136, "89ABCDEF"),
      Pin("code memory M8 count", 1148, "08"),
      Pin("code memory M9 digits", 1152, "9ABCDEF010"),
      Pin("code memory M9 count", 1164, "09"),
      Pin("code memory M10 digits", 1168, "ABCDEF0123"),
      Pin("code memory M10 count", 1180, "0A"),
      Pin("code memory M11 digits", 1184, "BCDEF0123450"),
      Pin("code memory M11 count", 1196, "0B"),
      Pin("code memory M12 digits", 1200, "CDEF01234567"),
      Pin("code memory M12 count", 1212, "0C"),
      Pin("code memory M13 digits", 1216, "DEF01234567890"),
      Pin("code memory M13 count", 1228, "0D"),
      Pin("code memory M14 digits", 1232, "EF0123456789AB"),
      Pin("code memory M14 count", 1244, "0E"),
      Pin("code memory M15 digits", 1248, "F0123456789ABCD0"),
      Pin("code memory M15 count", 1260, "0F"),
      Pin("code memory M16 digits", 1264, "0123456789ABCDEF01234567"),
      Pin("code memory M16 count", 1276, "18"),
  };
  const DtmfData sent = d;
  ASSERT_TRUE(SetCommDataByDTMF(image, radio, ctx)) << note.Texts().join(", ").toStdString();
  EXPECT_TRUE(HoldsLayout(image, layout, {{736, 767}, {832, 863}, {1024, 1279}}));

  RadioData back;
  SetDTMFByCommData(LayoutImage(layout), back);
  EXPECT_EQ(back.SettingsPart.DtmfData, sent);
}

// The 2-Tone head and call list share one record and one encoder.
class TwoToneLayout : public AreaLayout {
 protected:
  TwoToneLayout() {
    TwoToneData& t = radio.SettingsPart.TwoToneData;
    t.DecodeTone1.value = 0x1234;
    t.DecodeTone2.value = 0x2345;
    t.DecodeDivider1.value = 0x3456;
    t.DecodeDivider2.value = 0x4567;
    t.DecodeResponse = 0x11;
    t.Time1 = 0x21;
    t.Time2 = 0x22;
    t.Time3 = 0x23;
    t.Time4 = 0x24;
    t.Time5 = 0x25;
    t.SideTone = 0x31;
    t.ToneFormat = 14;
    t.ToneA = 0x5678;
    t.ToneB = 0x6789;
    t.ToneC = 0x789A;
    t.ToneD = 0x89AB;
    for (TwoToneEntry& e : t.Entry) {
      e.EmptyFlag = 1;
      e.Name.SetEmpty();
    }
    // In use: entries 0, 9 and 23; entry 5 is empty but keeps values, which travel all the same.
    const struct {
      std::size_t p;
      int16_t empty;
      uint16_t divider1, divider2, tone1, tone2;
      const char* name;
    } entries[] = {{0, 0, 0x0102, 0x0304, 0x0506, 0x0708, "Alpha  "},
                   {5, 1, 0x5152, 0x5354, 0x5556, 0x5758, "Echo   "},
                   {9, 0, 0x1112, 0x1314, 0x1516, 0x1718, "B      "},
                   {23, 0, 0x2122, 0x2324, 0x2526, 0x2728, "Charlie"}};
    for (const auto& x : entries) {
      TwoToneEntry& e = t.Entry[x.p];
      e = {x.empty, {x.divider1}, {x.divider2}, {x.tone1}, {x.tone2}, {}};
      SetText(e.Name, x.name, false);
    }
  }

  void Encode() { ASSERT_TRUE(SetCommDataBy2Tone(image, radio, ctx)) << note.Texts().join(", ").toStdString(); }
};

// The decode values low byte first, the tones A..D high byte first.
TEST_F(TwoToneLayout, Head) {
  const std::vector<Place> layout = {
      Pin("decode tone 1", 768, "3412"),      Pin("decode tone 2", 770, "4523"),   Pin("decode divider 1", 772, "5634"),
      Pin("decode divider 2", 774, "6745"),   Pin("decode response", 776, "11"),   Pin("time 1", 777, "21"),
      Pin("time 2", 778, "22"),               Pin("time 3", 779, "23"),            Pin("time 4", 780, "24"),
      Pin("time 5", 781, "25"),               Pin("side tone", 782, "31"),         Pin("decode format", 783, "0E"),
      Pin("tone A", 784, "5678"),             Pin("tone B", 786, "6789"),          Pin("tone C", 788, "789A"),
      Pin("tone D", 790, "89AB"),
  };
  Encode();
  EXPECT_TRUE(HoldsLayout(image, layout, {{768, 799}}));

  RadioData back;
  CommImage read = LayoutImage(layout);
  read.SetBytes(2816, image.Bytes(2816, 384));  // the entries as written: the head is compared here
  read.SetBytes(909, image.Bytes(909, 3));
  Set2ToneByCommData(read, back);
  EXPECT_EQ(back.SettingsPart.TwoToneData, radio.SettingsPart.TwoToneData);
}

// An entry's bit of the bitmap is cleared when it is in use; each slot holds its dividers and
// tones low byte first and its name padded with blanks (an empty name: zeros).
TEST_F(TwoToneLayout, CallList) {
  const std::vector<Place> layout = {
      Pin("bitmap, entries 0..7", 909, "FE"),
      Pin("bitmap, entries 8..15", 910, "FD"),
      Pin("bitmap, entries 16..23", 911, "7F"),
      Pin("entry 0 divider 1", 2816, "0201"),
      Pin("entry 0 divider 2", 2818, "0403"),
      Pin("entry 0 tone 1", 2820, "0605"),
      Pin("entry 0 tone 2", 2822, "0807"),
      Pin("entry 0 name", 2824, "416C7068612020"),
      Pin("entry 5 divider 1", 2896, "5251"),
      Pin("entry 5 divider 2", 2898, "5453"),
      Pin("entry 5 tone 1", 2900, "5655"),
      Pin("entry 5 tone 2", 2902, "5857"),
      Pin("entry 5 name", 2904, "4563686F202020"),
      Pin("entry 9 divider 1", 2960, "1211"),
      Pin("entry 9 divider 2", 2962, "1413"),
      Pin("entry 9 tone 1", 2964, "1615"),
      Pin("entry 9 tone 2", 2966, "1817"),
      Pin("entry 9 name", 2968, "42202020202020"),
      Pin("entry 23 divider 1", 3184, "2221"),
      Pin("entry 23 divider 2", 3186, "2423"),
      Pin("entry 23 tone 1", 3188, "2625"),
      Pin("entry 23 tone 2", 3190, "2827"),
      Pin("entry 23 name", 3192, "436861726C6965"),
  };
  Encode();
  EXPECT_TRUE(HoldsLayout(image, layout, {{909, 911}, {2816, 3199}}));

  RadioData back;
  CommImage read = LayoutImage(layout);
  read.SetBytes(768, image.Bytes(768, 24));  // the head as written: the call list is compared here
  Set2ToneByCommData(read, back);
  EXPECT_EQ(back.SettingsPart.TwoToneData, radio.SettingsPart.TwoToneData);
}

// The 5-Tone head, its codes and its call list share one record and one encoder.
class FiveToneLayout : public AreaLayout {
 protected:
  FiveToneLayout() {
    FiveToneData& f = radio.SettingsPart.FiveToneData;
    f.Byte0 = 0x5A;
    f.DecodeResponse = 2;
    f.Standard = 12;
    f.SelfIDLen = 5;
    f.ToneTime = 80;
    SetText(f.SelfID, "39517", true);
    f.Time1 = 0x11;
    f.Time2 = 0x12;
    f.Time3 = 0x13;
    f.Time4 = 0x14;
    f.FirstDigitDelay = 0x21;
    f.SideTone = 0x22;
    f.ANISeparator = 0x23;
    f.PauseCode = 0x24;
    f.PauseTime = 0x25;
    radio.FiveToneDecodeTime = 0x26;
    f.FirstCodeDelay = 0x27;
    for (std::size_t d = 0; d < f.UserStd.Tone.size(); ++d) f.UserStd.Tone[d] = static_cast<int16_t>(0x1000 + 0x0101 * d);

    f.PTTIDBegin.Standard = 3;
    f.PTTIDBegin.CodeLen = 5;
    f.PTTIDBegin.ToneTime = 40;
    SetText(f.PTTIDBegin.Code, "12345", false);
    f.PTTIDEnd.Standard = 7;
    f.PTTIDEnd.CodeLen = 24;
    f.PTTIDEnd.ToneTime = 100;
    SetText(f.PTTIDEnd.Code, "0123456789ABCDEF01234567", false);

    for (FiveToneInfoCode& i : f.InfoCode) {
      i.Code.SetBytes("");
      i.Name.SetBytes("");
    }
    f.InfoCode[0] = {7, 2, 12, {}, {}};
    SetText(f.InfoCode[0].Code, "0123456789AB", false);
    SetText(f.InfoCode[0].Name, "Decode1", false);
    f.InfoCode[15] = {3, 1, 4, {}, {}};
    SetText(f.InfoCode[15].Code, "FE9A", false);
    SetText(f.InfoCode[15].Name, "Z", false);

    // Empty entries still send their slots: a tone length outside 30..100 as 70.
    for (FiveToneCode& c : f.CallList) {
      c.EmptyFlag = 1;
      c.ToneTime = 70;
      c.Code.SetBytes("");
      c.Name.SetEmpty();
    }
    FiveToneCode& first = f.CallList[0];
    first.EmptyFlag = 0;
    first.Standard = 15;
    first.CodeLen = 40;
    first.ToneTime = 30;
    SetText(first.Code, "0123456789ABCDEF0123456789ABCDEF01234567", false);
    SetText(first.Name, "Caller ", false);
    FiveToneCode& ninth = f.CallList[8];
    ninth.EmptyFlag = 0;
    ninth.Standard = 1;
    ninth.CodeLen = 3;
    ninth.ToneTime = 99;
    SetText(ninth.Code, "7EE", false);  // "7" filled with the repeat digit to its count
    FiveToneCode& last = f.CallList[99];
    last.EmptyFlag = 0;
    last.Standard = 9;
    last.CodeLen = 6;
    last.ToneTime = 55;
    SetText(last.Code, "ABCDEF", false);
    SetText(last.Name, "Last   ", false);
  }

  void Encode() { ASSERT_TRUE(SetCommDataBy5Tone(image, radio, ctx)) << note.Texts().join(", ").toStdString(); }

  // The fields of the 5-Tone block and the decode time as the table's image gives them, beside
  // the encoded image's other 5-Tone bytes.
  RadioData DecodeWith(const std::vector<Place>& layout, const std::vector<Range>& ranges) {
    CommImage read = image;
    const CommImage table = LayoutImage(layout);
    for (const Range& r : ranges) read.SetBytes(r.first, table.Bytes(r.first, r.last - r.first + 1));
    RadioData back;
    Set5ToneByCommData(read, back);
    return back;
  }
};

TEST_F(FiveToneLayout, Head) {
  const std::vector<Place> layout = {
      Pin("byte 0", 800, "5A"),          Pin("decode response", 801, "02"), Pin("standard", 802, "0C"),
      Pin("own-ID digit count", 803, "05"), Pin("tone length", 804, "50"),  Pin("own ID", 805, "0309050107"),
      Pin("time 2", 811, "12"),          Pin("time 3", 812, "13"),          Pin("time 4", 813, "14"),
      Pin("time 1", 814, "11"),          Pin("first-digit delay", 815, "21"), Pin("side tone", 816, "22"),
      Pin("ANI separator", 817, "23"),   Pin("pause code", 818, "24"),      Pin("pause time", 819, "25"),
      Pin("decode time", 820, "26"),     Pin("first-code delay", 821, "27"),
      Pin("user standard tones 0..7", 960, "00100111021203130414051506160717"),
      Pin("user standard tones 8..15", 976, "081809190A1A0B1B0C1C0D1D0E1E0F1F"),
  };
  Encode();
  const std::vector<Range> ranges = {{800, 831}, {960, 991}};
  EXPECT_TRUE(HoldsLayout(image, layout, ranges));
  const RadioData back = DecodeWith(layout, ranges);
  EXPECT_EQ(back.SettingsPart.FiveToneData, radio.SettingsPart.FiveToneData);
  EXPECT_EQ(back.FiveToneDecodeTime, radio.FiveToneDecodeTime);
}

// A code slot: standard at 1, count at 2, tone length at 3, digits two to a byte from 4 ("E"
// fills an odd count), the name at 24 padded with blanks. A decode-code slot: function,
// response, count, then a digit a byte from 3 and the name at 16 padded with zeros.
TEST_F(FiveToneLayout, CodesAndCallList) {
  std::vector<Place> layout = {
      Pin("PTT ID begin standard, count and tone length", 865, "030528"),
      Pin("PTT ID begin digits", 868, "12345E"),
      Pin("PTT ID end standard, count and tone length", 881, "071864"),
      Pin("PTT ID end digits", 884, "0123456789ABCDEF01234567"),
      Pin("bitmap, entries 0..7", 896, "FE"),
      Pin("bitmap, entries 8..15", 897, "FE"),
      Pin("bitmap, entries 16..95", 898, "FFFFFFFFFFFFFFFFFFFF"),
      Pin("bitmap, entries 96..99", 908, "F7"),
      Pin("decode code 1 function, response and count", 2304, "07020C"),
      Pin("decode code 1 digits", 2307, "000102030405060708090A0B"),
      Pin("decode code 1 name", 2320, "4465636F646531"),
      Pin("decode code 16 function, response and count", 2784, "030104"),
      Pin("decode code 16 digits", 2787, "0F0E090A"),
      Pin("decode code 16 name", 2800, "5A000000000000"),
      Pin("call list entry 0 standard, count and tone length", 3329, "0F281E"),
      Pin("call list entry 0 digits", 3332, "0123456789ABCDEF0123456789ABCDEF01234567"),
      Pin("call list entry 0 name", 3352, "43616C6C657220"),
      Pin("call list entry 8 standard, count and tone length", 3585, "010363"),
      Pin("call list entry 8 digits", 3588, "7EEE"),
      Pin("call list entry 99 standard, count and tone length", 6497, "090637"),
      Pin("call list entry 99 digits", 6500, "ABCDEF"),
      Pin("call list entry 99 name", 6520, "4C617374202020"),
  };
  for (int p = 0; p < FiveToneCallCount; ++p) {
    if (p != 0 && p != 8 && p != 99) {
      layout.push_back(Pin("call list entry " + std::to_string(p) + " tone length", 3328 + 32 * p + 3, "46"));
    }
  }
  Encode();
  const std::vector<Range> ranges = {{864, 908}, {2304, 2815}, {3328, 6527}};
  EXPECT_TRUE(HoldsLayout(image, layout, ranges));
  const RadioData back = DecodeWith(layout, ranges);
  EXPECT_EQ(back.SettingsPart.FiveToneData, radio.SettingsPart.FiveToneData);
}

// Call IDs as ASCII digits ended by zeros, names padded with blanks; an entry's place is its
// number after the sort by call ID, which leaves this book as it stands.
TEST_F(AreaLayout, CommunicationBook) {
  const struct {
    QByteArray id;
    QByteArray name;
  } entries[] = {{"10234", QByteArray("OFFICE\0", 7)}, {QByteArray("2567\0", 5), "ABCDEFG"}, {QByteArray("38\0", 3), QByteArray("M\0", 2)}};
  std::vector<Place> layout = {
      Pin("entry 0 call ID", 6528, "3130323334000000"), Pin("entry 0 name", 7328, "4F46464943452020"),
      Pin("entry 1 call ID", 6536, "3235363700000000"), Pin("entry 1 name", 7336, "4142434445464720"),
      Pin("entry 2 call ID", 6544, "3338000000000000"), Pin("entry 2 name", 7344, "4D20202020202020"),
  };
  for (int a = 0; a < CommBookSize; ++a) {
    CommBookEntry& e = radio.CommBook[static_cast<std::size_t>(a)];
    e.BookNo = static_cast<int16_t>(a);
    if (a < 3) {
      e.CallID.SetBytes(entries[a].id);
      e.CallName.SetBytes(entries[a].name);
      continue;
    }
    // Entries 3..99: ID 600aa (five digits), name Eaa.
    const QByteArray id = QByteArray::number(60000 + a);
    const QByteArray name = "E" + QByteArray::number(a);
    e.CallID.SetBytes(id);
    e.CallName.SetBytes(name + '\0');
    layout.push_back({"entry " + std::to_string(a) + " call ID", 6528 + 8 * a, id + QByteArray(3, '\0')});
    layout.push_back({"entry " + std::to_string(a) + " name", 7328 + 8 * a, name + QByteArray(8 - name.size(), ' ')});
  }
  const auto sent = radio.CommBook;
  ASSERT_TRUE(SetCommDataByDTMFCommuBook(image, radio, ctx)) << note.Texts().join(", ").toStdString();
  EXPECT_TRUE(HoldsLayout(image, layout, {{6528, 8127}}));

  RadioData back;
  SetCommuBookByCommData(LayoutImage(layout), back);
  EXPECT_EQ(back.CommBook, sent);
}

// A channel with a value of its own in every field, and the slot bytes the layout gives it.
// "435.12500 MHz", offset "001234510" (the last stored digit 1 rebuilds the 10 Hz digit 0),
// DCS codes 300 (bit 8 set) and 90.
FreData EveryField(int16_t no) {
  FreData r;
  r.CHNo = no;
  r.CHUsed = 1;
  r.ScanSkip = 2;
  r.RxFre.SetAscii("043512500");
  r.OffsetFre.SetAscii("001234510");
  r.CHName.SetBytes("Rptr A ");
  r.FreStep = 9;
  r.TxInhibit = 1;
  r.Reverse = 0;
  r.WideNarrow = 2;
  r.En_CDCSS_Inv = 0;
  r.De_CDCSS_Inv = 1;
  r.OffsetDir = 1;
  r.Power = 3;
  r.AMMode = 1;
  r.AMAuto = 0;
  r.Compander = 1;
  r.Talkaround = 0;
  r.En_CTC_Type = 2;
  r.De_CTC_Type = 1;
  r.DTMFCodeNo = 11;
  r.En_CTCSS = 23;
  r.De_CTCSS = 42;
  r.En_CDCSS = 300;
  r.De_CDCSS = 90;
  r.BusyLock = 1;
  r.PTTID = 3;
  r.SqlMode = 0x13;
  r.OptSig = 0x24;
  r.TwoToneNo = 0x35;
  r.FiveToneNo = 0x46;
  r.Scrambler = 0x57;
  r.CustomTone = 0x0ABC;
  return r;
}

// The slot of EveryField at a, named by who; band is the receive band index of 435.125 MHz.
std::vector<Place> EveryFieldSlot(const std::string& who, int a, int band) {
  return {
      Pin(who + " receive frequency", a + 0, "04351250"),
      Pin(who + " offset", a + 4, "00123451"),
      Pin(who + " step", a + 8, "09"),
      // transmit inhibit 1, reverse 0, bandwidth 2 (8), DCS inverted: encode 0, decode 1 (0x20),
      // bit 8 of the DCS codes: encode 1 (0x40), decode 0
      Pin(who + " byte 9: transmit inhibit, reverse, bandwidth, DCS inverted, DCS bit 8", a + 9, "69"),
      // offset direction 1, power 3 (0x0C), AM 1 (0x10), AM auto 0, compander 1 (0x40), talkaround 0
      Pin(who + " byte 10: offset direction, power, AM, AM auto, compander, talkaround", a + 10, "5D"),
      // encode tone type 2, decode tone type 1 (4), DTMF code memory 11 (0xB0)
      Pin(who + " byte 11: tone types, DTMF code memory", a + 11, "B6"),
      Pin(who + " encode CTCSS", a + 12, "17"),
      Pin(who + " decode CTCSS", a + 13, "2A"),
      Pin(who + " encode DCS low 8 bits", a + 14, "2C"),
      Pin(who + " decode DCS low 8 bits", a + 15, "5A"),
      Pin(who + " byte 16: busy lock, PTT ID", a + 16, "31"),
      {who + " receive band", a + 17, QByteArray(1, static_cast<char>(band))},
      Pin(who + " squelch mode", a + 18, "13"),
      Pin(who + " signalling", a + 19, "24"),
      Pin(who + " 2-Tone entry", a + 20, "35"),
      Pin(who + " 5-Tone entry", a + 21, "46"),
      Pin(who + " scrambler", a + 22, "57"),
      Pin(who + " name", a + 23, "52707472204120"),
      Pin(who + " custom tone", a + 30, "BC0A"),
  };
}

class ChannelLayout : public AreaLayout {
 protected:
  ChannelLayout() {
    for (int k = 0; k < TvEntryCount; ++k) radio.TvList[static_cast<std::size_t>(k)].TvNo = static_cast<int16_t>(k + 1);
  }
  void Encode() {
    ASSERT_TRUE(SetCommDataByFrequency(image, radio, channels, ctx)) << note.Texts().join(", ").toStdString();
  }
  int Band(const char* mhz) const { return bands.FindRxBand(QString::fromLatin1(mhz)); }
  NormalChannelArray channels{};
};

// Normal channel 3 with every field, normal channel 4 and limit channel 10 (outside the transmit
// bands) with a few: their slots and flag nibbles.
TEST_F(ChannelLayout, NormalAndLimitChannels) {
  channels[0] = EveryField(3);
  FreData& fourth = channels[1];
  fourth.CHNo = 4;
  fourth.CHUsed = 1;
  fourth.ScanSkip = 1;
  fourth.RxFre.SetAscii("014600000");
  fourth.OffsetFre.SetAscii("000000000");
  fourth.CHName.SetEmpty();
  radio.NormalCHCount = 2;
  FreData& limit = radio.LimitChannels[9];
  limit.CHNo = 10;
  limit.CHUsed = 1;
  limit.ScanSkip = 0;
  limit.RxFre.SetAscii("012000000");
  limit.OffsetFre.SetAscii("000000000");
  limit.CHName.SetEmpty();

  std::vector<Place> layout = EveryFieldSlot("channel 3", 8192 + 32 * 2, Band("435.12500"));
  for (const Place& p : std::vector<Place>{
           // Slot 2 low nibble: in the transmit bands (0), in use (0), scan skip 2; slot 3 high
           // nibble: scan skip 1.
           Pin("flag nibbles of channels 3 and 4", 257, "12"),
           Pin("channel 4 receive frequency", 8288, "01460000"),
           {"channel 4 receive band", 8288 + 17, QByteArray(1, static_cast<char>(Band("146.00000")))},
           // Slot 767, the high nibble: outside the transmit bands (8), in use, scan skip 0.
           Pin("flag nibble of limit channel 10", 639, "8F"),
           Pin("limit channel 10 receive frequency", 32736, "01200000"),
           {"limit channel 10 receive band", 32736 + 17, QByteArray(1, static_cast<char>(Band("120.00000")))},
       }) {
    layout.push_back(p);
  }
  Encode();
  EXPECT_TRUE(HoldsLayout(image, layout, {{256, 639}, {8192, 32767}}));

  RadioData back;
  NormalChannelArray read{};
  SetFrequencyByCommData(LayoutImage(layout), back, read);
  ASSERT_EQ(back.NormalCHCount, 2);
  EXPECT_EQ(read[0], channels[0]);  // the encoder set the DCS bit-8 fields in the record
  EXPECT_EQ(read[1], channels[1]);
  EXPECT_EQ(back.LimitChannels[9], radio.LimitChannels[9]);
}

// Set 1 hyper band 1 and set 2 hyper band 3 with every field; a band-memory channel not in use is
// sent as "no frequency".
TEST_F(ChannelLayout, BandMemoryChannels) {
  radio.HyperSets[0].HyperCH[0] = EveryField(1);
  radio.HyperSets[1].HyperCH[2] = EveryField(3);
  // A read gives every band-memory channel scan skip 1; the slot has no place for it.
  radio.HyperSets[0].HyperCH[0].ScanSkip = 1;
  radio.HyperSets[1].HyperCH[2].ScanSkip = 1;
  std::vector<Place> layout = EveryFieldSlot("set 1 hyper band 1", 1344, Band("435.12500"));
  for (const Place& p : EveryFieldSlot("set 2 hyper band 3", 1344 + 32 * 8, Band("435.12500"))) layout.push_back(p);
  for (int slot = 0; slot < 12; ++slot) {
    if (slot == 0 || slot == 8) continue;
    layout.push_back(Pin("band-memory slot " + std::to_string(768 + slot) + " receive frequency", 1344 + 32 * slot, "FFFFFFFF"));
  }
  Encode();
  EXPECT_TRUE(HoldsLayout(image, layout, {{1344, 1727}}));

  RadioData back;
  NormalChannelArray read{};
  SetFrequencyByCommData(LayoutImage(layout), back, read);
  EXPECT_EQ(back.HyperSets[0].HyperCH[0], radio.HyperSets[0].HyperCH[0]);
  EXPECT_EQ(back.HyperSets[1].HyperCH[2], radio.HyperSets[1].HyperCH[2]);
  EXPECT_EQ(back.HyperSets[1].HyperCH[3].CHUsed, 0);
}

// The TV VFO and the TV list: four BCD bytes each, "no frequency" for an entry not in use, whose
// bit of the bitmap stays set.
TEST_F(ChannelLayout, TvVfoAndList) {
  const struct {
    std::size_t k;
    const char* fre;
  } used[] = {{0, "14652500"}, {8, "15011250"}, {127, "43000000"}, {TvVfoIndex, "44012345"}};
  for (const auto& u : used) {
    radio.TvList[u.k].TvUsed = 1;
    radio.TvList[u.k].TvFre.SetAscii(u.fre);
  }
  std::vector<Place> layout = {
      Pin("TV bitmap, entries 1..8", 912, "FE"),
      Pin("TV bitmap, entries 9..16", 913, "FE"),
      Pin("TV bitmap, entries 17..120", 914, "FFFFFFFFFFFFFFFFFFFFFFFFFF"),
      Pin("TV bitmap, entries 121..128", 927, "7F"),
      Pin("TV VFO", 1008, "44012345"),
      Pin("TV entry 1", 1792, "14652500"),
      Pin("TV entry 9", 1824, "15011250"),
      Pin("TV entry 128", 2300, "43000000"),
  };
  for (int n = 1; n <= ImageMap::TvListCount; ++n) {
    if (n != 1 && n != 9 && n != 128) layout.push_back(Pin("TV entry " + std::to_string(n), 1792 + 4 * (n - 1), "FFFFFFFF"));
  }
  Encode();
  EXPECT_TRUE(HoldsLayout(image, layout, {{912, 927}, {1008, 1023}, {1792, 2303}}));

  RadioData back;
  for (int k = 0; k < TvEntryCount; ++k) back.TvList[static_cast<std::size_t>(k)].TvNo = static_cast<int16_t>(k + 1);
  NormalChannelArray read{};
  SetFrequencyByCommData(LayoutImage(layout), back, read);
  EXPECT_EQ(back.TvList, radio.TvList);
}

// The radio information block is only read: each field from its bytes, a text up to its first
// 0x00, with one NUL after it, padded with blanks to the field's length.
TEST_F(AreaLayout, RadioInformation) {
  const struct {
    const char* field;
    QString EmbeddedInfo::*member;
    int address;
    QByteArray bytes;
    QString value;
  } fields[] = {
      {"area code", &EmbeddedInfo::AreaCode, 42, "EURO", QString("EURO") + QChar(u'\0')},
      {"serial number", &EmbeddedInfo::SerialNo, 64, "SN-0001234567890", "SN-0001234567890"},
      {"factory date", &EmbeddedInfo::FactoryDate, 80, "2026-01-02", QString("2026-01-02") + QChar(u'\0') + "     "},
      {"batch number", &EmbeddedInfo::BatchNo, 96, "B-77", QString("B-77") + QChar(u'\0') + "   "},
      {"customer number", &EmbeddedInfo::CustomerNo, 104, "C9", QString("C9") + QChar(u'\0') + " "},
      {"repair date", &EmbeddedInfo::RepairDate, 112, "2026-03-04", QString("2026-03-04") + QChar(u'\0') + "     "},
      {"dealer number", &EmbeddedInfo::DealerNo, 128, "DEALER-0042", QString("DEALER-0042") + QChar(u'\0') + "    "},
      {"stock-in date", &EmbeddedInfo::StockInDate, 144, "2026-05-06", QString("2026-05-06") + QChar(u'\0') + "     "},
      {"sale date", &EmbeddedInfo::SaleDate, 160, "2026-07-08", QString("2026-07-08") + QChar(u'\0') + "     "},
      {"handler", &EmbeddedInfo::Handler, 176, "J. Smith", QString("J. Smith") + QChar(u'\0') + "       "},
      {"repair reason", &EmbeddedInfo::RepairReason, 192, "Display replaced under warranty.",
       QString("Display replaced under warranty.") + QChar(u'\0') + QString(63, u' ')},
  };
  image.SetByte(41, 3);  // the band index
  image.SetBytes(108, Hex("31323334"));  // the password, which no field takes
  for (const auto& f : fields) image.SetBytes(f.address, f.bytes);
  EmbeddedInfo info;
  info.Version = "kept";
  info.Model = "also kept";
  SetRadioInfoByCommData(image, info, codec);
  EXPECT_EQ(info.BandIndex, 3) << "band index";
  for (const auto& f : fields) EXPECT_EQ(info.*f.member, f.value) << f.field << " at " << f.address;
  EXPECT_EQ(info.Version, "kept");
  EXPECT_EQ(info.Model, "also kept");
}

}  // namespace
