#pragma once
// The communication book file (default "new.cb"): one record of 1,400 bytes, the 100 entries of
// 14 bytes in order (16-bit little-endian number, 5 bytes of call ID, 7 bytes of name), no
// header. The same layout as the book inside the data file.

#include "app/file_start.h"
#include "storage/file_failure.h"
#include "app/radio_record.h"

#include <QByteArray>
#include <QString>

#include <array>

using CommBookArray = std::array<CommBookEntry, CommBookSize>;

inline constexpr int CommBookFileSize = 1400;
// The most a book file holds: its record and one appended block. A longer file is not a book
// file: the import refuses it and the export writes nothing over it, both naming it.
inline constexpr qint64 LargestCommBookFile = LargestFileOf(CommBookFileSize);

// The book's 1,400 bytes.
QByteArray CommBookBytes(const CommBookArray& book);

// Reads the first 1,400 bytes of the file into `book`. The file is only opened for reading and
// never created; a missing, unreadable, shorter or longer file (LargestCommBookFile: BookTooLarge),
// or anything but a regular file (a FIFO, a device), gives false at once and leaves `book` as it was.
// Bytes after the record are not read. `failure`, when given, says why a read or write failed.
bool ReadCommBookFile(const QString& path, CommBookArray& book, FileFailure* failure = nullptr);

// Writes the book over the first 1,400 bytes of the file, keeping whatever a longer file holds
// after them, through a save that leaves the previous file whole when any step fails. A file longer
// than LargestCommBookFile is not read and nothing is written (BookTooLarge, named).
bool WriteCommBookFile(const QString& path, const CommBookArray& book, FileFailure* failure = nullptr);
