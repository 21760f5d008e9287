#pragma once
// What a transfer window is built on in a test: one port listed ("ttyUSB0"), a simulated radio
// behind it, a clock that moves only when the test says so, and the code page the radio's texts
// travel in. Fixtures derive from it to get `sim`, `port`, `clock`, `timer`, `ports` and `codec`,
// and hand Services() to a TransferEngine.

#include "app/legacy_codec.h"
#include "app/port_list.h"
#include "radiolink/transfer_engine.h"
#include "support/fake_clock.h"
#include "support/sim_serial_link.h"

class OnePort : public PortList {
 public:
  QStringList PortNames() const override { return {QStringLiteral("ttyUSB0")}; }
};

struct SimRadioPort {
  RadioSim sim;
  SimSerialLink port{sim};
  FakeClock clock;
  FakeTimer timer{clock};
  OnePort ports;
  LegacyCodec codec{LegacyCodec::Page::Windows1252};

  TransferServices Services() { return TransferServices{port, timer, ports, codec}; }
};
