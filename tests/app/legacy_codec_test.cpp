#include "app/legacy_codec.h"

#include <gtest/gtest.h>

namespace {

TEST(LegacyCodec, PageFollowsTheSystemLocale) {
  EXPECT_EQ(LegacyCodec::PageForLocaleName(QStringLiteral("zh_CN")), LegacyCodec::Page::GB18030);
  EXPECT_EQ(LegacyCodec::PageForLocaleName(QStringLiteral("en_US")), LegacyCodec::Page::Windows1252);
  EXPECT_EQ(LegacyCodec::PageForLocaleName(QStringLiteral("zh_TW")), LegacyCodec::Page::Windows1252);
}

TEST(LegacyCodec, RoundTripsEachPage) {
  const LegacyCodec west(LegacyCodec::Page::Windows1252);
  EXPECT_EQ(west.Encode(QStringLiteral("Caf\u00e9 \u20ac")), QByteArray("Caf\xe9 \x80"));
  EXPECT_EQ(west.Decode(QByteArray("Caf\xe9 \x80")), QStringLiteral("Caf\u00e9 \u20ac"));

  const LegacyCodec gbk(LegacyCodec::Page::GB18030);
  const QString name = QStringLiteral("\u4e2d\u6587");  // two Chinese characters
  const auto bytes = gbk.Encode(name);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, QByteArray("\xd6\xd0\xce\xc4"));
  EXPECT_EQ(gbk.Decode(*bytes), name);
}

TEST(LegacyCodec, UnencodableCharacterIsAnErrorNotAQuestionMark) {
  const LegacyCodec west(LegacyCodec::Page::Windows1252);
  EXPECT_FALSE(west.Encode(QStringLiteral("\u4e2d")).has_value());
}

TEST(LegacyCodec, ReplacementCharacterIsNeverEncoded) {
  // It stands for bytes that could not be read; GB18030 could write it, as four new bytes.
  for (auto page : {LegacyCodec::Page::GB18030, LegacyCodec::Page::Windows1252}) {
    EXPECT_FALSE(LegacyCodec(page).Encode(QStringLiteral("CH1\ufffd")).has_value());
  }
}

TEST(LegacyCodec, CutDoubleByteCharacterDecodesWithoutLosingTheRest) {
  const LegacyCodec gbk(LegacyCodec::Page::GB18030);
  // A 7-byte field that ends in the first half of a double-byte character.
  const QString text = gbk.Decode(QByteArray("AB\xd6\xd0\xce\xc4\xd6"));
  EXPECT_TRUE(text.startsWith(QStringLiteral("AB\u4e2d\u6587")));
}

}  // namespace
