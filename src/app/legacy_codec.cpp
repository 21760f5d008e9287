/*
 * Converts between legacy code-page bytes and QStrings through iconv. Decode converts the whole
 * buffer at once and falls back to DecodeChars, which walks the bytes one character at a time and
 * keeps each character's source bytes. Encode goes through UTF-8 and returns nullopt for text that
 * the page cannot hold.
 */
#include "app/legacy_codec.h"

#include <QLocale>

#include <cerrno>
#include <iconv.h>

namespace {

const char* IconvName(LegacyCodec::Page page) {
  return page == LegacyCodec::Page::GB18030 ? "GB18030" : "WINDOWS-1252";
}

// Runs one iconv conversion; nullopt on an unconvertible or incomplete sequence.
std::optional<QByteArray> Convert(const char* to, const char* from, const QByteArray& in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // There is room for four output bytes per input byte. If iconv runs out of room, it returns -1,
  // and that counts as a failed conversion.
  QByteArray out(in.size() * 4 + 16, '\0');
  char* src = const_cast<char*>(in.constData());
  size_t srcLeft = static_cast<size_t>(in.size());
  char* dst = out.data();
  size_t dstLeft = static_cast<size_t>(out.size());
  const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  // A piece that is only the start of a multi-byte character fails here. DecodeChars relies on
  // this to move on and try one byte more.
  if (r == static_cast<size_t>(-1) || srcLeft != 0) return std::nullopt;
  out.truncate(out.size() - static_cast<qsizetype>(dstLeft));
  return out;
}

}  // namespace

LegacyCodec::Page LegacyCodec::PageForLocaleName(const QString& localeName) {
  return localeName.startsWith(QLatin1String("zh_CN")) ? Page::GB18030 : Page::Windows1252;
}

LegacyCodec LegacyCodec::ForSystemLocale() {
  return LegacyCodec(PageForLocaleName(QLocale::system().name()));
}

QString LegacyCodec::Decode(const QByteArray& bytes) const {
  if (auto whole = Convert("UTF-8", IconvName(page_), bytes)) return QString::fromUtf8(*whole);
  // Some byte is not part of the page (a cut double-byte character, say): decode piece by piece.
  QString text;
  for (const DecodedChar& c : DecodeChars(bytes)) text += c.Text;
  return text;
}

std::vector<LegacyCodec::DecodedChar> LegacyCodec::DecodeChars(const QByteArray& bytes) const {
  std::vector<DecodedChar> chars;
  qsizetype i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes.at(i));
    // Both pages hold ASCII as it is, and no multi-byte character of GB18030 starts below 0x80.
    if (lead < 0x80) {
      chars.push_back({QString(QChar(lead)), bytes.mid(i, 1)});
      ++i;
      continue;
    }
    bool done = false;
    // Example: a two-byte GB18030 character fails at n = 1 and is taken at n = 2. A lead byte that
    // no length up to four makes readable becomes U+FFFD, and the walk resumes one byte later.
    for (qsizetype n = 1; n <= 4 && i + n <= bytes.size() && !done; ++n) {
      if (auto piece = Convert("UTF-8", IconvName(page_), bytes.mid(i, n))) {
        chars.push_back({QString::fromUtf8(*piece), bytes.mid(i, n)});
        i += n;
        done = true;
      }
    }
    if (!done) {
      chars.push_back({QString(QChar(QChar::ReplacementCharacter)), bytes.mid(i, 1)});
      ++i;
    }
  }
  return chars;
}

std::optional<QByteArray> LegacyCodec::Encode(const QString& text) const {
  if (text.contains(QChar(QChar::ReplacementCharacter))) return std::nullopt;
  return Convert(IconvName(page_), "UTF-8", text.toUtf8());
}
