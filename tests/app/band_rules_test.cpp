/*
 * Tests BandRules, which keeps receive and transmit band edges for four bands in two variants and
 * six hyper bands. It pulls typed frequencies into a band and onto a raster, finds bands and
 * computes transmit offsets. Each test gets a fresh rules object wired to a CountingValueWarnings,
 * so checks compare both the returned text and how many range warnings a call raised. Tables of
 * cases run through parameterised suites for the receive check, the transmit check and the offset
 * calculation, whose results are text with three integer digits and five decimals.
 */
#include "app/band_rules.h"
#include "app/freq_forms.h"
#include "app/vb_number.h"

#include "support/counting_value_warnings.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Edges = std::array<double, 4>;

// Built anew for every test, so the warning count starts at zero and SetBandLimits or
// ParseBandRange changes never leak into the next test.
class BandRulesTest : public ::testing::Test {
 protected:
  CountingValueWarnings warnings;
  BandRules rules{&warnings};
};

// Receive band 2 ends at 399 while hyper band 3 is 350 - 390, so the two kinds of edges are kept
// apart.
TEST_F(BandRulesTest, StartsWithVariantZeroAndTheHyperBands) {
  EXPECT_EQ(rules.BandLimitText[0], "Rx(108 - 180 MHz) Tx(136 - 174 MHz)");
  EXPECT_EQ(rules.RxBandLow, (Edges{108, 220, 350, 400}));
  EXPECT_EQ(rules.RxBandHigh, (Edges{180, 260, 399, 523}));
  EXPECT_EQ(rules.TxBandLow, (Edges{136, 136, 136, 400}));
  EXPECT_EQ(rules.TxBandHigh, (Edges{174, 174, 174, 490}));
  EXPECT_EQ(rules.HyperBandRange[3], "350 - 390 MHz");
}

// Variant 1 moves transmit from 136-174 to 144-146 and from 400-490 to 430-440; receive edges stay
// as in variant 0.
TEST_F(BandRulesTest, VariantOneNarrowsOnlyTheTransmitBands) {
  rules.SetBandLimits(1);
  EXPECT_EQ(rules.BandLimitText[3], "Rx(400 - 523 MHz) Tx(430 - 440 MHz)");
  EXPECT_EQ(rules.RxBandLow, (Edges{108, 220, 350, 400}));
  EXPECT_EQ(rules.RxBandHigh, (Edges{180, 260, 399, 523}));
  EXPECT_EQ(rules.TxBandLow, (Edges{144, 144, 144, 430}));
  EXPECT_EQ(rules.TxBandHigh, (Edges{146, 146, 146, 440}));

  rules.SetBandLimits(5);  // any value but 1 is variant 0
  EXPECT_EQ(rules.BandLimitText[0], "Rx(108 - 180 MHz) Tx(136 - 174 MHz)");
  EXPECT_EQ(rules.TxBandLow, (Edges{136, 136, 136, 400}));
  EXPECT_EQ(rules.TxBandHigh, (Edges{174, 174, 174, 490}));
}

TEST_F(BandRulesTest, ParseBandRangeReadsBothParts) {
  rules.ParseBandRange("Rx(100.5 - 200.25 MHz) Tx(101 - 199 MHz)", 2);
  EXPECT_EQ(rules.RxBandLow[2], 100.5);
  EXPECT_EQ(rules.RxBandHigh[2], 200.25);
  EXPECT_EQ(rules.TxBandLow[2], 101);
  EXPECT_EQ(rules.TxBandHigh[2], 199);
  rules.ParseBandRange("Rx(1 - 2 MHz) Tx(3 - 4 MHz)", 4);  // no such index: nothing changes
  // Index 3 is the neighbour of the out-of-range index, so any write past the arrays would show
  // here.
  EXPECT_EQ(rules.RxBandLow[3], 400);
}

