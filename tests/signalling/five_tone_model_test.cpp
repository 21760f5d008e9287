// The 5-Tone dialog's view model: loading with its repairs, storing on OK, the self-ID change, the
// call-list grid's editors, the decode page and the special-call and user-standard models.

#include "app/freq_forms.h"
#include "signalling/five_tone_model.h"
#include "signalling/five_tone_special.h"
#include "signalling/five_tone_user_std.h"
#include "support/distinct_fields.h"
#include "support/five_tone_fixture.h"
#include "support/record_diff.h"

namespace {

using M = FiveToneModel;

class FiveToneModelTest : public FiveToneFixture {};

TEST_F(FiveToneModelTest, LoadFillsEveryControlAndShowsTheEndCodesStandard) {
  SetSelfId("12345");
  Working().PTTIDEnd.Standard = 14;  // EIA
  Working().PTTIDEnd.ToneTime = 90;
  Working().PTTIDBegin.Standard = 6;
  FiveToneModel m(ctx);
  EXPECT_TRUE(m.FormLoaded);
  EXPECT_EQ(m.Captions.Window, Option(60052));
  EXPECT_EQ(m.Cell(1, M::ColNumber), "0");
  EXPECT_EQ(m.Cell(100, M::ColNumber), "99");
  EXPECT_EQ(m.Cell(0, M::ColCode), Option(60079));
  EXPECT_TRUE(m.Text1.startsWith("EIA\r\n"));
  EXPECT_EQ(m.Combo5[1].Text(), "90");   // the stored length, not the standard's 33
  EXPECT_EQ(m.Combo5[0].Text(), "70");   // a stored length outside 30..100
  EXPECT_EQ(m.Combo1[M::StandardList].Text(), "ZVEI1");
  EXPECT_EQ(m.Combo1[M::StandardList].Items.at(15), ctx.Lang.GetLangText(3102));
  EXPECT_EQ(m.Combo1[M::FirstToneLengthList].Text(), "200");  // stored 20 ms steps of 10
  EXPECT_EQ(m.Combo1[M::AutoResetList].Text(), "10");
  EXPECT_FALSE(m.Combo1[M::PauseTimeList].Enabled);     // no pause code
  EXPECT_EQ(m.CurInfoCodeID, 1);
  EXPECT_EQ(m.Frame3Caption, ctx.Lang.GetLangText(3005) + "1");
  EXPECT_EQ(m.CurTone5Row, 0);
  EXPECT_EQ(ctx.Config.EditSettings, ctx.Config.RadioData.SettingsPart);
}

// Every field the dialog shows a value of its own, none its default: each list, box and cell shows
// its own field, and OK with nothing touched stores the block back as it was, so a store that took
// one control into another field (the defaults give several of them one value) fails here. The
// side tone, the one field of two values, takes both.
TEST_F(FiveToneModelTest, EveryControlShowsAndStoresItsOwnField) {
  constexpr int kEntries = 20;
  // Entry r's code: three digits of its own, no digit repeated next to itself.
  const auto code = [](int r) {
    const int d1 = r % 10;
    const int d2 = (d1 + 1 + r / 10) % 10;
    return QString::number(d1) + QString::number(d2) + QString::number((d2 + 1) % 10);
  };
  const TwoValuedPasses twoValued(1);
  for (int pass = 0; pass < twoValued.Count(); ++pass) {
    SCOPED_TRACE(testing::Message() << "pass " << pass);
    InitData(ctx.Config, rules, StartTemplates{});
    SetSelfId("12345");
    FiveToneData& f = Working();
    f.Standard = 6;
    f.DecodeResponse = 2;
    f.ToneTime = 43;
    f.Time2 = 8;
    f.Time1 = 12;
    f.Time3 = 9;
    f.Time4 = 14;
    f.FirstDigitDelay = 16;
    f.PauseTime = 18;
    f.PauseCode = 13;
    ctx.Config.RadioData.FiveToneDecodeTime = 21;
    f.FirstCodeDelay = 22;
    f.SideTone = twoValued.Set(0, pass) ? 1 : 0;
    const struct {
      FiveToneCode FiveToneData::*code;
      uint8_t standard, toneTime;
      const char* digits;
    } pttIds[] = {{&FiveToneData::PTTIDBegin, 3, 47, "1234"}, {&FiveToneData::PTTIDEnd, 4, 53, "56789"}};
    for (const auto& p : pttIds) {
      FiveToneCode& c = f.*p.code;
      c.Standard = p.standard;
      c.ToneTime = p.toneTime;
      c.Code.SetAscii(QString::fromLatin1(p.digits));
      c.CodeLen = static_cast<uint8_t>(qstrlen(p.digits));
    }
    for (int r = 1; r <= kEntries; ++r) {
      SetEntry(r, code(r).toLatin1().constData());
      FiveToneCode& e = f.CallList[static_cast<std::size_t>(r - 1)];
      e.Standard = static_cast<uint8_t>(r % FiveToneStandardCount);
      e.ToneTime = static_cast<uint8_t>(30 + r);
      e.Name.SetBytes(QStringLiteral("R%1").arg(r).toLatin1());
    }
    // Empty decode codes and names as the dialog stores them.
    for (FiveToneInfoCode& info : f.InfoCode) {
      if (info.CodeLen == 0) info.Code.SetAscii(QString());
      if (info.Name.Raw().startsWith('\0')) info.Name.SetBytes(QByteArray());
    }
    for (FiveToneCode& e : f.CallList) {
      if (e.Name.Raw().startsWith('\0')) e.Name.SetBytes(QByteArray());
    }
    const FiveToneData before = f;

    FiveToneModel m(ctx);
    EXPECT_EQ(m.Text2.Text, "12345");
    const struct {
      int list;
      const char* shown;
    } lists[] = {{M::ToneLengthList, "43"},      {M::FirstToneLengthList, "80"}, {M::ResetTimeList, "1.2"},
                 {M::DecodeToneGapList, "90"},   {M::AutoResetList, "14"},        {M::FirstDigitDelayList, "160"},
                 {M::PauseTimeList, "180"},      {M::PauseCodeList, "D"},         {M::DecodeTimeList, "210"},
                 {M::FirstCodeDelayList, "220"}};
    for (const auto& l : lists) EXPECT_EQ(m.Combo1[static_cast<std::size_t>(l.list)].Text(), l.shown) << "Combo1(" << l.list << ")";
    EXPECT_EQ(m.Combo1[M::StandardList].Index, 6);
    EXPECT_EQ(m.Combo1[M::DecodeResponseList].Index, 2);
    EXPECT_EQ(m.Check1.Checked, f.SideTone == 1);
    for (const int slot : {M::PttIdBegin, M::PttIdEnd}) {
      const auto at = static_cast<std::size_t>(slot);
      EXPECT_EQ(m.Text4[at].Text, QString::fromLatin1(pttIds[at].digits)) << slot;
      EXPECT_EQ(m.Combo4[at].Index, pttIds[at].standard) << slot;
      EXPECT_EQ(m.Combo5[at].Text(), QString::number(pttIds[at].toneTime)) << slot;
    }
    for (int r = 1; r <= kEntries; ++r) {
      EXPECT_EQ(m.Cell(r, M::ColCode), code(r)) << r;
      EXPECT_EQ(m.Cell(r, M::ColStandard), m.Combo2.Items.at(r % FiveToneStandardCount)) << r;
      EXPECT_EQ(m.Cell(r, M::ColToneLength), QString::number(30 + r)) << r;
      EXPECT_EQ(m.Cell(r, M::ColName), QStringLiteral("R%1").arg(r)) << r;
    }
    ASSERT_TRUE(m.Ok(nullptr));
    EXPECT_TRUE(SameRecord(Working(), before));
    EXPECT_EQ(ctx.Config.RadioData.FiveToneDecodeTime, 21);
  }
}

TEST_F(FiveToneModelTest, ValuesWithoutAnItemShowTheFirstItem) {
  Working().Standard = 40;
  Working().DecodeResponse = 9;
  Working().ToneTime = 29;
  Working().Time4 = 3;
  Working().PauseCode = 14;  // "E" is no pause code
  Working().InfoCode[0].Function = 12;
  Working().InfoCode[0].Response = 7;
  Working().PTTIDBegin.CodeLen = 60;
  Working().PTTIDBegin.Standard = 99;
  SetEntry(1, "123");
  Working().CallList[0].Standard = 77;
  Working().CallList[0].ToneTime = 101;
  FiveToneModel m(ctx);
  EXPECT_EQ(m.Combo1[M::StandardList].Index, 0);
  EXPECT_EQ(m.Combo1[M::DecodeResponseList].Index, 0);
  EXPECT_EQ(m.Combo1[M::ToneLengthList].Text(), "70");
  EXPECT_EQ(m.Combo1[M::AutoResetList].Index, 0);
  EXPECT_EQ(m.Combo1[M::PauseCodeList].Index, 0);
  EXPECT_EQ(m.Combo7[0].Index, 0);
  EXPECT_EQ(m.Combo7[1].Index, 0);
  EXPECT_EQ(m.Combo4[0].Index, 0);
  EXPECT_EQ(m.Text4[0].Text, "");
  EXPECT_EQ(m.Cell(1, M::ColStandard), "ZVEI1");
  EXPECT_EQ(m.Cell(1, M::ColToneLength), "70");
  // The repairs go into the edit copy only.
  EXPECT_EQ(Edit().ToneTime, 70);
  EXPECT_EQ(Edit().Time4, 0);
  EXPECT_EQ(Edit().CallList[0].ToneTime, 70);
  EXPECT_EQ(Working().ToneTime, 29);
}

TEST_F(FiveToneModelTest, OkStoresSpecialCallsWithTheSelfIdInPlace) {
  SetSelfId("11111");
  SetEntry(1, "E6SelfID");
  SetEntry(2, "12345SelfID");
  SetEntry(3, "12345CSelfID");
  SetEntry(4, "11");
  SetEntry(5, "111");
  SetEntry(6, "E1E2345E4142");
  FiveToneModel m(ctx);
  EXPECT_EQ(m.Cell(1, M::ColKind), "PTTID");
  EXPECT_EQ(m.Cell(2, M::ColKind), "ANI");
  EXPECT_EQ(m.Cell(6, M::ColKind), Option(60073));
  EXPECT_EQ(m.Cell(6, M::ColCode), "12345" + QString(8, ' ') + Option(60084) + "AB");
  ASSERT_TRUE(m.Ok(nullptr));
  const FiveToneData& f = Working();
  EXPECT_EQ(Code(f.CallList[0]), "E61E1E1");
  EXPECT_EQ(f.CallList[0].CodeLen, 7);
  EXPECT_EQ(Code(f.CallList[1]), "123451E1E1");
  EXPECT_EQ(Code(f.CallList[2]), "12345C1E1E1");
  EXPECT_EQ(Code(f.CallList[3]), "11");
  EXPECT_EQ(Code(f.CallList[4]), "1E1");
  EXPECT_EQ(Code(f.CallList[5]), "E1E2345E4142");
  EXPECT_TRUE(notifier.shown.empty());
}

TEST_F(FiveToneModelTest, SelfIdChangeRepointsEveryCodeThatCarriesIt) {
  SetSelfId("12345");
  SetEntry(1, "9E9E912345");
  SetEntry(2, "E212345");
  SetEntry(3, "E612345");
  SetEntry(4, "E1E2345E31");  // a data message; its tail is no self ID here
  Working().PTTIDBegin.Code.SetAscii("E612345");
  Working().PTTIDBegin.CodeLen = 7;
  FiveToneModel m(ctx);
  m.Text2.Text = "67890";
  ASSERT_TRUE(m.SelfIdLeft());
  EXPECT_EQ(m.Cell(1, M::ColKind), "ANI");
  EXPECT_EQ(m.Cell(1, M::ColCode), "99999");
  EXPECT_EQ(Code(Edit().CallList[0]), "9999967890");
  ASSERT_TRUE(m.Ok(nullptr));
  EXPECT_EQ(Code(Working().CallList[0]), "9E9E967890");
  EXPECT_EQ(Code(Working().CallList[1]), "E267890");
  EXPECT_EQ(Code(Working().CallList[2]), "E6E7890");
  EXPECT_EQ(Code(Working().CallList[3]), "E1E2345E31");
  EXPECT_EQ(Code(Working().PTTIDBegin), "E6E7890");
  EXPECT_EQ(TrimNullStr(Working().SelfID), "67890");
}

// The bare heads "E2" and "E6" get the new self ID in the record; their lengths stay until OK
// stores the codes, so the list shows them cut to their old two characters until then. A PTT ID
// box shows the same cut code, and OK stores what the box shows.
TEST_F(FiveToneModelTest, SelfIdChangeRepointsTheBareHeadsE2AndE6) {
  SetSelfId("12345");
  SetEntry(1, "E2");
  SetEntry(2, "E6");
  Working().PTTIDBegin.Code.SetAscii("E6");
  Working().PTTIDBegin.CodeLen = 2;
  FiveToneModel m(ctx);
  m.Text2.Text = "67890";
  ASSERT_TRUE(m.SelfIdLeft());
  EXPECT_EQ(Code(Edit().CallList[0]), "E267890");
  EXPECT_EQ(Edit().CallList[0].CodeLen, 2);
  EXPECT_EQ(m.Cell(1, M::ColKind), "");
  EXPECT_EQ(m.Cell(1, M::ColCode), "E2");
  EXPECT_EQ(Code(Edit().CallList[1]), "E667890");
  EXPECT_EQ(m.Cell(2, M::ColKind), "PTTID");
  EXPECT_EQ(Code(Edit().PTTIDBegin), "E667890");
  EXPECT_EQ(m.Text4[0].Text, "E6");
  ASSERT_TRUE(m.Ok(nullptr));
  EXPECT_EQ(Code(Working().CallList[0]), "E267890");
  EXPECT_EQ(Working().CallList[0].CodeLen, 7);
  EXPECT_EQ(Code(Working().CallList[1]), "E6E7890");
  EXPECT_EQ(Working().CallList[1].CodeLen, 7);
  EXPECT_EQ(Code(Working().PTTIDBegin), "E6");
}

TEST_F(FiveToneModelTest, DataMessageReadLikeAnIdCallSurvivesASelfIdChange) {
  SetSelfId("45531");  // "E1E2345E31" reads like an ID call for this self ID
  SetEntry(1, "E1E2345E31");
  FiveToneModel m(ctx);
  EXPECT_EQ(m.Cell(1, M::ColKind), Option(60073));
  m.Text2.Text = "67890";
  ASSERT_TRUE(m.SelfIdLeft());
  ASSERT_TRUE(m.Ok(nullptr));
  EXPECT_EQ(Code(Working().CallList[0]), "E1E2345E31");
}

TEST_F(FiveToneModelTest, ShortSelfIdIsRefusedAndNothingStored) {
  SetSelfId("12345");
  const RadioData before = ctx.Config.RadioData;
  FiveToneModel m(ctx);
  m.Text2.Text = "1234";
  m.Combo1[M::DecodeTimeList].Index = 50;
  EXPECT_FALSE(m.SelfIdLeft());
  bool refused = false;
  EXPECT_FALSE(m.Ok(nullptr, &refused));
  EXPECT_TRUE(refused);
  ASSERT_EQ(notifier.shown.size(), 2u);
  EXPECT_EQ(notifier.shown[0].text, ctx.Lang.SectionText("MSG", "900C"));
  EXPECT_EQ(ctx.Config.RadioData, before);
}

TEST_F(FiveToneModelTest, OkCopiesEveryBlockAndRepairsTheReferences) {
  SetSelfId("12345");
  SetEntry(3, "123");
  ctx.Config.RadioData.SettingsPart.AlertData.AlertIDType = 2;
  ctx.Config.RadioData.SettingsPart.AlertData.AlertIDNo = 0;
  const SettingsPart before = ctx.Config.RadioData.SettingsPart;
  FiveToneModel m(ctx);
  ctx.Config.EditSettings.DtmfData.SideTone = 1;  // whatever the edit copy holds goes back whole
  ASSERT_TRUE(m.Ok(nullptr));
  EXPECT_EQ(ctx.Config.RadioData.SettingsPart.DtmfData.SideTone, 1);
  EXPECT_EQ(ctx.Config.RadioData.SettingsPart.TwoToneData, before.TwoToneData);
  EXPECT_EQ(ctx.Config.RadioData.SettingsPart.AlertData.AlertIDNo, 2);  // the first used entry
}

TEST_F(FiveToneModelTest, FailedDecodeCheckKeepsTheWorkingSettingsButNotTheDecodeTime) {
  SetSelfId("12345");
  Working().InfoCode[0].Function = 3;  // a kill code without a wake code
  Working().InfoCode[0].Code.SetAscii("123");
  Working().InfoCode[0].CodeLen = 3;
  const SettingsPart before = ctx.Config.RadioData.SettingsPart;
  FiveToneModel m(ctx);
  m.Combo1[M::DecodeTimeList].Index = 7;
  EXPECT_FALSE(m.Ok(nullptr));
  EXPECT_EQ(notifier.Texts(), QStringList{Option(60300)});
  EXPECT_EQ(ctx.Config.RadioData.SettingsPart, before);
  EXPECT_EQ(ctx.Config.RadioData.FiveToneDecodeTime, 7);
}

TEST_F(FiveToneModelTest, CodeEditorCommitsTheRepeatDigitForm) {
  SetSelfId("12345");
  FiveToneModel m(ctx);
  ASSERT_TRUE(m.EnterCell(1, M::ColCode));
  m.Text3.Text = "11223";
  EXPECT_TRUE(m.EnterCell(1, M::ColStandard));
  EXPECT_EQ(Code(Edit().CallList[0]), "1E2E3");
  EXPECT_EQ(Edit().CallList[0].CodeLen, 5);
  EXPECT_EQ(Edit().CallList[0].EmptyFlag, 0);
  EXPECT_EQ(m.Cell(1, M::ColCode), "1E2E3");
  // An empty code empties the entry.
  ASSERT_TRUE(m.EnterCell(1, M::ColCode));
  m.Text3.Text.clear();
  m.EnterCell(2, M::ColCode);
  EXPECT_EQ(Edit().CallList[0].CodeLen, 0);
  EXPECT_EQ(Edit().CallList[0].EmptyFlag, 1);
  EXPECT_EQ(m.Cell(1, M::ColCode), "");
}

TEST_F(FiveToneModelTest, CellsOfAnEntryWithoutCodeOpenNothing) {
  SetSelfId("12345");
  SetEntry(2, "E6SelfID");
  SetEntry(3, "12345SelfID");
  SetEntry(4, "123");
  FiveToneModel m(ctx);
  ASSERT_TRUE(m.EnterCell(4, M::ColName));
  m.Text6.Text = "AB  ";
  EXPECT_FALSE(m.EnterCell(1, M::ColName));  // committed, but nothing opens
  EXPECT_EQ(Edit().CallList[3].Name.Ascii(), "AB     ");
  EXPECT_EQ(m.CurTone5Row, 4);
  EXPECT_TRUE(m.EnterCell(2, M::ColName));   // a PTT ID entry has no shown code but may be named
  EXPECT_FALSE(m.EnterCell(3, M::ColCode));  // an ANI code is locked
  EXPECT_EQ(m.ShownEditor, M::ColName);
}

// Opening the standard editor keeps the row's tone length; every standard picked, the row's own
// included, brings its default length.
TEST_F(FiveToneModelTest, StandardEditorKeepsTheLengthOnOpeningAndGivesEveryPickTheDefault) {
  SetSelfId("12345");
  SetEntry(1, "123");
  Working().CallList[0].Standard = 6;  // CCIR1, whose default would be 100
  Working().CallList[0].ToneTime = 70;
  FiveToneModel m(ctx);
  ASSERT_TRUE(m.EnterCell(1, M::ColStandard));
  EXPECT_EQ(m.Combo2.Text(), "CCIR1");
  EXPECT_TRUE(m.Text1.startsWith("CCIR1\r\n"));
  EXPECT_EQ(m.Cell(1, M::ColToneLength), "70");
  const struct {
    int standard;
    const char* length;
  } picks[] = {{6, "100"}, {14, "33"}, {6, "100"}, {15, "70"}, {9, "40"}, {9, "40"}, {0, "70"}};
  for (const auto& pick : picks) {
    m.ChooseEditorStandard(pick.standard);
    EXPECT_EQ(m.Cell(1, M::ColToneLength), pick.length) << "standard " << pick.standard;
    EXPECT_EQ(QString::number(Edit().CallList[0].ToneTime), pick.length) << "standard " << pick.standard;
  }
  m.EnterCell(1, M::ColName);
  EXPECT_EQ(Edit().CallList[0].Standard, 0);
}

TEST_F(FiveToneModelTest, PickingTheRowsOwnStandardAfterAnotherStoresItsDefaultLength) {
  SetSelfId("12345");
  SetEntry(1, "123");  // ZVEI1, 70 ms
  FiveToneModel m(ctx);
  ASSERT_TRUE(m.EnterCell(1, M::ColStandard));
  m.ChooseEditorStandard(14);  // EIA
  m.ChooseEditorStandard(0);   // ZVEI1 again
  ASSERT_TRUE(m.Ok(nullptr));
  EXPECT_EQ(Working().CallList[0].Standard, 0);
  EXPECT_EQ(Working().CallList[0].ToneTime, 70);
}

TEST_F(FiveToneModelTest, EnterMovesWrapAfterTheLastRow) {
  SetSelfId("12345");
  SetEntry(100, "123");
  FiveToneModel m(ctx);
  ASSERT_TRUE(m.EnterCell(100, M::ColToneLength));
  const QList<QPair<int, int>> moves = m.EnterMoves(M::ColToneLength);
  ASSERT_EQ(moves.size(), 2);
  EXPECT_EQ(moves.at(0), qMakePair(100, 2));
  EXPECT_EQ(moves.at(1), qMakePair(1, 2));
  // From the name: down the name column, then to the next row's start.
  ASSERT_TRUE(m.EnterCell(100, M::ColName));
  EXPECT_EQ(m.EnterMoves(M::ColName),
            (QList<QPair<int, int>>{qMakePair(1, int(M::ColName)), qMakePair(1, int(M::ColKind))}));
  m.EnterCell(100, M::ColCode);
  m.Text3.Text.clear();
  EXPECT_EQ(m.EnterMoves(M::ColCode).at(0), qMakePair(1, 2));  // an empty code goes down
}

TEST_F(FiveToneModelTest, ScrolledCodeEditorNeverOverwritesASpecialCall) {
  SetSelfId("12345");
  FiveToneModel m(ctx);
  ASSERT_TRUE(m.EnterCell(5, M::ColCode));
  m.Text3.Text = "777";
  m.Scroll();  // hidden, row and column kept
  m.CloseCodeEditor();  // what the special-call button does first
  FiveToneSpecialModel special(m, FiveToneSpecialTarget::CallList, 5);
  special.ChooseKind(FiveToneSpecialModel::PttId);
  ASSERT_TRUE(special.Ok());
  EXPECT_EQ(m.Cell(5, M::ColKind), "PTTID");
  ASSERT_TRUE(m.Ok(nullptr));
  EXPECT_EQ(Code(Working().CallList[4]), "E612345");
}

TEST_F(FiveToneModelTest, DecodePageFollowsTheFunction) {
  SetSelfId("12345");
  Working().InfoCode[1].Function = 3;
  Working().InfoCode[1].Response = 0;
  Working().InfoCode[1].Code.SetAscii("123456");
  Working().InfoCode[1].CodeLen = 3;
  Working().InfoCode[1].Name.SetAscii("KILL");
  FiveToneModel m(ctx);
  m.ChooseDecodeCode(1);
  EXPECT_EQ(m.Combo7[0].Index, 3);
  EXPECT_EQ(m.Combo7[1].Index, 0);  // the stored response, not the rule's
  EXPECT_FALSE(m.Combo7[1].Enabled);
  EXPECT_EQ(m.Text5.Text, "123");
  EXPECT_EQ(m.Text7.Text, "KILL");
  m.ChooseDecodeCodeList(0, 1);
  EXPECT_EQ(m.Combo7[1].Items.size(), 2);
  EXPECT_EQ(m.Combo7[1].Index, 0);
  m.ChooseDecodeCodeList(1, 1);
  m.ChooseDecodeCodeList(0, 0);
  EXPECT_EQ(m.Combo7[1].Index, 1);  // kept
  EXPECT_TRUE(m.Combo7[1].Enabled);
  EXPECT_EQ(m.Text7.Text, "");
  m.ChooseDecodeCode(15);
  EXPECT_EQ(Edit().InfoCode[1].Function, 0);
  EXPECT_EQ(Edit().InfoCode[1].Name.Ascii(), "       ");
  EXPECT_EQ(m.Frame3Caption, ctx.Lang.GetLangText(3005) + "16");
}

// Names are shown through the language's code page, as every other name, and stored back with
// the bytes of what the user left.
TEST_F(FiveToneModelTest, NamesGoThroughTheCodePage) {
  const LegacyCodec chinese(LegacyCodec::Page::GB18030);
  SetSelfId("12345");
  SetEntry(3, "123");
  Working().CallList[2].Name.SetBytes(QByteArray("\xd6\xd0\xce\xc4"));  // two Chinese characters
  SetEntry(4, "456");
  Working().CallList[3].Name.SetBytes(QByteArray("CH1\xff\xff\xff\xff"));  // no GB18030 text
  Working().InfoCode[0].Function = 1;  // a function that has a name
  Working().InfoCode[0].Name.SetBytes(QByteArray("\xd6\xd0 1"));
  const SettingsPart before = ctx.Config.RadioData.SettingsPart;
  FiveToneModel m(ctx, chinese);
  EXPECT_EQ(m.Cell(3, M::ColName), QStringLiteral("\u4e2d\u6587"));
  EXPECT_EQ(m.Text7.Text, QStringLiteral("\u4e2d 1"));
  // Clicking through both names, then OK: nothing changes.
  ASSERT_TRUE(m.EnterCell(3, M::ColName));
  EXPECT_EQ(m.Text6.Text, QStringLiteral("\u4e2d\u6587"));
  ASSERT_TRUE(m.EnterCell(4, M::ColName));
  EXPECT_TRUE(m.EnterCell(4, M::ColCode));
  ASSERT_TRUE(m.Ok(nullptr));
  EXPECT_EQ(Working().CallList[2].Name, before.FiveToneData.CallList[2].Name);
  EXPECT_EQ(Working().CallList[3].Name, before.FiveToneData.CallList[3].Name);
  EXPECT_EQ(Working().InfoCode[0].Name, before.FiveToneData.InfoCode[0].Name);

  // An edited name is written in the code page.
  FiveToneModel again(ctx, chinese);
  ASSERT_TRUE(again.EnterCell(3, M::ColName));
  again.Text6.Text = QStringLiteral("\u4e2d\u6587X");
  again.EnterCell(4, M::ColName);
  EXPECT_EQ(again.Cell(3, M::ColName), QStringLiteral("\u4e2d\u6587X"));
  EXPECT_EQ(Edit().CallList[2].Name.Raw(), QByteArray("\xd6\xd0\xce\xc4X  "));
}

TEST_F(FiveToneModelTest, UserStandardClosedRedrawsTheOwnStandard) {
  Working().Standard = 15;
  Working().PTTIDEnd.Standard = 3;
  FiveToneModel m(ctx);
  EXPECT_TRUE(m.Text1.startsWith("PZVEI\r\n"));
  FiveToneUserStdModel user(ctx);
  EXPECT_EQ(user.Text1[0].Text, "2400.0");
  EXPECT_EQ(user.Text1[13].Text, "885.0");
  user.Text1[0].Text = "5000";
  user.Ok(0);  // OK while the box still has the focus
  EXPECT_EQ(Edit().UserStd.Tone[0], 31060);
  m.UserStandardClosed();
  EXPECT_TRUE(m.Text1.startsWith(ctx.Lang.GetLangText(3102) + "\r\n"));
  EXPECT_TRUE(m.Text1.contains("\r\n0 3106.0\r\n"));
  EXPECT_EQ(Working().UserStd.Tone[0], 24000);  // only OK of the 5-Tone dialog stores it
}

// Every decode code its own function, response, digits and name: the decode page of each shows
// that code's own fields, and OK stores each back into its own code.
TEST_F(FiveToneModelTest, EveryDecodeCodeShowsAndStoresItsOwnFields) {
  SetSelfId("12345");
  const auto digits = [](int i) {
    const int d1 = i % 10;
    const int d2 = (d1 + 1 + i / 10) % 10;
    return QString::number(d1) + QString::number(d2) + QString::number((d2 + 1) % 10);
  };
  for (int i = 0; i < FiveToneInfoCodeCount; ++i) {
    FiveToneInfoCode& info = Working().InfoCode[static_cast<std::size_t>(i)];
    info.Function = static_cast<uint8_t>(i % 8);
    info.Response = static_cast<uint8_t>((i / 8 + i) % 3);
    info.Code.SetAscii(digits(i + 1));
    info.CodeLen = 3;
    info.Name.SetBytes(QStringLiteral("D%1").arg(i + 10).toLatin1());
  }
  const std::array<FiveToneInfoCode, FiveToneInfoCodeCount> before = Working().InfoCode;
  FiveToneModel m(ctx);
  std::array<bool, FiveToneInfoCodeCount> named{};
  for (int i = 0; i < FiveToneInfoCodeCount; ++i) {
    SCOPED_TRACE(testing::Message() << "code " << i + 1);
    m.ChooseDecodeCode(i);
    const FiveToneInfoCode& info = before[static_cast<std::size_t>(i)];
    EXPECT_EQ(m.Combo7[M::FunctionList].Index, info.Function);
    EXPECT_EQ(m.Combo7[M::ResponseList].Index, info.Response);
    EXPECT_EQ(m.Text5.Text, digits(i + 1));
    named[static_cast<std::size_t>(i)] = m.Text7.Enabled;
    if (m.Text7.Enabled) {
      EXPECT_EQ(m.Text7.Text, QStringLiteral("D%1").arg(i + 10));
    }
  }
  ASSERT_TRUE(m.Ok(nullptr));
  for (std::size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "code " << i + 1);
    const FiveToneInfoCode& got = Working().InfoCode[i];
    EXPECT_EQ(got.Function, before[i].Function);
    EXPECT_EQ(got.Response, before[i].Response);
    EXPECT_EQ(got.CodeLen, before[i].CodeLen);
    EXPECT_EQ(got.Code, before[i].Code);
    // A function without a name stores none.
    if (named[i]) {
      EXPECT_EQ(got.Name, before[i].Name);
    }
  }
  EXPECT_GT(std::count(named.begin(), named.end(), true), 1);
}

