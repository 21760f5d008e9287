#pragma once
// SerialLink on QSerialPort. The receive threshold is kept by buffering in readyRead until the
// expected length has arrived. Handshaking mode 3 (RTS/CTS and XON/XOFF together), which
// QSerialPort does not offer, is set with tcsetattr on the port's handle. A port that fails for
// good is closed at once and reported as lost: a device whose other end closed keeps raising
// read errors, which would otherwise keep the event loop spinning.

#include "radiolink/serial_link.h"

#include <QSerialPort>

class QtSerialLink : public SerialLink {
 public:
  QtSerialLink();
  ~QtSerialLink() override;

  bool Open(const SerialSettings& settings) override;
  void Close() override;
  bool IsOpen() const override { return port_.isOpen(); }
  void SetReceiveThreshold(int bytes) override { threshold_ = bytes < 1 ? 1 : bytes; }
  void ClearBuffers() override;
  bool Write(const QByteArray& bytes) override;
  QByteArray ReadAll() override;

 private:
  void OnReadyRead();
  void OnError(QSerialPort::SerialPortError error);
  bool ApplySettings(const SerialSettings& settings);

  QSerialPort port_;
  QByteArray buffer_;
  int threshold_ = 1;
  bool delivering_ = false;
};
