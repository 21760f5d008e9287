/*
 * Turns typed receive and transmit frequencies into values the radio accepts. The band texts of
 * the current variant are parsed into the four numeric edge arrays, and the six band-memory texts
 * into edge texts; every check reads these, so a change to BandLimitText needs ParseBandRanges
 * before the next check. Normal and limit tables test a value against all four bands, band-memory
 * sets against one hyper band. Inside, the value is put onto the raster of its band; outside, it
 * goes to the nearest edge, with the range warning when asked and a warnings object is set.
 * Offsets come from sending receive plus or minus the offset through the transmit check.
 */
#include "app/band_rules.h"

#include "app/freq_forms.h"
#include "app/value_warnings.h"
#include "app/vb_number.h"

#include <cmath>

namespace {

using Edges = std::array<double, BandRules::BandCount>;

// The range texts of the two band variants. The transmit table repeats its first band, so only
// two transmit bands exist in effect.
constexpr const char* kVariant0[BandRules::BandCount] = {
    "Rx(108 - 180 MHz) Tx(136 - 174 MHz)",
    "Rx(220 - 260 MHz) Tx(136 - 174 MHz)",
    "Rx(350 - 399 MHz) Tx(136 - 174 MHz)",
    "Rx(400 - 523 MHz) Tx(400 - 490 MHz)",
};
// Variant 1 keeps the receive ranges and narrows transmit to 144..146 and 430..440 MHz.
constexpr const char* kVariant1[BandRules::BandCount] = {
    "Rx(108 - 180 MHz) Tx(144 - 146 MHz)",
    "Rx(220 - 260 MHz) Tx(144 - 146 MHz)",
    "Rx(350 - 399 MHz) Tx(144 - 146 MHz)",
    "Rx(400 - 523 MHz) Tx(430 - 440 MHz)",
};

// The bands of the band-memory sets, 1..6. Band 3 ends at 390 MHz, below receive band 2.
constexpr const char* kHyperBands[BandRules::HyperBandCount] = {
    "108 - 180 MHz", "220 - 260 MHz", "350 - 390 MHz",
    "400 - 523 MHz", "136 - 174 MHz", "400 - 490 MHz",
};

// The amateur ranges in which the bandwidth is always 25 kHz.
constexpr double kAmateurLow1 = 144.0;
constexpr double kAmateurHigh1 = 147.9975;
constexpr double kAmateurLow2 = 430.0;
constexpr double kAmateurHigh2 = 449.9975;

// Raster steps in 10 Hz units: 2.5 kHz and 6.25 kHz.
constexpr int64_t kRasterFine = 250;
// A value is kept when it lies on either raster: 145.00625 MHz is on the 6.25 kHz raster but not
// the 2.5 kHz one, so both remainders are needed.
constexpr int64_t kRasterWide = 625;
constexpr double kUnitsPerMHz = 100000.0;

// "108 - 180 MHz": the lower edge is the first word, the upper edge the third.
void ReadEdges(const QString& part, double& low, double& high) {
  low = ToDouble(part.section(u' ', 0, 0));
  high = ToDouble(part.section(u' ', 2, 2));
}

// The text between open and the first ")" after it; "" when open is absent.
QString PartAfter(const QString& text, QLatin1String open) {
  const qsizetype start = text.indexOf(open);
  if (start < 0) return QString();
  const qsizetype from = start + open.size();
  // Without a closing ")" the rest of the text is taken.
  const qsizetype close = text.indexOf(u')', from);
  return close < 0 ? text.mid(from) : text.mid(from, close - from);
}

// Receive counts from the first band that holds the frequency, transmit from the last one; with
// the built-in tables both are whole MHz and give the same raster.
double RoundToRaster(double fre, const Edges& low, const Edges& high, bool lastBandCounts) {
  // Origin stays 0 when no band of the table holds the value, for example a band-memory value of
  // 120 MHz sent through the transmit rounding; the raster is then counted from 0 MHz.
  int64_t origin = 0;
  for (std::size_t i = 0; i < low.size(); ++i) {
    if (low[i] <= fre && fre <= high[i]) {
      origin = RoundHalfEven(low[i] * kUnitsPerMHz);
      if (!lastBandCounts) break;
    }
  }
  // Whole 10 Hz units make the remainders exact integers rather than floating-point leftovers.
  int64_t units = RoundHalfEven(fre * kUnitsPerMHz);
  const int64_t d = units - origin;
  const int64_t r = d % kRasterFine;
  const int64_t s = d % kRasterWide;
  // Off both rasters the value drops to the fine raster below. With band 108..180, 145.0137 MHz is
  // 14501370 units, d = 3701370, r = 120 and s = 120, so units become 14501250, 145.0125 MHz. A
  // negative d gives a negative remainder, which moves the value up toward the origin instead.
  if (r != 0 && s != 0) units -= r;
  return static_cast<double>(units) / kUnitsPerMHz;
}

double NearestEdge(double fre, const Edges& low, const Edges& high) {
  // Starts at low edge 0 and replaces it only on a strictly smaller distance, which gives the tie
  // rule. Variant 0 receive: 190 MHz is 10 from 180 and 30 from 220, so 180.
  double best = low[0];
  double dist = std::fabs(fre - best);
  for (std::size_t i = 0; i < low.size(); ++i) {
    for (const double edge : {low[i], high[i]}) {
      if (std::fabs(fre - edge) < dist) {
        best = edge;
        dist = std::fabs(fre - edge);
      }
    }
  }
  return best;
}

bool InAnyBand(double fre, const Edges& low, const Edges& high) {
  for (std::size_t i = 0; i < low.size(); ++i) {
    // InRange takes the upper edge before the lower one.
    if (InRange(fre, high[i], low[i])) return true;
  }
  return false;
}

bool IsNormalOrLimit(int tableType) { return tableType == 0 || tableType == 1; }
bool IsHyperSet(int tableType) { return tableType == 2 || tableType == 3; }

}  // namespace

