// The function options dialog's model: what a stored block shows, what a choice stores, and
// the conversions of the scrambler boxes, the long-press list, the password and the power-on text.

#include "settings/option_model.h"

#include "app/config_defaults.h"
#include "app/saved_copy.h"
#include "app/start_templates.h"
#include "app/startup.h"
#include "support/distinct_fields.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

const LegacyCodec kWestern(LegacyCodec::Page::Windows1252);
const LegacyCodec kChinese(LegacyCodec::Page::GB18030);

class OptionModelTest : public ::testing::Test, protected TestContext {
 protected:
  OptionModelTest() { InitOptionData(data); }
  OptionModel Model(const LegacyCodec& codec = kWestern) const { return OptionModel(data, ctx.Lang, codec); }
  OptionData data;
};

QByteArray Bytes(const char* text, int size) { return QByteArray(text, size); }

// The list storing into a field (Combo1(i)), as the option list table places it.
int List(int16_t OptionData::*field) { return OptionListOf(field); }

// The check box storing into a field (Check1(i)).
int Check(int16_t OptionData::*field) { return OptionModel::CheckOf(field); }

TEST(ScramblerConversion, EveryWholeHzUpTo9999ComesBackAsTyped) {
  for (int hz = 0; hz <= 9999; ++hz) {
    const int32_t value = ScramblerHzToValue(QString::number(hz));
    ASSERT_GE(value, 0) << hz;
    ASSERT_LE(value, 27305) << hz;
    ASSERT_EQ(ScramblerValueToHz(value), QString::number(hz)) << hz;
  }
}

TEST(ScramblerConversion, StoredAndShownForms) {
  struct Case {
    const char* typed;
    int32_t stored;
  };
  const Case typed[] = {{"3000", 8192}, {"1", 3}, {"0", 0}, {"", 0}, {"9999", 27305},
                        // Five digits only come from a large stored value; the top bits go.
                        {"99999", 10928}};
  for (const Case& c : typed) EXPECT_EQ(ScramblerHzToValue(QString::fromLatin1(c.typed)), c.stored) << c.typed;

  struct Shown {
    int32_t stored;
    const char* hz;
  };
  const Shown shown[] = {{8192, "3000"}, {3, "1"},
                         // A value no whole Hz gives shows the nearest one.
                         {1, "0"},
                         // An exact half rounds to the even neighbour.
                         {2500, "916"},
                         {27306, "9999"}, {27307, "10000"}, {65535, "23999"},
                         // A damaged file's value outside 16 bits shows as the nearest end.
                         {-5, "0"}, {70000, "23999"}};
  for (const Shown& s : shown) EXPECT_EQ(ScramblerValueToHz(s.stored), QString::fromLatin1(s.hz)) << s.stored;
}

TEST_F(OptionModelTest, LongPressListShowsAndStoresTenths) {
  struct Case {
    int16_t stored;
    int shownIndex;
    int16_t storedByOkUntouched;
  };
  const Case cases[] = {{10, 0, 10}, {15, 1, 15}, {20, 2, 20}, {25, 3, 25},
                        // Outside the list: the first item shows and the value stays.
                        {0, 0, 0}, {12, 0, 12}, {30, 0, 30}, {-7, 0, -7}};
  for (const Case& c : cases) {
    data.LongPressTime = c.stored;
    OptionModel model = Model();
    EXPECT_EQ(model.Combo1(OptionModel::LongPressList).Index, c.shownIndex) << c.stored;
    EXPECT_EQ(model.Stored().LongPressTime, c.storedByOkUntouched) << c.stored;
  }
  EXPECT_EQ(Model().Combo1(OptionModel::LongPressList).Items, (QStringList{"1.0s", "1.5s", "2.0s", "2.5s"}));
  for (int index = 0; index < 4; ++index) {
    data.LongPressTime = 0;
    OptionModel model = Model();
    model.ChooseSetting(OptionModel::LongPressList, index);
    EXPECT_EQ(model.Stored().LongPressTime, 10 + 5 * index);
  }
}