// Each box of the user standard its own tone: OK stores every box into its own digit's tone and
// the dialog opened again shows each where it was typed.
TEST_F(FiveToneModelTest, EveryUserStandardBoxStoresItsOwnDigitsTone) {
  FiveToneModel m(ctx);
  FiveToneUserStdModel user(ctx);
  const auto hz = [](std::size_t d) { return 1000 + 37 * static_cast<int>(d); };
  for (std::size_t d = 0; d < user.Text1.size(); ++d) user.Text1[d].Text = QString::number(hz(d));
  user.Ok(-1);
  for (std::size_t d = 0; d < user.Text1.size(); ++d) EXPECT_EQ(Edit().UserStd.Tone[d], 10 * hz(d)) << "digit " << d;
  const FiveToneUserStdModel again(ctx);
  for (std::size_t d = 0; d < again.Text1.size(); ++d) {
    EXPECT_EQ(again.Text1[d].Text, QString::number(hz(d)) + ".0") << "digit " << d;
  }
}

struct SpecialCase {
  const char* what;
  FiveToneSpecialTarget target;
  int kind;
  const char* id;
  const char* text;
  int separator;
  const char* storedOrBox;  // the entry's code, or the PTT ID box
  int codeLen;              // -1 for a PTT ID box
  const char* cell;
};