bool InRange(double value, double upper, double lower) { return lower <= value && value <= upper; }

bool IsInSubBand(double fre) {
  return (136.0 <= fre && fre <= 174.0) || (400.0 <= fre && fre <= 490.0);
}

// Both tables are filled here, so the checks work without a SetBandLimits call.
BandRules::BandRules(ValueWarnings* warnings) : warnings_(warnings) {
  InitHyperBands();
  SetBandLimits(0);
}

void BandRules::Warn(bool warn) const {
  if (warn && warnings_) warnings_->RangeWarning();
}

void BandRules::SetBandLimits(int bandVariant) {
  // Any value but 1 picks variant 0.
  const auto& texts = bandVariant == 1 ? kVariant1 : kVariant0;
  for (std::size_t i = 0; i < BandLimitText.size(); ++i) BandLimitText[i] = QString::fromLatin1(texts[i]);
  ParseBandRanges();
}

void BandRules::ParseBandRanges() {
  for (int i = 0; i < BandCount; ++i) ParseBandRange(BandLimitText[static_cast<std::size_t>(i)], i);
}

void BandRules::ParseBandRange(const QString& rangeText, int index) {
  if (index < 0 || index >= BandCount) return;
  const auto at = static_cast<std::size_t>(index);
  ReadEdges(PartAfter(rangeText, QLatin1String("Rx(")), RxBandLow[at], RxBandHigh[at]);
  ReadEdges(PartAfter(rangeText, QLatin1String("Tx(")), TxBandLow[at], TxBandHigh[at]);
}

void BandRules::InitHyperBands() {
  for (int band = 1; band <= HyperBandCount; ++band) {
    const auto at = static_cast<std::size_t>(band);
    // Index 0 of the hyper arrays stays empty; band n reads text n-1.
    HyperBandRange[at] = QString::fromLatin1(kHyperBands[at - 1]);
    SplitHyperBand(HyperBandRange[at], band);
  }
}

void BandRules::SplitHyperBand(const QString& hyperText, int band) {
  if (band < 1 || band > HyperBandCount) return;
  double low = 0;
  double high = 0;
  ReadEdges(hyperText, low, high);
  const auto at = static_cast<std::size_t>(band);
  HyperBandLow[at] = NumberText(low);
  HyperBandHigh[at] = NumberText(high);
}

QString BandRules::HyperBandCaption(int band) const {
  if (band < 1 || band > HyperBandCount) return QString();
  // Bands 1..4 repeat the receive ranges and 5..6 the transmit ranges of variant 0, which the
  // prefixes follow.
  return (band <= 4 ? QStringLiteral("L-") : QStringLiteral("R-")) + HyperBandLow[static_cast<std::size_t>(band)];
}

