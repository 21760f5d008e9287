#include "radiolink/qt_serial_link.h"

#include <QTimer>

#include <utility>

#include <termios.h>

QtSerialLink::QtSerialLink() {
  QObject::connect(&port_, &QSerialPort::readyRead, [this] { OnReadyRead(); });
  QObject::connect(&port_, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError e) { OnError(e); });
}

QtSerialLink::~QtSerialLink() { Close(); }

bool QtSerialLink::ApplySettings(const SerialSettings& s) {
  if (!port_.setBaudRate(QSerialPort::Baud9600) || !port_.setDataBits(QSerialPort::Data8) ||
      !port_.setParity(QSerialPort::NoParity) ||
      !port_.setStopBits(s.StopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop)) {
    return false;
  }
  switch (s.Handshaking) {
    case 0: return port_.setFlowControl(QSerialPort::NoFlowControl);
    case 1: return port_.setFlowControl(QSerialPort::SoftwareControl);
    case 2: return port_.setFlowControl(QSerialPort::HardwareControl);
    case 3: {
      if (!port_.setFlowControl(QSerialPort::HardwareControl)) return false;
      termios t{};
      const int fd = static_cast<int>(port_.handle());
      if (fd < 0 || tcgetattr(fd, &t) != 0) return false;
      t.c_iflag |= IXON | IXOFF;
      return tcsetattr(fd, TCSANOW, &t) == 0;
    }
    default: return false;
  }
}

bool QtSerialLink::Open(const SerialSettings& settings) {
  Close();
  SetLastError(QSerialPort::NoError);
  if (settings.PortName.isEmpty()) return false;
  // A name with a slash is a device path; QSerialPort takes it as it is.
  port_.setPortName(settings.PortName);
  if (!port_.open(QIODevice::ReadWrite)) {
    SetLastError(port_.error());
    return false;
  }
  if (!ApplySettings(settings)) {
    // A setting the port refuses; QSerialPort names no error for the handshaking set by hand.
    const QSerialPort::SerialPortError error = port_.error();
    SetLastError(error == QSerialPort::NoError ? QSerialPort::UnsupportedOperationError : error);
    port_.close();
    return false;
  }
  threshold_ = 1;
  ClearBuffers();
  return true;
}

void QtSerialLink::Close() {
  if (port_.isOpen()) port_.close();
  buffer_.clear();
}

void QtSerialLink::ClearBuffers() {
  if (port_.isOpen()) port_.clear(QSerialPort::AllDirections);
  buffer_.clear();
}

bool QtSerialLink::Write(const QByteArray& bytes) {
  // A port closed because it was lost keeps that reason.
  if (!port_.isOpen()) {
    if (LastError() == QSerialPort::NoError) SetLastError(QSerialPort::NotOpenError);
    return false;
  }
  // Handed to the system now, not at the event loop's next turn: the count takes the time a copy
  // was sent from here, and a program busy right after must not send it later than that.
  if (port_.write(bytes) == bytes.size()) {
    port_.flush();
    return true;
  }
  SetLastError(QSerialPort::WriteError);
  return false;
}

QByteArray QtSerialLink::ReadAll() {
  if (port_.isOpen()) {
    buffer_.append(port_.readAll());
    // What the system holds already is taken too, behind it: a program that was busy reads every
    // byte that came meanwhile, in order, before it decides that something did not come. (The
    // port's own notification, raised from inside, only gathers.)
    const bool delivering = std::exchange(delivering_, true);
    if (port_.waitForReadyRead(0)) buffer_.append(port_.readAll());
    delivering_ = delivering;
    if (port_.error() == QSerialPort::TimeoutError) port_.clearError();
  }
  QByteArray all;
  all.swap(buffer_);
  return all;
}

void QtSerialLink::OnReadyRead() {
  buffer_.append(port_.readAll());
  // A message box opened by the handler runs the event loop; bytes arriving meanwhile wait in
  // the buffer instead of entering the handler a second time.
  if (delivering_) return;
  delivering_ = true;
  while (!buffer_.isEmpty() && buffer_.size() >= threshold_) {
    const qsizetype before = buffer_.size();
    NotifyReceive();
    if (buffer_.size() >= before) break;  // the handler took nothing: wait for more bytes
  }
  delivering_ = false;
}

void QtSerialLink::OnError(QSerialPort::SerialPortError error) {
  const bool lost = error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
                    error == QSerialPort::WriteError;
  if (!lost || !port_.isOpen()) return;
  SetLastError(error);
  Close();
  // Told from the event loop, not from inside QSerialPort's own notification: the handler may
  // show a message box.
  QTimer::singleShot(0, &port_, [this] { NotifyLost(); });
}
