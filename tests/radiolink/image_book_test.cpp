// Communication book and radio information block.

#include "coder_fixture.h"
#include "radiolink/image_book.h"
#include "radiolink/image_radio_info.h"

namespace {

class BookCoding : public CoderTest {
 protected:
  void SetEntry(int a, const QByteArray& id, const QByteArray& name) {
    radio.CommBook[static_cast<std::size_t>(a)].CallID.SetBytes(id);
    radio.CommBook[static_cast<std::size_t>(a)].CallName.SetBytes(name);
  }
  RadioData radio;
};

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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id.constData());
    SetEntry(7, c.id, c.name);
    ASSERT_TRUE(SetCommDataByDTMFCommuBook(image, radio, ctx));
    EXPECT_EQ(At(6528 + 56, 8).toHex(), c.idBytes.toHex());
    EXPECT_EQ(At(7328 + 56, 8).toHex(), c.nameBytes.toHex());
    RadioData back;
    SetCommuBookByCommData(image, back);
    EXPECT_EQ(back.CommBook[7].BookNo, 7);
    EXPECT_EQ(back.CommBook[7].CallID.Raw(), c.idBack);
    EXPECT_EQ(back.CommBook[7].CallName.Raw(), c.nameBack);
  }
}

TEST_F(BookCoding, FFAreasReadBackEmpty) {
  image.Fill(6528, 6535, 0xFF);
  image.Fill(7328, 7335, 0xFF);
  RadioData back;
  SetCommuBookByCommData(image, back);
  EXPECT_EQ(back.CommBook[0].CallID.Raw(), QByteArray("\0    ", 5));
  EXPECT_EQ(back.CommBook[0].CallName.Raw(), QByteArray("\0      ", 7));
}

TEST_F(BookCoding, BookIsWrittenInTheOrderGiven) {
  SetEntry(0, "900", "Z");
  SetEntry(1, "100", "A");
  ASSERT_TRUE(SetCommDataByDTMFCommuBook(image, radio, ctx));
  EXPECT_EQ(At(6528, 3), QByteArray("900"));
  EXPECT_EQ(radio.CommBook[0].CallID.Raw().left(3), QByteArray("900"));
}

TEST_F(BookCoding, DoubleByteNameFails) {
  LegacyCodec gbk(LegacyCodec::Page::GB18030);
  ImageCodingContext chinese{bands, gbk, note};
  SetEntry(3, "1", QByteArray("\xD6\xD0"));
  EXPECT_FALSE(SetCommDataByDTMFCommuBook(image, radio, chinese));
  EXPECT_EQ(note.Texts(), QStringList{"SetCommDataByDTMFCommuBookError"});
}

TEST_F(CoderTest, RadioInformationFields) {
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
  EXPECT_EQ(info.Model, "kept");
}

}  // namespace
