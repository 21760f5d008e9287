#include "app/code_helpers.h"

#include <gtest/gtest.h>

namespace {

TEST(RepeatTone, EncodeReplacesRepeatsWithE) {
  const struct {
    const char* code;
    const char* prefix;
    const char* out;
  } cases[] = {
      {"22222", "X", "2E2E2"}, {"22222", "2", "E2E2E"}, {"111", "X", "1E1"},
      {"1122", "X", "1E2E"},   {"1EE", "X", "1EE"},     {"E1000000000", "X", "E10E0E0E000"},
      {"", "X", ""},           {"12", "X", "12"},       {"123 ", "X", "123"},
  };
  for (const auto& c : cases) EXPECT_EQ(RepeatToneEncode(c.code, c.prefix), c.out) << c.code << " " << c.prefix;
}

TEST(RepeatTone, IdCallKeepsPositionsSixAndSevenOfElevenDigitCodes) {
  EXPECT_EQ(RepeatToneEncodeId("1234BB12345"), "1234BB12345");
  EXPECT_EQ(RepeatToneEncode("1234BB12345", "X"), "1234BE12345");
  EXPECT_EQ(RepeatToneEncodeId("112233"), "1E2E3E");
}

TEST(RepeatTone, AnIdCallIsTenCharactersEndingWithTheOwnId) {
  const QString own = "1A2B3";
  const struct {
    const char* code;
    bool idCall;
  } cases[] = {
      {"45C671A2B", false},      // 9 characters
      {"45C671A2B3", true},      // 10 ending with the own ID
      {"45C67B1A2B3", true},     // 6th character B
      {"45C6791A2B3", false},    // 6th character 9
      {"12345SelfID", true},     // the placeholder, 11 characters
      {"12345ASelfID", true},    // 12 with a letter 6th
      {"123459SelfID", false},
      {"4567811111", false},     // ends with something else
  };
  for (const auto& c : cases) EXPECT_EQ(IsIdCallCode(c.code, own), c.idCall) << c.code;
  // The own ID as the radio sends it after the digit before it.
  EXPECT_TRUE(IsIdCallCode("456781E1E1", "11111"));
  EXPECT_TRUE(IsIdCallCode("45671E1E1E", "11111"));  // continues the 1 before it
  EXPECT_FALSE(IsIdCallCode("45C671A2B3", "1A2B"));  // an own ID of four digits
  EXPECT_EQ(EncodeCallCode("45C67B1A2B3", own), RepeatToneEncodeId("45C67B1A2B3"));
  EXPECT_EQ(EncodeCallCode("11222", own), "1E2E2");
}

TEST(DistinctCodes, RaiseTheLastDigitOfEqualCodes) {
  const struct {
    const char* a;
    const char* b;
    const char* out;
  } cases[] = {{"123", "123", "124"}, {"12F", "12F", "120"}, {"", "", ""}, {"12", "13", "13"}, {"1a", "1a", "1B"}};
  for (const auto& c : cases) {
    QString b = c.b;
    RaiseCodeIfEqual(c.a, b);
    EXPECT_EQ(b, c.out) << c.a;
  }

  QString kill = "000";
  QString stun = "000";
  MakeCodesDistinct("000", kill, stun);
  EXPECT_EQ(kill, "001");
  EXPECT_EQ(stun, "002");

  kill = "1";
  stun = "1";
  MakeCodesDistinct("2", kill, stun);
  EXPECT_EQ(kill, "1");
  EXPECT_EQ(stun, "2");  // each comparison runs once, so stun may end equal to the own ID

  kill = QString("12") + QChar(0) + "  ";
  stun = "12";
  MakeCodesDistinct("999", kill, stun);
  EXPECT_EQ(kill, "12");
  EXPECT_EQ(stun, "13");
}

}  // namespace