TEST_F(OptionModelTest, DefaultRecordShowsFirstItemsAndTheWelcomeText) {
  OptionModel model = Model();
  for (int i = 0; i < OptionModel::ListCount; ++i) {
    if (i == OptionModel::LongPressList) continue;
    EXPECT_EQ(model.Combo1(i).Index, 0) << i;
  }
  EXPECT_EQ(model.Combo1(OptionModel::LongPressList).Index, 0);
  EXPECT_FALSE(model.Combo1(OptionModel::DisplayDetailList).Visible);
  EXPECT_FALSE(model.Text2().Visible);
  EXPECT_EQ(model.Text2().Text, "");
  EXPECT_EQ(model.Text4(0).Text, "0");
  EXPECT_EQ(model.Text4(1).Text, "0");
  QString shown;
  for (int i = 0; i < OptionModel::PowerOnBoxCount; ++i) shown += model.Text1(i).Text.isEmpty() ? QStringLiteral("_") : model.Text1(i).Text;
  EXPECT_EQ(shown, "Welcome_______");
  // Nothing changed: OK stores the record as it was.
  EXPECT_EQ(model.Stored(), data);
  EXPECT_EQ(model.Caption(), "Function Options");
}

TEST_F(OptionModelTest, ListsAndCaptionsInTheLanguage) {
  OptionModel model = Model();
  EXPECT_EQ(model.Label1(OptionModel::DisplayModeList), ctx.Lang.GetLangText(1702));
  EXPECT_EQ(model.Label1(List(&OptionData::PAKeyFun)), ctx.Lang.GetLangText(1719));
  EXPECT_EQ(model.Label1(OptionModel::DisplayDetailList), "");
  EXPECT_EQ(model.Label1(List(&OptionData::PBKeyFun)), ctx.Lang.GetLangText(1720));
  EXPECT_EQ(model.Label1(List(&OptionData::KeyLightLevel)), ctx.Lang.GetLangText(1725));
  EXPECT_EQ(model.Label1(List(&OptionData::BackColorB)), ctx.Lang.GetLangText(8012));
  EXPECT_EQ(model.Check1Caption(Check(&OptionData::TailElimNoSig)), ctx.Lang.GetLangText(1737));
  const QStringList timeOut = model.Combo1(List(&OptionData::TOT)).Items;
  EXPECT_EQ(timeOut.front(), "Off");
  EXPECT_EQ(timeOut.at(1), "1min");
  EXPECT_EQ(timeOut.back(), "30min");
  EXPECT_EQ(timeOut.size(), 31);
  const QStringList powerOff = model.Combo1(List(&OptionData::AutoPowerOff)).Items;
  EXPECT_EQ(powerOff.at(1), "0.5h");
  EXPECT_EQ(powerOff.at(2), "1.0h");
  EXPECT_EQ(powerOff.back(), "12.0h");
  EXPECT_EQ(model.Combo1(List(&OptionData::SquelchL)).Items.back(), "20");
  EXPECT_EQ(model.Combo1(List(&OptionData::BackColorR)).Items.front(), "1");
  EXPECT_EQ(model.Combo1(List(&OptionData::BackColorR)).Items.back(), "32");
  const QStringList keys = model.Combo1(List(&OptionData::PAKeyFun)).Items;
  EXPECT_EQ(keys.size(), 19);
  EXPECT_EQ(keys.at(1), ctx.Lang.GetLangText(1784));
  EXPECT_EQ(keys.at(16), ctx.Lang.GetLangText(1850));
  EXPECT_EQ(model.Combo1(List(&OptionData::PBKeyFun)).Items, keys);
  EXPECT_EQ(model.Combo1(List(&OptionData::RFSquelchL)).Items, (QStringList{"Off", "S-2", "S-5", "S-9", "FULL"}));

  ctx.Lang.SetLanguage(2);
  OptionModel chinese = Model();
  EXPECT_EQ(chinese.Caption(), QString::fromUtf8("功能设置"));
  EXPECT_EQ(chinese.Combo1(OptionModel::LongPressList).Items.front(), QString::fromUtf8("1.0秒"));
}

