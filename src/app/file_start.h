#pragma once
// Reading and rewriting the front of a file: the files of fixed records are read from their front
// and never shortened. A new content holds the new bytes, then whatever a longer earlier file held
// after them, unchanged; it is written whole to a temporary beside the file, which then takes the
// file's name (storage/safe_files.h): the old file itself is never written. Every file of that kind - the data file set, the book file,
// BatchFun.ini, Setting.ini - is read and rewritten here, and only within the bound of its kind:
// its records and one appended block after them (LargestFileOf). A longer file is not a file of
// that kind: it is refused by name (FileFault::NotThisRadio) without being read, and nothing is
// written over it, so a huge or sparse file never fills the memory or the disk.

#include "storage/file_failure.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The most one appended block after a file's records can add: its tag, its 16-bit count and the
// bytes it counts (see docs/DESIGN.md on how the files grow).
inline constexpr qint64 LargestAppendedBlock = 4 + 2 + 0xFFFF;
// The most a file of `recordBytes` bytes of records holds.
constexpr qint64 LargestFileOf(qint64 recordBytes) { return recordBytes + LargestAppendedBlock; }

// The first `size` bytes of the regular file at `path`; more bytes are left unread. Nothing when
// the file is missing, not a regular file, unreadable, shorter (TooShort, with the bytes it
// holds) or longer than `largest`, the most its kind holds (NotThisRadio: the same bound as the
// save's, so a file that opens can be saved again under its name); then `failure`, when given, says why.
std::optional<QByteArray> ReadFileStart(const QString& path, qint64 size, qint64 largest,
                                        FileFailure* failure = nullptr);

// What the file at `path` holds once its first head.size() bytes are `head`: the rest of a longer
// file follows unchanged. The one place that keeps an old file's tail. A missing file counts as
// empty; nothing when something other than a regular file is at the path, the old file cannot be
// read (its tail would be lost) or it is longer than `largest`, the most a file of its kind holds
// (NotThisRadio; it is not read at all); then `failure`, when given, says why. `before`, when
// given, receives the old file's whole content (nothing when there was no file).
std::optional<QByteArray> WithNewStart(const QString& path, const QByteArray& head, qint64 largest,
                                       FileFailure* failure = nullptr,
                                       std::optional<QByteArray>* before = nullptr);

// Writes WithNewStart(path, head, largest) through a checked temporary, so a failed write (a full
// disk too) leaves the old file as it was. False on failure, with the reason in `failure` when
// given.
bool WriteFileStart(const QString& path, const QByteArray& head, qint64 largest, FileFailure* failure = nullptr);
