// The DTMF dialog's model as the window drives it: each change of a control, the ID-call rewrites
// its reactions make, the special call's write into the code box that last had the focus, the
// check OK makes before it stores, and the store itself.

#include "signalling/dtmf_model.h"

#include "app/app_context.h"
#include "app/config_defaults.h"

#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

// Drives DtmfModel as the window would, through SetCodeText, ChooseList, SetOwnIdText and
// OwnIdLeft, EnterCodeBox, SetSideTone, CheckOk and Store. Every test builds the model from ctx,
// and the model loads its Controls from the working record in ctx. Changes stay in Controls until
// Store writes them into a record. DtmfSpecialCallModel composes a code from its kind and callee,
// and its Ok writes that code into the model's current code box. The fixture resets the working
// record to its defaults and sets the own ID to "456", so the rewrite tests have an ID to match.
class DtmfModelRules : public ::testing::Test, protected TestContext {
 protected:
  // The working record is reset before each model is built, so no test sees another test's stored
  // values.
  DtmfModelRules() {
    InitDtmfData(Data());
    Data().SelfID.SetAscii(QStringLiteral("456"));
  }
  // This is a reference to the working record in ctx, so tests see both the load's repairs and
  // what Store writes.
  DtmfData& Data() { return ctx.Config.RadioData.SettingsPart.DtmfData; }
};

// The own-ID row is a text box rather than a list, so it is skipped. Of the real lists, only
// memory, ANI and PTT-ID mode are hidden, yet every list has items, and the memory list shows no
// selection (-1).
TEST_F(DtmfModelRules, HiddenListsAreNotVisibleAndTheOthersAre) {
  const DtmfModel model(ctx);
  for (int list = 0; list < DtmfListCount; ++list) {
    if (list == DtmfOwnIdRow) continue;
    const bool hidden = list == DtmfMemoryList || list == DtmfAniList || list == DtmfPttIdModeList;
    const DialogList& shown = model.Controls.Lists[static_cast<std::size_t>(list)];
    EXPECT_EQ(shown.Visible, !hidden) << list;
    EXPECT_FALSE(shown.Items.isEmpty()) << list;
  }
  EXPECT_EQ(model.Controls.Lists[DtmfMemoryList].Index, -1);
  EXPECT_TRUE(model.Controls.OwnId.Visible);
}

// Index 5 of the separator list is '#'. Only codes ending in '*' and the own ID "456" take the new
// separator; box 1, ending in "999", and the kill box are left as they were.
TEST_F(DtmfModelRules, ChoosingASeparatorRewritesTheIdCallCodesOfTheOwnId) {
  DtmfModel model(ctx);
  model.SetCodeText(0, QStringLiteral("123*456"));
  model.SetCodeText(1, QStringLiteral("123*999"));
  model.SetCodeText(DtmfPttIdBeginBox, QStringLiteral("*456"));
  model.SetCodeText(DtmfKillBox, QStringLiteral("*456"));
  model.ChooseList(DtmfSeparatorList, 5);
  EXPECT_EQ(model.ListText(DtmfSeparatorList), "#");
  EXPECT_EQ(model.Controls.Codes[0].Text, "123#456");
  EXPECT_EQ(model.Controls.Codes[1].Text, "123*999");
  EXPECT_EQ(model.Controls.Codes[DtmfPttIdBeginBox].Text, "#456");
  EXPECT_EQ(model.Controls.Codes[DtmfKillBox].Text, "*456");
  // Another list rewrites nothing.
  model.SetCodeText(2, QStringLiteral("*456"));
  // Pause index 3 shows "7", which fits the index-plus-4 mapping.
  model.ChooseList(DtmfPauseList, 3);
  EXPECT_EQ(model.Controls.Codes[2].Text, "*456");
  EXPECT_EQ(model.ListText(DtmfPauseList), "7");
}