// Each list stores the picked item into the field of its row and nowhere else: pick the last item
// of every list (the long-press list stores its own form, pinned below).
TEST_F(OptionModelTest, EveryListStoresIntoTheFieldOfItsRow) {
  for (int list = 0; list < OptionModel::ListCount; ++list) {
    if (list == OptionModel::LongPressList) continue;
    OptionModel model = Model();
    const int last = model.Combo1(list).Items.size() - 1;
    model.ChooseSetting(list, last);
    OptionData expected = data;
    expected.*OptionLists[static_cast<std::size_t>(list)].Field = static_cast<int16_t>(last);
    EXPECT_EQ(model.Stored(), expected) << list;
  }
  const int16_t OptionData::*checks[] = {&OptionData::KeyLock,  &OptionData::ClearMemoryLock, &OptionData::MicLock,
                                         &OptionData::SetupLock, &OptionData::TXSpread,       &OptionData::AMOption,
                                         &OptionData::Beep,     &OptionData::TailElimNoSig};
  for (int i = 0; i < OptionModel::CheckCount; ++i) {
    OptionModel model = Model();
    model.TickSetting(i, true);
    EXPECT_EQ(model.Stored().*checks[i], 1) << i;
  }
}

// Every field a value of its own, none its default: each control shows its own field, OK stores
// each back where it came from, and the same values picked and typed into the controls of a
// default record store the same record. The lists are named by their number here, not through the
// list table, so a table row naming another list's field fails too. A list of many items takes an
// item no other field holds; the fields of a few values (check boxes, lists of up to five items)
// take turns between their first and their last item.
TEST_F(OptionModelTest, EveryControlShowsAndStoresItsOwnField) {
  using D = OptionData;
  struct Wide {
    int list;
    int16_t D::*field;
    int16_t value;
  };
  const Wide wide[] = {{1, &D::SquelchL, 5},       {2, &D::SquelchR, 6},    {7, &D::TOT, 7},
                       {9, &D::AutoPowerOff, 8},   {17, &D::PAKeyFun, 9},   {19, &D::PBKeyFun, 10},
                       {20, &D::PCKeyFun, 11},     {21, &D::PDKeyFun, 12},  {24, &D::KeyLightLevel, 13},
                       {25, &D::BackColorR, 14},   {26, &D::BackColorG, 15}, {27, &D::BackColorB, 16}};
  struct Narrow {
    int list;  // -1: check box `check`
    int check;
    int16_t D::*field;
    int lastIndex;
  };
  const Narrow narrow[] = {
      {0, -1, &D::DisplayMode, 2},    {3, -1, &D::DisplayStyle, 1},  {4, -1, &D::ScanTime, 2},
      {5, -1, &D::ScanMode, 1},       {6, -1, &D::TBSTFre, 4},       {8, -1, &D::PTTKeyLock, 3},
      {10, -1, &D::LongPressTime, 3}, {11, -1, &D::SubChannelMute, 3}, {12, -1, &D::ARTSAlarm, 1},
      {13, -1, &D::CLKShift, 1},      {14, -1, &D::RightBandKey, 1}, {15, -1, &D::SQLKeyFun, 1},
      {16, -1, &D::TailElimMode, 2},  {18, -1, &D::DisplaySubMode, 1}, {22, -1, &D::RFSquelchL, 4},
      {23, -1, &D::RFSquelchR, 4},    {-1, 0, &D::KeyLock, 1},       {-1, 1, &D::ClearMemoryLock, 1},
      {-1, 2, &D::MicLock, 1},        {-1, 3, &D::SetupLock, 1},     {-1, 4, &D::TXSpread, 1},
      {-1, 5, &D::AMOption, 1},       {-1, 6, &D::Beep, 1},          {-1, 7, &D::TailElimNoSig, 1},
      {-1, -1, &D::PowerOnPassOn, 1}};  // the password switch
  static_assert(std::size(wide) + std::size(narrow) - 9 == OptionModel::ListCount);
  const QString powerOnText = QStringLiteral("ABCDEFGHIJKLMN");
  const QString password = QStringLiteral("4711");
  const QString scrambler[] = {QStringLiteral("1234"), QStringLiteral("2345")};

  const TwoValuedPasses turns(static_cast<int>(std::size(narrow)));
  for (int pass = 0; pass < turns.Count(); ++pass) {
    SCOPED_TRACE(testing::Message() << "pass " << pass);
    // The index each narrow control shows in this pass.
    const auto shown = [&](std::size_t n) { return turns.Set(static_cast<int>(n), pass) ? narrow[n].lastIndex : 0; };
    OptionData expected;
    InitOptionData(expected);
    for (const Wide& w : wide) expected.*w.field = w.value;
    for (std::size_t n = 0; n < std::size(narrow); ++n) {
      expected.*narrow[n].field = static_cast<int16_t>(shown(n));
    }
    expected.LongPressTime = LongPressTenths(shown(6));
    expected.ScramblerFre1 = ScramblerHzToValue(scrambler[0]);
    expected.ScramblerFre2 = ScramblerHzToValue(scrambler[1]);
    StorePowerOnPassword(expected.PowerOnPass, password.toLatin1());
    expected.PowerOnText.SetBytes(powerOnText.toLatin1());

    data = expected;
    const OptionModel model = Model();
    for (const Wide& w : wide) EXPECT_EQ(model.Combo1(w.list).Index, w.value) << "Combo1(" << w.list << ")";
    for (std::size_t n = 0; n < std::size(narrow); ++n) {
      const Narrow& c = narrow[n];
      if (c.list >= 0) {
        EXPECT_EQ(model.Combo1(c.list).Index, shown(n)) << "Combo1(" << c.list << ")";
      } else if (c.check >= 0) {
        EXPECT_EQ(model.Check1(c.check).Checked, shown(n) == 1) << "Check1(" << c.check << ")";
      } else {
        EXPECT_EQ(model.Check2().Checked, shown(n) == 1);
      }
    }
    EXPECT_EQ(model.Text2().Text, password);
    EXPECT_EQ(model.Text4(0).Text, scrambler[0]);
    EXPECT_EQ(model.Text4(1).Text, scrambler[1]);
    for (int i = 0; i < OptionModel::PowerOnBoxCount; ++i) EXPECT_EQ(model.Text1(i).Text, QString(powerOnText.at(i))) << i;
    EXPECT_EQ(model.Stored(), expected);

    InitOptionData(data);
    OptionModel typed = Model();
    for (const Wide& w : wide) typed.ChooseSetting(w.list, w.value);
    for (std::size_t n = 0; n < std::size(narrow); ++n) {
      const Narrow& c = narrow[n];
      if (c.list >= 0) typed.ChooseSetting(c.list, shown(n));
      else if (c.check >= 0) typed.TickSetting(c.check, shown(n) == 1);
      else typed.TickPowerOnPassword(shown(n) == 1);
    }
    ASSERT_TRUE(typed.SetPowerOnPassword(password));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(typed.SetScramblerText(i, scrambler[i]));
    for (int i = 0; i < OptionModel::PowerOnBoxCount; ++i) ASSERT_TRUE(typed.SetPowerOnText(i, QString(powerOnText.at(i))));
    EXPECT_EQ(typed.Stored(), expected);
  }
}

