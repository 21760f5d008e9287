/*
 * Moves the Two-Tone head between its stored fields and the dialog's controls: ShowTwoToneHead
 * fills the controls, the Choose, SetToneText and ToneLeft methods react to edits, and
 * GetTwoToneHead writes them back. Showing also changes the data: it resets an invalid side tone
 * and unset tones. Writing normalizes the tone boxes, clamps every list index and derives the
 * decode dividers and tones from the boxes the chosen format uses.
 */
#include "signalling/two_tone_head.h"

#include "app/text_helpers.h"
#include "app/vb_number.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double DividerClockHz = 9.6e6;

// The fallback item of each time list for a stored index outside it.
constexpr std::array<int, TwoToneTimeListCount> TimeFallback = {0, 0, 5, 10, 0};
// Item counts of the time lists; the first three store item + 5, the last two the item itself.
constexpr std::array<int, TwoToneTimeListCount> TimeCount = {96, 96, 96, 21, 251};

// Tones A..D for a stored tone whose high byte is 0 or 255 (never set).
constexpr std::array<uint16_t, TwoToneToneBoxCount> ToneDefaults = {3217, 9281, 6265, 20438};

int IndexOr(int index, int count, int fallback) { return index >= 0 && index < count ? index : fallback; }

// Boxes 0..3 map to ToneA..ToneD in this order, matching the formats' box indexes.
std::array<uint16_t*, TwoToneToneBoxCount> Tones(TwoToneData& t) { return {&t.ToneA, &t.ToneB, &t.ToneC, &t.ToneD}; }

QString Clamped(double value, double low) { return NumberText(std::clamp(value, low, TwoToneMaxHz)); }

}  // namespace

const std::array<TwoToneFormat, TwoToneFormatCount>& TwoToneFormats() {
  static const std::array<TwoToneFormat, TwoToneFormatCount> formats = {{
      {"A-B", 0, 1}, {"A-C", 0, 2}, {"A-D", 0, 3}, {"B-A", 1, 0}, {"B-C", 1, 2},
      {"B-D", 1, 3}, {"C-A", 2, 0}, {"C-B", 2, 1}, {"C-D", 2, 3}, {"D-A", 3, 0},
      {"D-B", 3, 1}, {"D-C", 3, 2}, {"Long A", 0, TwoToneNoBox}, {"Long B", 1, TwoToneNoBox},
      {"Long C", 2, TwoToneNoBox},
  }};
  return formats;
}

std::array<bool, TwoToneToneBoxCount> TwoToneBoxesEnabled(int format) {
  std::array<bool, TwoToneToneBoxCount> enabled{};
  // An out-of-range format enables no box; e.g. format 4 "B-C" enables boxes 1 and 2, "Long A"
  // only box 0.
  if (format < 0 || format >= TwoToneFormatCount) return enabled;
  const TwoToneFormat& f = TwoToneFormats()[static_cast<std::size_t>(format)];
  enabled[static_cast<std::size_t>(f.First)] = true;
  if (f.Second != TwoToneNoBox) enabled[static_cast<std::size_t>(f.Second)] = true;
  return enabled;
}

QChar TwoToneToneChar(QChar ch) { return IsDecimalChar(ch) ? ch : QChar(); }

// Only ASCII characters that the name rule accepts.
QChar TwoToneNameChar(QChar ch) { return NameTakesChar(ch) && ch.unicode() <= 127 ? ch : QChar(); }

QString CheckToneFreBox(const QString& text) {
  bool ok = false;
  const double value = ToDouble(text, &ok);
  // Non-numbers become "2000"; numbers are clamped to TwoToneOkMinHz..TwoToneMaxHz and
  // reformatted.
  return ok ? Clamped(value, TwoToneOkMinHz) : QStringLiteral("2000");
}

QString ToneBoxLeft(const QString& text) {
  // An empty box becomes the edit minimum, while other non-numbers become "2000".
  if (text.isEmpty()) return Clamped(0, TwoToneEditMinHz);
  bool ok = false;
  const double value = ToDouble(text, &ok);
  return ok ? Clamped(value, TwoToneEditMinHz) : QStringLiteral("2000");
}

uint16_t ToneTenths(double hz) {
  // E.g. 1000.05 Hz → 10000.5 → 10000 (half to even); negative results store 0, oversized ones
  // 65535.
  return static_cast<uint16_t>(std::clamp<int64_t>(RoundHalfEven(Round15(hz * 10)), 0, 0xFFFF));
}

uint16_t ToneDivider(double hz, int factor) {
  // Zero, negative or NaN frequencies and nonpositive factors give 0; e.g. 1000 Hz with factor 4 →
  // 9.6e6 / 4000 = 2400.
  if (!(hz > 0) || factor <= 0) return 0;
  // Round15 first, so a quotient that is whole in decimal is not cut one below by binary noise.
  return static_cast<uint16_t>(std::clamp(std::trunc(Round15(DividerClockHz / (factor * hz))), 0.0, 65535.0));
}

// Unlike UserToneText it keeps the leading zero: 5 → "0.5".
QString TenthsText(unsigned tenths) { return FormatNumber(tenths / 10.0, u"#0.0"); }

