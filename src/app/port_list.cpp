/*
 * Compares port names by device path, so a bare name and its /dev path match. The dialog list is
 * built as the port names followed by the stable names.
 */
#include "app/port_list.h"

#include <algorithm>

QString PortDevicePath(const QString& name) { return name.startsWith(u'/') ? name : QStringLiteral("/dev/") + name; }

bool SamePortName(const QString& a, const QString& b) {
  return !a.isEmpty() && !b.isEmpty() && PortDevicePath(a) == PortDevicePath(b);
}

QStringList DialogPortNames(const PortList& ports) {
  QStringList names = ports.PortNames();
  for (const QString& stable : ports.StableNames()) {
    // A stable name is dropped only when its device path string equals a listed name's. Links are
    // not resolved.
    if (std::none_of(names.begin(), names.end(), [&](const QString& n) { return SamePortName(n, stable); })) {
      names << stable;
    }
  }
  return names;
}

bool IsComPortPresent(const PortList& ports, const QString& port) {
  const QStringList names = DialogPortNames(ports);
  return std::any_of(names.begin(), names.end(), [&](const QString& n) { return SamePortName(n, port); });
}

QString GetFirstComPort(const PortList& ports) {
  for (const QString& name : ports.PortNames()) {
    if (!name.isEmpty()) return name;
  }
  return QString();
}
