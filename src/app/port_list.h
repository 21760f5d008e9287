#pragma once
// The serial ports the system offers, by their system names ("ttyUSB0", or a full device path
// such as "/dev/pts/4" for a pseudo-terminal). "No port" is the empty name. Start-up uses the
// list to replace a stored port that has gone; the port dialogs and the port search list it.
// Tests inject their own list; the system's list is radiolink's SystemPortList.

#include <QString>
#include <QStringList>

class PortList {
 public:
  virtual ~PortList() = default;
  // The port names in the system's order.
  virtual QStringList PortNames() const = 0;
  // Second names of listed ports that stay the same from plug to plug (the links under
  // /dev/serial/by-id/ name a USB cable by its maker and serial number). The port dialogs offer
  // them after the port names; the search does not walk them, as it would try a port twice.
  virtual QStringList StableNames() const { return {}; }
};

// What the port dialogs list: the port names, then the stable names.
QStringList DialogPortNames(const PortList& ports);

// The device file of a port name: "/dev/ttyUSB0" for "ttyUSB0"; a full path stays as it is.
QString PortDevicePath(const QString& name);

// Whether two names mean the same port ("ttyUSB0" and "/dev/ttyUSB0" do).
bool SamePortName(const QString& a, const QString& b);

// True when the list holds the port, under a port name or a stable name; never for the empty name.
bool IsComPortPresent(const PortList& ports, const QString& port);

// The first listed port with a name; "" when the list is empty.
QString GetFirstComPort(const PortList& ports);
