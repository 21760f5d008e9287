/*
 * Converts frequency texts between the stored digit forms and the shown decimal forms, reporting
 * bad values through the BandRules' warning boxes when it has any. Stored fields are read by
 * putting a point after the fourth digit, so channel and code forms both read as MHz. Shown values
 * go back by scaling MHz into 10 Hz or 100 Hz units. TV list values are clamped into
 * TvFreMin..TvFreMax.
 */
#include "app/freq_forms.h"

#include "app/band_rules.h"
#include "app/value_warnings.h"
#include "app/vb_number.h"

namespace {

void NotNumeric(const BandRules& rules) {
  // A rules object without warnings silences the box but keeps the fallback value.
  if (ValueWarnings* warnings = rules.Warnings()) warnings->NotNumeric();
}

void RangeWarning(const BandRules& rules) {
  if (ValueWarnings* warnings = rules.Warnings()) warnings->RangeWarning();
}

// A stored digit field read as MHz: a point put after its fourth character. A field that is
// numeric as a whole but not once split (it already held a point, say) counts as not numeric.
bool ReadFourDotRest(const QString& data, double& value) {
  if (!IsNumeric(data)) return false;
  bool ok = false;
  // For "043512500" the text becomes "0435.12500", read as 435.125 MHz.
  value = ToDouble(data.left(4) + u'.' + data.mid(4), &ok);
  return ok;
}

}  // namespace

QString TrimNullStr(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == u' ') --end;
  QString result = text.left(end);
  const qsizetype nul = result.indexOf(QChar(u'\0'));
  if (nul >= 0) result.truncate(nul);
  return result;
}

QString FreDataToShow(const QString& data, const BandRules& rules) {
  if (data.isEmpty() || data == QLatin1String(EmptyChannelFre)) return QString();
  double value = 0;
  if (ReadFourDotRest(data, value)) return FormatNumber(value, u"000.00000");
  NotNumeric(rules);
  return NumberText(rules.RxBandLow[0]);
}

QString FreShowToData(const QString& shown) {
  if (shown.isEmpty()) return QString();
  // Both a display text and a whole number of MHz ("144") are MHz, so one formula serves both.
  bool ok = false;
  const double mhz = ToDouble(shown, &ok);
  if (!ok) return QString::fromLatin1(EmptyChannelFre);
  // 435.125 MHz times 100000 is 43512500 units of 10 Hz, padded to "043512500".
  return FormatNumber(mhz * 100000, u"000000000");
}

QString OffsetDataToShow(const QString& data, const BandRules& rules) {
  if (data.isEmpty() || data == QLatin1String(EmptyChannelFre)) return QStringLiteral("0.00000");
  double value = 0;
  if (ReadFourDotRest(data, value)) return FormatNumber(value, u"0.00000");
  NotNumeric(rules);
  return QStringLiteral("0.00000");
}

QString Fre8ToShow(const QString& data, const BandRules& rules) {
  if (data.isEmpty() || data == QLatin1String(EmptyCodeFre)) return QString();
  if (!IsNumeric(data)) {
    NotNumeric(rules);
    return FormatNumber(TvFreMin, u"#0.0000");
  }
  // A field that already holds a point is shown as stored, without reformatting.
  if (data.contains(u'.')) return data;
  double value = ToDouble(data);
  // Only an 8-digit field gets the point after its fourth digit; a shorter numeric field, "435"
  // say, is taken as MHz already.
  if (data.size() == 8 && !ReadFourDotRest(data, value)) {
    NotNumeric(rules);
    return FormatNumber(TvFreMin, u"#0.0000");
  }
  return FormatNumber(value, u"#0.0000");
}

QString FreShowTo8(const QString& shown) {
  if (shown.isEmpty()) return QString();
  bool ok = false;
  const double mhz = ToDouble(shown, &ok);
  if (!ok) return QString::fromLatin1(EmptyCodeFre);
  // 435.125 MHz times 10000 gives "04351250" in 100 Hz units.
  return FormatNumber(mhz * 10000, u"00000000");
}

double TvClampFre(double fre, const BandRules& rules) {
  if (fre < TvFreMin) {
    RangeWarning(rules);
    return TvFreMin;
  }
  if (fre > TvFreMax) {
    RangeWarning(rules);
    return TvFreMax;
  }
  return fre;
}

double TvDefaultFre(const BandRules& rules) {
  RangeWarning(rules);
  return TvFreMin;
}

QString CheckTvFreText(const QString& value, const BandRules& rules) {
  bool ok = false;
  const double fre = ToDouble(value, &ok);
  // A text that is no number warns and gives TvFreMin, so "abc" shows as "10.0000".
  return FormatNumber(ok ? TvClampFre(fre, rules) : TvDefaultFre(rules), u"#0.0000");
}

QString CheckTvFreText(double value, const BandRules& rules) {
  return FormatNumber(TvClampFre(value, rules), u"#0.0000");
}