TEST_F(OptionModelTest, DamagedValuesShowTheFirstItemOrUnticked) {
  data.SquelchL = 21;
  data.TBSTFre = -1;
  data.PAKeyFun = 19;
  data.DisplaySubMode = 7;
  data.Beep = 2;
  data.KeyLock = -1;
  data.PowerOnPassOn = 5;
  OptionModel model = Model();
  EXPECT_EQ(model.Combo1(List(&OptionData::SquelchL)).Index, 0);
  EXPECT_EQ(model.Combo1(List(&OptionData::TBSTFre)).Index, 0);
  EXPECT_EQ(model.Combo1(List(&OptionData::PAKeyFun)).Index, 0);
  EXPECT_EQ(model.Combo1(OptionModel::DisplayDetailList).Index, 0);
  // A packed check box shows any value but 0 ticked, as the radio receives it.
  EXPECT_TRUE(model.Check1(Check(&OptionData::Beep)).Checked);
  EXPECT_TRUE(model.Check1(Check(&OptionData::KeyLock)).Checked);
  EXPECT_FALSE(model.Check2().Checked);
  EXPECT_FALSE(model.Text2().Visible);
  const OptionData stored = model.Stored();
  // A list value outside its list stays unless its list is picked.
  EXPECT_EQ(stored.SquelchL, 21);
  EXPECT_EQ(stored.TBSTFre, -1);
  // A list packed into one bit of a radio byte stores the first item it shows.
  EXPECT_EQ(stored.DisplaySubMode, 0);
  // A check box stores what it shows.
  EXPECT_EQ(stored.Beep, 1);
  EXPECT_EQ(stored.KeyLock, 1);
  EXPECT_EQ(stored.PowerOnPassOn, 0);
  const int squelchL = List(&OptionData::SquelchL);
  model.ChooseSetting(squelchL, 20);
  EXPECT_EQ(model.Stored().SquelchL, 20);
  // Choices outside the controls change nothing: past a list's last item, one past the last list
  // or check box, before the first.
  model.ChooseSetting(squelchL, 21);
  model.ChooseSetting(OptionModel::ListCount, 0);
  model.ChooseSetting(-1, 0);
  model.TickSetting(OptionModel::CheckCount, true);
  EXPECT_EQ(model.Stored().SquelchL, 20);
}