// Hyper bands are numbered 1 to 6, and the text of each is its low edge with " MHz".
TEST_F(BandRulesTest, HyperBandsShowTheirEdgesAndNothingOutsideOneToSix) {
  const char* captions[] = {"L-108", "L-220", "L-350", "L-400", "R-136", "R-400"};
  const char* lows[] = {"108", "220", "350", "400", "136", "400"};
  const char* highs[] = {"180", "260", "390", "523", "174", "490"};
  for (int band = 1; band <= 6; ++band) {
    EXPECT_EQ(rules.HyperBandCaption(band), captions[band - 1]);
    EXPECT_EQ(rules.HyperBandText(band), QString::fromLatin1(lows[band - 1]) + " MHz");
    EXPECT_EQ(rules.HyperBandLow[band], lows[band - 1]);
    EXPECT_EQ(rules.HyperBandHigh[band], highs[band - 1]);
  }
  EXPECT_EQ(rules.HyperBandCaption(0), "");
  EXPECT_EQ(rules.HyperBandText(7), "");
  rules.SplitHyperBand("108.50 - 180 MHz", 1);
  EXPECT_EQ(rules.HyperBandLow[1], "108.5");  // stored as the number's plain text
}

// InRange takes the value, then the upper edge, then the lower, and both edges count as inside.
// IsInSubBand holds from 136 to 174 and from 400 to 490, edges included.
TEST(BandPredicates, InRangeAndSubBand) {
  EXPECT_TRUE(InRange(5, 10, 1));
  EXPECT_TRUE(InRange(10, 10, 1));
  EXPECT_TRUE(InRange(1, 10, 1));
  EXPECT_FALSE(InRange(0.5, 10, 1));
  EXPECT_FALSE(InRange(5, 1, 10));  // upper edge first
  for (double f : {136.0, 155.0, 174.0, 400.0, 490.0}) EXPECT_TRUE(IsInSubBand(f)) << f;
  for (double f : {135.999, 174.001, 200.0, 399.999, 490.001}) EXPECT_FALSE(IsInSubBand(f)) << f;
}

TEST_F(BandRulesTest, RasterOfTwoAndAHalfOrSixAndAQuarterKilohertz) {
  const struct {
    double in;
    double out;
  } cases[] = {{435.1234, 435.1225}, {435.00625, 435.00625}, {435.00375, 435.0025},
               {145.56789, 145.5675}, {145.00125, 145.0},    {435.125, 435.125},
               {155.0037, 155.0025}, {435.0075, 435.0075}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(rules.RoundToRasterRx(c.in), c.out) << c.in;
    EXPECT_DOUBLE_EQ(rules.RoundToRasterTx(c.in), c.out) << c.in;
  }
}

TEST_F(BandRulesTest, RasterCountsFromTheBandEdge) {
  // Receive counts from the first band holding the value, transmit from the last one.
  rules.ParseBandRange("Rx(100.001 - 180 MHz) Tx(100.001 - 180 MHz)", 0);
  rules.ParseBandRange("Rx(100 - 200 MHz) Tx(100 - 200 MHz)", 1);
  EXPECT_DOUBLE_EQ(rules.RoundToRasterRx(100.0035), 100.0035);  // 2.5 kHz above 100.001
  EXPECT_DOUBLE_EQ(rules.RoundToRasterTx(100.0035), 100.0025);  // counted from 100
}

// One row of the check tables: the variant passed to SetBandLimits, the table and band that choose
// the edges, the typed value, the expected text and the expected number of warnings after the
// first call.
struct CheckCase {
  int variant;
  int tableType;
  int band;
  double typed;
  const char* expected;
  int warnings;
};

// Lets gtest name a failing parameter by its fields rather than by its raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << "variant " << c.variant << " table " << c.tableType << " band " << c.band << " value "
      << NumberText(c.typed).toStdString();
}

class RxCheck : public BandRulesTest, public ::testing::WithParamInterface<CheckCase> {};
class TxCheck : public BandRulesTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(RxCheck, PullsIntoTheBandAndOntoTheRaster) {
  const CheckCase& c = GetParam();
  rules.SetBandLimits(c.variant);
  // The first call gets the typed value as text with the warning flag set. The second call must
  // leave the count where the first one put it.
  EXPECT_EQ(rules.CheckRxFreText(NumberText(c.typed), true, c.tableType, c.band), c.expected);
  EXPECT_EQ(warnings.rangeWarnings, c.warnings);
  // Without the flag the value is the same and nothing is shown.
  EXPECT_EQ(rules.CheckRxFreText(c.typed, false, c.tableType, c.band), c.expected);
  EXPECT_EQ(warnings.rangeWarnings, c.warnings);
}

