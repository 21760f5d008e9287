#pragma once
// The serial port as the transfer engine and the first-run test see it. The line is always
// 9600 baud, 8 data bits, no parity; the port, the handshaking and the stop bits vary. Received
// bytes are gathered until the receive threshold is reached, then the receive handler runs once
// and takes everything buffered with ReadAll, so an answer is normally checked whole.

#include <QByteArray>
#include <QSerialPort>
#include <QString>

#include <functional>

struct SerialSettings {
  QString PortName;     // system name ("ttyUSB0") or device path ("/dev/pts/4")
  int Handshaking = 0;  // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 RTS/CTS and XON/XOFF
  int StopBits = 1;     // 1 or 2
  bool operator==(const SerialSettings&) const = default;
};

class SerialLink {
 public:
  virtual ~SerialLink() = default;

  // Closes the port when open, then opens it with these settings; the receive threshold is 1
  // and the buffers are empty afterwards. False when the port does not exist, is in use or
  // refuses a setting (the port is closed then).
  virtual bool Open(const SerialSettings& settings) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  // The receive handler runs once the buffer holds at least this many bytes.
  virtual void SetReceiveThreshold(int bytes) = 0;
  // Empties the input and output buffers.
  virtual void ClearBuffers() = 0;
  // Writes the bytes in one piece; false when the port is closed or the write fails.
  virtual bool Write(const QByteArray& bytes) = 0;
  // Every buffered byte.
  virtual QByteArray ReadAll() = 0;
  // Why the last Open or Write failed, or why the open port was lost, as the system tells it;
  // NoError when it gave no reason. The words for it are the program's own (port_failure.h).
  QSerialPort::SerialPortError LastError() const { return lastError_; }

  void SetReceiveHandler(std::function<void()> handler) { onReceive_ = std::move(handler); }
  // Runs once when the open port is lost (the device went away, its other end closed, reading
  // or writing it fails for good). The port is already closed then, so nothing more arrives.
  void SetLostHandler(std::function<void()> handler) { onLost_ = std::move(handler); }

 protected:
  void SetLastError(QSerialPort::SerialPortError error) { lastError_ = error; }
  void NotifyReceive() {
    if (onReceive_) onReceive_();
  }
  void NotifyLost() {
    if (onLost_) onLost_();
  }

 private:
  std::function<void()> onReceive_;
  std::function<void()> onLost_;
  QSerialPort::SerialPortError lastError_ = QSerialPort::NoError;
};