// Typing into the own-ID box changes nothing else. Leaving it completes "7" to "700" and puts
// "700" after the separator in every code ending in separator plus three characters, including
// "*999", which did not hold the old ID.
TEST_F(DtmfModelRules, LeavingTheOwnIdCompletesItAndPutsItIntoTheCodes) {
  DtmfModel model(ctx);
  model.SetCodeText(0, QStringLiteral("123*456"));
  model.SetCodeText(DtmfPttIdEndBox, QStringLiteral("*999"));
  model.SetOwnIdText(QStringLiteral("7"));
  EXPECT_EQ(model.Controls.Codes[0].Text, "123*456");  // not before the box is left
  model.OwnIdLeft();
  EXPECT_EQ(model.Controls.OwnId.Text, "700");
  EXPECT_EQ(model.Controls.Codes[0].Text, "123*700");
  EXPECT_EQ(model.Controls.Codes[DtmfPttIdEndBox].Text, "*700");
}

TEST_F(DtmfModelRules, TheSpecialCallWritesIntoTheCodeBoxThatLastHadTheFocus) {
  struct Case {
    const char* name;
    // The three numeric fields below: focused is the box entered before the call, kind is the
    // index chosen in the special call's list, and written is the box expected to receive the
    // code.
    int focused;  // -1: no code box had the focus since loading
    int kind;     // the special call's list
    const char* callee;
    int written;  // the box that gets the code
    const char* code;
  };
  const Case cases[] = {
      {"ANI into M6", 5, 0, "12", 5, "120*456"},
      {"PTTID into M1 right after loading", -1, 1, "99", 0, "*456"},
      {"ANI into PTT-ID end", DtmfPttIdEndBox, 0, "", DtmfPttIdEndBox, "000*456"},
      {"a kind outside the list composes ANI", 3, 7, "5", 3, "500*456"},
  };
  for (const Case& c : cases) {
    DtmfModel model(ctx);
    // A value of -1 skips EnterCodeBox, which tests the box the special call writes to right after
    // loading.
    if (c.focused >= 0) model.EnterCodeBox(c.focused);
    ASSERT_TRUE(model.SpecialCallOpens()) << c.name;
    DtmfSpecialCallModel special;
    special.ChooseKind(c.kind);
    special.SetCalleeText(QString::fromLatin1(c.callee));
    special.Ok(model);
    // The default record leaves every code box empty, so any write to a box other than the target
    // shows up here.
    for (int box = 0; box < DtmfCodeBoxCount; ++box) {
      const QString expected = box == c.written ? QString::fromLatin1(c.code) : QString();
      EXPECT_EQ(model.Controls.Codes[static_cast<std::size_t>(box)].Text, expected) << c.name << " box " << box;
    }
  }
  // Nothing reaches the record until Store, so the stored code behind box 5 is still empty after
  // an ANI call was written into that box.
  EXPECT_EQ(Data().DTMFCode[5].CodeLen, 0);  // only OK of the DTMF dialog stores
}

// The special call uses the controls as they are now: separator index 0 gives "A", and the own ID
// "321" is used even though its box was never left.
TEST_F(DtmfModelRules, TheSpecialCallUsesTheSeparatorAndOwnIdAsTheyStandNow) {
  DtmfModel model(ctx);
  model.ChooseList(DtmfSeparatorList, 0);
  model.SetOwnIdText(QStringLiteral("321"));
  model.EnterCodeBox(DtmfPttIdBeginBox);
  DtmfSpecialCallModel special;
  special.ChooseKind(static_cast<int>(DtmfSpecialKind::PttId));
  special.Ok(model);
  EXPECT_EQ(model.Controls.Codes[DtmfPttIdBeginBox].Text, "A321");
}

