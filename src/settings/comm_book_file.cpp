#include "settings/comm_book_file.h"

#include "app/file_start.h"
#include "app/record_io.h"

QByteArray CommBookBytes(const CommBookArray& book) { return ToBytes(book); }

namespace {

// A file past the bound is refused as too large for a book file, never as a damaged data file.
bool TooLargeSaid(FileFailure* failure) {
  if (failure && failure->Fault == FileFault::NotThisRadio) {
    failure->Fault = FileFault::BookTooLarge;
    failure->Needed = LargestCommBookFile;
  }
  return false;
}

}  // namespace

bool ReadCommBookFile(const QString& path, CommBookArray& book, FileFailure* failure) {
  // A FIFO would block the read for ever and a device would pass for a book: only regular files.
  const std::optional<QByteArray> bytes = ReadFileStart(path, CommBookFileSize, LargestCommBookFile, failure);
  if (!bytes) return TooLargeSaid(failure);
  CommBookArray read{};
  if (!FromBytes(*bytes, read)) return Fail(failure, FileFault::ReadFailed, path);
  book = read;
  return true;
}

bool WriteCommBookFile(const QString& path, const CommBookArray& book, FileFailure* failure) {
  if (path.isEmpty()) return Fail(failure, FileFault::Missing, path);
  return WriteFileStart(path, CommBookBytes(book), LargestCommBookFile, failure) || TooLargeSaid(failure);
}