TEST_P(TxCheck, PullsIntoTheBandAndOntoTheRaster) {
  const CheckCase& c = GetParam();
  rules.SetBandLimits(c.variant);
  EXPECT_EQ(rules.CheckTxFreText(NumberText(c.typed), true, c.tableType, c.band), c.expected);
  EXPECT_EQ(warnings.rangeWarnings, c.warnings);
  EXPECT_EQ(rules.CheckTxFreText(c.typed, false, c.tableType, c.band), c.expected);
  EXPECT_EQ(warnings.rangeWarnings, c.warnings);
}

// Table 0 uses the four receive bands of the variant, and a value outside them goes to the nearest
// edge. For 300 that is 260 (40 away, against 50 to 350). Tables 2 and 3 use the hyper band named
// by `band`. Table 1 ignores `band`. A table that does not exist gives zero without a warning, and
// a band that does not exist gives zero with one.
INSTANTIATE_TEST_SUITE_P(
    Tables, RxCheck,
    ::testing::Values(CheckCase{0, 0, 0, 200, "180.00000", 1},  // tie with 220: met first
                      CheckCase{0, 0, 0, 100, "108.00000", 1},
                      CheckCase{0, 0, 0, 600, "523.00000", 1},
                      CheckCase{0, 0, 0, 435.1234, "435.12250", 0},
                      CheckCase{0, 0, 0, 399.5, "399.00000", 1},  // tie with 400: met first
                      CheckCase{0, 0, 0, 300, "260.00000", 1},
                      CheckCase{0, 1, 9, 261, "260.00000", 1},    // band ignored in table 1
                      CheckCase{1, 0, 0, 435.1234, "435.12250", 0},
                      CheckCase{0, 2, 5, 180, "174.00000", 1},
                      CheckCase{0, 2, 5, 155, "155.00000", 0},
                      CheckCase{0, 2, 5, 155.0037, "155.00250", 0},
                      CheckCase{0, 3, 3, 395, "390.00000", 1},    // band 3 ends at 390
                      CheckCase{0, 3, 1, 100, "108.00000", 1},
                      CheckCase{0, 2, 6, 500, "490.00000", 1},
                      CheckCase{0, 4, 0, 435, "000.00000", 0},    // no such table
                      CheckCase{0, 2, 0, 435, "000.00000", 1}));  // no such band

// Transmit edges depend on the variant: in variant 1, 150 lands on 146, the upper edge of 144-146.
// In variant 0, 300 goes to 400 because it is 100 away from it and 126 from 174.
INSTANTIATE_TEST_SUITE_P(
    Tables, TxCheck,
    ::testing::Values(CheckCase{1, 0, 0, 145, "145.00000", 0},
                      CheckCase{1, 0, 0, 150, "146.00000", 1},
                      CheckCase{1, 0, 0, 300, "430.00000", 1},  // 130 from 430, 154 from 146
                      CheckCase{1, 0, 0, 435.1234, "435.12250", 0},
                      CheckCase{0, 0, 0, 287, "174.00000", 1},  // tie with 400: met first
                      CheckCase{0, 0, 0, 300, "400.00000", 1},
                      CheckCase{0, 0, 0, 495, "490.00000", 1},
                      CheckCase{0, 0, 0, 145.56789, "145.56750", 0},
                      CheckCase{1, 2, 5, 150, "150.00000", 0},  // hyper bands ignore the variant
                      CheckCase{0, 3, 6, 380, "400.00000", 1}));

