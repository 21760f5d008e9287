// The 5-Tone dialogs' rules their windows only mirror: which floating editor is open, what the
// named settings lists store and enable, what a decode code's function does to its name box, what
// opening a special call does to an open code editor, and the boxes the special-call and
// user-standard dialogs start with.

#include "signalling/five_tone_decode.h"
#include "signalling/five_tone_model.h"
#include "signalling/five_tone_special.h"
#include "signalling/five_tone_user_std.h"
#include "support/five_tone_fixture.h"

namespace {

using M = FiveToneModel;

class FiveToneDialogRulesTest : public FiveToneFixture {};

// What the boxes of the 5-Tone dialogs take of a typed character: the name the name rule, the
// user standard's tones digits and ".", a callee ID digits and "A" ("a" raised), the data text
// digits and letters (raised). A null QChar drops the character.
TEST(FiveToneKeyRules, EachBoxTakesItsCharacters) {
  struct Case {
    char16_t ch;
    char16_t name, tone, callee, data;
  };
  const Case cases[] = {
      {u'0', u'0', u'0', u'0', u'0'}, {u'9', u'9', u'9', u'9', u'9'}, {u'.', u'.', u'.', 0, 0},
      {u'A', u'A', 0, u'A', u'A'},    {u'a', u'a', 0, u'A', u'A'},    {u'B', u'B', 0, 0, u'B'},
      {u'z', u'z', 0, 0, u'Z'},       {u'\\', 0, 0, 0, 0},            {u'~', 0, 0, 0, 0},
      {u' ', u' ', 0, 0, 0},          {u'*', u'*', 0, 0, 0},          {u'#', u'#', 0, 0, 0},
      {u'-', u'-', 0, 0, 0},          {u'\u00E9', u'\u00E9', 0, 0, 0},
  };
  for (const Case& c : cases) {
    const QChar ch(c.ch);
    EXPECT_EQ(FiveToneModel::NameKey(ch), QChar(c.name)) << int(c.ch);
    EXPECT_EQ(FiveToneUserStdModel::ToneKey(ch), QChar(c.tone)) << int(c.ch);
    EXPECT_EQ(FiveToneSpecialModel::CalleeIdKey(ch), QChar(c.callee)) << int(c.ch);
    EXPECT_EQ(FiveToneSpecialModel::DataKey(ch), QChar(c.data)) << int(c.ch);
  }
}

// Exactly one editor is open, the one of the entered cell's column, and only while a row is current.
TEST_F(FiveToneDialogRulesTest, OnlyTheEnteredColumnsEditorIsShown) {
  SetSelfId("12345");
  SetEntry(2, "123");
  FiveToneModel m(ctx);
  const int editors[] = {M::ColCode, M::ColStandard, M::ColToneLength, M::ColName};
  for (const int column : editors) EXPECT_FALSE(m.EditorShown(column)) << "before any cell, column " << column;
  for (const int entered : editors) {
    ASSERT_TRUE(m.EnterCell(2, entered)) << "column " << entered;
    for (const int column : editors) {
      EXPECT_EQ(m.EditorShown(column), column == entered) << "entered " << entered << ", column " << column;
    }
  }
  m.Scroll();
  for (const int column : editors) EXPECT_FALSE(m.EditorShown(column)) << "after a scroll, column " << column;
  ASSERT_TRUE(m.EnterCell(2, M::ColCode));
  m.EscapeEditor();
  for (const int column : editors) EXPECT_FALSE(m.EditorShown(column)) << "after Escape, column " << column;
  // A current row with no editor of its own: the shown editor alone does not open it.
  ASSERT_TRUE(m.EnterCell(2, M::ColName));
  m.CurTone5Row = 0;
  EXPECT_FALSE(m.EditorShown(M::ColName));
}

// Each named list stores into its own field of the block.
TEST_F(FiveToneDialogRulesTest, NamedSettingsListsStoreIntoTheirFields) {
  SetSelfId("12345");
  FiveToneModel m(ctx);
  m.ChooseSetting(M::StandardList, 6);        // CCIR1
  m.ChooseSetting(M::DecodeResponseList, 2);
  m.ChooseSetting(M::FirstToneLengthList, 4);  // 50 ms
  m.ChooseSetting(M::ResetTimeList, 12);       // 1.2 s
  m.ChooseSetting(M::DecodeToneGapList, 1);    // 20 ms
  m.ChooseSetting(M::AutoResetList, 3);        // 7 s
  m.ChooseSetting(M::FirstDigitDelayList, 2);  // 30 ms
  m.ChooseSetting(M::PauseCodeList, 4);        // "F"
  m.ChooseSetting(M::PauseTimeList, 5);        // 50 ms
  m.ChooseSetting(M::DecodeTimeList, 9);
  m.ChooseSetting(M::FirstCodeDelayList, 8);
  m.ChoosePttIdToneLength(M::PttIdEnd, 10);             // 40 ms
  ASSERT_TRUE(m.Ok(nullptr));
  const FiveToneData& f = Working();
  EXPECT_EQ(f.Standard, 6);
  EXPECT_EQ(f.ToneTime, 100);  // the standard brought its default length
  EXPECT_EQ(f.DecodeResponse, 2);
  EXPECT_EQ(f.Time2, 5);
  EXPECT_EQ(f.Time1, 12);
  EXPECT_EQ(f.Time3, 2);
  EXPECT_EQ(f.Time4, 7);
  EXPECT_EQ(f.FirstDigitDelay, 3);
  EXPECT_EQ(f.PauseCode, 15);
  EXPECT_EQ(f.PauseTime, 5);
  EXPECT_EQ(ctx.Config.RadioData.FiveToneDecodeTime, 9);
  EXPECT_EQ(f.FirstCodeDelay, 8);
  EXPECT_EQ(f.PTTIDEnd.ToneTime, 40);
}

TEST_F(FiveToneDialogRulesTest, PauseTimeIsEnabledOnlyWithAPauseCode) {
  FiveToneModel m(ctx);
  const struct {
    int item;
    bool enabled;
  } choices[] = {{1, true}, {0, false}, {4, true}, {-1, true}, {0, false}};
  for (const auto& choice : choices) {
    m.ChooseSetting(M::PauseCodeList, choice.item);
    EXPECT_EQ(m.Combo1[M::PauseTimeList].Enabled, choice.enabled) << "pause code item " << choice.item;
  }
  // Lists of other slots leave it alone.
  m.ChooseSetting(M::PauseTimeList, 3);
  m.ChooseSetting(M::DecodeTimeList, 0);
  EXPECT_FALSE(m.Combo1[M::PauseTimeList].Enabled);
}

// Lists outside the named slots are refused, not written past the array.
TEST_F(FiveToneDialogRulesTest, ChoicesForSlotsThatDoNotExistChangeNothing) {
  FiveToneModel m(ctx);
  const auto lists = m.Combo1;
  const auto lengths = m.Combo5;
  for (const int list : {0, -1, M::SettingListCount}) m.ChooseSetting(list, 1);
  for (const int slot : {-1, 2}) {
    m.ChoosePttIdStandard(slot, 1);
    m.ChoosePttIdToneLength(slot, 1);
    m.PttIdLeft(slot);
  }
  for (std::size_t i = 0; i < lists.size(); ++i) EXPECT_EQ(m.Combo1[i].Index, lists[i].Index) << "list " << i;
  for (std::size_t i = 0; i < lengths.size(); ++i) EXPECT_EQ(m.Combo5[i].Index, lengths[i].Index) << "slot " << i;
}

// A decode code's function decides whether its name box takes a name; one that does not is emptied.
TEST_F(FiveToneDialogRulesTest, FunctionDecidesWhetherTheNameBoxIsEnabled) {
  FiveToneModel m(ctx);
  for (int function = 0; function < FiveToneFunctionCount; ++function) {
    m.Text7.Text = QStringLiteral("NAME");
    m.ChooseDecodeCodeList(M::FunctionList, function);
    const bool named = function != 0 && function != 6;
    EXPECT_EQ(m.Text7.Enabled, named) << "function " << function;
    EXPECT_EQ(m.Text7.Text, named ? QStringLiteral("NAME") : QString()) << "function " << function;
  }
}

// Opening a special call for the call list commits and closes a code editor, so the special code
// is what the row keeps; one for a PTT ID code leaves the list's editor open.
TEST_F(FiveToneDialogRulesTest, SpecialCallForTheListClosesTheCodeEditorFirst) {
  SetSelfId("12345");
  {
    FiveToneModel m(ctx);
    ASSERT_TRUE(m.EnterCell(5, M::ColCode));
    m.Text3.Text = QStringLiteral("777");
    FiveToneSpecialModel special(m, FiveToneSpecialTarget::CallList, 5);
    EXPECT_FALSE(m.EditorShown(M::ColCode));
    EXPECT_EQ(m.Cell(5, M::ColCode), "7E7");  // what was typed was committed
    special.ChooseKind(FiveToneSpecialModel::PttId);
    ASSERT_TRUE(special.Ok());
    m.EnterCell(6, M::ColCode);  // moving on must not write the old editor text back
    EXPECT_EQ(m.Cell(5, M::ColKind), "PTTID");
    EXPECT_EQ(Code(Edit().CallList[4]), "E6SelfID");
  }
  for (const FiveToneSpecialTarget target : {FiveToneSpecialTarget::PttIdBegin, FiveToneSpecialTarget::PttIdEnd}) {
    FiveToneModel m(ctx);
    ASSERT_TRUE(m.EnterCell(5, M::ColCode));
    m.Text3.Text = QStringLiteral("777");
    const FiveToneSpecialModel special(m, target, 5);
    EXPECT_TRUE(m.EditorShown(M::ColCode)) << static_cast<int>(target);
    EXPECT_EQ(m.Text3.Text, "777") << static_cast<int>(target);
  }
}

// The special-call dialog opens on the grid's current row (entry 1 for the header row or none) with
// the callee-ID boxes filled; the row list shows only for the call list.
TEST_F(FiveToneDialogRulesTest, SpecialCallStartsOnTheCurrentRowWithItsBoxesFilled) {
  FiveToneModel m(ctx);
  const struct {
    FiveToneSpecialTarget target;
    int gridRow;
    const char* row;
    bool rowListShown;
  } openings[] = {{FiveToneSpecialTarget::CallList, 0, "0", true},
                  {FiveToneSpecialTarget::CallList, 1, "0", true},
                  {FiveToneSpecialTarget::CallList, 100, "99", true},
                  {FiveToneSpecialTarget::CallList, 101, "0", true},
                  {FiveToneSpecialTarget::PttIdBegin, 7, "6", false}};
  for (const auto& o : openings) {
    const FiveToneSpecialModel s(m, o.target, o.gridRow);
    EXPECT_EQ(s.RowList.Text(), o.row) << "grid row " << o.gridRow;
    EXPECT_EQ(s.RowList.Visible, o.rowListShown) << "grid row " << o.gridRow;
    for (const DialogText& id : s.CalleeId) EXPECT_EQ(id.Text, "12345");
    EXPECT_EQ(s.DataText.Text, "");
  }
}

TEST_F(FiveToneDialogRulesTest, UserStandardBoxLeftKeepsTheRange) {
  FiveToneUserStdModel user(ctx);
  const struct {
    const char* typed;
    const char* kept;
  } boxes[] = {{"", "288.5"}, {"100", "288.5"}, {"288.5", "288.5"}, {"1000", "1000"}, {"3200", "3106.0"}};
  for (const auto& box : boxes) {
    user.Text1[3].Text = QString::fromLatin1(box.typed);
    user.BoxLeft(3);
    EXPECT_EQ(user.Text1[3].Text, box.kept) << "typed " << box.typed;
  }
  const auto before = user.Text1;
  user.BoxLeft(-1);
  user.BoxLeft(16);
  for (std::size_t d = 0; d < before.size(); ++d) EXPECT_EQ(user.Text1[d].Text, before[d].Text) << "digit " << d;
}

}  // namespace
