// Communication book and radio information block.

#include "coder_fixture.h"
#include "radiolink/image_book.h"
#include "radiolink/image_radio_info.h"

namespace {

// Fixture for the book tests: `radio` is the configuration the tests fill entry by entry, while
// `image`, `ctx`, `note` and `codec` come from CoderTest.
class BookCoding : public CoderTest {
 protected:
  // Sets only the call ID and call name of entry `a` and leaves its BookNo as it is, so a test
  // that needs a number other than the default must set it itself.
  void SetEntry(int a, const QByteArray& id, const QByteArray& name) {
    radio.CommBook[static_cast<std::size_t>(a)].CallID.SetBytes(id);
    radio.CommBook[static_cast<std::size_t>(a)].CallName.SetBytes(name);
  }
  RadioData radio;
};

// Each case puts one ID and name into entry 0 and checks the eight ID bytes at 6528, the eight
// name bytes at 7328 and the raw fields read back. IDs are padded with zeros and names with
// blanks. Read back, an ID is five bytes and a name seven, ended by a NUL where they are shorter.
// With "12A" as the only entry the encode still succeeds, but the ID goes as eight zeros and reads
// back empty, while its name is written. "54321" and "ABCDEFG" fill their fields and come back
// with no NUL.
TEST_F(BookCoding, IdAndNameBytes) {
  struct Case {
    QByteArray id;
    QByteArray name;
    QByteArray idBytes;
    QByteArray nameBytes;
    QByteArray idBack;
    QByteArray nameBack;
  };
  const Case cases[] = {
      {"1234", "OFFICE", Hex("3132333400000000"), Hex("4F46464943452020"), QByteArray("1234\0", 5),
       QByteArray("OFFICE\0", 7)},
      {QByteArray("\0    ", 5), QByteArray("\0      ", 7), QByteArray(8, '\0'), QByteArray(8, ' '),
       QByteArray("\0    ", 5), QByteArray("\0      ", 7)},
      {"12A", "X", QByteArray(8, '\0'), Hex("5820202020202020"), QByteArray("\0    ", 5), QByteArray("X\0     ", 7)},
      {"54321", "ABCDEFG", Hex("3534333231000000"), Hex("4142434445464720"), "54321", "ABCDEFG"},
  };
  // Entry 0 with every other entry empty: the sort leaves it where it is.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id.constData());
    SetEntry(0, c.id, c.name);
    // The whole book is written, so entries 1 and on go out as the empty entries of a fresh
    // RadioData.
    ASSERT_TRUE(SetCommDataByDTMFCommuBook(image, radio, ctx));
    EXPECT_EQ(At(6528, 8).toHex(), c.idBytes.toHex());
    EXPECT_EQ(At(7328, 8).toHex(), c.nameBytes.toHex());
    RadioData back;
    SetCommuBookByCommData(image, back);
    // The read numbers entries by position, so entry 0 gets BookNo 0.
    EXPECT_EQ(back.CommBook[0].BookNo, 0);
    EXPECT_EQ(back.CommBook[0].CallID.Raw(), c.idBack);
    EXPECT_EQ(back.CommBook[0].CallName.Raw(), c.nameBack);
  }
}

// An ID area and a name area of 0xFF bytes read back exactly like the empty entry written in
// IdAndNameBytes.
TEST_F(BookCoding, FFAreasReadBackEmpty) {
  image.Fill(6528, 6535, 0xFF);
  image.Fill(7328, 7335, 0xFF);
  RadioData back;
  SetCommuBookByCommData(image, back);
  EXPECT_EQ(back.CommBook[0].CallID.Raw(), QByteArray("\0    ", 5));
  EXPECT_EQ(back.CommBook[0].CallName.Raw(), QByteArray("\0      ", 7));
}

