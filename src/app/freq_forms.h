#pragma once
// The frequency forms and the conversions among them:
//   display form   "435.12500"   MHz, pattern "000.00000", "" when empty
//   channel form   "043512500"   9 digits in 10 Hz units (RxFre, OffsetFre), "FFFFFFFFF" when empty
//   code form      "04351250"    8 digits in 100 Hz units (TvFre), "FFFFFFFF" when empty
//   offset form    "5.00000"     pattern "0.00000", "0.00000" when empty
// The conversions know nothing of bands; pulling a value into a band is BandRules' job. The few
// that need the first band edge or the warning boxes take the BandRules of the configuration.

#include "app/fixed_text.h"

#include <QString>

#include <cstddef>

class BandRules;

// The valid range of the TV list frequencies (MHz, both edges valid).
inline constexpr double TvFreMin = 10.0;
inline constexpr double TvFreMax = 999.0;

inline constexpr char EmptyChannelFre[] = "FFFFFFFFF";
inline constexpr char EmptyCodeFre[] = "FFFFFFFF";

// The logical value of a fixed-length text: trailing blanks removed first, then cut before the
// first NUL. Nothing is trimmed after the cut, so "AB \0\0" gives "AB ".
QString TrimNullStr(const QString& text);
// The same for a record field holding ASCII (frequencies, codes): its bytes read as Latin-1.
template <std::size_t N>
QString TrimNullStr(const FixedText<N>& field) {
  return TrimNullStr(field.Ascii());
}

// Channel form to display form; "" for an empty field. A field that holds neither shows the
// "Not IsNumeric" box and gives the first receive band's lower edge as plain text ("108").
QString FreDataToShow(const QString& data, const BandRules& rules);

// Display form (or a whole number of MHz) to channel form, rounded to the nearest 10 Hz; "" for
// "". A text that is no number gives the empty field "FFFFFFFFF".
QString FreShowToData(const QString& shown);

// Channel-form offset to the offset form; "0.00000" for an empty field, and with the
// "Not IsNumeric" box for a field that holds no number.
QString OffsetDataToShow(const QString& data, const BandRules& rules);

// Code form to the TV display text ("#0.0000"); "" for an empty field. A field that holds no
// number shows the "Not IsNumeric" box and gives "10.0000".
QString Fre8ToShow(const QString& data, const BandRules& rules);

// TV display text to code form; "" for "", "FFFFFFFF" for a text that is no number.
QString FreShowTo8(const QString& shown);

// The value clamped to TvFreMin..TvFreMax, with the range warning when it was clamped.
double TvClampFre(double fre, const BandRules& rules);
// TvFreMin, with the range warning.
double TvDefaultFre(const BandRules& rules);

// A typed TV list frequency as TV display text, clamped into range; a text that is no number
// gives the default, with the warning.
QString CheckTvFreText(const QString& value, const BandRules& rules);
QString CheckTvFreText(double value, const BandRules& rules);
