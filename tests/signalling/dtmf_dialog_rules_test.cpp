// The DTMF dialog's rules without its window: the load with its repairs, the store of OK, the
// ID-call rewrites, the key filters and the special-call codes.

#include "signalling/dtmf_model.h"

#include "app/config_defaults.h"
#include "app/record_io.h"

#include "support/distinct_fields.h"
#include "support/record_diff.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Exercises the DTMF dialog's rules as plain functions, with no window. ShowDTMFData turns a
// DtmfData record into DtmfControls (list indexes, the side-tone check, the own-ID text and the
// code boxes), and it writes some repairs back into the record as it goes. StoreDTMFData writes
// the controls back into the record. Free helpers rewrite ID-call codes, filter typed keys and
// compose special calls. Most tests start from Defaults(), which is a record run through
// InitDtmfData, change a few fields and compare. The fixture tests at the end build a DtmfModel
// from a TestContext, so the working record and the language file are both involved.
DtmfData Defaults() {
  DtmfData d;
  InitDtmfData(d);
  return d;
}

// Reads a three-character field as text so SelfID can be compared with plain strings.
QString Field(const FixedText<3>& f) { return f.Ascii(); }

// One load case: a change made to a default record, the list whose shown Index is checked, and a
// field read back after the load. A fieldAfter that differs from the value set means the load
// repaired the record.
struct LoadCase {
  const char* name;
  std::function<void(DtmfData&)> set;
  int list;              // the list to look at, -1 none
  int shownIndex;        // the item it shows
  std::function<int(const DtmfData&)> field;  // the field after the load
  int fieldAfter;
};

