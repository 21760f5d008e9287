// The code forms of the 5-Tone call list in one table: what the list stores, shows and re-points,
// with the repairs of codes that used to be misread.

#include "app/code_helpers.h"
#include "signalling/five_tone_codes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One case of the code table: a label printed when the case fails, a deferred call that builds the
// code, and the exact Latin-1 text it must give.
struct FormCase {
  const char* what;
  // The call runs only inside the test loop, so one failing case does not stop the others from
  // being checked.
  std::function<QString()> make;
  const char* expected;
};

// "E" is the repeat digit: it stands for a digit equal to the one before it, so self ID 11111
// stores as "1E1E1". A data message stores each text character as a two-character pair after the
// callee head, and "SelfID" in an entry is filled with the self ID when the entry is stored.
const FormCase kForms[] = {
    {"PTT ID placeholder stored with self ID 11111", [] { return StoredCallCode("E6SelfID", "11111"); }, "E61E1E1"},
    {"ID call placeholder stored with self ID 56789", [] { return StoredCallCode("12345SelfID", "56789"); },
     "12345E6789"},
    {"ID call with separator C", [] { return StoredCallCode("12345CSelfID", "56789"); }, "12345C56789"},
    {"data message 12345 AB", [] { return DataMessageCode("12345", "AB"); }, "E1E2345E4142"},
    {"data message 11111 without text", [] { return DataMessageCode("11111", ""); }, "E1E1E1EE"},
    {"data message keeps repeated message digits", [] { return DataMessageCode("12345", "33"); }, "E1E2345E3333"},
    {"ID call re-pointed from 12345 to 67890", [] { return ReplaceSelfIdInCode("9E9E912345", "12345", "67890"); },
     "9999967890"},
    {"re-pointed ID call stored", [] { return StoredCallCode("9999967890", "67890"); }, "9E9E967890"},
    {"E2 code re-pointed", [] { return ReplaceSelfIdInCode("E212345", "12345", "67890"); }, "E267890"},
    {"bare E2 head re-pointed", [] { return ReplaceSelfIdInCode("E2", "12345", "67890"); }, "E267890"},
    {"bare E6 head re-pointed", [] { return ReplaceSelfIdInCode("E6", "12345", "67890"); }, "E667890"},
    {"bare E6 head with blanks re-pointed", [] { return ReplaceSelfIdInCode(" E6  ", "12345", "67890"); }, "E667890"},
    {"bare E1 head is no self-ID code", [] { return ReplaceSelfIdInCode("E1", "12345", "67890"); }, "E1"},
    {"one character stays", [] { return ReplaceSelfIdInCode("E", "12345", "67890"); }, "E"},
    {"PTT ID code shown filled to its length", [] { return CodeCutOrFilled("1E3", 5); }, "1E3EE"},
    {"PTT ID code shown cut to its length", [] { return CodeCutOrFilled("123456", 4); }, "1234"},
    {"two-digit code stored unencoded", [] { return StoredCallCode("11", "12345"); }, "11"},
    {"three-digit code stored encoded", [] { return StoredCallCode("111", "12345"); }, "1E1"},
    {"stored form is stable", [] { return EncodeStoredCode("1E1E", "12345"); }, "1E1E"},
    {"repeat digits read back", [] { return Mid5ToneNoE("1E1", 1, 3); }, "111"},
    {"repeat of a repeat digit", [] { return Mid5ToneNoE("1EE", 1, 3); }, "11E"},
    {"read from the middle looks before the start", [] { return Mid5ToneNoE("E1E2345E", 3, 5); }, "12345"},
    // A code from a file or the radio may begin with the repeat digit: nothing before it to read.
    {"leading repeat digit stays", [] { return Mid5ToneNoE("E2345", 1, 5); }, "E2345"},
    {"a piece past the end gives what there is", [] { return Mid5ToneNoE("12", 2, 5); }, "2"},
    {"a start before the text gives nothing there", [] { return Mid5ToneNoE("123", 0, 2); }, "1"},
    // "E1E2345E31" (callee 12345, message "1") ends like self ID 45531 in repeat form; it is a
    // data message and must stay one.
    {"data message read like an ID call is stored unchanged", [] { return StoredCallCode("E1E2345E31", "45531"); },
     "E1E2345E31"},
    {"data message read like an ID call is not re-pointed",
     [] { return ReplaceSelfIdInCode("E1E2345E31", "45531", "67890"); }, "E1E2345E31"},
    {"data message with repeated message digits keeps them",
     [] { return EncodeStoredCode("E1E2345E3131", "12345"); }, "E1E2345E3131"},
    {"PTT ID code is never taken for an ID call", [] { return StoredCallCode("E6123E512345", "12345"); },
     "E612345"},
};

