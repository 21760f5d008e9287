/*
 * Converts a record's fixed-length text bytes into the characters shown and back, so that every
 * character the user left alone keeps the bytes it was decoded from. ShownCharsOf decodes and
 * trims the stored bytes. EncodeEdited matches the edited code points against those characters by
 * their common head and tail, then rebuilds the bytes from reused and newly encoded pieces,
 * stopping at maxBytes.
 */
#include "app/edited_text.h"

namespace {

// The code points of a text; a surrogate pair stays one.
std::vector<QString> CodePoints(const QString& text) {
  std::vector<QString> points;
  for (qsizetype i = 0; i < text.size();) {
    // A high surrogate with nothing after it is taken alone, so a broken pair never reads past the
    // end.
    const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    points.push_back(text.mid(i, n));
    i += n;
  }
  return points;
}

}  // namespace

ShownChars ShownCharsOf(const LegacyCodec& codec, const QByteArray& raw) {
  ShownChars chars = codec.DecodeChars(raw);
  while (!chars.empty() && chars.back().Text == QLatin1String(" ")) chars.pop_back();
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (chars[i].Text == QString(QChar(u'\0'))) {
      chars.resize(i);
      break;
    }
  }
  return chars;
}

QString ShownTextOf(const ShownChars& chars) {
  QString text;
  for (const LegacyCodec::DecodedChar& c : chars) text += c.Text;
  return text;
}

std::optional<QByteArray> EncodeEdited(const LegacyCodec& codec, const ShownChars& shown, const QString& edited,
                                       int maxBytes) {
  const std::vector<QString> points = CodePoints(edited);
  const std::size_t n = shown.size();
  const std::size_t m = points.size();
  std::size_t head = 0;
  while (head < n && head < m && shown[head].Text == points[head]) ++head;
  std::size_t tail = 0;
  while (tail < n - head && tail < m - head && shown[n - 1 - tail].Text == points[m - 1 - tail]) ++tail;

  QByteArray bytes;
  for (std::size_t i = 0; i < m && bytes.size() < maxBytes; ++i) {
    // The character of the shown text this one stands for, when it is that character.
    const LegacyCodec::DecodedChar* kept = nullptr;
    if (i < head) {
      kept = &shown[i];
    } else if (i >= m - tail) {
      // In that example the last edited index, 2, maps to shown[2 - (3 - 2)], the "b" it matched.
      kept = &shown[n - (m - i)];
    } else if (i < n - tail && shown[i].Text == points[i]) {
      kept = &shown[i];
    }
    QByteArray piece;
    if (kept) {
      piece = kept->Bytes;
    } else if (points[i].size() == 1 && points[i].at(0).unicode() < 0x80) {
      piece = points[i].toLatin1();  // both code pages hold ASCII as it is
    } else {
      std::optional<QByteArray> encoded = codec.Encode(points[i]);
      if (!encoded) return std::nullopt;
      piece = *encoded;
    }
    // Stopping here instead of cutting the piece keeps a multi-byte character whole or leaves it
    // out.
    if (bytes.size() + piece.size() > maxBytes) break;
    bytes += piece;
  }
  return bytes;
}

std::optional<QByteArray> EncodeEdited(const LegacyCodec& codec, const QByteArray& raw, const QString& edited,
                                       int maxBytes) {
  return EncodeEdited(codec, ShownCharsOf(codec, raw), edited, maxBytes);
}