// The lists whose field is one bit of a packed radio byte: a value outside the list shows the
// first item and stores it, so it cannot reach the radio as a neighbouring bit (a 2 in the right
// band key would switch AM on); 0 and 1 stay as they are, shown or hidden.
TEST_F(OptionModelTest, PackedBitListsStoreTheFirstItemForAValueOutsideTheList) {
  struct Value {
    int16_t stored;
    int shown;
    int16_t kept;
  };
  const Value values[] = {{0, 0, 0}, {1, 1, 1}, {2, 0, 0}, {3, 0, 0}, {-1, 0, 0}, {255, 0, 0}};
  for (std::size_t list = 0; list < OptionLists.size(); ++list) {
    const OptionListRow& row = OptionLists[list];
    if (!row.PackedBit) continue;
    // One bit holds two items.
    EXPECT_EQ(Model().Combo1(static_cast<int>(list)).Items.size(), 2) << list;
    for (const Value& v : values) {
      SCOPED_TRACE(testing::Message() << "list " << list << " value " << v.stored);
      data.DisplayMode = 1;
      data.*row.Field = v.stored;
      data.AMOption = 0;
      data.TailElimNoSig = 1;
      OptionModel model = Model();
      EXPECT_EQ(model.Combo1(static_cast<int>(list)).Index, v.shown);
      const OptionData stored = model.Stored();
      EXPECT_EQ(stored.*row.Field, v.kept);
      // The neighbours sharing the byte keep their values.
      EXPECT_EQ(stored.AMOption, 0);
      EXPECT_EQ(stored.TailElimNoSig, 1);
    }
  }
  // Hidden while the display mode is not item 1, the detail's 2 goes all the same.
  data.DisplayMode = 0;
  data.DisplaySubMode = 2;
  EXPECT_EQ(Model().Stored().DisplaySubMode, 0);
  // The other lists keep a value outside their list, as before.
  data.TailElimMode = 3;
  EXPECT_EQ(Model().Stored().TailElimMode, 3);
}