// Two outcomes are checked here. Some bad values are repaired in the record: group 255 becomes 9,
// separator 9 or 16 becomes 14, pause 3 becomes 0, and ANI 2, send time 7, PTT-ID mode -1, decode
// response 3 and first digit 251 all become 0. Others only show index 0 and keep their stored
// value: pause 80, post-send 0, reset 251 or -1, and pre-send 5. The good values give the index
// mappings: pause index is value minus 4 (75→71, 5→1), post-send is value minus 1 (250→249), and
// first digit is the value itself (250→250).
TEST(DtmfLoad, RepairsAndShowsEachFieldAsTheListsAllow) {
  auto group = [](const DtmfData& d) { return int{d.GroupCode}; };
  auto sep = [](const DtmfData& d) { return int{d.Separator}; };
  auto pause = [](const DtmfData& d) { return int{d.PauseTime}; };
  const LoadCase cases[] = {
      {"group off as stored", [](DtmfData& d) { d.GroupCode = 255; }, DtmfGroupList, 0, group, 9},
      {"group #", [](DtmfData& d) { d.GroupCode = 15; }, DtmfGroupList, 6, group, 15},
      {"separator 9", [](DtmfData& d) { d.Separator = 9; }, DtmfSeparatorList, 4, sep, 14},
      {"separator 16", [](DtmfData& d) { d.Separator = 16; }, DtmfSeparatorList, 4, sep, 14},
      {"separator #", [](DtmfData& d) { d.Separator = 15; }, DtmfSeparatorList, 5, sep, 15},
      {"pause 3 is off", [](DtmfData& d) { d.PauseTime = 3; }, DtmfPauseList, 0, pause, 0},
      {"pause 80 shows off, kept", [](DtmfData& d) { d.PauseTime = 80; }, DtmfPauseList, 0, pause, 80},
      {"pause 75", [](DtmfData& d) { d.PauseTime = 75; }, DtmfPauseList, 71, pause, 75},
      {"pause 5", [](DtmfData& d) { d.PauseTime = 5; }, DtmfPauseList, 1, pause, 5},
      {"post-send 0 shows 10, kept", [](DtmfData& d) { d.PostSendDelay = 0; }, DtmfPostSendList, 0,
       [](const DtmfData& d) { return int{d.PostSendDelay}; }, 0},
      {"post-send 250", [](DtmfData& d) { d.PostSendDelay = 250; }, DtmfPostSendList, 249,
       [](const DtmfData& d) { return int{d.PostSendDelay}; }, 250},
      {"reset 251 shows 0.0, kept", [](DtmfData& d) { d.ResetTime = 251; }, DtmfResetTimeList, 0,
       [](const DtmfData& d) { return int{d.ResetTime}; }, 251},
      {"reset -1 shows 0.0, kept", [](DtmfData& d) { d.ResetTime = -1; }, DtmfResetTimeList, 0,
       [](const DtmfData& d) { return int{d.ResetTime}; }, -1},
      {"pre-send 5 shows 100, kept", [](DtmfData& d) { d.PreSendDelay = 5; }, DtmfPreSendList, 0,
       [](const DtmfData& d) { return int{d.PreSendDelay}; }, 5},
      {"ANI 1", [](DtmfData& d) { d.ANI = 1; }, DtmfAniList, 1, [](const DtmfData& d) { return int{d.ANI}; }, 1},
      {"ANI 2", [](DtmfData& d) { d.ANI = 2; }, DtmfAniList, 0, [](const DtmfData& d) { return int{d.ANI}; }, 0},
      {"send time 7", [](DtmfData& d) { d.SendTime = 7; }, DtmfSendTimeList, 0,
       [](const DtmfData& d) { return int{d.SendTime}; }, 0},
      {"PTT-ID mode -1", [](DtmfData& d) { d.PTTIDMode = -1; }, DtmfPttIdModeList, 0,
       [](const DtmfData& d) { return int{d.PTTIDMode}; }, 0},
      {"decode response 3", [](DtmfData& d) { d.DecodeResponse = 3; }, DtmfDecodeResponseList, 0,
       [](const DtmfData& d) { return int{d.DecodeResponse}; }, 0},
      {"first digit 251", [](DtmfData& d) { d.FirstDigitDelay = 251; }, DtmfFirstDelayList, 0,
       [](const DtmfData& d) { return int{d.FirstDigitDelay}; }, 0},
      {"first digit 250", [](DtmfData& d) { d.FirstDigitDelay = 250; }, DtmfFirstDelayList, 250,
       [](const DtmfData& d) { return int{d.FirstDigitDelay}; }, 250},
  };
  // Each case starts from a fresh default record, so one case's change cannot leak into the next.
  for (const LoadCase& c : cases) {
    DtmfData d = Defaults();
    c.set(d);
    const DtmfControls shown = ShowDTMFData(d);
    EXPECT_EQ(shown.Lists[static_cast<std::size_t>(c.list)].Index, c.shownIndex) << c.name;
    // The field is read from d after the load, because ShowDTMFData changes the record it is
    // given.
    EXPECT_EQ(c.field(d), c.fieldAfter) << c.name;
  }
}

// Only 1 ticks the box. Both 2 and -1 lie outside off/on, so they are shown unticked and written
// back as 0.
TEST(DtmfLoad, SideToneOutsideOffOnIsClearedAndWrittenBack) {
  for (const auto& [stored, ticked, after] : {std::tuple{1, true, 1}, {2, false, 0}, {-1, false, 0}}) {
    DtmfData d = Defaults();
    d.SideTone = static_cast<int16_t>(stored);
    EXPECT_EQ(ShowDTMFData(d).SideTone.Checked, ticked) << stored;
    EXPECT_EQ(d.SideTone, after) << stored;
  }
}

