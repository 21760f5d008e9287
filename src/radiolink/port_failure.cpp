/*
 * Turns a QSerialPort error kind into a reason from the language texts and builds the message
 * lines around it. PortFailureReason picks the text, PortFailureLine puts the port name before it
 * through the PortAndReason text, and PortFailureMessage puts the caller's first line above that.
 * The two search functions each end with a what-to-check line, and they choose a shorter text when
 * no ports were searched.
 */
#include "radiolink/port_failure.h"

#include "app/lang_texts.h"

using namespace PortFailureTexts;

// Every kind not listed, NoError and TimeoutError among them, falls to the CannotOpen text.
QString PortFailureReason(const LangTexts& lang, QSerialPort::SerialPortError error) {
  switch (error) {
    case QSerialPort::DeviceNotFoundError: return lang.GetLangText(NoSuchPort);
    case QSerialPort::PermissionError: return lang.GetLangText(PermissionDenied);
    case QSerialPort::OpenError: return lang.GetLangText(InUse);
    case QSerialPort::UnsupportedOperationError: return lang.GetLangText(SettingsRefused);
    case QSerialPort::ResourceError: return lang.GetLangText(PortWentAway);
    case QSerialPort::ReadError: return lang.GetLangText(ReadFailed);
    case QSerialPort::WriteError: return lang.GetLangText(WriteFailed);
    default: return lang.GetLangText(CannotOpen);
  }
}

QString PortFailureLine(const LangTexts& lang, const QString& portName, QSerialPort::SerialPortError error) {
  // An empty name gives only the advice to choose a port, with no reason and no dialout advice,
  // whatever the error.
  if (portName.isEmpty()) return lang.GetLangText(NoPortChosen);
  QString line = lang.GetLangText(PortAndReason).arg(portName, PortFailureReason(lang, error));
  // Serial ports belong to the group "dialout" on most systems: the usual first stumble.
  if (error == QSerialPort::PermissionError) line += QLatin1Char('\n') + lang.GetLangText(DialoutAdvice);
  return line;
}

QString PortFailureMessage(const QString& firstLine, const LangTexts& lang, const QString& portName,
                           QSerialPort::SerialPortError error) {
  return firstLine + QLatin1Char('\n') + PortFailureLine(lang, portName, error);
}

QString SearchNoAnswerLines(const LangTexts& lang, const QString& port, const QStringList& searched) {
  // Searched ports are joined with ", ", so ttyUSB0 and ttyACM0 read "ttyUSB0, ttyACM0".
  const QString what = searched.isEmpty() ? lang.GetLangText(NothingToSearch).arg(port)
                                          : lang.GetLangText(SearchNoAnswer).arg(port, searched.join(QStringLiteral(", ")));
  return what + QLatin1Char('\n') + lang.GetLangText(WhatToCheck);
}

QString SearchUnreadableLines(const LangTexts& lang, const QString& answerPort, int16_t expectedText,
                              const QStringList& searched) {
  const QString expected = lang.GetLangText(expectedText);
  const QString what = searched.isEmpty()
                           ? lang.GetLangText(UnreadableNothingToSearch).arg(answerPort, expected)
                           : lang.GetLangText(SearchUnreadable).arg(answerPort, expected, searched.join(QStringLiteral(", ")));
  return what + QLatin1Char('\n') + lang.GetLangText(UnreadableWhatToCheck);
}
