/*
 * Tests the fixed lists the channel grid offers: steps, CTCSS tones, DCS codes in three text forms
 * and bandwidths. It also tests the text naming a channel's signalling entry.
 */
#include "app/channel_lists.h"

#include <gtest/gtest.h>

namespace {

TEST(ChannelLists, StepToneAndDcsListsHoldTheRadiosValuesInOrder) {
  EXPECT_EQ(StepTexts().size(), 10);
  EXPECT_EQ(StepTexts()[2], "6.25K");
  const QStringList tones = CtcssToneTexts();
  ASSERT_EQ(tones.size(), 51);
  EXPECT_EQ(tones.front(), "62.5");
  EXPECT_EQ(tones[13], "100.0");
  EXPECT_EQ(tones.back(), "254.1");
  const QStringList dcs = DcsCodeTexts();
  // A DCS code's index is its octal value, so index 19 is "023".
  ASSERT_EQ(dcs.size(), 512);
  EXPECT_EQ(dcs[0], "000N");
  EXPECT_EQ(dcs[19], "023N");
  EXPECT_EQ(dcs[511], "777N");
}

// BothPolarity puts the 512 normal codes first and the inverted ones after, so index 531 is 023
// inverted.
TEST(ChannelLists, DcsCodesShowInOctalNormalOrBothPolarities) {
  struct Case {
    DcsTextForm form;
    qsizetype size;
    int index;
    const char* text;
  } cases[] = {
      {DcsTextForm::Octal, 512, 0, "000"},          {DcsTextForm::Octal, 512, 19, "023"},
      {DcsTextForm::Octal, 512, 511, "777"},        {DcsTextForm::Normal, 512, 511, "777N"},
      {DcsTextForm::BothPolarity, 1024, 0, "D000N"}, {DcsTextForm::BothPolarity, 1024, 511, "D777N"},
      {DcsTextForm::BothPolarity, 1024, 512, "D000I"}, {DcsTextForm::BothPolarity, 1024, 531, "D023I"},
  };
  for (const Case& c : cases) {
    const QStringList texts = DcsCodeTexts(c.form);
    ASSERT_EQ(texts.size(), c.size);
    EXPECT_EQ(texts[c.index], QString::fromLatin1(c.text)) << c.index;
  }
}

TEST(ChannelLists, BandwidthsRunFromWideToNarrowInBothForms) {
  EXPECT_EQ(BandwidthTexts(), (QStringList{"25KHz", "20KHz", "12.5KHz"}));
  EXPECT_EQ(BandwidthCellTexts(), (QStringList{"25K", "20K", "12.5K"}));
}

struct SignallingCase {
  int16_t type, dtmf, two, five;
  const char* expected;
};

// Type 1 shows the DTMF entry one-based, and an index outside 0 to 15 shows M1. Types 2 and 3 show
// the number. Any other type shows the given off text.
TEST(ChannelSignallingText, NamesTheListEntry) {
  const SignallingCase cases[] = {{1, 0, 0, 0, "DTMF M1"}, {1, 15, 0, 0, "DTMF M16"}, {1, 16, 0, 0, "DTMF M1"},
                                  {1, -1, 0, 0, "DTMF M1"},  {2, 0, 0, 0, "2tone 0"},   {3, 0, 0, 99, "5tone 99"},
                                  {0, 3, 3, 3, "Off"},      {4, 0, 0, 0, "Off"}};
  for (const SignallingCase& c : cases) {
    EXPECT_EQ(ChannelSignallingText(c.type, c.dtmf, c.two, c.five, QStringLiteral("Off")), QString::fromUtf8(c.expected));
  }
}

}  // namespace
