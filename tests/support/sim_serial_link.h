#pragma once
// A serial port wired to an in-process simulated radio. What is written goes to the radio; what
// the radio sends back (the cable echo, then its answer) is "in flight" until the test delivers
// it, one byte at a time, raising the receive handler whenever the threshold is reached, as a
// real port does. Tests list which ports exist and which line settings the radio hears.
//
// With a clock, every byte in flight also has the time it arrives: the radio's answers come
// Faults.AnswerDelayMs after their request, the line back stalls as Faults.StallByte says, and
// ByteGapMs paces the bytes. Until then a byte is on the line: emptying the port's buffers does
// not reach it.

#include "radiolink/serial_link.h"
#include "radiosim/radio_sim.h"

#include <QList>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class FakeClock;

class SimSerialLink : public SerialLink {
 public:
  explicit SimSerialLink(RadioSim& sim) : sim_(sim) {}

  // Ports that can be opened; empty: any non-empty name.
  QStringList OpenablePorts;
  // The port the radio is on; empty: every openable port.
  QString RadioPort;
  // Whether the radio hears the line at these settings; unset: always.
  std::function<bool(const SerialSettings&)> RadioHears;
  // Why a port that is not openable cannot be opened.
  QSerialPort::SerialPortError OpenFailure = QSerialPort::DeviceNotFoundError;
  // The next n writes fail.
  int FailWrites = 0;
  // Runs before a frame reaches the radio (to switch faults for one request).
  std::function<void(const QByteArray& frame)> BeforeWrite;
  // Replaces what comes back for a frame (echo included).
  std::function<QByteArray(const QByteArray& frame, const QByteArray& back)> Alter;
  // The clock the bytes arrive by; none: every byte is there at once.
  FakeClock* Clock = nullptr;
  // At least this many milliseconds between two bytes on the line back (a slow radio's bytes
  // dribbling in).
  int ByteGapMs = 0;
  // The line back lags: every byte sent back from now on, the cable's echo too, arrives this many
  // milliseconds late (a slow adapter, a loaded hub).
  int LagMs = 0;
  // The line back loses every n-th byte it carries, counted from the open (0: none).
  long LoseEvery = 0;

  bool Open(const SerialSettings& settings) override;
  void Close() override;
  bool IsOpen() const override { return open_; }
  void SetReceiveThreshold(int bytes) override { threshold_ = bytes; }
  void ClearBuffers() override;
  bool Write(const QByteArray& bytes) override;
  QByteArray ReadAll() override;

  // Bytes that have arrived and wait to be delivered.
  bool HasPending() const;
  // When the next byte still on the line arrives (none: nothing on the line).
  std::optional<int64_t> NextArrival() const;
  // Delivers the bytes in flight one by one (and those the handler's next request brings).
  void Deliver();
  // Takes the bytes that have arrived into the port's buffer without raising the handler: what a
  // busy program finds waiting once it reads again.
  void Gather();
  // Puts bytes in flight as if the radio had sent them.
  void Inject(const QByteArray& bytes);
  // The device goes away: at the next delivery, instead of the bytes in flight, the port is
  // closed and reported lost, as the real adapter does from the event loop.
  void VanishAtNextDelivery() { vanishing_ = true; }
  // The device goes away now: the port is closed and reported lost at once (from inside a
  // message box, say, as the event loop of a real one would deliver it).
  void LoseNow();

  // Every open, in order, and every frame written.
  QList<SerialSettings> Opens;
  QList<QByteArray> Written;
  int Threshold() const { return threshold_; }

 private:
  RadioSim& sim_;
  bool open_ = false;
  bool vanishing_ = false;
  SerialSettings settings_;
  struct Arriving {
    int64_t At = 0;
    char Byte = 0;
  };
  int64_t Now() const;
  // Puts a byte in flight at `at`, behind every byte that arrives no later.
  void Send(int64_t at, char byte);

  int threshold_ = 1;
  std::vector<Arriving> pending_;
  // The line back is stalled until then; the last byte sent on it arrives then.
  int64_t stalledUntil_ = 0;
  int64_t lastArrival_ = 0;
  long carried_ = 0;
  // When the radio sent its last answer.
  int64_t lastAnswer_ = 0;
  QByteArray buffer_;
};