TEST(FiveToneCodeForms, EveryCodeKindIsStoredReadBackAndRepointedInItsForm) {
  // Each mismatch is reported with the case's label, so a failing line names the case.
  for (const FormCase& c : kForms) EXPECT_EQ(c.make(), QString::fromLatin1(c.expected)) << c.what;
}

// "E1E2345E31" passes the ID-call test for self ID 45531, so the classification must check for the
// data-message head before it checks for the ID-call form.
TEST(FiveToneCodeForms, TheDataMessageHeadOutranksTheIdCallForm) {
  // Without the head check the rule for ID calls would accept it.
  EXPECT_TRUE(IsIdCallCode("E1E2345E31", "45531"));
  EXPECT_EQ(ClassifyCallCode("E1E2345E31", "45531"), FiveToneCodeKind::DataMessage);
}

// One grid row: the stored code, its stored length, the self ID, the kind label expected and the
// code text expected in the row.
struct RowCase {
  const char* code;
  int len;
  const char* selfId;
  const char* kind;
  const char* shown;
};

// Codes of no special kind get an empty kind and are cut or filled with "E" to their length, so
// "1E3" of length 5 shows as "1E3EE".
TEST(FiveToneCodeForms, EachCodeShowsItsKindAndItsText) {
  const RowCase cases[] = {
      {"E1E2345E4142", 12, "67890", "Data", "12345        Msg:AB"},
      {"E612345", 7, "12345", "PTTID", ""},
      {"12345E6789", 10, "56789", "ANI", "12345"},
      {"12345C56789", 11, "56789", "ANI", "12345C"},
      {"9999967890", 10, "67890", "ANI", "99999"},
      {"1", 1, "12345", "", "1"},
      {"1E3", 5, "12345", "", "1E3EE"},
      {"E1E2345E31", 10, "45531", "Data", "12345        Msg:1"},
      {"E1234", 5, "12345", "", "E1234"},
  };
  for (const RowCase& c : cases) {
    // "Data" and "Msg:" are passed as the kind label and the message prefix. A data row shows the
    // callee, eight blanks, then the prefix and the message text.
    const FiveToneRowText row = CallRowText(c.code, c.len, c.selfId, "Data", "Msg:");
    EXPECT_EQ(row.kind, QString::fromLatin1(c.kind)) << c.code;
    EXPECT_EQ(row.code, QString::fromLatin1(c.shown)) << c.code;
  }
}

TEST(FiveToneCodeForms, DataTextFitsTheField) {
  // The code "E1E2345E" takes 8 characters and each text character takes 2. So a 40-character
  // field leaves (40 - 8) / 2 = 16 characters, and a 24-character field leaves 8.
  EXPECT_EQ(DataTextLimit(40), 16);
  EXPECT_EQ(DataTextLimit(24), 8);
  EXPECT_EQ(DataMessageCode("12345", QString(16, 'Z')).size(), 40);
  EXPECT_EQ(DataMessageCode("12345", QString(8, 'Z')).size(), 24);
  EXPECT_EQ(DataMessageText("E1E2345E41425A30"), QString("ABZ0"));
  // "4G" is not a hexadecimal pair, so it is dropped, and only "42" becomes "B".
  EXPECT_EQ(DataMessageText("E1E2345E4G42"), QString("B"));  // a pair that is no number is passed over
}

}  // namespace