QString BandRules::HyperBandText(int band) const {
  if (band < 1 || band > HyperBandCount) return QString();
  return HyperBandLow[static_cast<std::size_t>(band)] + QStringLiteral(" MHz");
}

double BandRules::RoundToRasterRx(double fre) const {
  return RoundToRaster(fre, RxBandLow, RxBandHigh, false);
}

double BandRules::RoundToRasterTx(double fre) const {
  return RoundToRaster(fre, TxBandLow, TxBandHigh, true);
}

double BandRules::RxNearestEdge(double fre, bool warn) const {
  Warn(warn);
  return NearestEdge(fre, RxBandLow, RxBandHigh);
}

double BandRules::TxNearestEdge(double fre, bool warn) const {
  Warn(warn);
  return NearestEdge(fre, TxBandLow, TxBandHigh);
}

bool BandRules::HyperEdges(int band, double& low, double& high) const {
  if (band < 1 || band > HyperBandCount) return false;
  const auto at = static_cast<std::size_t>(band);
  low = ToDouble(HyperBandLow[at]);
  high = ToDouble(HyperBandHigh[at]);
  return true;
}

bool BandRules::IsInHyperBand(double fre, int band) const {
  double low = 0;
  double high = 0;
  return HyperEdges(band, low, high) && low <= fre && fre <= high;
}

double BandRules::HyperNearestEdge(double fre, bool warn, int band) const {
  Warn(warn);
  double low = 0;
  double high = 0;
  if (!HyperEdges(band, low, high)) return 0;
  // An equal distance gives the high edge. Band 3 (350..390): 395 MHz gives 390.
  return std::fabs(fre - high) > std::fabs(fre - low) ? low : high;
}

double BandRules::RxBandCheck(double fre, bool warn, int tableType, int band) const {
  if (IsNormalOrLimit(tableType)) {
    // A value pulled to an edge is not put onto the raster again: the edges lie on it.
    return InAnyBand(fre, RxBandLow, RxBandHigh) ? RoundToRasterRx(fre) : RxNearestEdge(fre, warn);
  }
  if (IsHyperSet(tableType)) {
    return IsInHyperBand(fre, band) ? RoundToRasterRx(fre) : HyperNearestEdge(fre, warn, band);
  }
  // Any other table type gives 0 without a warning.
  return 0;
}

double BandRules::TxBandCheck(double fre, bool warn, int tableType, int band) const {
  if (IsNormalOrLimit(tableType)) {
    return InAnyBand(fre, TxBandLow, TxBandHigh) ? RoundToRasterTx(fre) : TxNearestEdge(fre, warn);
  }
  if (IsHyperSet(tableType)) {
    return IsInHyperBand(fre, band) ? RoundToRasterTx(fre) : HyperNearestEdge(fre, warn, band);
  }
  return 0;
}

double BandRules::RxDefaultFre(bool warn, int tableType, int band) const {
  Warn(warn);
  // The warning is raised before the default is chosen, even when the table type yields 0.
  if (IsNormalOrLimit(tableType)) return RxBandLow[0];
  double low = 0;
  double high = 0;
  if (IsHyperSet(tableType) && HyperEdges(band, low, high)) return low;
  return 0;
}

double BandRules::TxDefaultFre(bool warn, int tableType, int band) const {
  Warn(warn);
  if (IsNormalOrLimit(tableType)) return TxBandLow[0];
  double low = 0;
  double high = 0;
  if (IsHyperSet(tableType) && HyperEdges(band, low, high)) return low;
  return 0;
}

QString BandRules::CheckRxFreText(const QString& value, bool warn, int tableType, int band) const {
  bool ok = false;
  const double fre = ToDouble(value, &ok);
  // A text that is not a number skips the band check and gives the table's default, the low edge
  // of receive band 0 or of the hyper band, 108 for table 0.
  if (!ok) return FormatNumber(RxDefaultFre(warn, tableType, band), u"000.00000");
  return CheckRxFreText(fre, warn, tableType, band);
}

QString BandRules::CheckRxFreText(double value, bool warn, int tableType, int band) const {
  return FormatNumber(RxBandCheck(value, warn, tableType, band), u"000.00000");
}

