// What the system's answer to a look, an open, a read or a write is called in the file error: one
// row for each answer the program words on its own, and the rest as a failed read or write.

#include "storage/file_failure.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(FileFaults, EachSystemAnswerHasItsReason) {
  const struct {
    int error;
    FileFault reading;
    FileFault writing;
  } cases[] = {
      {ENOENT, FileFault::Missing, FileFault::Missing},
      {ENOTDIR, FileFault::Missing, FileFault::Missing},  // a file where a folder of the path should be
      {EISDIR, FileFault::NotRegularFile, FileFault::NotRegularFile},
      {ENXIO, FileFault::NotRegularFile, FileFault::NotRegularFile},  // a FIFO without a reader, a gone device
      {ENODEV, FileFault::NotRegularFile, FileFault::NotRegularFile},
      {EACCES, FileFault::NoPermission, FileFault::NoPermission},
      {EPERM, FileFault::NoPermission, FileFault::NoPermission},
      {EROFS, FileFault::ReadOnlyDisk, FileFault::ReadOnlyDisk},
      {EMFILE, FileFault::TooManyOpenFiles, FileFault::TooManyOpenFiles},
      {ENFILE, FileFault::TooManyOpenFiles, FileFault::TooManyOpenFiles},
      {ENAMETOOLONG, FileFault::NameTooLong, FileFault::NameTooLong},
      {ENOSPC, FileFault::DiskFull, FileFault::DiskFull},
      {EFBIG, FileFault::DiskFull, FileFault::DiskFull},  // the file-size limit
      {EDQUOT, FileFault::DiskFull, FileFault::DiskFull},
      {ELOOP, FileFault::LinkLoop, FileFault::LinkLoop},
      {EIO, FileFault::ReadFailed, FileFault::WriteFailed},
      {EXDEV, FileFault::ReadFailed, FileFault::WriteFailed},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FaultOfErrno(c.error, false), c.reading) << c.error;
    EXPECT_EQ(FaultOfErrno(c.error, true), c.writing) << c.error;
    FileFailure failure;
    EXPECT_FALSE(FailWithErrno(&failure, c.error, true, QStringLiteral("/r/radio.dat")));
    EXPECT_EQ(failure.Fault, c.writing) << c.error;
    EXPECT_EQ(failure.Path, QStringLiteral("/r/radio.dat"));
    EXPECT_EQ(failure.SystemError, c.error);  // the system's own words follow the reason
  }
}

}  // namespace
