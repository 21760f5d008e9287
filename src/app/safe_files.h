#pragma once
// Opening and writing the program's own files without hanging and without losing the old file.
//
// Reading: a FIFO, a device or a directory put where a setup, language or data file belongs
// would block a plain open or read for ever, so readers open only regular files.
//
// Writing: QSaveFile keeps small writes in its buffer and still renames the temporary over the
// old file when writing that buffer out fails at commit, so a full disk would replace the old
// file by a cut-off one and report success. Staged writes are unbuffered and checked before
// anything is committed; any failure drops the temporary and leaves the old file as it was.

#include "app/file_failure.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>

class QFile;
class QSaveFile;

// Opens `file` on `path` only when the path names a regular file (links followed). ReadOnly
// needs the file to exist; ReadWrite creates a missing one. Anything else at the path is refused
// at once, without waiting for a writer or a device. Each of these fills `failure`, when given,
// with the path and the reason when it fails.
bool OpenRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode = QIODevice::ReadOnly,
                     FileFailure* failure = nullptr);

enum class PathKind { Missing, RegularFile, Other };
PathKind KindOfPath(const QString& path);
// Fills `failure` for a path of kind Other and returns false: not a regular file, or the reason
// the system gave for not looking (no permission to the folder, say).
bool FailForOtherKind(FileFailure* failure, const QString& path, bool writing);

// The whole content of a regular file; nothing when the path is missing, not a regular file or
// cannot be read to its end.
std::optional<QByteArray> ReadRegularFile(const QString& path, FileFailure* failure = nullptr);

// Opens `file` (named already) and writes `bytes` into its temporary, unbuffered, checking every
// byte. False, with the temporary dropped, on any failure; then commit() fails too and the old
// file stays. Refuses a path that exists but is not a regular file.
bool StageSave(QSaveFile& file, const QByteArray& bytes, FileFailure* failure = nullptr);
// The commit of a staged save, with the reason when it fails.
bool CommitSave(QSaveFile& file, FileFailure* failure = nullptr);

// StageSave and commit in one: the file holds `bytes` or is left as it was.
bool SaveWholeFile(const QString& path, const QByteArray& bytes, FileFailure* failure = nullptr);
