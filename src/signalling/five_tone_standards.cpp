/*
 * Holds the fifteen named standards' names, default tone lengths and tone texts in number order.
 * It turns list texts into standard numbers, default lengths and the tone panel text, while the
 * user standard, number 15, takes its tones from configuration. It also carries the range and
 * rounding rules of the user-standard boxes.
 */
#include "signalling/five_tone_standards.h"

#include "app/vb_number.h"

#include <array>
#include <limits>

namespace {

// A named standard's entry; its position in kStandards is its stored number, so the order of the
// entries matters.
struct NamedStandard {
  const char* name;
  int toneLength;
  std::array<const char*, 16> tones;  // "" where the standard has no tone for the digit
};

// Digits 0..9, A..F; the texts are written exactly as the panel shows them.
const std::array<NamedStandard, 15> kStandards{{
    {"ZVEI1", 70, {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200",
                   "2800", "810", "970", "885", "2600", "680"}},
    {"ZVEI2", 70, {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200",
                   "885", "810", "740", "680", "970", "2600"}},
    {"ZVEI3", 70, {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000",
                   "885", "", "", "", "2400", ""}},
    {"PZVEI", 70, {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200",
                   "970", "810", "2800", "885", "2600", "680"}},
    {"DZVEI", 70, {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000",
                   "825/885", "740", "2600", "885", "2400", "680"}},
    {"PDZVEI", 70, {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000",
                    "825", "886", "2600", "856", "2400", ""}},
    {"CCIR1", 100, {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860",
                    "2400", "930", "2247", "991", "2110", "1055"}},
    {"CCIR2", 70, {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860",
                   "2400", "930", "2247", "991", "2110", "1055"}},
    {"PCCIR", 100, {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860",
                    "1050", "930", "2400", "991", "2110", ""}},
    {"EEA", 40, {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860",
                 "1055", "930", "2400", "991", "2110", "2247"}},
    {"EURO SIGNAL", 100, {"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0", "510.7",
                          "470.8", "", "", "", "", "1062.9", ""}},
    {"NATEL", 70, {"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477",
                   "1995", "571", "2205", "2437", "1805", "2694"}},
    {"MODAT", 40, {"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5",
                   "1987.5", "", "", "", "", "487.5", ""}},
    {"CCITT", 70, {"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1335.0", "1477.0", "1663.0",
                   "1800.0", "1900.0", "2000.0", "2100.0", "2200.0", "2300.0", "0.0"}},
    {"EIA", 33, {"600.0", "741.0", "882.0", "1023.0", "1164.0", "1305.0", "1446.0", "1587.0", "1728.0",
                 "1869.0", "2151.0", "2433.0", "2010.0", "2292.0", "459.0", "1091.0"}},
}};

// The user standard's default tone length, and the range limits UserToneBoxOnLeave applies.
constexpr int kUserToneLength = 70;
constexpr double kUserToneLow = 288.5;
constexpr double kUserToneHigh = 3106.0;

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

const QStringList& FiveToneStandardNames() {
  // Built once, on the first call, from kStandards in the same order.
  static const QStringList names = [] {
    QStringList list;
    for (const NamedStandard& s : kStandards) list << QString::fromLatin1(s.name);
    return list;
  }();
  return names;
}

QStringList FiveToneStandardItems(const QString& userStandardName) {
  // The user standard's name becomes item 15, after the fifteen names.
  return FiveToneStandardNames() + QStringList{userStandardName};
}

int FiveToneStandardOf(const QString& listText) {
  const qsizetype at = FiveToneStandardNames().indexOf(listText);
  // No match, including the user standard's own list text or an empty text, yields 15; e.g.
  // "CCIR1" → 6, "ccir1" → 15.
  return at < 0 ? FiveToneUserStandard : static_cast<int>(at);
}

int FiveToneDefaultToneLength(const QString& listText) {
  const int standard = FiveToneStandardOf(listText);
  // E.g. "CCIR1" → 100, "EIA" → 33, any unnamed text → 70.
  return standard == FiveToneUserStandard ? kUserToneLength : kStandards[static_cast<std::size_t>(standard)].toneLength;
}

QString UserToneText(int16_t tenthsHz) { return FormatNumber(tenthsHz / 10.0, u"#.0"); }

QString ToneTableText(const QString& standardName, const ToneTableWords& words, const FiveToneUserStd& user) {
  const int standard = FiveToneStandardOf(standardName);
  const bool userStandard = standard == FiveToneUserStandard;
  const auto at = static_cast<std::size_t>(standard);
  // Lines in order: the name, the frequency heading, one line per digit, then tone length, first
  // digit and repeat digit.
  QString text = standardName + kCrLf;
  text += words.Frequency + QStringLiteral("(Hz)") + kCrLf;
  for (std::size_t d = 0; d < user.Tone.size(); ++d) {
    // Each digit line is the upper-case hex digit and either the user tone in Hz or the table
    // text, e.g. ZVEI1 digit 10 → "A 2800", and ZVEI3 digit 11 → "B " with no value.
    const QString value = userStandard ? UserToneText(user.Tone[d]) : QString::fromLatin1(kStandards[at].tones[d]);
    text += QString::number(d, 16).toUpper() + QLatin1Char(' ') + value + kCrLf;
  }
  text += words.ToneLength + QStringLiteral("(ms) ") + QString::number(FiveToneDefaultToneLength(standardName)) + kCrLf;
  text += words.FirstDigit + QStringLiteral(" A") + kCrLf;
  text += words.RepeatDigit + QStringLiteral(" E") + kCrLf;
  return text;
}

QString UserToneBoxOnLeave(const QString& text) {
  bool ok = false;
  const double value = ToDouble(text, &ok);
  // A text that is no number falls to the low limit; e.g. "5000" → "3106.0", while "1000" stays
  // "1000" unformatted.
  if (!ok || value < kUserToneLow) return QStringLiteral("288.5");
  if (value > kUserToneHigh) return QStringLiteral("3106.0");
  return text;
}

bool UserToneBoxValue(const QString& text, int16_t& tenthsHz) {
  bool ok = false;
  const double value = ToDouble(text, &ok);
  if (!ok) return false;
  // E.g. "288.55" → 2885.5 → 2886 and "288.45" → 2884.5 → 2884; Round15 first removes binary noise
  // from the product.
  const int64_t tenths = RoundHalfEven(Round15(value * 10.0));
  // tenthsHz is written only on success, so on false the caller's value stays as it was.
  if (tenths < std::numeric_limits<int16_t>::min() || tenths > std::numeric_limits<int16_t>::max()) return false;
  tenthsHz = static_cast<int16_t>(tenths);
  return true;
}