TwoToneHeadControls ShowTwoToneHead(TwoToneData& t) {
  TwoToneHeadControls c;
  c.DecodeLists[TwoToneFormatList].Index = IndexOr(t.ToneFormat, TwoToneFormatCount, 0);
  c.DecodeLists[TwoToneResponseList].Index = IndexOr(t.DecodeResponse, 3, 0);
  // E.g. Time1 = 12 shows item 7; Time1 = 3 gives −2, outside the list, so item 0; Time4 = 30 is
  // beyond 21 items and falls to item 10.
  const std::array<int, TwoToneTimeListCount> stored = {t.Time1 - 5, t.Time2 - 5, t.Time3 - 5, t.Time4, t.Time5};
  for (std::size_t i = 0; i < stored.size(); ++i) c.TimeLists[i].Index = IndexOr(stored[i], TimeCount[i], TimeFallback[i]);
  if (t.SideTone > 1) t.SideTone = 0;
  c.SideTone.Checked = t.SideTone == 1;
  // The boxes of the stored format, not of the list's fallback: a format beyond the list shows
  // "A-B" with every box disabled.
  const auto enabled = TwoToneBoxesEnabled(t.ToneFormat);
  const auto tones = Tones(t);
  for (std::size_t i = 0; i < tones.size(); ++i) {
    const unsigned high = *tones[i] >> 8;
    // The high-byte test treats any value below 256 or from 0xFF00 up as unset, and the default is
    // written into the data.
    if (high == 0 || high == 0xFF) *tones[i] = ToneDefaults[i];
    c.Tones[i].Text = TenthsText(*tones[i]);
    c.Tones[i].Enabled = enabled[i];
  }
  return c;
}

void TwoToneHeadControls::ChooseTimeList(int list, int index) {
  if (list >= 0 && list < TwoToneTimeListCount) TimeLists[static_cast<std::size_t>(list)].SetAtOrNone(index);
}

void TwoToneHeadControls::ChooseDecodeList(int list, int index) {
  if (list < 0 || list >= TwoToneDecodeListCount) return;
  DialogList& chosen = DecodeLists[static_cast<std::size_t>(list)];
  chosen.SetAtOrNone(index);
  if (list != TwoToneFormatList) return;
  // A new format enables just its boxes; the texts of disabled boxes are kept.
  const auto enabled = TwoToneBoxesEnabled(chosen.Index);
  for (std::size_t i = 0; i < Tones.size(); ++i) Tones[i].Enabled = enabled[i];
}

void TwoToneHeadControls::SetToneText(int box, const QString& text) {
  if (box >= 0 && box < TwoToneToneBoxCount) Tones[static_cast<std::size_t>(box)].Text = text;
}

void TwoToneHeadControls::ToneLeft(int box) {
  if (box < 0 || box >= TwoToneToneBoxCount) return;
  QString& tone = Tones[static_cast<std::size_t>(box)].Text;
  tone = ToneBoxLeft(tone);
}

void GetTwoToneHead(TwoToneData& t, TwoToneHeadControls& c) {
  // Indexes are clamped, so a negative index stores item 0, e.g. Time1 = 5.
  auto chosen = [](const DialogList& list, int count) { return static_cast<uint8_t>(std::clamp(list.Index, 0, count - 1)); };
  auto& time = c.TimeLists;
  t.DecodeResponse = chosen(c.DecodeLists[TwoToneResponseList], 3);
  t.Time4 = chosen(time[TwoToneInterval], TimeCount[TwoToneInterval]);
  t.Time3 = static_cast<uint8_t>(chosen(time[TwoToneDuration3], TimeCount[TwoToneDuration3]) + 5);
  t.Time1 = static_cast<uint8_t>(chosen(time[TwoToneDuration1], TimeCount[TwoToneDuration1]) + 5);
  t.Time2 = static_cast<uint8_t>(chosen(time[TwoToneDuration2], TimeCount[TwoToneDuration2]) + 5);
  t.Time5 = chosen(time[TwoToneResetTime], TimeCount[TwoToneResetTime]);
  t.SideTone = c.SideTone.Checked ? 1 : 0;
  // Boxes are normalized before the format's frequencies are read, and the controls keep the
  // normalized texts.
  for (DialogText& tone : c.Tones) tone.Text = CheckToneFreBox(tone.Text);
  t.ToneFormat = chosen(c.DecodeLists[TwoToneFormatList], TwoToneFormatCount);

  // ToneFormat was clamped just above, so it is a valid index into the formats.
  const TwoToneFormat& f = TwoToneFormats()[t.ToneFormat];
  const double x = ToDouble(c.Tones[static_cast<std::size_t>(f.First)].Text);
  const double y = f.Second == TwoToneNoBox ? 0.0 : ToDouble(c.Tones[static_cast<std::size_t>(f.Second)].Text);
  t.DecodeDivider1.value = DecodeDivider(x);
  t.DecodeTone1.value = ToneTenths(x);
  // A Long format has no second box, so y is 0 and the second divider and tone are zeroed.
  if (y > 0) {
    t.DecodeDivider2.value = DecodeDivider(y);
    t.DecodeTone2.value = ToneTenths(y);
  } else {
    t.DecodeDivider2.value = 0;
    t.DecodeTone2.value = 0;
  }
  const auto tones = Tones(t);
  // All four boxes are stored, including those the format leaves disabled.
  for (std::size_t i = 0; i < tones.size(); ++i) *tones[i] = ToneTenths(ToDouble(c.Tones[i].Text));
}