TEST_F(OptionModelTest, DisplayModeShowsAndResetsItsDetailList) {
  data.DisplaySubMode = 1;
  OptionModel model = Model();
  EXPECT_FALSE(model.Combo1(OptionModel::DisplayDetailList).Visible);
  // Hidden, the detail keeps its value while the display mode is not picked.
  EXPECT_EQ(model.Stored().DisplaySubMode, 1);
  model.ChooseSetting(OptionModel::DisplayModeList, 1);
  EXPECT_TRUE(model.Combo1(OptionModel::DisplayDetailList).Visible);
  EXPECT_EQ(model.Combo1(OptionModel::DisplayDetailList).Index, 1);
  EXPECT_EQ(model.Stored().DisplaySubMode, 1);
  model.ChooseSetting(OptionModel::DisplayModeList, 2);
  EXPECT_FALSE(model.Combo1(OptionModel::DisplayDetailList).Visible);
  EXPECT_EQ(model.Stored().DisplaySubMode, 0);
  EXPECT_EQ(model.Stored().DisplayMode, 2);
  model.ChooseSetting(OptionModel::DisplayModeList, 1);
  EXPECT_TRUE(model.Combo1(OptionModel::DisplayDetailList).Visible);
  EXPECT_EQ(model.Combo1(OptionModel::DisplayDetailList).Index, 0);

  data.DisplayMode = 1;
  EXPECT_TRUE(Model().Combo1(OptionModel::DisplayDetailList).Visible);
}

TEST(PowerOnPassword, Packing) {
  struct Case {
    const char* password;
    QByteArray field;
  };
  const Case cases[] = {{"1234567", Bytes("1234567", 7)},
                        {"12", Bytes("12\0    ", 7)},
                        {"", Bytes("\0      ", 7)},
                        {"123456", Bytes("123456\0", 7)}};
  for (const Case& c : cases) {
    FixedText<7> field;
    StorePowerOnPassword(field, QByteArray(c.password));
    EXPECT_EQ(field.Raw(), c.field) << c.password;
  }
}

TEST_F(OptionModelTest, PasswordBoxAndSwitch) {
  data.PowerOnPass.SetBytes(Bytes("4711\0  ", 7));
  data.PowerOnPassOn = 1;
  OptionModel model = Model();
  EXPECT_TRUE(model.Text2().Visible);
  EXPECT_EQ(model.Text2().Text, "4711");
  EXPECT_EQ(model.Stored(), data);
  // The box takes digits only, seven at most.
  EXPECT_FALSE(model.SetPowerOnPassword("12a"));
  EXPECT_FALSE(model.SetPowerOnPassword("12345678"));
  EXPECT_TRUE(model.SetPowerOnPassword("1234567"));
  EXPECT_EQ(model.Stored().PowerOnPass.Raw(), Bytes("1234567", 7));
  // Switched off, the password stays.
  model.TickPowerOnPassword(false);
  EXPECT_FALSE(model.Text2().Visible);
  EXPECT_EQ(model.Stored().PowerOnPassOn, 0);
  EXPECT_EQ(model.Stored().PowerOnPass.Raw(), Bytes("1234567", 7));
  EXPECT_TRUE(model.SetPowerOnPassword(""));
  EXPECT_EQ(model.Stored().PowerOnPass.Raw(), Bytes("\0      ", 7));
}

