#pragma once
// The serial ports the system offers, as the program lists them.

#include "app/port_list.h"

#include <functional>

// The system's ports (QSerialPortInfo), plus the stored port when that device exists but is not
// listed, as a pseudo-terminal of the simulated radio is not.
class SystemPortList : public PortList {
 public:
  // storedPort gives the port stored at the time of the call.
  explicit SystemPortList(std::function<QString()> storedPort = {}) : storedPort_(std::move(storedPort)) {}
  QStringList PortNames() const override;

 private:
  std::function<QString()> storedPort_;
};
