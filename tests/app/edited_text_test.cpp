// Storing an edited text: what the user left as it was keeps its bytes, what was changed is
// encoded, the replacement character never is, and a cut never splits a character.

#include "app/edited_text.h"

#include <gtest/gtest.h>

namespace {

const LegacyCodec kWestern(LegacyCodec::Page::Windows1252);
const LegacyCodec kChinese(LegacyCodec::Page::GB18030);

QByteArray Bytes(const char* bytes, int size) { return QByteArray(bytes, size); }

TEST(EditedText, ShownCharsCarryTheirBytes) {
  // "CH1", two bytes GB18030 cannot read, a blank kept before the NUL, padding after it.
  const ShownChars chars = ShownCharsOf(kChinese, Bytes("CH1\xff\xd6\xd0 \0  ", 10));
  ASSERT_EQ(chars.size(), 6u);
  EXPECT_EQ(ShownTextOf(chars), QStringLiteral("CH1\ufffd\u4e2d "));
  EXPECT_EQ(chars[3].Bytes, Bytes("\xff", 1));
  EXPECT_EQ(chars[4].Bytes, Bytes("\xd6\xd0", 2));
  // Trailing blanks go first, then the text is cut at its NUL, as TrimNullStr does.
  EXPECT_EQ(ShownTextOf(ShownCharsOf(kWestern, Bytes("AB\0 Z   ", 8))), QStringLiteral("AB"));
}

TEST(EditedText, KeepsTheBytesOfWhatTheUserLeft) {
  struct Case {
    const char* what;
    const LegacyCodec& codec;
    QByteArray stored;
    QString edited;
    std::optional<QByteArray> bytes;
  };
  const QString fffd(QChar::ReplacementCharacter);
  const Case cases[] = {
      {"untouched, Chinese page", kChinese, Bytes("CH1\xff\xff\xff\xff", 7), "CH1" + fffd + fffd + fffd + fffd,
       Bytes("CH1\xff\xff\xff\xff", 7)},
      {"untouched, Western page", kWestern, Bytes("CH\x81\x8d", 4), "CH" + fffd + fffd, Bytes("CH\x81\x8d", 4)},
      {"one character typed over", kChinese, Bytes("CH1\xff\xff\xff\xff", 7), "CX1" + fffd + fffd + fffd + fffd,
       Bytes("CX1\xff\xff\xff\xff", 7)},
      {"two places typed over", kWestern, Bytes("A\x81" "B\x8d" "C", 5), "Z" + fffd + "B" + fffd + "Y",
       Bytes("Z\x81" "B\x8d" "Y", 5)},
      {"inserted at the front", kWestern, Bytes("\x81" "A\x8d", 3), "X" + fffd + "A" + fffd,
       Bytes("X\x81" "A\x8d", 4)},
      {"deleted in the middle", kWestern, Bytes("\x81" "A\x8d", 3), fffd + fffd, Bytes("\x81\x8d", 2)},
      {"appended", kChinese, Bytes("\xff", 1), fffd + QStringLiteral("\u4e2d"), Bytes("\xff\xd6\xd0", 3)},
      {"a typed replacement character", kChinese, Bytes("AB", 2), "AB" + fffd, std::nullopt},
      {"a moved replacement character", kChinese, Bytes("\xff" "AB", 3), "AB" + fffd + "C", std::nullopt},
      {"a character the page lacks", kWestern, Bytes("AB", 2), QStringLiteral("A\u4e2d"), std::nullopt},
      {"a new text", kChinese, Bytes("\0      ", 7), QStringLiteral("\u4e2dA"), Bytes("\xd6\xd0" "A", 3)},
      {"emptied", kChinese, Bytes("\xff\xff", 2), QString(), QByteArray()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EncodeEdited(c.codec, c.stored, c.edited, 7), c.bytes) << c.what;
  }
}

TEST(EditedText, CutsBetweenCharacters) {
  // "BB" and three double-byte characters need nine bytes: seven hold "BB" and two of them.
  EXPECT_EQ(EncodeEdited(kChinese, QByteArray(), QStringLiteral("BB\u4e2d\u6587\u5b57"), 7),
            Bytes("BB\xd6\xd0\xce\xc4", 6));
  // A character past the cut is not looked at, so it cannot refuse the text.
  EXPECT_EQ(EncodeEdited(kWestern, QByteArray(), QStringLiteral("ABCDEFG\u4e2d"), 7), QByteArray("ABCDEFG"));
  const QString wide = QString::fromUcs4(U"\U00020000");  // beyond the BMP: four bytes in GB18030
  EXPECT_EQ(EncodeEdited(kChinese, QByteArray(), "WXYZ" + wide, 7), QByteArray("WXYZ"));
  EXPECT_EQ(EncodeEdited(kChinese, QByteArray(), "WXY" + wide, 7)->size(), 7);
}

}  // namespace
