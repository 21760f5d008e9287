// The check of the kill, stun and wake decode codes, and the function rule of the decode page.

#include "signalling/five_tone_decode.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A decode code to place: its 1-based slot among the info codes, the function it gets and its
// digits.
struct Code {
  int number;  // 1..16
  int function;
  const char* digits;
};

// The expected list holds message numbers. In the cases, 60300 means no wake, 60301 means a code
// repeated later in the list, and 60350 means a code equal to the self ID.
struct CheckCase {
  const char* what;
  std::vector<Code> codes;  // the others: function 0 with the code "9" + their number
  const char* selfId;
  QStringList expected;
};

// Each slot first gets a distinct filler, so only the listed codes can clash with each other or
// with the self ID. The listed codes then overwrite their slots.
FiveToneData Codes(const std::vector<Code>& codes) {
  FiveToneData data;
  for (int i = 0; i < FiveToneInfoCodeCount; ++i) {
    FiveToneInfoCode& info = data.InfoCode[static_cast<std::size_t>(i)];
    // The number is padded to two digits, so slot index 0 gets "901" and index 15 gets "916".
    const QString filler = QString("9%1").arg(i + 1, 2, 10, QChar('0'));
    info.Code.SetAscii(filler);
    info.CodeLen = static_cast<uint8_t>(filler.size());
  }
  for (const Code& c : codes) {
    // Code numbers are 1-based, so number 1 lands at index 0.
    FiveToneInfoCode& info = data.InfoCode[static_cast<std::size_t>(c.number - 1)];
    info.Function = static_cast<uint8_t>(c.function);
    info.Code.SetAscii(c.digits);
    info.CodeLen = static_cast<uint8_t>(qstrlen(c.digits));
  }
  return data;
}

TEST(FiveToneDecodeCheck, KillOrStunNeedsAWakeAndNoneMayMatchTheSelfIdOrALaterCode) {
  const CheckCase cases[] = {
      {"no kill, stun or wake", {}, "12345", {}},
      {"kill with wake", {{1, 3, "123"}, {2, 5, "456"}}, "12345", {}},
      {"kill 123 before another function holding 123", {{1, 3, "123"}, {2, 5, "456"}, {5, 1, "123"}}, "12345",
       {"60301"}},
      {"the same two swapped: only later codes are compared", {{1, 1, "123"}, {2, 5, "456"}, {5, 3, "123"}},
       "12345", {}},
      {"empty kill code and a later empty code", {{1, 3, ""}, {2, 5, "456"}, {9, 0, ""}}, "12345", {"60301"}},
      {"two kill codes alike", {{2, 3, "123"}, {3, 3, "123"}, {4, 5, "456"}}, "12345", {}},
      {"kill and stun without wake", {{1, 3, "123"}, {2, 4, "456"}}, "12345", {"60300"}},
      {"no wake and a duplicate", {{1, 3, "123"}, {2, 1, "123"}}, "12345", {"60300", "60301"}},
      {"stun equal to the self ID, no wake either", {{1, 4, "12345"}}, "12345", {"60350"}},
      {"wake with an empty code satisfies the wake", {{1, 3, "123"}, {2, 5, ""}}, "12345", {}},
      {"wake equal to the self ID", {{3, 5, "67890"}}, "67890", {"60350"}},
  };
  for (const CheckCase& c : cases) {
    // Each case builds its data afresh, so no case sees another case's codes.
    EXPECT_EQ(CheckKillStunWake(Codes(c.codes), c.selfId), c.expected) << c.what;
  }
}

TEST(FiveToneDecodeCheck, CodeLengthCutsTheStoredDigits) {
  FiveToneInfoCode info;
  info.Code.SetAscii("123456");
  info.CodeLen = 3;
  EXPECT_EQ(DecodeCodeDigits(info), "123");
  // The result is then the whole 12-character field, not 200 characters.
  info.CodeLen = 200;  // more than the field: the whole field
  EXPECT_EQ(DecodeCodeDigits(info).size(), 12);
}

TEST(FiveToneFunctionRules, FunctionSetsTheOfferedResponsesAndWhetherTheCodeTakesAName) {
  const struct {
    int function;
    int remembered;
    int items;
    int response;
    bool responseEnabled;
    bool nameEnabled;
  } cases[] = {
      {0, 1, 3, 1, true, false}, {1, 2, 2, 0, true, true},  {2, 1, 3, 0, false, true}, {3, 0, 3, 2, false, true},
      {4, 1, 3, 2, false, true}, {5, 0, 3, 2, false, true}, {6, 2, 3, 0, false, false}, {7, 2, 3, 0, false, true},
  };
  for (const auto& c : cases) {
    // The second argument is the response remembered before. Function 0 keeps remembered response
    // 1. Function 1 offers two items, so remembered response 2 falls back to 0.
    const FiveToneFunctionRule rule = FunctionRule(c.function, c.remembered);
    EXPECT_EQ(rule.ResponseItems, c.items) << c.function;
    EXPECT_EQ(rule.Response, c.response) << c.function;
    EXPECT_EQ(rule.ResponseEnabled, c.responseEnabled) << c.function;
    EXPECT_EQ(rule.NameEnabled, c.nameEnabled) << c.function;
  }
}

}  // namespace
