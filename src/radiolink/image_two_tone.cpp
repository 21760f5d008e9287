#include "radiolink/image_two_tone.h"

#include "app/notifier.h"

using namespace ImageMap;

namespace {

// The record keeps the decode values and the entries high byte first and the tones A..D low
// byte first; the image the other way round. Both move as their 16-bit values.
void EncodeTwoTone(CommImage& image, const TwoToneData& t, const ImageCodingContext& ctx) {
  image.SetWordLe(TwoToneDecodeTone1, t.DecodeTone1.value);
  image.SetWordLe(TwoToneDecodeTone2, t.DecodeTone2.value);
  image.SetWordLe(TwoToneDecodeDivider1, t.DecodeDivider1.value);
  image.SetWordLe(TwoToneDecodeDivider2, t.DecodeDivider2.value);
  image.SetByte(TwoToneDecodeResponse, t.DecodeResponse);
  const std::array<uint8_t, 5> times = {t.Time1, t.Time2, t.Time3, t.Time4, t.Time5};
  for (int i = 0; i < 5; ++i) image.SetByte(TwoToneTime1 + i, times[static_cast<std::size_t>(i)]);
  image.SetByte(TwoToneSideTone, t.SideTone);
  image.SetByte(TwoToneFormat, t.ToneFormat);
  const std::array<uint16_t, 4> tones = {t.ToneA, t.ToneB, t.ToneC, t.ToneD};
  for (int i = 0; i < 4; ++i) image.SetWordBe(TwoToneToneA + 2 * i, tones[static_cast<std::size_t>(i)]);

  for (int p = 0; p < TwoToneEntryCount; ++p) {
    const TwoToneEntry& e = t.Entry[static_cast<std::size_t>(p)];
    // Clear the entry's bit; never subtract from the byte, which would reach the neighbours'
    // bits for a flag other than 0 or 1.
    if (e.EmptyFlag == 0) image.ClearMapBit(TwoToneBitmap, p);
    const int a = TwoToneEntries + TwoToneEntrySize * p;
    image.SetWordLe(a + 0, e.Divider1.value);
    image.SetWordLe(a + 2, e.Divider2.value);
    image.SetWordLe(a + 4, e.Tone1.value);
    image.SetWordLe(a + 6, e.Tone2.value);
    const std::string_view name = TrimmedView(e.Name);
    RequireSingleByte(name, ctx.Codec);
    for (std::size_t j = 0; j < 7; ++j) {
      const uint8_t b = name.empty() ? 0x00 : (j < name.size() ? static_cast<uint8_t>(name[j]) : 0x20);
      image.SetByte(a + 8 + static_cast<int>(j), b);
    }
  }
}

}  // namespace

bool SetCommDataBy2Tone(CommImage& image, const RadioData& radio, const ImageCodingContext& ctx) {
  try {
    EncodeTwoTone(image, radio.SettingsPart.TwoToneData, ctx);
    return true;
  } catch (const ImageEncodeError&) {
    ctx.Note.Inform(QStringLiteral("SetCommDataBy2ToneError"));
    return false;
  }
}

void Set2ToneByCommData(const CommImage& image, RadioData& radio) {
  TwoToneData t;
  t.DecodeTone1.value = image.WordLe(TwoToneDecodeTone1);
  t.DecodeTone2.value = image.WordLe(TwoToneDecodeTone2);
  t.DecodeDivider1.value = image.WordLe(TwoToneDecodeDivider1);
  t.DecodeDivider2.value = image.WordLe(TwoToneDecodeDivider2);
  t.DecodeResponse = image.Byte(TwoToneDecodeResponse);
  t.Time1 = image.Byte(TwoToneTime1);
  t.Time2 = image.Byte(TwoToneTime1 + 1);
  t.Time3 = image.Byte(TwoToneTime1 + 2);
  t.Time4 = image.Byte(TwoToneTime1 + 3);
  t.Time5 = image.Byte(TwoToneTime1 + 4);
  t.SideTone = image.Byte(TwoToneSideTone);
  const uint8_t format = image.Byte(TwoToneFormat);
  t.ToneFormat = format > 14 ? 0 : format;
  t.ToneA = image.WordBe(TwoToneToneA);
  t.ToneB = image.WordBe(TwoToneToneA + 2);
  t.ToneC = image.WordBe(TwoToneToneA + 4);
  t.ToneD = image.WordBe(TwoToneToneA + 6);
  for (int p = 0; p < TwoToneEntryCount; ++p) {
    TwoToneEntry& e = t.Entry[static_cast<std::size_t>(p)];
    e.EmptyFlag = image.MapBit(TwoToneBitmap, p) ? 1 : 0;
    const int a = TwoToneEntries + TwoToneEntrySize * p;
    e.Divider1.value = image.WordLe(a + 0);
    e.Divider2.value = image.WordLe(a + 2);
    e.Tone1.value = image.WordLe(a + 4);
    e.Tone2.value = image.WordLe(a + 6);
    StoreImageText(e.Name, image, a + 8, 7, true);
  }
  radio.SettingsPart.TwoToneData = t;
}