// The own ID keeps three decimal digits. Digits followed by NULs or spaces are completed with '0'
// ("7" gives "700", "12 " gives "120"). Anything else becomes "000", including all NULs, all
// spaces, letters, a leading space, a sign, a point or an exponent. The completed text is also
// written back into the record.
TEST(DtmfLoad, OwnIdKeepsOnlyDigitsCompletedToThree) {
  struct Case {
    QByteArray stored;
    const char* shown;
  };
  const Case cases[] = {
      {QByteArray("7\0\0", 3), "700"}, {QByteArray("12\0", 3), "120"}, {"12 ", "120"}, {"456", "456"},
      {QByteArray("\0\0\0", 3), "000"}, {"   ", "000"}, {"A1B", "000"},
      // Read as numbers by a looser test, but the radio's encoder takes one decimal digit a byte.
      {"1.5", "000"}, {QByteArray("-1\0", 3), "000"}, {"1E2", "000"}, {" 12", "000"}, {"+12", "000"},
  };
  for (const Case& c : cases) {
    DtmfData d = Defaults();
    // The three raw bytes, NULs included, go straight into the field, so the load sees exactly
    // what a stored record would hold.
    d.SelfID.bytes = {c.stored[0], c.stored[1], c.stored[2]};
    // The stored bytes are printed as hex on failure because they may not be printable.
    EXPECT_EQ(ShowDTMFData(d).OwnId.Text, QString::fromLatin1(c.shown)) << c.stored.toHex().constData();
    EXPECT_EQ(Field(d.SelfID), QString::fromLatin1(c.shown)) << "written back";
  }
}

// Codes are stored with E and F and shown with '*' and '#', so "12E4F" shows as "12*4#". The
// stored length decides how much is shown: 5 shows everything, 3 shows "12*", and 0 or a negative
// length shows nothing. A length of 30 shows the field only as far as it goes, its trailing spaces
// included.
TEST(DtmfLoad, CodeBoxesShowTheStoredLengthInDisplayForm) {
  struct Case {
    int16_t length;
    const char* shown;
  };
  for (const Case& c : {Case{5, "12*4#"}, Case{3, "12*"}, Case{0, ""}, Case{-2, ""}, Case{30, "12*4#                   "}}) {
    DtmfData d = Defaults();
    d.DTMFCode[3].Code.SetAscii(QStringLiteral("12E4F"));
    d.DTMFCode[3].CodeLen = c.length;
    // The stun box uses the same E-to-'*' mapping, so "E1" with length 2 must show "*1".
    d.StunCode.Code.SetAscii(QStringLiteral("E1"));
    d.StunCode.CodeLen = 2;
    const DtmfControls shown = ShowDTMFData(d);
    EXPECT_EQ(shown.Codes[3].Text, QString::fromLatin1(c.shown)) << c.length;
    EXPECT_EQ(shown.Codes[DtmfStunBox].Text, QStringLiteral("*1"));
  }
}

