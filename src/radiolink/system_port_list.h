#pragma once
// The serial ports the system offers, as the program lists them.

#include "app/port_list.h"

#include <functional>

// The system's ports (QSerialPortInfo), plus the stored port when that device exists but no
// listed port is that device, as a pseudo-terminal of the simulated radio is not. The stable
// names are the links in /dev/serial/by-id/ to a device that exists.
class SystemPortList : public PortList {
 public:
  // /dev/serial/by-id; the folder that TALDRIN_STABLE_PORTS names when it is set (a look at the
  // port lists with cables that are not there, under a virtual display).
  static QString StableNameFolder();

  // storedPort gives the port stored at the time of the call; stableFolder is where the stable
  // names are (another folder for tests).
  explicit SystemPortList(std::function<QString()> storedPort = {}, QString stableFolder = StableNameFolder())
      : storedPort_(std::move(storedPort)), stableFolder_(std::move(stableFolder)) {}
  QStringList PortNames() const override;
  QStringList StableNames() const override;

 private:
  std::function<QString()> storedPort_;
  QString stableFolder_;
};
