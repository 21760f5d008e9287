/*
 * Tests the conversions between a frequency's stored forms and the text shown for it, in both
 * directions: the nine-digit channel form with five decimals, the offset in megahertz, and the
 * eight-digit code form with four decimals. The fixture's BandRules reports to a
 * CountingValueWarnings, so each case resets a counter and checks how many not-numeric or range
 * warnings the conversion raised. All-F and empty forms show as empty text, while unreadable
 * digits fall back to a band edge or minimum with one warning. TrimNullStr is tested last, on
 * strings and on fixed byte fields.
 */
#include "app/band_rules.h"
#include "app/freq_forms.h"
#include "app/vb_number.h"

#include "support/counting_value_warnings.h"

#include <gtest/gtest.h>

namespace {

// warnings is declared before rules, so it is built before rules is given its address.
class FreqForms : public ::testing::Test {
 protected:
  CountingValueWarnings warnings;
  BandRules rules{&warnings};
};

struct FormCase {
  const char* input;
  const char* expected;
  // How many not-numeric warnings the case must raise.
  int notNumericBoxes;
};

TEST_F(FreqForms, ChannelFormToDisplay) {
  const FormCase cases[] = {
      {"043512500", "435.12500", 0},
      {"014400000", "144.00000", 0},
      {"000000000", "000.00000", 0},
      {"", "", 0},
      {"FFFFFFFFF", "", 0},
      {"fffffffff", "108", 1},  // not numeric: the first receive edge, unformatted
      {"435.12500", "108", 1},  // numeric, but not once a point is put after its fourth digit
      {"04351250x", "108", 1},
  };
  for (const FormCase& c : cases) {
    // Reset per case, so each expected count covers that one conversion alone.
    warnings.notNumeric = 0;
    EXPECT_EQ(FreDataToShow(c.input, rules), c.expected) << c.input;
    EXPECT_EQ(warnings.notNumeric, c.notNumericBoxes) << c.input;
  }
  // No form here is out of range, so no range warning is raised.
  EXPECT_EQ(warnings.rangeWarnings, 0);
}

TEST_F(FreqForms, NotNumericFallbackFollowsTheFirstReceiveEdge) {
  rules.ParseBandRange("Rx(108.5 - 180 MHz) Tx(136 - 174 MHz)", 0);
  EXPECT_EQ(FreDataToShow("fffffffff", rules), "108.5");
  BandRules silent;  // no warnings object: no box, same result
  EXPECT_EQ(FreDataToShow("fffffffff", silent), "108");
}

TEST_F(FreqForms, DisplayToChannelForm) {
  const FormCase cases[] = {
      {"435.125", "043512500", 0},   {"435.12500", "043512500", 0}, {"108.0000", "010800000", 0},
      {"144", "014400000", 0},       {"435.123456", "043512346", 0}, {"0.00625", "000000625", 0},
      {"", "", 0},                   {"abc", "FFFFFFFFF", 0},
  };
  // A seventh decimal is rounded: "435.123456" ends in 46. Text that is not a number becomes nine
  // Fs, not empty.
  for (const FormCase& c : cases) EXPECT_EQ(FreShowToData(c.input), c.expected) << c.input;
}

// (44000000 - 40000000) / 250 + 1 = 16001 points; for example, 43512500 gives "043512500", shown
// as "435.12500", and must come back unchanged.
TEST_F(FreqForms, EveryRasterPointSurvivesTheRoundTrip) {
  // 2.5 kHz steps across a band: binary noise in *100000 must never change a digit.
  for (int64_t units = 40000000; units <= 44000000; units += 250) {
    const QString data = FormatNumber(static_cast<double>(units), u"000000000");
    const QString shown = FreDataToShow(data, rules);
    ASSERT_EQ(FreShowToData(shown), data) << shown.toStdString();
  }
  EXPECT_EQ(warnings.notNumeric, 0);
}

TEST_F(FreqForms, OffsetShowsInMegahertzAndUnreadableAsZero) {
  const FormCase cases[] = {
      {"000500000", "5.00000", 0},  {"010000000", "100.00000", 0}, {"000060000", "0.60000", 0},
      {"FFFFFFFFF", "0.00000", 0},  {"", "0.00000", 0},            {"fffffffff", "0.00000", 1},
  };
  for (const FormCase& c : cases) {
    warnings.notNumeric = 0;
    EXPECT_EQ(OffsetDataToShow(c.input, rules), c.expected) << c.input;
    EXPECT_EQ(warnings.notNumeric, c.notNumericBoxes) << c.input;
  }
}

// The code form has four decimals: "01080000" shows as "108.0000". Text already shown as a number
// passes through reformatted, and unreadable digits fall back to "10.0000" with one warning.
TEST_F(FreqForms, CodeFormToTvText) {
  const FormCase cases[] = {
      {"01080000", "108.0000", 0}, {"00100000", "10.0000", 0}, {"108.0000", "108.0000", 0},
      {"108", "108.0000", 0},      {"FFFFFFFF", "", 0},        {"", "", 0},
      {"ffffffff", "10.0000", 1},  {"0108000x", "10.0000", 1},
  };
  for (const FormCase& c : cases) {
    warnings.notNumeric = 0;
    EXPECT_EQ(Fre8ToShow(c.input, rules), c.expected) << c.input;
    EXPECT_EQ(warnings.notNumeric, c.notNumericBoxes) << c.input;
  }
}

TEST_F(FreqForms, TvTextToCodeForm) {
  EXPECT_EQ(FreShowTo8("108.0000"), "01080000");
  EXPECT_EQ(FreShowTo8("123.4568"), "01234568");
  EXPECT_EQ(FreShowTo8("10"), "00100000");
  EXPECT_EQ(FreShowTo8(""), "");
  EXPECT_EQ(FreShowTo8("abc"), "FFFFFFFF");
}

struct TvCase {
  const char* typed;
  const char* expected;
  int rangeWarnings;
};

// The range is checked before rounding: "9.99999" and "999.00005" would round into 10 to 999 but
// still warn and clamp. Empty or unreadable text warns and becomes the minimum.
TEST_F(FreqForms, TvCheckClampsAndWarns) {
  const TvCase cases[] = {
      {"5", "10.0000", 1},          {"1000", "999.0000", 1},     {"123.45678", "123.4568", 0},
      {"", "10.0000", 1},           {"abc", "10.0000", 1},       {"10", "10.0000", 0},
      {"9.99999", "10.0000", 1},    {"999", "999.0000", 0},      {"999.00005", "999.0000", 1},
  };
  for (const TvCase& c : cases) {
    warnings.rangeWarnings = 0;
    EXPECT_EQ(CheckTvFreText(QString::fromLatin1(c.typed), rules), c.expected) << c.typed;
    EXPECT_EQ(warnings.rangeWarnings, c.rangeWarnings) << c.typed;
  }
  // The checked text converts straight to the code form, rounding intact.
  EXPECT_EQ(FreShowTo8(CheckTvFreText(QStringLiteral("123.45678"), rules)), "01234568");
  // From here the count covers three calls: the double overload clamping 5.0, a clamp of 500.0
  // that lies in range, and the default.
  warnings.rangeWarnings = 0;
  EXPECT_EQ(CheckTvFreText(5.0, rules), "10.0000");
  EXPECT_EQ(TvClampFre(500.0, rules), 500.0);
  EXPECT_EQ(TvDefaultFre(rules), TvFreMin);
  EXPECT_EQ(warnings.rangeWarnings, 2);
}

// Trailing blanks are trimmed before the cut at the first NUL, so blanks before a NUL survive.
// Leading blanks are always kept.
TEST(TrimNullStr, BlanksFirstThenTheNul) {
  const struct {
    QString text;
    const char* expected;
  } cases[] = {
      {QString::fromLatin1("   "), ""},
      {QString::fromLatin1("\0AB", 3), ""},
      {QString::fromLatin1("AB \0\0", 5), "AB "},  // nothing is trimmed after the cut
      {QString::fromLatin1("AB\0\0", 4), "AB"},
      {QString::fromLatin1("AB  "), "AB"},
      {QString::fromLatin1("A\0B  ", 5), "A"},
      {QString::fromLatin1("  AB"), "  AB"},
      {QString(), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TrimNullStr(c.text), QString::fromLatin1(c.expected)) << c.text.toStdString();
  }
}

// The field's bytes are read as Latin-1, so 0xE9 comes back as one character.
TEST(TrimNullStr, FixedTextReadsItsBytesAsLatin1) {
  FixedText<9> field;
  EXPECT_EQ(TrimNullStr(field), "");  // a fresh field holds NULs only
  field.SetAscii("435.125");
  EXPECT_EQ(TrimNullStr(field), "435.125");
  field.SetEmpty();
  EXPECT_EQ(TrimNullStr(field), "");
  field.Fill('F');
  EXPECT_EQ(TrimNullStr(field), "FFFFFFFFF");
  field.SetBytes(QByteArray("AB\xE9", 3));
  EXPECT_EQ(TrimNullStr(field), QString::fromLatin1("AB\xE9"));
}

}  // namespace
