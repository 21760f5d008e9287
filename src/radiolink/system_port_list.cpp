#include "radiolink/system_port_list.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>

namespace {
// The device a name leads to, links followed; "" when there is none.
QString DeviceOf(const QString& name) { return QFileInfo(PortDevicePath(name)).canonicalFilePath(); }
}  // namespace

QString SystemPortList::StableNameFolder() {
  const QString chosen = qEnvironmentVariable("TALDRIN_STABLE_PORTS");
  return chosen.isEmpty() ? QStringLiteral("/dev/serial/by-id") : chosen;
}

QStringList SystemPortList::PortNames() const {
  QStringList names;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) names << info.portName();
  const QString stored = storedPort_ ? storedPort_() : QString();
  const QString device = stored.isEmpty() ? QString() : DeviceOf(stored);
  // A stored stable name of a listed port is no further port: the search would try it twice.
  if (!device.isEmpty() &&
      std::none_of(names.begin(), names.end(), [&](const QString& n) { return SamePortName(n, stored) || DeviceOf(n) == device; })) {
    names << stored;
  }
  return names;
}

QStringList SystemPortList::StableNames() const {
  QStringList names;
  const QDir folder(stableFolder_);
  for (const QString& entry : folder.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
    const QString path = folder.filePath(entry);
    // A link left behind by a cable that has gone leads nowhere.
    if (!DeviceOf(path).isEmpty()) names << path;
  }
  return names;
}