TEST_F(OptionModelTest, PowerOnTextPacking) {
  struct Case {
    std::vector<const char*> boxes;  // boxes 0.. typed, the rest emptied
    QByteArray field;
  };
  const Case cases[] = {{{"A", "B"}, Bytes("AB            ", 14)},
                        {{"A", "", "C"}, Bytes("A C           ", 14)},
                        {{}, Bytes("              ", 14)},
                        {{"1", "2", "3", "4", "5", "6", "7"}, Bytes("1234567       ", 14)}};
  for (const Case& c : cases) {
    OptionModel model = Model();
    for (int i = 0; i < OptionModel::PowerOnBoxCount; ++i) {
      ASSERT_TRUE(model.SetPowerOnText(i, i < static_cast<int>(c.boxes.size()) ? QString::fromLatin1(c.boxes[i]) : QString()));
    }
    EXPECT_EQ(model.Stored().PowerOnText.Raw(), c.field);
  }

  // Characters 8 to 14 are never shown and survive OK as they were.
  data.PowerOnText.SetBytes(Bytes("Hello, world!X", 14));
  OptionModel model = Model();
  EXPECT_EQ(model.Text1(5).Text, ",");
  EXPECT_EQ(model.Text1(6).Text, "");
  EXPECT_EQ(model.Text1(7).Text, "w");
  ASSERT_TRUE(model.SetPowerOnText(0, "J"));
  EXPECT_EQ(model.Stored().PowerOnText.Raw(), Bytes("Jello, world!X", 14));
  // A box takes one character the radio stores, or nothing.
  EXPECT_FALSE(model.SetPowerOnText(1, "ab"));
  EXPECT_FALSE(model.SetPowerOnText(1, "~"));
  EXPECT_FALSE(model.SetPowerOnText(OptionModel::PowerOnBoxCount, "a"));
  EXPECT_EQ(model.Text1(1).Text, "e");
}

TEST_F(OptionModelTest, UnchangedBoxesKeepTheirBytesEvenWhenTheyCannotBeShown) {
  // A byte that the Chinese code page cannot show alone survives when its box is left alone.
  data.PowerOnText.SetBytes(Bytes("A\xB0" "B\0          ", 14));
  OptionModel model = Model(kChinese);
  EXPECT_EQ(model.Text1(0).Text, "A");
  EXPECT_EQ(model.Stored().PowerOnText.Raw(), Bytes("A\xB0" "B           ", 14));
  ASSERT_TRUE(model.SetPowerOnText(1, ""));
  EXPECT_EQ(model.Stored().PowerOnText.Raw(), Bytes("A B           ", 14));
}