// Text that reads as no number gives the lowest edge of the first band, or the low edge of the
// chosen hyper band. Each of the three texts raises exactly one warning, even for table 5, which
// has no bands.
TEST_F(BandRulesTest, TextThatIsNoNumberGivesTheTableDefault) {
  const struct {
    int variant;
    bool rx;
    int tableType;
    int band;
    const char* expected;
  } cases[] = {
      {0, true, 0, 0, "108.00000"}, {0, true, 1, 0, "108.00000"}, {0, false, 0, 0, "136.00000"},
      {1, false, 1, 0, "144.00000"}, {1, true, 2, 4, "400.00000"}, {0, false, 3, 5, "136.00000"},
      {0, true, 3, 3, "350.00000"},  {0, true, 5, 0, "000.00000"},
  };
  for (const auto& c : cases) {
    rules.SetBandLimits(c.variant);
    // Reset per row, so the count of 3 belongs to that row's three texts alone.
    warnings.rangeWarnings = 0;
    for (const char* typed : {"", "abc", "FFFFFFFFF"}) {
      const QString out = c.rx ? rules.CheckRxFreText(typed, true, c.tableType, c.band)
                               : rules.CheckTxFreText(typed, true, c.tableType, c.band);
      EXPECT_EQ(out, c.expected) << typed << " table " << c.tableType;
    }
    EXPECT_EQ(warnings.rangeWarnings, 3);
  }
}

// The second argument picks receive (200 to 180) or transmit (200 to 174). The third is the
// warning flag, so only the "abc" call is counted.
TEST_F(BandRulesTest, CheckFreTextIsTheNormalTable) {
  EXPECT_EQ(rules.CheckFreText("200", true, false), "180.00000");
  EXPECT_EQ(rules.CheckFreText("200", false, false), "174.00000");
  EXPECT_EQ(rules.CheckFreText("abc", false, true), "136.00000");
  EXPECT_EQ(warnings.rangeWarnings, 1);
}

// `signedText` is what CalcOffsetText shows. `storedText` and `storedDir` are the unsigned offset
// and the direction that CalcOffset returns for the record.
struct OffsetCase {
  int variant;
  const char* offset;
  const char* rx;
  int dir;
  int tableType;
  int band;
  const char* signedText;
  const char* storedText;
  int storedDir;
};

void PrintTo(const OffsetCase& c, std::ostream* os) {
  *os << "variant " << c.variant << " rx " << c.rx << " offset " << c.offset << " dir " << c.dir
      << " table " << c.tableType << " band " << c.band;
}

class CalcOffsetTest : public BandRulesTest, public ::testing::WithParamInterface<OffsetCase> {};

// The receive frequency moved by the offset in the given direction goes through the transmit
// check, and the result is its distance from the receive frequency. The expected values read
// direction 1 as below and 2 as above. The shown text turns negative when the pulled frequency
// ends on the other side than asked. For rx 135, offset 1 and direction 1, 134 is pulled up to
// 136, so "-001.00000" is shown and direction 2 is stored.
TEST_P(CalcOffsetTest, OffsetAfterTheTransmitCheck) {
  const OffsetCase& c = GetParam();
  rules.SetBandLimits(c.variant);
  EXPECT_EQ(rules.CalcOffsetText(c.offset, c.rx, c.dir, false, c.tableType, c.band), c.signedText);

  const OffsetResult stored = rules.CalcOffset(c.offset, c.rx, c.dir, false, c.tableType, c.band);
  EXPECT_EQ(stored.OffsetText, c.storedText);
  EXPECT_EQ(stored.OffsetDir, c.storedDir);
  // What is stored fits the unsigned channel form and is stable when checked again.
  EXPECT_EQ(FreShowToData(stored.OffsetText).size(), 9);
  EXPECT_EQ(rules.CalcOffset(stored.OffsetText, c.rx, stored.OffsetDir, false, c.tableType, c.band),
            stored);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, CalcOffsetTest,
    ::testing::Values(
        OffsetCase{0, "0", "435.12500", 0, 0, 0, "000.00000", "000.00000", 0},
        OffsetCase{0, "0", "220", 0, 0, 0, "-046.00000", "046.00000", 1},  // pulled to 174
        OffsetCase{0, "0.6", "175", 2, 0, 0, "-001.00000", "001.00000", 1},
        OffsetCase{0, "5", "435", 1, 0, 0, "005.00000", "005.00000", 1},
        OffsetCase{0, "5", "435", 2, 0, 0, "005.00000", "005.00000", 2},
        OffsetCase{0, "5", "435", 7, 0, 0, "005.00000", "005.00000", 7},  // others subtract
        OffsetCase{0, "1", "135", 1, 0, 0, "-001.00000", "001.00000", 2},  // pulled up to 136
        OffsetCase{0, "1", "135", 7, 0, 0, "-001.00000", "001.00000", 2},
        OffsetCase{0, "0.6", "145.5", 1, 0, 0, "000.60000", "000.60000", 1},
        OffsetCase{0, "100", "435", 2, 0, 0, "055.00000", "055.00000", 2},  // pulled to 490
        OffsetCase{1, "10", "140", 2, 0, 0, "006.00000", "006.00000", 2},
        OffsetCase{1, "5", "145", 1, 0, 0, "001.00000", "001.00000", 1},
        OffsetCase{0, "10", "485", 2, 2, 6, "005.00000", "005.00000", 2},
        OffsetCase{0, "0.0037", "155", 2, 2, 5, "000.00250", "000.00250", 2},
        OffsetCase{0, "abc", "435", 2, 0, 0, "000.00000", "000.00000", 2},
        OffsetCase{0, "5", "", 1, 0, 0, "000.00000", "000.00000", 1}));

