#include "app/port_list.h"
#include "radiolink/system_port_list.h"

#include "support/program_folders.h"

#include <gtest/gtest.h>

namespace {

class FixedPorts : public PortList {
 public:
  explicit FixedPorts(QStringList names) : names_(std::move(names)) {}
  QStringList PortNames() const override { return names_; }

 private:
  QStringList names_;
};

TEST(PortList, PresenceAndFirstPortByName) {
  const FixedPorts ports({QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0"), QStringLiteral("/dev/pts/4")});
  EXPECT_TRUE(IsComPortPresent(ports, QStringLiteral("ttyUSB0")));
  EXPECT_TRUE(IsComPortPresent(ports, QStringLiteral("/dev/ttyUSB0")));
  EXPECT_TRUE(IsComPortPresent(ports, QStringLiteral("/dev/pts/4")));
  EXPECT_FALSE(IsComPortPresent(ports, QStringLiteral("ttyUSB1")));
  EXPECT_FALSE(IsComPortPresent(ports, QString()));
  EXPECT_EQ(GetFirstComPort(ports), QStringLiteral("ttyS0"));

  EXPECT_EQ(GetFirstComPort(FixedPorts({})), QString());
  EXPECT_EQ(GetFirstComPort(FixedPorts({QString(), QStringLiteral("ttyACM0")})), QStringLiteral("ttyACM0"));
}

TEST(SystemPortList, AddsTheStoredPortWhenItsDeviceExists) {
  ProgramFolders folders;
  const QString device = folders.User(QStringLiteral("pty7"));  // stands for a pseudo-terminal
  ASSERT_TRUE(ProgramFolders::WriteAll(device, QByteArray()));
  QString stored = device;
  const SystemPortList ports([&] { return stored; });
  EXPECT_EQ(ports.PortNames().count(device), 1);
  EXPECT_TRUE(IsComPortPresent(ports, device));

  stored = folders.User(QStringLiteral("gone"));
  EXPECT_FALSE(ports.PortNames().contains(stored));
}

}  // namespace