class FiveToneSpecialTest : public FiveToneFixture {};

TEST_F(FiveToneSpecialTest, EachKindComposesItsCodeForItsTarget) {
  const SpecialCase cases[] = {
      {"data message without text", FiveToneSpecialTarget::CallList, 0, "12345", "", 0, "E1E2345E", 8, "12345 Msg:"},
      {"data message for 11111", FiveToneSpecialTarget::CallList, 0, "11111", "AB", 0, "E1E1E1EE4142", 12,
       "11111 Msg:AB"},
      {"data message of 16 characters fills the field", FiveToneSpecialTarget::CallList, 0, "12345",
       "ABCDEFGHIJKLMNOP", 0, "E1E2345E4142434445464748494A4B4C4D4E4F50", 40, "12345 Msg:ABCDEFGHIJKLMNOP"},
      {"data message text beyond the field is cut", FiveToneSpecialTarget::CallList, 0, "12345",
       "ABCDEFGHIJKLMNOPQRS", 0, "E1E2345E4142434445464748494A4B4C4D4E4F50", 40, "12345 Msg:ABCDEFGHIJKLMNOP"},
      {"ANI without separator", FiveToneSpecialTarget::CallList, 1, "11222", "", 0, "1E2E2SelfID", 11, "11222"},
      {"ANI with separator A", FiveToneSpecialTarget::CallList, 1, "12345", "", 1, "12345ASelfID", 12, "12345A"},
      {"PTT ID in the list", FiveToneSpecialTarget::CallList, 2, "12345", "", 0, "E6SelfID", 8, ""},
      {"ANI for PTT ID begin", FiveToneSpecialTarget::PttIdBegin, 1, "12345", "", 3, "12345C67890", -1, nullptr},
      {"PTT ID for PTT ID end", FiveToneSpecialTarget::PttIdEnd, 2, "12345", "", 0, "E6E7890", -1, nullptr},
      {"data message for PTT ID begin stays within its slot", FiveToneSpecialTarget::PttIdBegin, 0, "12345",
       "ABCDEFGHIJ", 0, "E1E2345E4142434445464748", -1, nullptr},
  };
  SetSelfId("67890");
  for (const SpecialCase& c : cases) {
    FiveToneModel m(ctx);
    FiveToneSpecialModel s(m, c.target, 7);
    m.Data().ANISeparator = 0;
    s.ChooseKind(c.kind);
    s.CalleeId[c.kind == 1 ? 1 : 0].Text = c.id;
    s.DataText.Text = c.text;
    s.Separator.Index = c.separator;
    ASSERT_TRUE(s.Ok()) << c.what;
    if (c.codeLen < 0) {
      const int box = c.target == FiveToneSpecialTarget::PttIdBegin ? 0 : 1;
      EXPECT_EQ(m.Text4[box].Text, QString(c.storedOrBox)) << c.what;
      EXPECT_LE(m.Text4[box].Text.size(), 24) << c.what;
      continue;
    }
    const FiveToneCode& e = m.Data().CallList[6];
    EXPECT_EQ(Code(e), QString(c.storedOrBox)) << c.what;
    EXPECT_EQ(e.CodeLen, c.codeLen) << c.what;
    EXPECT_EQ(e.EmptyFlag, 0) << c.what;
    EXPECT_EQ(m.Cell(7, M::ColCode), QString(c.cell).replace("Msg:", Option(60084))) << c.what;
    EXPECT_EQ(m.Cell(7, M::ColKind), s.KindList.Text()) << c.what;
  }
}