// Stored values as derived from the indexes: pause index 71 gives 75 (index plus 4), post-send
// index 0 gives 1 (index plus 1), group index 0 stores 255, separator index 5 stores 15, and send
// time and reset time keep their index. The own ID "7" is completed to "700". Codes go to stored
// form padded with spaces to 24, so "1*2#" becomes "1E2F" with length 4.
TEST(DtmfStore, ListsAndBoxesStoreTheirValues) {
  DtmfData d = Defaults();
  DtmfControls c = ShowDTMFData(d);
  c.Lists[DtmfPauseList].Index = 71;
  c.Lists[DtmfPostSendList].Index = 0;
  c.Lists[DtmfGroupList].Index = 0;
  c.Lists[DtmfSeparatorList].Index = 5;
  c.Lists[DtmfSendTimeList].Index = 6;
  c.Lists[DtmfResetTimeList].Index = 250;
  c.OwnId.Text = QStringLiteral("7");
  c.Codes[0].Text = QStringLiteral("1*2#");
  c.Codes[DtmfPttIdEndBox].Text = QStringLiteral("#777");
  c.SideTone.Checked = true;
  StoreDTMFData(d, c);
  EXPECT_EQ(d.PauseTime, 75);
  EXPECT_EQ(d.PostSendDelay, 1);
  EXPECT_EQ(d.GroupCode, 255);
  EXPECT_EQ(d.Separator, 15);
  EXPECT_EQ(d.SendTime, 6);
  EXPECT_EQ(d.ResetTime, 250);
  EXPECT_EQ(Field(d.SelfID), "700");
  EXPECT_EQ(d.DTMFCode[0].Code.Ascii(), QStringLiteral("1E2F").leftJustified(24, u' '));
  EXPECT_EQ(d.DTMFCode[0].CodeLen, 4);
  EXPECT_EQ(d.PTTIDEnd.Code.Ascii(), QStringLiteral("F777").leftJustified(24, u' '));
  EXPECT_EQ(d.SideTone, 1);

  // In the second store, pause index 0 stores 0 rather than 4, and group index 1 stores 10. A
  // cleared box stores length 0 and a field of all spaces.
  c.Lists[DtmfPauseList].Index = 0;
  c.Lists[DtmfGroupList].Index = 1;
  c.Codes[0].Text.clear();
  StoreDTMFData(d, c);
  EXPECT_EQ(d.PauseTime, 0);
  EXPECT_EQ(d.GroupCode, 10);
  EXPECT_EQ(d.DTMFCode[0].CodeLen, 0);
  EXPECT_EQ(d.DTMFCode[0].Code.Ascii(), QString(24, u' '));
}

// A record whose values need no repair must come back byte for byte after a load followed by OK.
// This covers an unused code slot, a kill code with letters, a pause of 33 and a group of 12.
TEST(DtmfStore, LoadThenOkKeepsASoundRecord) {
  DtmfData d = Defaults();
  d.DTMFCode[15].Code.SetAscii(QStringLiteral("123E456"));
  d.DTMFCode[15].CodeLen = 7;
  d.KillCode.Code.SetAscii(QStringLiteral("ABCD"));
  d.KillCode.CodeLen = 4;
  d.PauseTime = 33;
  d.GroupCode = 12;
  const DtmfData before = d;
  StoreDTMFData(d, ShowDTMFData(d));
  EXPECT_EQ(ToBytes(d), ToBytes(before));
}

