#include "app/port_list.h"
#include "radiolink/port_choice.h"
#include "radiolink/system_port_list.h"

#include "support/program_folders.h"
#include "support/pseudo_terminal.h"

#include <QDir>
#include <QFile>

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
  // No port stored is never a port that is there, even beside a nameless entry.
  EXPECT_FALSE(IsComPortPresent(FixedPorts({QString(), QStringLiteral("ttyACM0")}), QString()));
  EXPECT_EQ(FindPortEntry({QString(), QStringLiteral("ttyACM0")}, QString()), -1);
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

// A USB cable's stable name: the links in /dev/serial/by-id/ are offered after the system's
// ports, and only links to a device that is there. A stored stable name of a listed device is
// not added as a port of its own (the search would try the device twice), yet it counts as
// present, so start-up keeps it.
TEST(SystemPortList, OffersTheStableNamesOfThePorts) {
  const PseudoTerminal pty;
  ASSERT_FALSE(pty.Path().isEmpty());
  ProgramFolders folders;
  const QString byId = folders.User(QStringLiteral("by-id"));
  ASSERT_TRUE(QDir().mkpath(byId));
  const QString cable = byId + QStringLiteral("/usb-Taldrin_Cable_A1B2-if00-port0");
  ASSERT_TRUE(QFile::link(pty.Path(), cable));
  ASSERT_TRUE(QFile::link(byId + QStringLiteral("/no-such-device"), byId + QStringLiteral("/usb-Gone-if00-port0")));

  QString stored = pty.Path();
  const SystemPortList ports([&] { return stored; }, byId);
  EXPECT_EQ(ports.StableNames(), QStringList({cable}));
  EXPECT_EQ(ports.PortNames().count(pty.Path()), 1);
  EXPECT_EQ(DialogPortNames(ports).mid(ports.PortNames().size()), QStringList({cable}));

  // Stored under its stable name, the unlisted device is there once.
  stored = cable;
  EXPECT_EQ(DialogPortNames(ports).count(cable), 1);
  EXPECT_FALSE(DialogPortNames(ports).contains(pty.Path()));
  EXPECT_TRUE(IsComPortPresent(ports, cable));

  // A stable name of a port the system lists is no port of its own.
  const QStringList system = SystemPortList().PortNames();
  if (!system.isEmpty()) {
    const QString alias = byId + QStringLiteral("/usb-Listed-if00-port0");
    ASSERT_TRUE(QFile::link(PortDevicePath(system.front()), alias));
    stored = alias;
    EXPECT_EQ(ports.PortNames(), system);
    EXPECT_TRUE(IsComPortPresent(ports, alias));
  }
}

// The folder of the stable names as main.cpp's list reads it: /dev/serial/by-id, or the folder
// TALDRIN_STABLE_PORTS names (screenshots of the port lists with a cable that is not there).
TEST(SystemPortList, StableNamesFromTheFolderTheEnvironmentNames) {
  const PseudoTerminal pty;
  ASSERT_FALSE(pty.Path().isEmpty());
  ProgramFolders folders;
  const QString links = folders.User(QStringLiteral("links"));
  ASSERT_TRUE(QDir().mkpath(links));
  const QString cable = links + QStringLiteral("/usb-Taldrin_Cable_A1B2-if00-port0");
  ASSERT_TRUE(QFile::link(pty.Path(), cable));
  const QByteArray before = qgetenv("TALDRIN_STABLE_PORTS");
  qunsetenv("TALDRIN_STABLE_PORTS");
  EXPECT_EQ(SystemPortList::StableNameFolder(), QStringLiteral("/dev/serial/by-id"));
  qputenv("TALDRIN_STABLE_PORTS", links.toLocal8Bit());
  EXPECT_EQ(SystemPortList().StableNames(), QStringList({cable}));
  if (before.isNull()) qunsetenv("TALDRIN_STABLE_PORTS");
  else qputenv("TALDRIN_STABLE_PORTS", before);
}

// What a port box's text stores: a listed entry in its listed form, a typed device as typed (a
// path from the root), nothing for a text that names no character device.
TEST(PortChoice, TheTextOfThePortBox) {
  const PseudoTerminal pty;
  ASSERT_FALSE(pty.Path().isEmpty());
  ProgramFolders folders;
  const QString plain = folders.User(QStringLiteral("plain.txt"));
  ASSERT_TRUE(ProgramFolders::WriteAll(plain, QByteArray("not a port")));
  const QString ptyName = pty.Path().mid(5);  // "pts/N", below /dev
  const QStringList entries = {QStringLiteral("ttyS0"), QStringLiteral("ttyUSB0")};
  // W/deep -> X/a/b; X/a/port is the terminal, W/port another device: "W/deep/../port" is X/a's,
  // and a path through a folder that is not there names no port, never W/port.
  ASSERT_TRUE(QDir().mkpath(folders.User(QStringLiteral("X/a/b"))));
  ASSERT_TRUE(QDir().mkpath(folders.User(QStringLiteral("W"))));
  ASSERT_TRUE(QFile::link(folders.User(QStringLiteral("X/a/b")), folders.User(QStringLiteral("W/deep"))));
  ASSERT_TRUE(QFile::link(pty.Path(), folders.User(QStringLiteral("X/a/port"))));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), folders.User(QStringLiteral("W/port"))));
  const QString linkedPort = QDir(folders.User(QStringLiteral("X/a"))).canonicalPath() + QStringLiteral("/port");
  const struct {
    QString text;
    std::optional<QString> port;
  } cases[] = {
      {"", QString()},
      {"   ", QString()},
      {"ttyUSB0", QStringLiteral("ttyUSB0")},
      {"/dev/ttyUSB0", QStringLiteral("ttyUSB0")},  // the listed form is kept
      {" /dev/ttyS0 ", QStringLiteral("ttyS0")},
      {pty.Path(), pty.Path()},
      {"/dev//" + ptyName, pty.Path()},
      {"null", QStringLiteral("null")},  // a name below /dev, as the system names its ports
      {plain, std::nullopt},
      {folders.User(QStringLiteral("missing")), std::nullopt},
      {QStringLiteral("/dev"), std::nullopt},
      {QStringLiteral("ttyNoSuchPort9"), std::nullopt},
      {folders.User(QStringLiteral("W/deep/../port")), linkedPort},
      {folders.User(QStringLiteral("W/deep/../none/../port")), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(PortOfText(c.text, entries), c.port);
  }
}

}  // namespace