// An offset that is no number gives zero without going through the transmit check, so receive 220
// raises no second warning.
TEST_F(BandRulesTest, CalcOffsetWarnsOnlyWhenThePullWarns) {
  EXPECT_EQ(rules.CalcOffsetText("0", "435", 0, true, 0, 0), "000.00000");
  EXPECT_EQ(warnings.rangeWarnings, 0);
  EXPECT_EQ(rules.CalcOffsetText("0", "220", 0, true, 0, 0), "-046.00000");
  EXPECT_EQ(warnings.rangeWarnings, 1);
  EXPECT_EQ(rules.CalcOffsetText("abc", "220", 0, true, 0, 0), "000.00000");
  EXPECT_EQ(warnings.rangeWarnings, 1);
}

// The result is the index 0 to 3 of the first receive band holding the value, edges included, and
// 4 for any other text. Trailing spaces and NUL characters are still read as the number.
TEST_F(BandRulesTest, ReceiveFrequencyFindsItsBandAndAnyOtherTextBandFour) {
  const struct {
    QString rx;
    int band;
  } cases[] = {
      {"190.00000", 4}, {"", 4},          {"400.00000", 3}, {"108.00000", 0}, {"180.00000", 0},
      {"399.00000", 2}, {"220.00000", 1}, {"523.00000", 3}, {"523.00001", 4}, {"abc", 4},
      {"435.12500   ", 3}, {QString::fromLatin1("435.125\0\0", 9), 3},
  };
  for (const auto& c : cases) EXPECT_EQ(rules.FindRxBand(c.rx), c.band) << c.rx.toStdString();
}

// Inside 144-147.9975 and 430-449.9975 the result is 0 whatever is given. Short text such as "435"
// is still read as a number. Empty text and text that is no number keep the given value.
TEST_F(BandRulesTest, WideNarrowRuleForcesWideInTheAmateurRanges) {
  for (int16_t given : {0, 1, 2}) {
    for (const char* rx : {"147.99750", "430.00000", "144.00000", "449.99750", "145.50000 "}) {
      EXPECT_EQ(rules.WideNarrowRule(rx, given), 0) << rx;
    }
    for (const char* rx : {"147.99751", "450.00000", "143.99999", "", "abc", "435"}) {
      EXPECT_EQ(rules.WideNarrowRule(rx, given), rx == QLatin1String("435") ? 0 : given) << rx;
    }
  }
}

// With no warnings object the values are still pulled and defaulted, and the old counter sees
// nothing.
TEST_F(BandRulesTest, NullWarningsAreSilent) {
  rules.SetWarnings(nullptr);
  EXPECT_EQ(rules.CheckRxFreText("600", true, 0, 0), "523.00000");
  EXPECT_EQ(rules.RxDefaultFre(true, 0, 0), 108.0);
  EXPECT_EQ(warnings.rangeWarnings, 0);
}

}  // namespace