// Every field a value of its own, none its default: each list and box shows its own field, OK
// stores each back where it came from, and the same values picked and typed into the controls of
// a default record store the same record. A store that took one box into another field (the
// defaults give several of them one value) fails here. The ANI and the side tone, the fields of
// two values, take turns.
TEST(DtmfStore, EveryControlShowsAndStoresItsOwnField) {
  // For each list: the field it shows, a value for it that differs from the default, and the index
  // that value shows. For example, post-send 21 shows index 20, pause 23 shows 19, group 13 shows
  // 4 and separator 12 shows 2.
  const struct {
    int list;
    int16_t DtmfData::*field;
    int16_t value;
    int shown;
  } lists[] = {{DtmfSendTimeList, &DtmfData::SendTime, 5, 5},
               {DtmfPttIdModeList, &DtmfData::PTTIDMode, 3, 3},
               {DtmfSeparatorList, &DtmfData::Separator, 12, 2},
               {DtmfGroupList, &DtmfData::GroupCode, 13, 4},
               {DtmfDecodeResponseList, &DtmfData::DecodeResponse, 2, 2},
               {DtmfFirstDelayList, &DtmfData::FirstDigitDelay, 17, 17},
               {DtmfPreSendList, &DtmfData::PreSendDelay, 4, 4},
               {DtmfResetTimeList, &DtmfData::ResetTime, 19, 19},
               {DtmfPostSendList, &DtmfData::PostSendDelay, 21, 20},
               {DtmfPauseList, &DtmfData::PauseTime, 23, 19}};
  // Box i's code: its own digits and length.
  const auto code = [](int box) { return QStringLiteral("0123456789ABCD0123456789").mid(box % 5, 1 + box); };
  // The ANI and the side tone are each turned on or off by Set(field, pass), and the passes run
  // through Count() combinations of the two.
  const TwoValuedPasses twoValued(2);
  for (int pass = 0; pass < twoValued.Count(); ++pass) {
    SCOPED_TRACE(testing::Message() << "pass " << pass);
    DtmfData expected = Defaults();
    for (const auto& l : lists) expected.*l.field = l.value;
    expected.ANI = twoValued.Set(0, pass) ? 1 : 0;
    expected.SideTone = twoValued.Set(1, pass) ? 1 : 0;
    expected.SelfID.SetAscii(QStringLiteral("789"));
    // Each slot gets its own code, for example slot 3 gets "3456". The codes go through
    // StoreDtmfCode, the routine the store uses, so expected holds them in stored form.
    for (std::size_t i = 0; i < expected.DTMFCode.size(); ++i) {
      StoreDtmfCode(code(static_cast<int>(i)), expected.DTMFCode[i].Code, expected.DTMFCode[i].CodeLen);
    }
    StoreDtmfCode(code(DtmfPttIdBeginBox), expected.PTTIDBegin.Code, expected.PTTIDBegin.CodeLen);
    StoreDtmfCode(code(DtmfPttIdEndBox), expected.PTTIDEnd.Code, expected.PTTIDEnd.CodeLen);
    StoreDtmfCode(QStringLiteral("B1"), expected.KillCode.Code, expected.KillCode.CodeLen);
    StoreDtmfCode(QStringLiteral("C22"), expected.StunCode.Code, expected.StunCode.CodeLen);

    DtmfData d = expected;
    const DtmfControls shown = ShowDTMFData(d);
    // If this fails, the load repaired a value the table took as valid, and every later check
    // would be comparing against a record the load had changed.
    ASSERT_TRUE(SameRecord(d, expected));  // nothing to repair
    for (const auto& l : lists) EXPECT_EQ(shown.Lists[static_cast<std::size_t>(l.list)].Index, l.shown) << "list " << l.list;
    EXPECT_EQ(shown.Lists[DtmfAniList].Index, expected.ANI);
    EXPECT_EQ(shown.SideTone.Checked, expected.SideTone == 1);
    EXPECT_EQ(shown.OwnId.Text, "789");
    for (int box = 0; box < DtmfPttIdEndBox + 1; ++box) {
      EXPECT_EQ(shown.Codes[static_cast<std::size_t>(box)].Text, code(box)) << "box " << box;
    }
    EXPECT_EQ(shown.Codes[DtmfKillBox].Text, "B1");
    EXPECT_EQ(shown.Codes[DtmfStunBox].Text, "C22");
    StoreDTMFData(d, shown);
    EXPECT_TRUE(SameRecord(d, expected));

    // Second half: start from a default record, set every control as a user would, and the store
    // must build the same record.
    DtmfControls typed = ShowDTMFData(d = Defaults());
    for (const auto& l : lists) typed.Lists[static_cast<std::size_t>(l.list)].Index = l.shown;
    typed.Lists[DtmfAniList].Index = expected.ANI;
    typed.SideTone.Checked = expected.SideTone == 1;
    typed.OwnId.Text = QStringLiteral("789");
    for (int box = 0; box < DtmfPttIdEndBox + 1; ++box) typed.Codes[static_cast<std::size_t>(box)].Text = code(box);
    typed.Codes[DtmfKillBox].Text = QStringLiteral("B1");
    typed.Codes[DtmfStunBox].Text = QStringLiteral("C22");
    StoreDTMFData(d, typed);
    EXPECT_TRUE(SameRecord(d, expected));
  }
}

