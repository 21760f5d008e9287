#include "radiolink/image_two_tone.h"

#include "radiolink/image_rows.h"

#include <string_view>

using namespace ImageMap;
using namespace ImageRows;

namespace {

// The record keeps the decode values and the entries high byte first and the tones A..D low
// byte first; the image the other way round. Both move as their 16-bit values.
template <class V, RecordOf<TwoToneData> R>
void HeadRows(V& v, R& t) {
  v.Word(TwoToneDecodeTone1, t.DecodeTone1);
  v.Word(TwoToneDecodeTone2, t.DecodeTone2);
  v.Word(TwoToneDecodeDivider1, t.DecodeDivider1);
  v.Word(TwoToneDecodeDivider2, t.DecodeDivider2);
  v.Byte(TwoToneDecodeResponse, t.DecodeResponse);
  v.Byte(TwoToneTime1 + 0, t.Time1);
  v.Byte(TwoToneTime1 + 1, t.Time2);
  v.Byte(TwoToneTime1 + 2, t.Time3);
  v.Byte(TwoToneTime1 + 3, t.Time4);
  v.Byte(TwoToneTime1 + 4, t.Time5);
  v.Byte(TwoToneSideTone, t.SideTone);
  v.ByteAtMost(TwoToneFormat, 14, t.ToneFormat);
  v.WordBe(TwoToneToneA + 0, t.ToneA);
  v.WordBe(TwoToneToneA + 2, t.ToneB);
  v.WordBe(TwoToneToneA + 4, t.ToneC);
  v.WordBe(TwoToneToneA + 6, t.ToneD);
}

// a: the first address of the entry's slot; the name follows at a + 8.
template <class V, RecordOf<TwoToneEntry> R>
void EntryRows(V& v, R& e, int a) {
  v.Word(a + 0, e.Divider1);
  v.Word(a + 2, e.Divider2);
  v.Word(a + 4, e.Tone1);
  v.Word(a + 6, e.Tone2);
}

// What a failure names: an entry's name, the one field of the area that can fail, numbered as
// the 2-Tone window's call list numbers it (from 0).
constexpr int16_t CallListEntryText = 9598;

int EntryAddress(int p) { return TwoToneEntries + TwoToneEntrySize * p; }

// Seven bytes: zeros for an empty name, else the name padded with blanks.
void PutEntryName(CommImage& image, int address, const FixedText<7>& field, const ImageCodingContext& ctx) {
  const std::string_view name = TrimmedView(field);
  RequireSingleByte(name, ctx.Codec);
  for (std::size_t j = 0; j < 7; ++j) {
    const uint8_t b = name.empty() ? 0x00 : (j < name.size() ? static_cast<uint8_t>(name[j]) : 0x20);
    image.SetByte(address + static_cast<int>(j), b);
  }
}

void EncodeTwoTone(CommImage& image, const TwoToneData& t, const ImageCodingContext& ctx, EncodePlace& place) {
  CheckedWriter w(image, ctx);
  HeadRows(w, t);
  for (int p = 0; p < TwoToneEntryCount; ++p) {
    const TwoToneEntry& e = t.Entry[static_cast<std::size_t>(p)];
    place = EncodePlace{CallListEntryText, p, EncodeTexts::Name, false};
    // Clear the entry's bit; never subtract from the byte, which would reach the neighbours'
    // bits for a flag other than 0 or 1.
    if (e.EmptyFlag == 0) image.ClearMapBit(TwoToneBitmap, p);
    EntryRows(w, e, EntryAddress(p));
    PutEntryName(image, EntryAddress(p) + 8, e.Name, ctx);
  }
}

}  // namespace

bool SetCommDataBy2Tone(CommImage& image, const RadioData& radio, const ImageCodingContext& ctx) {
  return EncodeOrReport(ctx, QStringLiteral("SetCommDataBy2ToneError"),
                        [&](EncodePlace& place) { EncodeTwoTone(image, radio.SettingsPart.TwoToneData, ctx, place); });
}

void Set2ToneByCommData(const CommImage& image, RadioData& radio) {
  TwoToneData t;
  ImageReader r(image);
  HeadRows(r, t);
  for (int p = 0; p < TwoToneEntryCount; ++p) {
    TwoToneEntry& e = t.Entry[static_cast<std::size_t>(p)];
    e.EmptyFlag = image.MapBit(TwoToneBitmap, p) ? 1 : 0;
    EntryRows(r, e, EntryAddress(p));
    StoreImageText(e.Name, image, EntryAddress(p) + 8, 7, true);
  }
  radio.SettingsPart.TwoToneData = t;
}
