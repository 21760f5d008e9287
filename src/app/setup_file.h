#pragma once
// The setup file language/mysetup.ini, section "language": the first-run state, the serial
// settings and the factory-frequency option. It is read at start; start-up, the port dialogs,
// the first-run window and the port search write single keys into the user's copy.

#include <QString>

struct AppContext;

namespace SetupKeys {
inline const QString Section = QStringLiteral("language");
inline const QString IsFirstRun = QStringLiteral("IsFirstRun");
inline const QString Skin = QStringLiteral("Skin");
inline const QString ComPort = QStringLiteral("comPort");
inline const QString Handshaking = QStringLiteral("Handshaking");
inline const QString StopBit = QStringLiteral("StopBit");
inline const QString FactoryFres = QStringLiteral("FactoryFres");
}  // namespace SetupKeys

// The setup file's name below the program and user folders.
inline const QString SetupFileName = QStringLiteral("language/mysetup.ini");

// Reads the five values into FirstRunFlag, ComPortNumber, ComHandshaking, ComStopBit and
// FactoryFresFlag. The user's copy is read when it exists, else the shipped one. A missing key,
// an empty value or a value that is not a number takes the shipped default of that key (and the
// built-in one when the shipped file has none); handshaking outside 0..3 and stop bits other than
// 1 or 2 take their defaults too. Nothing is written.
void ReadSetupFile(AppContext& ctx);

// Writes one key of section "language" into the user's copy (seeded from the shipped copy when
// missing). Whether the file was written; callers do not report a failure.
bool WriteSetupKey(const AppContext& ctx, const QString& key, const QString& value);