TEST_F(FiveToneSpecialTest, ShortCalleeIdKeepsTheDialogOpenButStoresTheSeparator) {
  Working().ANISeparator = 0;
  FiveToneModel m(ctx);
  FiveToneSpecialModel s(m, FiveToneSpecialTarget::CallList, 0);
  EXPECT_EQ(s.RowList.Text(), "0");  // the grid's header row starts on entry 1
  s.ChooseKind(1);
  s.CalleeId[1].Text = "1234";
  s.Separator.Index = 2;
  EXPECT_FALSE(s.Ok());
  EXPECT_EQ(m.Data().ANISeparator, 11);
  EXPECT_EQ(notifier.Texts(), QStringList{ctx.Lang.SectionText("MSG", "900C")});
  EXPECT_EQ(m.Data().CallList[0].EmptyFlag, 1);
}

TEST_F(FiveToneSpecialTest, ChoosingAKindShowsTheStoredSeparatorAgain) {
  Working().ANISeparator = 12;
  FiveToneModel m(ctx);
  FiveToneSpecialModel s(m, FiveToneSpecialTarget::PttIdEnd, 3);
  EXPECT_FALSE(s.RowList.Visible);
  EXPECT_EQ(s.Label1[0], Option(60303));
  EXPECT_EQ(s.DataTextLimit(), 8);
  EXPECT_EQ(s.Separator.Text(), "C");
  s.ChooseKind(1);
  EXPECT_TRUE(s.Frame4Visible);
  EXPECT_FALSE(s.Frame2Visible);
  s.Separator.Index = 5;
  s.ChooseKind(2);
  EXPECT_EQ(s.Separator.Text(), "C");
  EXPECT_FALSE(s.Frame4Visible);
}

}  // namespace
