#include "app/vb_number.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <limits>

namespace {

TEST(IsNumeric, AcceptsPlainDecimalTexts) {
  // Spaces around the number, a sign, a point with digits on only one side and an exponent are all
  // accepted.
  for (const char* text : {"435.12500", "043512500", "0", " 12 ", "+1", "-1.5", ".5", "5.", "1e5",
                           "1E-3", "1.5e+2", "  -0.00625"}) {
    EXPECT_TRUE(IsNumeric(QString::fromLatin1(text))) << text;
  }
}

TEST(IsNumeric, RejectsEverythingElse) {
  // Hex forms, commas, "nan" and "inf", a bare sign or point, a cut-off exponent and "1e400",
  // which no double holds, are all rejected.
  for (const char* text : {"", " ", "FFFFFFFFF", "fffffffff", "FFFFFFFF", "1.2.3", ".", "-", "+",
                           "1e", "1e+", "12a", "&H10", "1,000", "1 2", "--1", "nan", "inf",
                           "1e400", "0x10", "435.125\t"}) {
    // "435.125\t" is rejected while " 12 " is accepted, so only spaces may surround the number.
    EXPECT_FALSE(IsNumeric(QString::fromLatin1(text))) << text;
  }
  // A NUL character after valid digits still makes the text fail.
  EXPECT_FALSE(IsNumeric(QStringLiteral("435.125") + QChar(u'\0')));
  EXPECT_FALSE(IsNumeric(QStringLiteral("١٢٣")));  // digits of another script
}

TEST(ToDouble, ReadsInTheCLocaleWhateverTheUserLocale) {
  QLocale::setDefault(QLocale(QLocale::German));
  bool ok = false;
  EXPECT_DOUBLE_EQ(ToDouble(QStringLiteral("  -12.5 "), &ok), -12.5);
  EXPECT_TRUE(ok);
  EXPECT_DOUBLE_EQ(ToDouble(QStringLiteral("+1.5e2")), 150.0);
  // "12,5" does not parse: the result is 0.0 and ok is set to false.
  EXPECT_EQ(ToDouble(QStringLiteral("12,5"), &ok), 0.0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(FormatNumber(1.5, u"0.00"), QStringLiteral("1.50"));
  // The C locale is restored so that the German default does not reach later tests.
  QLocale::setDefault(QLocale::c());
}

struct FormatCase {
  double value;
  const char16_t* pattern;
  const char* expected;
};

// A failing parameter prints its value with 17 significant digits, so inputs such as
// 0.6000000000000227 show exactly.
void PrintTo(const FormatCase& c, std::ostream* os) {
  *os << QByteArray::number(c.value, 'g', 17).constData() << " in "
      << QString::fromUtf16(c.pattern).toStdString();
}

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, WritesThePattern) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatNumber(c.value, c.pattern), QString::fromLatin1(c.expected))
      << c.value << " in " << QString::fromUtf16(c.pattern).toStdString();
}

// In a pattern, '0' always writes a digit and '#' drops a leading zero: 0.5 in "#.0" gives ".5".
// The number of '0's after the point sets the decimals.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatNumberTest,
    ::testing::Values(
        FormatCase{435.125, u"000.00000", "435.12500"},
        FormatCase{1234.5, u"000.00000", "1234.50000"},  // integer digits beyond the pattern stay
        FormatCase{5, u"000.00000", "005.00000"},
        FormatCase{5, u"0.00000", "5.00000"},
        FormatCase{100, u"0.00000", "100.00000"},
        FormatCase{108, u"#0.0000", "108.0000"},
        FormatCase{5, u"#0.0000", "5.0000"},
        FormatCase{0.5, u"#.0", ".5"},
        FormatCase{0, u"#.0", ".0"},
        FormatCase{0, u"0", "0"},
        FormatCase{144, u"0000", "0144"},
        FormatCase{-1, u"000.00000", "-001.00000"},
        FormatCase{-46, u"000.00000", "-046.00000"},
        // Binary noise of the products never flips a digit.
        FormatCase{435.125 * 100000, u"000000000", "043512500"},
        FormatCase{435.123456 * 100000, u"000000000", "043512346"},
        FormatCase{108.0 * 10000, u"00000000", "01080000"},
        FormatCase{123.45678 * 10000, u"00000000", "01234568"},
        FormatCase{0.6000000000000227, u"000.00000", "000.60000"},
        // Halves away from zero, on the 15-digit decimal form.
        FormatCase{2.5, u"0", "3"},
        FormatCase{3.5, u"0", "4"},
        FormatCase{-2.5, u"0", "-3"},
        FormatCase{1.005, u"0.00", "1.01"},
        FormatCase{0.000005, u"000.00000", "000.00001"},
        FormatCase{-0.000005, u"000.00000", "-000.00001"},
        FormatCase{123.45678, u"#0.0000", "123.4568"},
        FormatCase{999.00005, u"#0.0000", "999.0001"},
        // A carry that adds an integer digit.
        FormatCase{9.99995, u"0.0000", "10.0000"},
        FormatCase{999.999996, u"000.00000", "1000.00000"},
        // Zero after rounding has no sign.
        FormatCase{-0.000004, u"000.00000", "000.00000"},
        FormatCase{1e-20, u"0.00000", "0.00000"},
        FormatCase{1e20, u"0", "100000000000000000000"}));

// A value that is not finite gives an empty text, not digits.
TEST(FormatNumber, NonFiniteGivesEmptyText) {
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), u"0"), QString());
  EXPECT_EQ(FormatNumber(std::nan(""), u"0"), QString());
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  const struct {
    double value;
    int64_t expected;
  } cases[] = {{2.5, 2},   {3.5, 4},   {0.5, 0},      {1.5, 2},      {-2.5, -2},
               {-3.5, -4}, {2.4999, 2}, {2.5001, 3},  {-0.4, 0},     {43512345.5, 43512346}};
  // The cases show the rule: 2.5 gives 2 and 3.5 gives 4, while 2.5001 gives 3 because it is past
  // the half.
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

TEST(RoundHalfEven, ClampsWhatNoIntegerHolds) {
  // Out-of-range values clamp to the int64_t limits, and NaN gives 0.
  EXPECT_EQ(RoundHalfEven(1e30), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(RoundHalfEven(-1e30), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
}

TEST(Round15, StripsBinaryNoise) {
  // The sum 0.1 + 0.2 is 0.30000000000000004 as a double; after Round15 it compares equal to 0.3.
  EXPECT_EQ(Round15(0.1 + 0.2), 0.3);
  EXPECT_EQ(Round15(145.5 - 0.6), 144.9);
  EXPECT_EQ(Round15(435.125 * 100000), 43512500.0);
  EXPECT_EQ(Round15(-1.0), -1.0);
}

TEST(NumberText, WritesThePlainShortestForm) {
  // There are no trailing zeros and no forced decimals: 108 stays "108" and 0.6 gives "0.6".
  EXPECT_EQ(NumberText(108), QStringLiteral("108"));
  EXPECT_EQ(NumberText(0.6), QStringLiteral("0.6"));
  EXPECT_EQ(NumberText(435.125), QStringLiteral("435.125"));
  EXPECT_EQ(NumberText(-2), QStringLiteral("-2"));
}

}  // namespace
