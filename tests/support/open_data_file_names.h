#pragma once
// The names under which the open data file and its companions can be chosen in a save box:
// plainly, spelled otherwise, through a link, by a second name, through a linked folder; and what
// the three files hold, to show that a refused save wrote nothing over them.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <unistd.h>

// Makes the links in `folder`, which holds radio.dat, radio.fre and radio.ted, and gives every
// name that reaches one of the three.
inline QStringList NamesOfOpenDataFileSet(const QString& folder) {
  const QDir d(folder);
  d.mkdir(QStringLiteral("sub"));
  QFile::link(d.filePath(QStringLiteral("radio.dat")), d.filePath(QStringLiteral("link.dat")));
  QFile::link(folder, d.filePath(QStringLiteral("sub/up")));
  ::link(QFile::encodeName(d.filePath(QStringLiteral("radio.fre"))).constData(),
         QFile::encodeName(d.filePath(QStringLiteral("second.fre"))).constData());
  return {d.filePath(QStringLiteral("radio.dat")),      d.filePath(QStringLiteral("radio.fre")),
          d.filePath(QStringLiteral("radio.ted")),      folder + QStringLiteral("/./radio.dat"),
          d.filePath(QStringLiteral("sub/../radio.fre")), d.filePath(QStringLiteral("link.dat")),
          d.filePath(QStringLiteral("second.fre")),     d.filePath(QStringLiteral("sub/up/radio.ted"))};
}

// What radio.dat, radio.fre and radio.ted in `folder` hold ("" for a file that is missing).
struct OpenDataFileSetBytes {
  QByteArray Data;
  QByteArray Channels;
  QByteArray Test;
  bool operator==(const OpenDataFileSetBytes&) const = default;
};

inline OpenDataFileSetBytes ReadOpenDataFileSet(const QString& folder) {
  const auto read = [&](const char* name) {
    QFile f(QDir(folder).filePath(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  return {read("radio.dat"), read("radio.fre"), read("radio.ted")};
}

// Makes link.dat in `linkFolder`, a symbolic link to radio.dat in `folder`, and gives its path:
// the open data file reached through it still has radio.fre and radio.ted as its companions.
inline QString LinkToOpenDataFile(const QString& folder, const QString& linkFolder) {
  const QString link = QDir(linkFolder).filePath(QStringLiteral("link.dat"));
  QFile::link(QDir(folder).filePath(QStringLiteral("radio.dat")), link);
  return link;
}
