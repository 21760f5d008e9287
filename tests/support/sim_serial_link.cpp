#include "support/sim_serial_link.h"

#include "app/port_list.h"

bool SimSerialLink::Open(const SerialSettings& settings) {
  Close();
  Opens.append(settings);
  SetLastError(QSerialPort::NoError);
  if (settings.PortName.isEmpty()) return false;
  if (!OpenablePorts.isEmpty()) {
    bool found = false;
    for (const QString& p : OpenablePorts) found = found || SamePortName(p, settings.PortName);
    if (!found) {
      SetLastError(OpenFailure);
      return false;
    }
  }
  settings_ = settings;
  open_ = true;
  threshold_ = 1;
  return true;
}

void SimSerialLink::Close() {
  open_ = false;
  pending_.clear();
  buffer_.clear();
}

void SimSerialLink::ClearBuffers() {
  pending_.clear();
  buffer_.clear();
}

bool SimSerialLink::Write(const QByteArray& bytes) {
  if (!open_) {
    if (LastError() == QSerialPort::NoError) SetLastError(QSerialPort::NotOpenError);
    return false;
  }
  if (FailWrites > 0) {
    --FailWrites;
    SetLastError(QSerialPort::WriteError);
    return false;
  }
  Written.append(bytes);
  if (BeforeWrite) BeforeWrite(bytes);
  const bool onRadio = RadioPort.isEmpty() || SamePortName(RadioPort, settings_.PortName);
  if (!onRadio) return true;  // nothing on that port: no echo either
  sim_.LineSettingsMatch = !RadioHears || RadioHears(settings_);
  const QByteArray back = sim_.Receive(bytes);
  pending_.append(Alter ? Alter(bytes, back) : back);
  return true;
}

QByteArray SimSerialLink::ReadAll() {
  QByteArray all;
  all.swap(buffer_);
  return all;
}

void SimSerialLink::Deliver() {
  for (;;) {
    if (vanishing_) {
      vanishing_ = false;
      const bool wasOpen = open_;
      if (wasOpen) LoseNow();
      else Close();
      return;
    }
    if (!open_ || pending_.isEmpty()) return;
    buffer_.append(pending_.front());
    pending_.remove(0, 1);
    if (buffer_.size() >= threshold_) NotifyReceive();
  }
}

void SimSerialLink::LoseNow() {
  SetLastError(QSerialPort::ResourceError);
  Close();
  NotifyLost();
}
