#pragma once
// Why a serial port failed, in the language of the interface. The system reports the kind of
// failure (QSerialPort::SerialPortError); the words are ours, from the language files, so the
// Chinese interface does not show an English reason. Every port failure the program reports
// names the port and this reason on a line below its first line.

#include <QSerialPort>
#include <QString>
#include <QStringList>

#include <cstdint>

class LangTexts;

namespace PortFailureTexts {
inline constexpr int16_t CannotOpen = 9400;
inline constexpr int16_t NoSuchPort = 9401;
inline constexpr int16_t PermissionDenied = 9402;
inline constexpr int16_t DialoutAdvice = 9403;
inline constexpr int16_t InUse = 9404;
inline constexpr int16_t SettingsRefused = 9405;
inline constexpr int16_t PortWentAway = 9406;
inline constexpr int16_t ReadFailed = 9407;
inline constexpr int16_t WriteFailed = 9408;
inline constexpr int16_t NoPortChosen = 9409;
inline constexpr int16_t NoAnswer = 9410;
inline constexpr int16_t PortAndReason = 9411;
inline constexpr int16_t SearchNoAnswer = 9461;
inline constexpr int16_t WhatToCheck = 9462;
inline constexpr int16_t NothingToSearch = 9463;
inline constexpr int16_t SearchUnreadable = 9470;
inline constexpr int16_t UnreadableNothingToSearch = 9471;
inline constexpr int16_t ExpectedModeAck = 9472;
inline constexpr int16_t ExpectedIdent = 9473;
inline constexpr int16_t UnreadableWhatToCheck = 9474;
inline constexpr int16_t Unreadable = 9475;
}  // namespace PortFailureTexts

// The reason of one kind of failure; a kind the system gives no words for (no error, unknown,
// time-out, ...) reads as "the port cannot be opened".
QString PortFailureReason(const LangTexts& lang, QSerialPort::SerialPortError error);
// The port and the reason ("ttyUSB0: there is no such port ..."); with no port chosen, the advice
// to choose one. A port the user may not open adds how to get the right on a line of its own.
QString PortFailureLine(const LangTexts& lang, const QString& portName, QSerialPort::SerialPortError error);
// A port failure's message: its first line, then the port and the reason.
QString PortFailureMessage(const QString& firstLine, const LangTexts& lang, const QString& portName,
                           QSerialPort::SerialPortError error);

// Why a read or write failed when the radio answered nowhere: on `port` (tried first), nor under
// any setting of the ports the search tried; then what to check. Two lines, without the first.
QString SearchNoAnswerLines(const LangTexts& lang, const QString& port, const QStringList& searched);
// The same when bytes did come but could not be read as an answer: the radio's answer on
// `answerPort` could not be read (expectedText names what was awaited), nor any under the
// settings the search tried; then what to check.
QString SearchUnreadableLines(const LangTexts& lang, const QString& answerPort, int16_t expectedText,
                              const QStringList& searched);
