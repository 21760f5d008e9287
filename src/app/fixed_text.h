#pragma once
// Fixed-length texts of the records: raw legacy-code-page bytes, exactly as they stand on disk.
// A shorter value ends with a NUL or is padded with spaces; TrimNullStr gives the logical value.

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>

template <std::size_t N>
struct FixedText {
  std::array<char, N> bytes{};  // a fresh text holds NUL bytes only

  static constexpr std::size_t Size = N;

  bool operator==(const FixedText&) const = default;

  // Stores up to N bytes, left-aligned and padded with spaces.
  void SetBytes(const QByteArray& value) {
    const std::size_t n = std::min<std::size_t>(N, static_cast<std::size_t>(value.size()));
    for (std::size_t i = 0; i < N; ++i) bytes[i] = i < n ? value.at(static_cast<qsizetype>(i)) : ' ';
  }
  // For texts that only ever hold ASCII (digit codes, frequencies).
  void SetAscii(const QString& value) { SetBytes(value.toLatin1()); }
  // An empty text as the original constructors store it: a NUL followed by spaces.
  void SetEmpty() {
    std::fill(bytes.begin(), bytes.end(), ' ');
    if constexpr (N > 0) bytes[0] = '\0';
  }
  void Fill(char c) { std::fill(bytes.begin(), bytes.end(), c); }

  QByteArray Raw() const { return QByteArray(bytes.data(), static_cast<qsizetype>(N)); }
  // The whole field as text, NULs and padding included (ASCII fields).
  QString Ascii() const { return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(N)); }
};
