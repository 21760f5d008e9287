#pragma once
// The first-run link test without its window: open the chosen port with the stored handshaking
// and stop bits, send the mode entry "PROGRAM" and wait 300 ms for the radio's acknowledgement.
// Only the mode entry is sent: no identification and no end command.

#include "radiolink/serial_link.h"

#include <QByteArray>

#include <functional>

class LangTexts;
class ReplyTimer;

class LinkProbe {
 public:
  static constexpr int WaitMs = 300;

  LinkProbe(SerialLink& port, ReplyTimer& waitTimer);
  ~LinkProbe();
  LinkProbe(const LinkProbe&) = delete;
  LinkProbe& operator=(const LinkProbe&) = delete;

  // Closes the port when open and opens it with these settings; false when it cannot be opened.
  bool InitComm2(const SerialSettings& settings);
  // Sends the mode entry and starts the wait.
  void WriteLink2();
  void Close();

  // Exactly the echo of the mode entry and the acknowledgement: 10 bytes, "PROGRAM", the
  // acknowledgement letters and 0x06.
  static bool IsLink2(const QByteArray& buffer);

  // The messages of a failed test: the fixed first line, then on a line below why, in the
  // language of the interface, so that no port, a port the user may not open and a radio that
  // does not answer read differently. error is why the open failed, as the port reports it.
  static QString OpenFailureText(const LangTexts& lang, const QString& portName, QSerialPort::SerialPortError error);
  static QString NoAnswerText(const LangTexts& lang, const QString& portName);
  // When bytes came that were not the acknowledgement: the radio's answer could not be read.
  static QString UnreadableText(const LangTexts& lang, const QString& portName);
  // The message of a wait that ran out: NoAnswerText, or UnreadableText when bytes came.
  QString WaitFailureText(const LangTexts& lang, const QString& portName) const;

  // Called when the acknowledgement arrived, or when the wait ran out without it.
  std::function<void()> OnAcknowledged;
  std::function<void()> OnNoAnswer;

 private:
  void OnReceive();
  void OnTimeout();

  SerialLink& port_;
  ReplyTimer& timer_;
  // Bytes came since the mode entry was sent that were not its acknowledgement.
  bool unreadable_ = false;
};
