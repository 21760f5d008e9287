/*
 * Reads and writes the 8-byte flag record at the start of the settings file. Each flag is a
 * little-endian 16-bit pair of bytes, and any bytes after the record are kept on write.
 */
#include "app/feature_flags_file.h"

#include "app/file_start.h"
#include "storage/safe_files.h"

#include <QFile>

namespace {
constexpr int RecordSize = 8;
// Returned whenever the file can be neither opened nor read.
constexpr RadioFeatureFlagArray UnreadableFlags{1, 1, 1, 0};
}  // namespace

RadioFeatureFlagArray ReadFeatureFlags(const QString& path) {
  QFile file;
  // Opening for reading and writing creates a missing file, as the random-access open did.
  if (!OpenRegularFile(file, path, QIODevice::ReadWrite) && !OpenRegularFile(file, path)) return UnreadableFlags;
  QByteArray bytes = file.read(RecordSize);
  if (file.error() != QFileDevice::NoError) return UnreadableFlags;
  // A short read is padded with zeros, so a 3-byte file gives its first flag and zeros for the
  // rest.
  bytes.append(QByteArray(RecordSize - bytes.size(), '\0'));
  RadioFeatureFlagArray flags{};
  for (std::size_t i = 0; i < flags.size(); ++i) {
    const auto at = static_cast<qsizetype>(2 * i);
    // Low byte first: the bytes 0x01 0x00 give 1, and 0xFF 0xFF gives -1.
    flags[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
  }
  return flags;
}

bool WriteFeatureFlags(const QString& path, const RadioFeatureFlagArray& flags) {
  QByteArray head(RecordSize, '\0');
  for (std::size_t i = 0; i < flags.size(); ++i) {
    const auto v = static_cast<uint16_t>(flags[i]);
    const auto at = static_cast<qsizetype>(2 * i);
    head[at] = static_cast<char>(v & 0xFF);
    head[at + 1] = static_cast<char>(v >> 8);
  }
  // A file longer than the record plus one appended block is refused, and nothing is written.
  return WriteFileStart(path, head, LargestFileOf(RecordSize));
}