// A kill code equal to the own ID is raised by one in its last place (456 becomes 457, and 459
// becomes 45A). A stun code equal to the own ID or to the raised kill code is raised too: with own
// ID 011, the kill becomes 012 and so the stun 012 becomes 013. Empty codes stay empty, and a kill
// such as "45#" that already differs is kept.
TEST(DtmfStore, KillAndStunAreMadeToDifferFromTheOwnIdAndEachOther) {
  struct Case {
    const char* ownId;
    const char* kill;
    const char* stun;
    const char* killAfter;
    const char* stunAfter;
  };
  const Case cases[] = {
      {"456", "456", "", "457", ""},       {"459", "459", "", "45A", ""},
      {"011", "011", "012", "012", "013"}, {"456", "", "", "", ""},
      {"000", "12*", "000", "12*", "001"}, {"456", "45#", "456", "45#", "457"},
  };
  for (const Case& c : cases) {
    DtmfData d = Defaults();
    DtmfControls controls = ShowDTMFData(d);
    controls.OwnId.Text = QString::fromLatin1(c.ownId);
    controls.Codes[DtmfKillBox].Text = QString::fromLatin1(c.kill);
    controls.Codes[DtmfStunBox].Text = QString::fromLatin1(c.stun);
    StoreDTMFData(d, controls);
    // The expected texts are given in display form and turned into stored form so they can be
    // compared with the 14-character fields.
    const QString kill = DtmfShowToData(QString::fromLatin1(c.killAfter));
    const QString stun = DtmfShowToData(QString::fromLatin1(c.stunAfter));
    EXPECT_EQ(d.KillCode.Code.Ascii(), kill.leftJustified(14, u' ')) << c.ownId << "/" << c.kill;
    EXPECT_EQ(d.StunCode.Code.Ascii(), stun.leftJustified(14, u' ')) << c.ownId << "/" << c.stun;
    EXPECT_EQ(d.KillCode.CodeLen, static_cast<int16_t>(kill.size()));
    EXPECT_EQ(d.StunCode.CodeLen, static_cast<int16_t>(stun.size()));
  }
}

// A clash needs both codes equal and non-empty; two empty codes do not clash.
TEST(DtmfStore, KillEqualToStunStopsOk) {
  EXPECT_TRUE(KillStunClash(QStringLiteral("123"), QStringLiteral("123")));
  EXPECT_FALSE(KillStunClash(QString(), QString()));
  EXPECT_FALSE(KillStunClash(QStringLiteral("123"), QStringLiteral("124")));
  EXPECT_FALSE(KillStunClash(QStringLiteral("123"), QString()));
}

// RewriteForOwnId replaces the last three characters of a code that ends in the separator followed
// by three characters, so "123*456" becomes "123*700". Codes like "1234567" or "12*4567", which
// have no separator exactly before the tail, are left alone. RewriteForSeparator acts only when
// the code ends in the own ID, changing the character before it to the separator: "*456" becomes
// "#456", but the same code with own ID 789 is untouched. An empty code stays empty under both
// rewrites.
TEST(DtmfCodes, IdCallCodesFollowTheSeparatorAndTheOwnId) {
  struct Case {
    const char* code;
    const char* separator;
    const char* ownId;
    const char* afterSeparator;  // the separator chosen
    const char* afterOwnId;      // the own-ID box left
  };
  const Case cases[] = {
      {"123*456", "#", "456", "123#456", "123*456"},
      {"123*456", "#", "789", "123*456", "123*456"},
      {"*456", "#", "456", "#456", "*456"},
      {"123*999", "*", "456", "123*999", "123*456"},
      {"123A456", "*", "700", "123A456", "123A456"},
      {"123*456", "*", "700", "123*456", "123*700"},
      {"*999", "*", "456", "*999", "*456"},
      {"1234567", "*", "567", "1234567", "1234567"},
      {"1456", "*", "456", "1456", "1456"},
      {"12*4567", "*", "456", "12*4567", "12*4567"},
      {"", "*", "456", "", ""},
  };
  for (const Case& c : cases) {
    const QString code = QString::fromLatin1(c.code);
    const QString sep = QString::fromLatin1(c.separator);
    const QString id = QString::fromLatin1(c.ownId);
    EXPECT_EQ(RewriteForSeparator(code, sep, id), QString::fromLatin1(c.afterSeparator)) << c.code << " " << c.separator;
    EXPECT_EQ(RewriteForOwnId(code, sep, id), QString::fromLatin1(c.afterOwnId)) << c.code << " " << c.ownId;
  }
}

