#include "app/text_helpers.h"

#include <gtest/gtest.h>

namespace {

TEST(DtmfForms, StarAndHashStandForEAndF) {
  EXPECT_EQ(DtmfDataToShow("12E4F"), "12*4#");
  EXPECT_EQ(DtmfDataToShow("12e4f"), "12e4f");
  EXPECT_EQ(DtmfShowToData("12*4#"), "12E4F");
  EXPECT_EQ(DtmfShowToData(DtmfDataToShow("0123456789ABCDEF")), "0123456789ABCDEF");
  EXPECT_EQ(DtmfDataToShow(""), "");
}

// Every name the radio shows drops "\" and "~" alone; the number boxes take digits and "." alone.
TEST(TypedCharRules, NamesDropBackslashAndTildeNumbersTakeDigitsAndPoint) {
  struct Case {
    char16_t ch;
    bool name;
    bool decimal;
  };
  const Case cases[] = {{u'\\', false, false}, {u'~', false, false}, {u'A', true, false}, {u'z', true, false},
                        {u' ', true, false},   {u'|', true, false},  {u'^', true, false}, {u'0', true, true},
                        {u'9', true, true},    {u'.', true, true},   {u',', true, false}, {u'-', true, false},
                        {u'/', true, false},   {u':', true, false},  {u'\u00E9', true, false},
                        {u'\u4E2D', true, false}, {u'\uFF10', true, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(NameTakesChar(QChar(c.ch)), c.name) << int(c.ch);
    EXPECT_EQ(IsDecimalChar(QChar(c.ch)), c.decimal) << int(c.ch);
  }
}

TEST(ByteToHex2, TwoUpperCaseDigits) {
  EXPECT_EQ(ByteToHex2(5), "05");
  EXPECT_EQ(ByteToHex2(171), "AB");
  EXPECT_EQ(ByteToHex2(0), "00");
  EXPECT_EQ(ByteToHex2(255), "FF");
}

// The byte decoders hand over raw bytes (a high byte is a negative char), the code rules QChars.
TEST(HexDigitValue, DigitsInEitherCaseOthersAreMinusOne) {
  EXPECT_EQ(HexDigitValue('0'), 0);
  EXPECT_EQ(HexDigitValue('9'), 9);
  EXPECT_EQ(HexDigitValue('A'), 10);
  EXPECT_EQ(HexDigitValue('f'), 15);
  EXPECT_EQ(HexDigitValue(QChar(u'F')), 15);
  for (char c : {'G', 'g', '@', '/', ':', ' ', '\0', '\xFF', '\xC6'}) EXPECT_EQ(HexDigitValue(c), -1) << int(c);
  // A wide character whose low byte is a digit is still no digit.
  EXPECT_EQ(HexDigitValue(QChar(0x0141)), -1);
  EXPECT_EQ(HexDigitValue(QChar(0xFF10)), -1);  // fullwidth zero
}

TEST(OctPad, PadsButNeverCuts) {
  EXPECT_EQ(OctPad(83, 3), "123");
  EXPECT_EQ(OctPad(7, 3), "007");
  EXPECT_EQ(OctPad(511, 2), "777");
  EXPECT_EQ(OctPad(0, 0), "0");
  EXPECT_EQ(OctPad(-1, 3), "177777");  // the 16-bit pattern, never a "-"
}

TEST(FileNameOfPath, PartAfterTheLastSeparator) {
  EXPECT_EQ(FileNameOfPath("C:\\radio\\new.dat"), "new.dat");
  EXPECT_EQ(FileNameOfPath("/home/user/radio/new.dat"), "new.dat");
  EXPECT_EQ(FileNameOfPath("a\\b/c.dat"), "c.dat");
  EXPECT_EQ(FileNameOfPath("a/b\\c.dat"), "c.dat");
  EXPECT_EQ(FileNameOfPath("new.dat"), "new.dat");
  EXPECT_EQ(FileNameOfPath("/home/user/"), "");
  EXPECT_EQ(FileNameOfPath("C:\\radio\\"), "");
  EXPECT_EQ(FileNameOfPath(""), "");
}

TEST(ValOrDefault, RoundsHalvesToEven) {
  EXPECT_EQ(ValOrDefault("2.5", -1), 2);
  EXPECT_EQ(ValOrDefault("3.5", -1), 4);
  EXPECT_EQ(ValOrDefault("-7", -1), -7);
  EXPECT_EQ(ValOrDefault(" 42 ", -1), 42);
  EXPECT_EQ(ValOrDefault("abc", -1), -1);
  EXPECT_EQ(ValOrDefault("", 17), 17);
  EXPECT_EQ(ValOrDefault("1e12", 17), 17);  // beyond 32 bits
}

}  // namespace
