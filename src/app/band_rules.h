#pragma once
// The bands the radio may receive and transmit in, and the rules every entered frequency goes
// through: a value outside the bands is pulled to the nearest band edge (with the range warning
// when the caller asks), a value inside is put onto the 2.5 kHz / 6.25 kHz channel raster.
//
// Table types are the channel tables: 0 normal channels, 1 limit table, 2 and 3 the band-memory
// sets. For the band-memory sets the band argument is the channel number 1..6, which is also the
// hyper band the channel belongs to; tables 0 and 1 ignore it.

#include <QString>

#include <array>
#include <cstdint>

class ValueWarnings;

// An offset ready to store: the offset form without a sign and the direction that goes with it.
struct OffsetResult {
  QString OffsetText;
  int16_t OffsetDir = 0;

  bool operator==(const OffsetResult&) const = default;
};

// True when lower <= value <= upper (note the argument order: upper edge first).
bool InRange(double value, double upper, double lower);

// True in the sub-bands 136..174 and 400..490 MHz.
bool IsInSubBand(double fre);

class BandRules {
 public:
  static constexpr int BandCount = 4;
  static constexpr int HyperBandCount = 6;

  // Ready to use: the hyper bands and the band tables of variant 0, as at start. Warnings may be
  // null, which makes every check silent.
  explicit BandRules(ValueWarnings* warnings = nullptr);

  ValueWarnings* Warnings() const { return warnings_; }
  void SetWarnings(ValueWarnings* warnings) { warnings_ = warnings; }

  // Band tables of the current variant, indexes 0..3, MHz.
  std::array<QString, BandCount> BandLimitText;
  std::array<double, BandCount> RxBandLow{};
  std::array<double, BandCount> RxBandHigh{};
  std::array<double, BandCount> TxBandLow{};
  std::array<double, BandCount> TxBandHigh{};

  // Hyper bands, indexes 1..6 (index 0 unused); the edges are number texts ("108").
  std::array<QString, HyperBandCount + 1> HyperBandRange;
  std::array<QString, HyperBandCount + 1> HyperBandLow;
  std::array<QString, HyperBandCount + 1> HyperBandHigh;

  // Rebuilds the band tables for a band variant: 1 is variant 1, any other value variant 0.
  void SetBandLimits(int bandVariant);
  void ParseBandRanges();
  // Reads "Rx(108 - 180 MHz) Tx(136 - 174 MHz)" into the four limit arrays at index.
  void ParseBandRange(const QString& rangeText, int index);

  void InitHyperBands();
  // Reads "108 - 180 MHz" into HyperBandLow and HyperBandHigh of band 1..6.
  void SplitHyperBand(const QString& hyperText, int band);
  // "L-108" for bands 1..4, "R-136" for bands 5..6; "" for any other band.
  QString HyperBandCaption(int band) const;
  // "108 MHz"; "" for a band outside 1..6.
  QString HyperBandText(int band) const;

  // The frequency on the channel raster, counted from the lower edge of its band.
  double RoundToRasterRx(double fre) const;
  double RoundToRasterTx(double fre) const;

  // The nearest edge over all bands; a tie goes to the edge met first (low 0, high 0, low 1...).
  double RxNearestEdge(double fre, bool warn) const;
  double TxNearestEdge(double fre, bool warn) const;

  // Hyper band checks; a band outside 1..6 holds nothing and has no edges (0).
  bool IsInHyperBand(double fre, int band) const;
  double HyperNearestEdge(double fre, bool warn, int band) const;

  // The frequency after the band check: on the raster when inside, else at the nearest edge.
  double RxBandCheck(double fre, bool warn, int tableType, int band) const;
  double TxBandCheck(double fre, bool warn, int tableType, int band) const;

  // The default frequency of the table (and band), with the warning when asked.
  double RxDefaultFre(bool warn, int tableType, int band) const;
  double TxDefaultFre(bool warn, int tableType, int band) const;

  // A typed value as checked display-form text; a text that is no number gives the default.
  QString CheckRxFreText(const QString& value, bool warn, int tableType, int band) const;
  QString CheckRxFreText(double value, bool warn, int tableType, int band) const;
  QString CheckTxFreText(const QString& value, bool warn, int tableType, int band) const;
  QString CheckTxFreText(double value, bool warn, int tableType, int band) const;
  // The checks of the normal channel table (the batch editor's).
  QString CheckFreText(const QString& value, bool isRx, bool warn) const;

  // The offset left after the transmit frequency (receive +/- offset by the direction: 0 none,
  // 1 transmit below, 2 transmit above) went through the transmit check, "000.00000". Signed:
  // it is negative when the check moved the transmit frequency across the receive frequency.
  QString CalcOffsetText(const QString& offsetText, const QString& rxText, int offsetDir, bool warn,
                         int tableType, int band) const;
  // The same offset as a channel can store it: never negative. When the signed offset is
  // negative the size is kept and the direction turned (1 becomes 2; 0 and 2 become 1), so the
  // transmit frequency stays where the check put it.
  OffsetResult CalcOffset(const QString& offsetText, const QString& rxText, int offsetDir, bool warn,
                          int tableType, int band) const;
  // CalcOffset with the range warning, whose second line names the offset asked for and the one kept.
  OffsetResult CheckedOffset(const QString& offsetText, const QString& rxText, int offsetDir, int tableType,
                             int band) const;

  // Index 0..3 of the receive band of a display-form frequency; 4 when none or not a number.
  int FindRxBand(const QString& rxShow) const;
  // The same for a frequency already read as MHz.
  int FindRxBand(double fre) const;

  // The bandwidth to store for a receive frequency: 0 (25 kHz) in the amateur ranges
  // 144..147.9975 and 430..449.9975 MHz, else the given value.
  int16_t WideNarrowRule(const QString& rxShow, int16_t wideNarrow) const;

 private:
  void Warn(bool warn) const;
  bool HyperEdges(int band, double& low, double& high) const;

  ValueWarnings* warnings_ = nullptr;
};