// The all-box rewrites change the memory and PTT-ID boxes but never the kill and stun boxes, even
// when those end in a matching separator and ID.
TEST(DtmfCodes, RewritesLeaveKillAndStunAlone) {
  DtmfCodeTexts codes;
  codes[0] = QStringLiteral("*999");
  codes[DtmfPttIdEndBox] = QStringLiteral("123*999");
  codes[DtmfKillBox] = QStringLiteral("*999");
  codes[DtmfStunBox] = QStringLiteral("123*999");
  RewriteAllForOwnId(codes, QStringLiteral("*"), QStringLiteral("456"));
  EXPECT_EQ(codes[0], "*456");
  EXPECT_EQ(codes[DtmfPttIdEndBox], "123*456");
  EXPECT_EQ(codes[DtmfKillBox], "*999");
  EXPECT_EQ(codes[DtmfStunBox], "123*999");
  // Box 0 already holds "*456" from the own-ID rewrite, so choosing separator "A" turns it into
  // "A456".
  RewriteAllForSeparator(codes, QStringLiteral("A"), QStringLiteral("456"));
  EXPECT_EQ(codes[0], "A456");
  EXPECT_EQ(codes[DtmfKillBox], "*999");
}

// Code boxes take the digits, '*', '#' and A to D, raising lowercase letters. E, F, a space and
// '+' give a null QChar. The own-ID filter takes only digits.
TEST(DtmfCodes, KeyFiltersTakeDtmfDigitsAndRaiseLetters) {
  const std::pair<char16_t, char16_t> code[] = {{u'5', u'5'}, {u'*', u'*'}, {u'#', u'#'}, {u'b', u'B'}, {u'D', u'D'},
                                                {u'd', u'D'}, {u'e', 0},    {u'E', 0},    {u' ', 0},    {u'+', 0}};
  for (const auto& [typed, taken] : code) EXPECT_EQ(DtmfCodeChar(QChar(typed)), QChar(taken)) << char(typed);
  EXPECT_EQ(DtmfDigitChar(QChar(u'7')), QChar(u'7'));
  EXPECT_TRUE(DtmfDigitChar(QChar(u'a')).isNull());
  EXPECT_TRUE(DtmfDigitChar(QChar(u'*')).isNull());
}

// ANI completes the callee to three digits, with empty becoming "000", then appends the separator
// and the own ID. PTT-ID ignores the callee and gives only the separator and the own ID.
TEST(DtmfSpecialCall, ComposesAniAndPttIdCodes) {
  EXPECT_EQ(ComposeDtmfSpecialCall(DtmfSpecialKind::Ani, "12", "*", "456"), "120*456");
  EXPECT_EQ(ComposeDtmfSpecialCall(DtmfSpecialKind::Ani, "", "A", "123"), "000A123");
  EXPECT_EQ(ComposeDtmfSpecialCall(DtmfSpecialKind::PttId, "99", "#", "000"), "#000");
  EXPECT_EQ(CompleteToThree("7"), "700");
}

// The fixture joins gtest with TestContext, which supplies ctx (configuration and language) and
// the program folders.
class DtmfModelTest : public ::testing::Test, protected TestContext {};