// Kill and stun boxes can hold the focus but do not open the special call. Entering an index
// outside the boxes keeps the previous box current.
TEST_F(DtmfModelRules, TheSpecialCallDoesNotOpenFromKillOrStun) {
  DtmfModel model(ctx);
  for (int box : {DtmfKillBox, DtmfStunBox}) {
    model.EnterCodeBox(box);
    EXPECT_EQ(model.CurrentCodeBox(), box);
    EXPECT_FALSE(model.SpecialCallOpens()) << box;
  }
  model.EnterCodeBox(DtmfCodeBoxCount);  // no such box: the last one stays
  EXPECT_EQ(model.CurrentCodeBox(), DtmfStunBox);
  model.EnterCodeBox(DtmfPttIdEndBox);
  EXPECT_TRUE(model.SpecialCallOpens());
}

// The callee box shows only for ANI. Leaving it completes the digits to three, as "4" becomes
// "400".
TEST(DtmfSpecialCallModel, ShowsTheCalleeForAniOnlyAndCompletesItWhenLeft) {
  DtmfSpecialCallModel special;
  EXPECT_EQ(special.Kind.Items, (QStringList{"ANI", "PTTID"}));
  EXPECT_EQ(special.Kind.Index, 0);
  EXPECT_EQ(special.Callee.Text, "000");
  EXPECT_TRUE(special.Callee.Visible);
  special.ChooseKind(1);
  EXPECT_FALSE(special.Callee.Visible);
  EXPECT_EQ(special.ChosenKind(), DtmfSpecialKind::PttId);
  special.ChooseKind(0);
  EXPECT_TRUE(special.Callee.Visible);
  special.SetCalleeText(QStringLiteral("4"));
  special.CalleeLeft();
  EXPECT_EQ(special.Callee.Text, "400");
}

// OK is refused only when kill and stun are equal and non-empty. A refusal carries a message id
// and puts the focus on the kill box.
TEST_F(DtmfModelRules, OkIsRefusedForEqualKillAndStunAndStoresOtherwise) {
  struct Case {
    const char* kill;
    const char* stun;
    bool passes;
  };
  for (const Case& c : {Case{"123", "123", false}, Case{"9", "9", false}, Case{"123", "124", true}, Case{"", "", true},
                        Case{"123", "", true}}) {
    DtmfModel model(ctx);
    model.SetCodeText(DtmfKillBox, QString::fromLatin1(c.kill));
    model.SetCodeText(DtmfStunBox, QString::fromLatin1(c.stun));
    const DtmfOkCheck check = model.CheckOk();
    EXPECT_EQ(check.Passed(), c.passes) << c.kill << "/" << c.stun;
    if (!c.passes) {
      EXPECT_EQ(check.MessageId, 3001);
      EXPECT_EQ(check.FocusBox, DtmfKillBox);
    }
  }
}

// Store converts the controls just as StoreDTMFData does: "1*2#" becomes "1E2F" with length 4,
// pause index 71 becomes 75, group index 0 becomes 255, and the own ID "12", once left, becomes
// "120".
TEST_F(DtmfModelRules, OkStoresWhatTheUserChanged) {
  DtmfModel model(ctx);
  model.SetCodeText(0, QStringLiteral("1*2#"));
  model.ChooseList(DtmfPauseList, 71);
  model.ChooseList(DtmfGroupList, 0);
  model.SetSideTone(true);
  model.SetOwnIdText(QStringLiteral("12"));
  model.OwnIdLeft();
  EXPECT_EQ(Data().DTMFCode[0].CodeLen, 0);  // nothing reaches the record before the store
  model.Store(Data());
  EXPECT_EQ(Data().DTMFCode[0].Code.Ascii(), QStringLiteral("1E2F").leftJustified(24, u' '));
  EXPECT_EQ(Data().DTMFCode[0].CodeLen, 4);
  EXPECT_EQ(Data().PauseTime, 75);
  EXPECT_EQ(Data().GroupCode, 255);
  EXPECT_EQ(Data().SideTone, 1);
  EXPECT_EQ(Data().SelfID.Ascii(), "120");
}

}  // namespace
