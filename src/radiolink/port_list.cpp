/*
 * Compares port names given bare or as a path, and lists the system's serial ports together with
 * the stored one. DevicePath puts "/dev/" before a bare name, so "ttyUSB0" matches "/dev/ttyUSB0".
 */
#include "radiolink/port_list.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>

namespace {
QString DevicePath(const QString& name) {
  return name.startsWith(u'/') ? name : QStringLiteral("/dev/") + name;
}
}  // namespace

// Empty names never match, not even each other.
bool SamePortName(const QString& a, const QString& b) {
  return !a.isEmpty() && !b.isEmpty() && DevicePath(a) == DevicePath(b);
}

bool IsComPortPresent(const PortList& ports, const QString& port) {
  const QStringList names = ports.PortNames();
  return std::any_of(names.begin(), names.end(), [&](const QString& n) { return SamePortName(n, port); });
}

QString GetFirstComPort(const PortList& ports) {
  for (const QString& name : ports.PortNames()) {
    if (!name.isEmpty()) return name;
  }
  return QString();
}

QStringList SystemPortList::PortNames() const {
  QStringList names;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) names << info.portName();
  // A stored port the system does not list is added at the end only when its device file exists
  // and no listed name matches it.
  const QString stored = storedPort_ ? storedPort_() : QString();
  if (!stored.isEmpty() && QFileInfo::exists(DevicePath(stored)) &&
      std::none_of(names.begin(), names.end(), [&](const QString& n) { return SamePortName(n, stored); })) {
    names << stored;
  }
  return names;
}