// Building the model loads the working record held in ctx and repairs it in place, so group 255
// becomes 9. List texts join numbers with language texts. The list items follow the stored ranges:
// first delay has 251 items ending at "2500", reset time runs in tenths up to "25.0", post-send
// starts at "10" with 250 items, and pause has 72 items ending at "75".
TEST_F(DtmfModelTest, LoadsFromTheWorkingRecordWithTextsOfTheLanguage) {
  DtmfData& live = ctx.Config.RadioData.SettingsPart.DtmfData;
  InitDtmfData(live);
  live.GroupCode = 255;
  live.SendTime = 3;
  const DtmfModel view(ctx);
  EXPECT_EQ(live.GroupCode, 9);  // the load's repair reaches the working record
  EXPECT_EQ(view.Texts.Caption, "DTMF");
  EXPECT_EQ(view.Texts.Label1[0], "M1");
  EXPECT_EQ(view.Texts.Label1[DtmfKillBox], ctx.Lang.SectionText("OPTION", "60069"));
  EXPECT_FALSE(view.Texts.Label1[DtmfKillBox].isEmpty());
  EXPECT_EQ(view.ListText(DtmfSendTimeList), "100" + ctx.Lang.GetLangText(1780));
  EXPECT_EQ(view.ListText(DtmfGroupList), ctx.Lang.GetLangText(1755));
  EXPECT_EQ(view.ListText(DtmfSeparatorList), "*");
  EXPECT_EQ(view.ListText(DtmfMemoryList), "");
  const auto& lists = view.Controls.Lists;
  EXPECT_EQ(lists[DtmfFirstDelayList].Items.size(), 251);
  EXPECT_EQ(lists[DtmfFirstDelayList].Items.last(), "2500");
  EXPECT_EQ(lists[DtmfResetTimeList].Items.at(1), "0.1");
  EXPECT_EQ(lists[DtmfResetTimeList].Items.last(), "25.0");
  EXPECT_EQ(lists[DtmfPostSendList].Items.first(), "10");
  EXPECT_EQ(lists[DtmfPostSendList].Items.size(), 250);
  EXPECT_EQ(lists[DtmfPauseList].Items.size(), 72);
  EXPECT_EQ(lists[DtmfPauseList].Items.last(), "75");
  EXPECT_EQ(lists[DtmfDecodeResponseList].Items.at(2), ctx.Lang.GetLangText(1653));
  // Each shown row's label, by its text in the language file.
  const struct {
    int row;
    int16_t text;
  } labels[] = {{DtmfSendTimeList, 1621}, {DtmfOwnIdRow, 3002},       {DtmfSeparatorList, 1604},
                {DtmfGroupList, 1605},    {DtmfDecodeResponseList, 1606}, {DtmfFirstDelayList, 1607},
                {DtmfPreSendList, 1608},  {DtmfResetTimeList, 1609},  {DtmfPostSendList, 1610},
                {DtmfPauseList, 1611}};
  // The emptiness check keeps a missing language key from passing just because the expected and
  // the shown text are both empty.
  for (const auto& l : labels) {
    EXPECT_EQ(view.Texts.Label3[static_cast<std::size_t>(l.row)], ctx.Lang.GetLangText(l.text)) << l.row;
    EXPECT_FALSE(view.Texts.Label3[static_cast<std::size_t>(l.row)].isEmpty()) << l.row;
  }
}

// The language file is replaced by one with only an OTHER section. The labels read from OPTION
// keys come out empty, the side-tone text still comes from OTHER, and the memory labels such as
// "M6" do not depend on the file.
TEST_F(DtmfModelTest, MissingOptionKeysLeaveTheCodeLabelsEmpty) {
  ProgramFolders::WriteAll(folders.Prog("language/english.ini"), "[OTHER]\n1612=Side tone\n");
  const DtmfModel view(ctx);
  for (int box : {DtmfPttIdBeginBox, DtmfPttIdEndBox, DtmfKillBox, DtmfStunBox}) EXPECT_EQ(view.Texts.Label1[box], "") << box;
  EXPECT_EQ(view.Texts.Check1, "Side tone");
  EXPECT_EQ(view.Texts.Label1[5], "M6");
}

}  // namespace
