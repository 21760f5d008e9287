#pragma once
// Reading and rewriting the front of a file: the files of fixed records are read from their front
// and overwritten in place, never shortened, so whatever a longer earlier file held after the new
// bytes stays where it was.

#include "storage/file_failure.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The first `size` bytes of the regular file at `path`; more bytes are left unread. Nothing when
// the file is missing, not a regular file, unreadable or shorter (TooShort, with the bytes it
// holds); then `failure`, when given, says why.
std::optional<QByteArray> ReadFileStart(const QString& path, qint64 size, FileFailure* failure = nullptr);

// What the file at `path` holds once its first head.size() bytes are `head`: the rest of a longer
// file follows unchanged. A missing file counts as empty; nothing when something other than a
// regular file is at the path or the old file cannot be read (its tail would be lost); then
// `failure`, when given, says why.
std::optional<QByteArray> WithNewStart(const QString& path, const QByteArray& head, FileFailure* failure = nullptr);

// Writes WithNewStart(path, head) through a checked temporary, so a failed write (a full disk
// too) leaves the old file as it was. False on failure, with the reason in `failure` when given.
bool WriteFileStart(const QString& path, const QByteArray& head, FileFailure* failure = nullptr);
