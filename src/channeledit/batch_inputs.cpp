/*
 * Normalises the texts of the batch editor's boxes. Frequencies, offsets and steps are converted
 * to 10 Hz units, snapped by RasterRule and formatted back; the other boxes fall back to "0" or
 * are cut or capped. BatchLeaveRule chooses the rule for the box being left. RangeBoxChange and
 * StepBoxChange correct text as it is typed, and BatchBoxKeys with BatchBoxAccepts decides which
 * characters a box takes.
 */
#include "channeledit/batch_inputs.h"

#include "app/band_rules.h"
#include "app/channel_record.h"
#include "app/config_defaults.h"
#include "app/vb_number.h"

#include <cmath>

namespace {

constexpr int64_t FineGrid = 250;    // 2.5 kHz in 10 Hz units
constexpr int64_t SixGrid = 625;     // 6.25 kHz
constexpr double MhzUnits = 100000;  // 10 Hz units per MHz
constexpr double KhzUnits = 100;     // 10 Hz units per kHz
constexpr double MaxStepKhz = 1000;

// Rounded with Round15 and then to a whole number with RoundHalfEven; 145.5 MHz gives 14550000.
int64_t ToUnits(double value, double unitsPer) { return RoundHalfEven(Round15(value * unitsPer)); }

QString Mhz(double value) { return FormatNumber(value, u"#0.00000"); }

}  // namespace

int64_t RasterRule(int64_t n, int64_t base) {
  const int64_t d = n - base;
  const int64_t fine = d % FineGrid;  // truncating: the remainder has the sign of d
  if (fine != 0 && d % SixGrid != 0) return n - fine;
  return n;
}

QString DefaultData(const QString& text, const QString& defaultText) { return IsNumeric(text) ? text : defaultText; }

// Uses the first band that contains fre and snaps relative to that band's rounded lower edge. A
// frequency outside every band returns the first band's lower edge, unsnapped.
double StepDataFre(double fre, bool receiveBands, const BandRules& rules) {
  const auto& low = receiveBands ? rules.RxBandLow : rules.TxBandLow;
  const auto& high = receiveBands ? rules.RxBandHigh : rules.TxBandHigh;
  for (std::size_t i = 0; i < low.size(); ++i) {
    if (low[i] <= fre && fre <= high[i]) {
      const int64_t base = ToUnits(std::round(low[i]), MhzUnits);
      return static_cast<double>(RasterRule(ToUnits(fre, MhzUnits), base)) / MhzUnits;
    }
  }
  return low[0];
}

QString StepDataFree(const QString& text) {
  const double value = IsNumeric(text) ? ToDouble(text) : 0.0;
  // A non-numeric text counts as 0; the offset is snapped relative to 0 in MHz.
  return Mhz(static_cast<double>(RasterRule(ToUnits(value, MhzUnits), 0)) / MhzUnits);
}

QString StepData(const QString& text) {
  const double value = IsNumeric(text) ? ToDouble(text) : 0.0;
  // Works in 10 Hz units per kHz: "6.25" gives 625 and is kept, while "3" gives 300 and is snapped
  // to 250, which is 2.5 kHz.
  return NumberText(static_cast<double>(RasterRule(ToUnits(value, KhzUnits), 0)) / KhzUnits);
}

void BatchLeaveRule(BatchBoxTexts& boxes, int box, const BandRules& rules) {
  if (box < 0 || box >= BatchBoxCount) return;
  QString& text = boxes[static_cast<std::size_t>(box)];
  switch (box) {
    case RxStartBox:
    case TxStartBox: {
      const bool rx = box == RxStartBox;
      // The text is first checked by CheckFreText for the receive or transmit bands, then snapped
      // within its band.
      const double checked = ToDouble(rules.CheckFreText(text, rx, false));
      text = Mhz(StepDataFre(checked, rx, rules));
      break;
    }
    case RxStepBox:
    case TxStepBox: text = StepData(text); break;
    case OffsetBox: text = StepDataFree(text); break;
    case DecodeIntervalBox:
    case EncodeIntervalBox:
    case FirstIdBox: text = DefaultData(text, QStringLiteral("0")); break;
    case IdStepBox: {
      text = DefaultData(text, QStringLiteral("0"));
      // The step stays shorter than the wrap of the numeric name.
      const qsizetype width = boxes[FirstIdBox].size();
      if (text.size() > width) text = text.left(width);
      break;
    }
    default: break;  // the name keeps what was typed
  }
}

QString CustomToneLeaveRule(const QString& text) { return CheckToneFreq(text); }

QString RangeBoxChange(const QString& text) {
  if (!IsNumeric(text)) return QStringLiteral("0");
  const double value = ToDouble(text);
  if (value > MaxNormalChannels) return QString::number(MaxNormalChannels);
  if (value < 0) return QStringLiteral("0");
  // Above MaxNormalChannels the result is the maximum, below 0 it is "0", and otherwise the value
  // is truncated, so "12.9" gives "12".
  return QString::number(static_cast<int>(std::trunc(value)));
}

QString StepBoxChange(const QString& text) {
  // Only a numeric value above 1000 is replaced; "2000" becomes "1000" and "abc" is kept.
  if (IsNumeric(text) && ToDouble(text) > MaxStepKhz) return QStringLiteral("1000");
  return text;
}

bool BatchBoxAccepts(BatchKeys keys, QChar ch) {
  const char16_t c = ch.unicode();
  // Only ASCII digits and letters count, so other scripts' digits and letters are refused.
  const bool digit = c >= u'0' && c <= u'9';
  switch (keys) {
    case BatchKeys::Digits: return digit;
    case BatchKeys::DigitsAndPoint: return digit || c == u'.';
    case BatchKeys::LettersDigits: return digit || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
  }
  return false;
}

BatchKeys BatchBoxKeys(int box) {
  // Boxes numbered from RxStartBox through TxStepBox take a decimal point, the name box takes
  // letters and digits, and every other box takes digits only.
  if (box >= RxStartBox && box <= TxStepBox) return BatchKeys::DigitsAndPoint;
  if (box == NameBox) return BatchKeys::LettersDigits;
  return BatchKeys::Digits;
}