// A 0xFF ends the name with a NUL, so blanks before it are part of the name; without a 0xFF
// the trailing blanks are padding and go.
TEST_F(BookCoding, ANameEndedByFFKeepsItsBlanks) {
  struct Case {
    QByteArray bytes;
    QByteArray name;
  };
  const Case cases[] = {
      {Hex("4142 2020 FF FFFFFF"), QByteArray("AB  \0  ", 7)},
      {Hex("4142 2020 2020 2020"), QByteArray("AB\0    ", 7)},
      {Hex("20FF FFFF FFFF FFFF"), QByteArray(" \0     ", 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.toHex().toStdString());
    // Only the name area of entry 0 is set. In the third case the single blank before the 0xFF is
    // kept, so the name is one blank and not empty.
    image.SetBytes(7328, c.bytes);
    RadioData back;
    SetCommuBookByCommData(image, back);
    EXPECT_EQ(back.CommBook[0].CallName.Raw(), c.name);
  }
}

// Entry 0 holds "900" and entry 1 holds "100". After the sort "100" goes first, and the second ID
// slot at 6536 shows that ID slots lie eight bytes apart.
TEST_F(BookCoding, BookIsSortedByCallIdBeforeItIsWritten) {
  SetEntry(0, "900", "Z");
  SetEntry(1, "100", "A");
  radio.CommBook[1].BookNo = 1;
  ASSERT_TRUE(SetCommDataByDTMFCommuBook(image, radio, ctx));
  EXPECT_EQ(At(6528, 8), Hex("3130300000000000"));
  EXPECT_EQ(At(7328, 8), Hex("4120202020202020"));
  EXPECT_EQ(At(6536, 3), QByteArray("900"));
  // The configuration keeps the new order and numbers.
  EXPECT_EQ(radio.CommBook[0].CallID.Raw().left(3), QByteArray("100"));
  // BookNo is renumbered from the new position, not carried with the entry.
  EXPECT_EQ(radio.CommBook[0].BookNo, 0);
  EXPECT_EQ(radio.CommBook[1].CallID.Raw().left(3), QByteArray("900"));
  EXPECT_EQ(radio.CommBook[1].BookNo, 1);
}

// Entry 3 holds something the radio cannot store, and entry 5 holds a valid "100". The encode
// fails with exactly one note. Yet the sort has already run over the caller's record, so "100" is
// in entry 0 even though nothing valid was written.
TEST_F(BookCoding, AnEntryTheRadioCannotHoldFailsTheEncode) {
  struct Case {
    const char* name;
    QByteArray id;
    QByteArray bookName;
    LegacyCodec::Page page;
  };
  const Case cases[] = {
      {"double-byte name", "1", QByteArray("\xD6\xD0"), LegacyCodec::Page::GB18030},
      {"call ID the sort cannot read", "12X", "A", LegacyCodec::Page::Windows1252},
      {"call ID with a point", "1.5", "A", LegacyCodec::Page::Windows1252},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs again so each case starts from a fresh image. The shown notes are cleared so that
    // only this case's note is counted.
    CoderTest::SetUp();
    note.shown.clear();
    radio = RadioData{};
    SetEntry(3, c.id, c.bookName);
    SetEntry(5, "100", "FIRST");
    // The code page decides how the name bytes are read: under GB18030 the two bytes 0xD6 0xD0
    // form one double-byte character, which the book cannot hold.
    const LegacyCodec pageCodec(c.page);
    const ImageCodingContext coding{bands, pageCodec, note};
    EXPECT_FALSE(SetCommDataByDTMFCommuBook(image, radio, coding));
    EXPECT_EQ(note.Texts(), QStringList{"SetCommDataByDTMFCommuBookError"});
    EXPECT_EQ(radio.CommBook[0].CallID.Raw().left(3), QByteArray("100"));  // sorted all the same
  }
}

// Fixed fields: byte 41 is the band index and 42..45 the area code. A 0xFF in the area code ends
// it with a NUL, and the 0x43 after it is not read. The serial number takes all 16 bytes without a
// terminator. The batch number comes back as eight characters padded with blanks. In the dealer
// number, 0xFF bytes are kept as characters. The repair reason is 32 bytes from 192, padded out to
// 96 characters, so the 'X' bytes at 224 never appear.
TEST_F(CoderTest, RadioInformationIsReadIntoItsFixedFields) {
  image.SetByte(41, 3);
  image.SetBytes(42, Hex("4142FF43"));
  image.SetBytes(64, QByteArray("SN0123456789ABCD"));  // 16 bytes, no terminator
  image.SetBytes(96, QByteArray("B7\0", 3));
  image.Fill(128, 143, 0xFF);
  image.SetBytes(192, QByteArray(32, 'R'));
  image.SetBytes(224, QByteArray(8, 'X'));  // beyond the 32 bytes the reason takes
  EmbeddedInfo info;
  info.Model = "kept";
  SetRadioInfoByCommData(image, info, codec);
  EXPECT_EQ(info.BandIndex, 3);
  EXPECT_EQ(info.AreaCode, QString("AB") + QChar(u'\0'));
  EXPECT_EQ(info.SerialNo, "SN0123456789ABCD");
  EXPECT_EQ(info.BatchNo, QString("B7") + QChar(u'\0') + "     ");
  EXPECT_EQ(info.DealerNo.left(16), QString(16, QChar(0xFF)));  // 0xFF is text here
  EXPECT_EQ(info.RepairReason, QString(32, u'R') + QChar(u'\0') + QString(63, u' '));
  // Model has no bytes in this block, so the read leaves the caller's value alone.
  EXPECT_EQ(info.Model, "kept");
}

}  // namespace