TEST(PowerOnCharacters, OnlyWhatTheRadioStores) {
  struct Case {
    char16_t ch;
    bool western;
    bool chinese;
    bool movesOn;
  };
  const Case cases[] = {
      {u'A', true, true, true},       {u'z', true, true, true},      {u'0', true, true, true},
      {u' ', true, true, true},       {u'!', true, true, true},
      // The radio's display has no backslash and no tilde.
      {u'\\', false, false, true},    {u'~', false, false, true},
      // One byte of the Western page, none of the Chinese one.
      {u'\u00E9', true, false, false}, {u'\u20AC', true, false, false},
      // 0xFF ends the text when the radio is read back.
      {u'\u00FF', false, false, false},
      // Two bytes in the Chinese page, none in the Western one.
      {u'\u4E2D', false, false, false},
      // Control codes are never characters of the text.
      {u'\t', false, false, false},   {0x7F, false, false, false},   {0x81, false, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(PowerOnCharAccepted(QChar(c.ch), kWestern), c.western) << int(c.ch);
    EXPECT_EQ(PowerOnCharAccepted(QChar(c.ch), kChinese), c.chinese) << int(c.ch);
    EXPECT_EQ(PowerOnCharMovesOn(QChar(c.ch)), c.movesOn) << int(c.ch);
  }
}

TEST_F(OptionModelTest, ScramblerBoxesStoreWhatTheyShow) {
  data.ScramblerFre1 = 8192;
  data.ScramblerFre2 = 1;
  OptionModel model = Model();
  EXPECT_EQ(model.Text4(0).Text, "3000");
  EXPECT_EQ(model.Text4(1).Text, "0");
  // OK always recomputes from the boxes: the value no whole Hz gives becomes 0.
  EXPECT_EQ(model.Stored().ScramblerFre1, 8192);
  EXPECT_EQ(model.Stored().ScramblerFre2, 0);
  EXPECT_FALSE(model.SetScramblerText(0, "-1"));
  EXPECT_FALSE(model.SetScramblerText(0, "1.5"));
  EXPECT_FALSE(model.SetScramblerText(0, "123456"));
  EXPECT_TRUE(model.SetScramblerText(1, "1"));
  EXPECT_TRUE(model.SetScramblerText(0, ""));
  EXPECT_EQ(model.Stored().ScramblerFre1, 0);
  EXPECT_EQ(model.Stored().ScramblerFre2, 3);

  data.ScramblerFre1 = 65535;
  EXPECT_EQ(Model().Text4(0).Text, "23999");
  // Shown with five digits, more than can be typed, and stored back from them.
  EXPECT_EQ(Model().Stored().ScramblerFre1, 65535);
}

TEST_F(OptionModelTest, WhichControlsShow) {
  // Fixed by the dialog's design: the ARTS alarm list, check boxes 0 and 2..5 and the power-on
  // boxes past the seventh are filled and stored, but never shown.
  const OptionModel model = Model();
  for (int i = 0; i < OptionModel::ListCount; ++i) {
    if (i == OptionModel::DisplayDetailList) continue;  // follows the display mode
    EXPECT_EQ(model.Combo1(i).Visible, i != OptionModel::ArtsAlarmList) << i;
  }
  const int shownChecks[] = {Check(&OptionData::ClearMemoryLock), Check(&OptionData::Beep), Check(&OptionData::TailElimNoSig)};
  for (int i = 0; i < OptionModel::CheckCount; ++i) {
    EXPECT_EQ(model.Check1(i).Visible, std::find(std::begin(shownChecks), std::end(shownChecks), i) != std::end(shownChecks)) << i;
  }
  for (int i = 0; i < OptionModel::PowerOnBoxCount; ++i) {
    EXPECT_EQ(model.Text1(i).Visible, i < OptionModel::PowerOnShownBoxes) << i;
  }
  EXPECT_TRUE(model.Check2().Visible);
  EXPECT_TRUE(model.Text4(0).Visible);
  EXPECT_TRUE(model.Text4(1).Visible);
}

TEST_F(OptionModelTest, ScramblerBoxesTakeFourDigitsOrAsManyAsTheStoredValueShows) {
  const struct {
    int32_t stored;
    int maxLength;
  } cases[] = {{0, 4}, {27305, 4}, {27307, 5}, {65535, 5}};
  for (const auto& c : cases) {
    data.ScramblerFre2 = c.stored;
    const OptionModel model = Model();
    EXPECT_EQ(model.Text4MaxLength(1), c.maxLength) << c.stored;
    EXPECT_EQ(model.Text4MaxLength(0), 4) << c.stored;
  }
}

TEST_F(OptionModelTest, TheContextsBlockIsReadAndOkReplacesIt) {
  InitData(ctx.Config, ctx.Bands, StartTemplatesFor(ctx));
  CopyToOldData(ctx.Config);
  OptionModel model(ctx);
  EXPECT_EQ(model.Working(), ctx.Config.RadioData.SettingsPart.OptionData);
  model.TickSetting(6, true);
  EXPECT_FALSE(IsDataModified(ctx.Config));
  model.StoreInto(ctx.Config);
  EXPECT_EQ(ctx.Config.RadioData.SettingsPart.OptionData.Beep, 1);
  EXPECT_TRUE(IsDataModified(ctx.Config));
}

}  // namespace
