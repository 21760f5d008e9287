// The batch editor's boxes: the raster rounding, the leave rules, the change rules and the keys.

#include "app/band_rules.h"
#include "channeledit/batch_inputs.h"

#include <gtest/gtest.h>

namespace {

// variant picks the band-limit set handed to SetBandLimits.
struct LeaveCase {
  int box;
  const char* typed;
  const char* left;
  int variant = 0;
};

TEST(BatchInputs, LeftBoxesSnapToTheRasterAndTheBandEdges) {
  // Frequencies round down to a 2.5 or 6.25 kHz raster and are held to the band: 145.0037 becomes
  // 145.00250, 433.0063 becomes 433.00500, 600 becomes 523 in both variants, and empty or
  // unreadable text goes to the lower edge, 108 for receive and 136 or 144 for transmit by
  // variant. Steps round the same way: 7 to 5, 999 to 997.5.
  const LeaveCase cases[] = {
      {RxStartBox, "145.0037", "145.00250"},
      {RxStartBox, "145.00625", "145.00625"},
      {RxStartBox, "433.0063", "433.00500"},
      {RxStartBox, "145.012", "145.01000"},
      {RxStartBox, "600", "523.00000"},
      {RxStartBox, "600", "523.00000", 1},
      {RxStartBox, "", "108.00000"},
      {RxStartBox, "1e2", "108.00000"},  // a pasted exponent reads as the number 100
      {TxStartBox, "150.0037", "150.00250"},
      {TxStartBox, "100", "136.00000"},
      {TxStartBox, "100", "144.00000", 1},
      {TxStartBox, "abc", "136.00000"},
      {RxStepBox, "7", "5"},
      {RxStepBox, "8.33", "7.5"},
      {RxStepBox, "6.25", "6.25"},
      {RxStepBox, "12.5", "12.5"},
      {TxStepBox, "999", "997.5"},
      {TxStepBox, "", "0"},
      {OffsetBox, "5.0037", "5.00250"},
      {OffsetBox, "0.6", "0.60000"},
      {OffsetBox, "", "0.00000"},
      {DecodeIntervalBox, "", "0"},
      {EncodeIntervalBox, "12", "12"},
      {NameBox, "ab-", "ab-"},
      {FirstIdBox, "x", "0"},
  };
  for (const LeaveCase& c : cases) {
    BandRules rules;
    rules.SetBandLimits(c.variant);
    BatchBoxTexts boxes;
    boxes[static_cast<std::size_t>(c.box)] = c.typed;
    BatchLeaveRule(boxes, c.box, rules);
    EXPECT_EQ(boxes[static_cast<std::size_t>(c.box)], c.left) << c.box << " '" << c.typed << "' variant " << c.variant;
    // Leaving again changes nothing.
    BatchLeaveRule(boxes, c.box, rules);
    EXPECT_EQ(boxes[static_cast<std::size_t>(c.box)], c.left) << c.box << " again";
  }
}

// The step keeps no more digits than the first ID has: "01" holds "123" to "12", a seven-digit ID
// keeps it whole, and an empty step becomes "0".
TEST(BatchInputs, IdStepIsNeverLongerThanTheFirstId) {
  struct Case {
    const char* firstId;
    const char* step;
    const char* left;
  } cases[] = {{"01", "123", "12"}, {"0000000", "123", "123"}, {"5", "", "0"}, {"5", "77", "7"}};
  BandRules rules;
  for (const Case& c : cases) {
    BatchBoxTexts boxes;
    boxes[FirstIdBox] = c.firstId;
    boxes[IdStepBox] = c.step;
    BatchLeaveRule(boxes, IdStepBox, rules);
    EXPECT_EQ(boxes[IdStepBox], c.left) << c.firstId << " " << c.step;
  }
}

// Values in raster units over the grid origin base: 700 gives 500, -700 gives -500, 100 gives 0,
// and 10625 over base 10000 lies 625 above it and stays.
TEST(BatchInputs, RasterRoundsDownToSteps250Or625) {
  struct Case {
    int64_t n, base, out;
  } cases[] = {{250, 0, 250}, {625, 0, 625}, {700, 0, 500}, {-700, 0, -500}, {1250, 0, 1250}, {100, 0, 0}, {10625, 10000, 10625}};
  for (const Case& c : cases) EXPECT_EQ(RasterRule(c.n, c.base), c.out) << c.n;
}

// The range box drops fractions and leading zeros, caps at 758 and turns negative or unreadable
// text into 0; the step box only caps at 1000 and otherwise returns the text as typed, even "abc".
TEST(BatchInputs, RangeBoxIsHeldToTheTableAndStepBoxToAThousand) {
  struct Case {
    const char* typed;
    const char* range;
    const char* step;
  } cases[] = {
      {"9", "9", "9"},       {"99", "99", "99"},     {"999", "758", "999"}, {"", "0", ""},
      {"007", "7", "007"},   {"12.7", "12", "12.7"}, {"1500", "758", "1000"}, {"-4", "0", "-4"},
      {"abc", "0", "abc"},   {"1000", "758", "1000"}, {"1000.5", "758", "1000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RangeBoxChange(c.typed), c.range) << c.typed;
    EXPECT_EQ(StepBoxChange(c.typed), c.step) << c.typed;
  }
  // The custom tone gains one decimal; 300 and 62.4 fall outside the accepted span and become
  // 151.1, while 254.1 is kept.
  EXPECT_EQ(CustomToneLeaveRule("70"), "70.0");
  EXPECT_EQ(CustomToneLeaveRule("300"), "151.1");
  EXPECT_EQ(CustomToneLeaveRule("62.4"), "151.1");
  EXPECT_EQ(CustomToneLeaveRule("254.1"), "254.1");
}

TEST(BatchInputs, KeysOfEachBox) {
  struct Case {
    int box;
    QChar ch;
    bool passes;
  } cases[] = {
      {NameBox, u'a', true},       {NameBox, u'7', true},  {NameBox, u'-', false},
      {RxStartBox, u'.', true},    {RxStartBox, u',', false}, {RxStepBox, u'x', false},
      {DecodeIntervalBox, u'.', false}, {FirstIdBox, u'3', true}, {IdStepBox, u'A', false},
  };
  // BatchBoxKeys picks a key set per box and BatchBoxAccepts tests one character against it; the
  // name box takes letters and digits but not '-'.
  for (const Case& c : cases) EXPECT_EQ(BatchBoxAccepts(BatchBoxKeys(c.box), c.ch), c.passes) << c.box << " " << int(c.ch.unicode());
  EXPECT_FALSE(BatchBoxAccepts(BatchKeys::Digits, u'.'));
  EXPECT_TRUE(BatchBoxAccepts(BatchKeys::DigitsAndPoint, u'.'));
}

}  // namespace