QString BandRules::CheckTxFreText(const QString& value, bool warn, int tableType, int band) const {
  bool ok = false;
  const double fre = ToDouble(value, &ok);
  if (!ok) return FormatNumber(TxDefaultFre(warn, tableType, band), u"000.00000");
  return CheckTxFreText(fre, warn, tableType, band);
}

QString BandRules::CheckTxFreText(double value, bool warn, int tableType, int band) const {
  return FormatNumber(TxBandCheck(value, warn, tableType, band), u"000.00000");
}

QString BandRules::CheckFreText(const QString& value, bool isRx, bool warn) const {
  return isRx ? CheckRxFreText(value, warn, 0, 0) : CheckTxFreText(value, warn, 0, 0);
}

QString BandRules::CalcOffsetText(const QString& offsetText, const QString& rxText, int offsetDir,
                                  bool warn, int tableType, int band) const {
  bool offsetOk = false;
  bool rxOk = false;
  const double offset = ToDouble(offsetText, &offsetOk);
  const double rx = ToDouble(rxText, &rxOk);
  if (!offsetOk || !rxOk) return QStringLiteral("000.00000");

  // Directions 0 and 2 add the offset; every other value subtracts it.
  const bool above = offsetDir == 0 || offsetDir == 2;
  const double tx = Round15(above ? rx + offset : rx - offset);
  const QString txText = FormatNumber(TxBandCheck(tx, warn, tableType, band), u"000.00000");
  // The offset is measured to the transmit value as formatted, not to the unrounded result of the
  // check.
  const double txShown = ToDouble(txText);
  // Variant 1, receive 150, offset 1, direction 2: transmit 151 lies in no transmit band and is
  // pulled to 146, so the signed result is 146 - 150 = -4.
  return FormatNumber(above ? txShown - rx : rx - txShown, u"000.00000");
}

OffsetResult BandRules::CalcOffset(const QString& offsetText, const QString& rxText, int offsetDir,
                                   bool warn, int tableType, int band) const {
  const QString signedText = CalcOffsetText(offsetText, rxText, offsetDir, warn, tableType, band);
  // A text starting with "-" is the crossed case; the sign is cut off and the direction turned, so
  // the example above stores 4 with direction 1, putting transmit at 150 - 4 = 146 where the check
  // left it.
  if (!signedText.startsWith(u'-')) return {signedText, static_cast<int16_t>(offsetDir)};
  // The check moved the transmit frequency across the receive frequency: the same distance on
  // the other side. Directions other than 0..2 subtract, like 1, so they turn to 2 as well.
  const bool wasAbove = offsetDir == 0 || offsetDir == 2;
  return {signedText.mid(1), static_cast<int16_t>(wasAbove ? 1 : 2)};
}

OffsetResult BandRules::CheckedOffset(const QString& offsetText, const QString& rxText, int offsetDir, int tableType,
                                      int band) const {
  // The held warning gets the offset asked for before the check and the kept offset after it, the
  // two texts the warning names.
  HeldRangeWarning held(warnings_, CorrectedFieldTexts::Offset, offsetText);
  OffsetResult result = CalcOffset(offsetText, rxText, offsetDir, true, tableType, band);
  held.Stored(result.OffsetText);
  return result;
}

int BandRules::FindRxBand(const QString& rxShow) const {
  bool ok = false;
  const double fre = ToDouble(TrimNullStr(rxShow), &ok);
  // A text that is not a number gives 4, the same as a frequency in no band.
  if (!ok) return BandCount;
  return FindRxBand(fre);
}

int BandRules::FindRxBand(double fre) const {
  for (std::size_t i = 0; i < RxBandLow.size(); ++i) {
    // The first band holding the value wins; with the built-in tables the receive bands do not
    // overlap.
    if (RxBandLow[i] <= fre && fre <= RxBandHigh[i]) return static_cast<int>(i);
  }
  return BandCount;
}

int16_t BandRules::WideNarrowRule(const QString& rxShow, int16_t wideNarrow) const {
  bool ok = false;
  const double fre = ToDouble(TrimNullStr(rxShow), &ok);
  if (!ok) return wideNarrow;
  // Both range ends are inclusive: 147.9975 gives 0, 148 keeps the given value, as does a text
  // that is no number.
  if ((kAmateurLow1 <= fre && fre <= kAmateurHigh1) ||
      (kAmateurLow2 <= fre && fre <= kAmateurHigh2)) {
    return 0;
  }
  return wideNarrow;
}
