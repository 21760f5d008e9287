#pragma once
// Rewriting the front of a file: the files of fixed records are overwritten in place and never
// shortened, so whatever a longer earlier file held after the new bytes stays where it was.

#include <QByteArray>
#include <QString>

// What the file at `path` holds once its first head.size() bytes are `head`: the rest of a longer
// file follows unchanged. A missing or unreadable file counts as empty.
QByteArray WithNewStart(const QString& path, const QByteArray& head);

// Writes WithNewStart(path, head) through QSaveFile, so a failed write leaves the old file as it
// was. False on failure.
bool WriteFileStart(const QString& path, const QByteArray& head);
