#pragma once
// Texts inside the records are bytes of the legacy code page the original files use: GBK
// (GB18030) on a Chinese system, Windows-1252 elsewhere. They become QStrings only for display.

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class LegacyCodec {
 public:
  enum class Page { Windows1252, GB18030 };

  explicit LegacyCodec(Page page = Page::Windows1252) : page_(page) {}

  // The page of the system locale: GB18030 for zh_CN, Windows-1252 otherwise.
  static Page PageForLocaleName(const QString& localeName);
  static LegacyCodec ForSystemLocale();

  Page CodePage() const { return page_; }

  // One decoded character and the bytes it was read from.
  struct DecodedChar {
    QString Text;      // one code point (a surrogate pair beyond the BMP); U+FFFD for a byte the page cannot read
    QByteArray Bytes;  // one byte for a replacement character
  };

  // Undecodable bytes become U+FFFD; decoding never fails.
  QString Decode(const QByteArray& bytes) const;
  // The same, character by character, so an editor can keep the bytes of what it did not change.
  std::vector<DecodedChar> DecodeChars(const QByteArray& bytes) const;
  // nullopt when a character cannot be held by the code page: never a silent '?'. U+FFFD is
  // refused too: it stands for bytes that could not be read, and its encoding (four bytes in
  // GB18030) would replace them with bytes that were never there.
  std::optional<QByteArray> Encode(const QString& text) const;

 private:
  Page page_;
};
