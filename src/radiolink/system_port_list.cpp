#include "radiolink/system_port_list.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>

QStringList SystemPortList::PortNames() const {
  QStringList names;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) names << info.portName();
  const QString stored = storedPort_ ? storedPort_() : QString();
  if (!stored.isEmpty() && QFileInfo::exists(PortDevicePath(stored)) &&
      std::none_of(names.begin(), names.end(), [&](const QString& n) { return SamePortName(n, stored); })) {
    names << stored;
  }
  return names;
}
