// The sixteen standards' tone panels, pinned whole against a golden text, and the user
// standard's range and rounding.

#include "app/config_defaults.h"
#include "signalling/five_tone_standards.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The labels ToneTableText puts into each panel; the golden sections hold panels built with these
// four words, so changing one word fails every section.
const ToneTableWords kWords{"Freq", "Len", "First", "Repeat"};

// Sixteen user tones in tenths of a hertz (UserToneText shows 24000 as 2400.0). Every panel in the
// golden comparison is built with this set.
FiveToneUserStd DefaultUserStd() {
  FiveToneUserStd user;
  user.Tone = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 28000, 8100, 9700, 8850, 26000, 9300};
  return user;
}

// Sections "# name" of the golden file, each the panel's lines without their CR LF.
QMap<QString, QStringList> GoldenPanels() {
  QFile file(QStringLiteral(TALDRIN_SOURCE_DIR "/tests/signalling/tone_tables.txt"));
  // EXPECT rather than ASSERT, because gtest's ASSERT needs a void function. A file that fails to
  // open reads as empty, so there are no sections and the size check of 16 then fails.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QMap<QString, QStringList> panels;
  QString current;
  // Text before the first "# " header, and every empty line, belongs to no panel and is dropped.
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    if (line.startsWith("# ")) {
      current = line.mid(2);
    } else if (!current.isEmpty() && !line.isEmpty()) {
      panels[current] << line;
    }
  }
  return panels;
}

TEST(FiveToneStandards, EveryPanelMatchesItsGoldenText) {
  const QMap<QString, QStringList> golden = GoldenPanels();
  const QStringList items = FiveToneStandardItems("Defined");
  // Asserted before the loop, so a short golden file stops here before any panel is compared
  // against a missing section.
  ASSERT_EQ(golden.size(), 16);
  for (const QString& name : items) {
    const QString panel = ToneTableText(name, kWords, DefaultUserStd());
    ASSERT_TRUE(panel.endsWith("\r\n")) << name.toStdString();
    // The panel ends in CR LF, so splitting leaves one empty piece at the end; dropping it leaves
    // the 21 panel lines.
    QStringList lines = panel.split("\r\n");
    lines.removeLast();
    EXPECT_EQ(lines.size(), 21) << name.toStdString();
    EXPECT_EQ(lines, golden.value(name)) << name.toStdString();
    // Equal counts mean every LF is preceded by CR, so no bare LF hides inside a line.
    EXPECT_EQ(panel.count('\n'), panel.count("\r\n")) << name.toStdString();
  }
}

TEST(FiveToneStandards, NamesAndDefaultLengths) {
  const struct {
    const char* text;
    int standard;
    int length;
  } cases[] = {{"ZVEI1", 0, 70},  {"CCIR1", 6, 100}, {"CCIR2", 7, 70},        {"PCCIR", 8, 100},
               {"EEA", 9, 40},    {"EURO SIGNAL", 10, 100}, {"MODAT", 12, 40}, {"EIA", 14, 33},
               {"Defined", 15, 70}, {"ccir1", 15, 70}, {"", 15, 70}};
  // Names match case-sensitively: "ccir1", like the empty name, falls to standard 15 with the 70
  // ms length of "Defined".
  for (const auto& c : cases) {
    EXPECT_EQ(FiveToneStandardOf(c.text), c.standard) << c.text;
    EXPECT_EQ(FiveToneDefaultToneLength(c.text), c.length) << c.text;
  }
}

TEST(FiveToneStandards, UnknownNameShowsTheUserStandardUnderItsOwnName) {
  FiveToneUserStd user = DefaultUserStd();
  // Tones of 0, 5 and -15 tenths cover zero, a value under 1 Hz and a negative value.
  user.Tone[0] = 0;
  user.Tone[1] = 5;
  user.Tone[2] = -15;
  // Empty words leave each label blank, so the last two lines keep only the space before their
  // value, and the length line shows the fallback standard's 70.
  const QStringList lines = ToneTableText("zvei1", ToneTableWords{}, user).split("\r\n");
  EXPECT_EQ(lines.at(0), "zvei1");
  EXPECT_EQ(lines.at(1), "(Hz)");
  EXPECT_EQ(lines.at(2), "0 .0");
  EXPECT_EQ(lines.at(3), "1 .5");
  EXPECT_EQ(lines.at(4), "2 -1.5");
  EXPECT_EQ(lines.at(18), "(ms) 70");
  EXPECT_EQ(lines.at(19), " A");
  EXPECT_EQ(lines.at(20), " E");
}

TEST(FiveToneStandards, UserToneRangeRule) {
  const struct {
    const char* typed;
    const char* left;
    int stored;  // -1: not a number
  } cases[] = {
      {"288.4", "288.5", 2885}, {"288.5", "288.5", 2885}, {"3106.1", "3106.0", 31060}, {"3106", "3106", 31060},
      {"300", "300", 3000},     {"", "288.5", 2885},      {"1.2.3", "288.5", 2885},   {".", "288.5", 2885},
      {"5000", "3106.0", 31060}, {"300.25", "300.25", 3002}, {"300.75", "300.75", 3008}, {"0", "288.5", 2885},
  };
  // Leaving the box holds the text to 288.5..3106.0: anything below or above snaps to the bound,
  // and empty, malformed, "." or "0" all give 288.5. Text in range is kept as typed, and storing
  // rounds it to tenths: 300.25 becomes 3002 and 300.75 becomes 3008, which matches halves going
  // to even.
  for (const auto& c : cases) {
    const QString left = UserToneBoxOnLeave(c.typed);
    EXPECT_EQ(left, QString(c.left)) << c.typed;
    int16_t value = 0;
    ASSERT_TRUE(UserToneBoxValue(left, value)) << c.typed;
    EXPECT_EQ(value, c.stored) << c.typed;
  }
  // A failed parse returns false and leaves the value as it was, whether the text is letters or
  // 99999 tenths (past int16's 32767).
  int16_t untouched = 7;
  EXPECT_FALSE(UserToneBoxValue("abc", untouched));
  EXPECT_FALSE(UserToneBoxValue("99999", untouched));  // beyond the 16-bit field
  EXPECT_EQ(untouched, 7);
}

TEST(FiveToneStandards, UserToneTenthsShowWithOneDecimal) {
  const struct {
    int16_t tenths;
    const char* text;
  } cases[] = {{24000, "2400.0"}, {8850, "885.0"}, {5, ".5"}, {0, ".0"}, {-15, "-1.5"}, {31060, "3106.0"}};
  // Always one decimal, with no leading zero below 1 Hz: 5 tenths is ".5" and -15 is "-1.5".
  for (const auto& c : cases) EXPECT_EQ(UserToneText(c.tenths), QString(c.text)) << c.tenths;
}

}  // namespace
