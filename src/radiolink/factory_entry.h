#pragma once
// The command that opens the radio's factory test mode: seven ASCII letters agreed with the
// radio. The program does not carry them; they are a per-user setting ("Settings/FactoryEntry"
// of the settings store), so a workshop that has them sets them once. While the setting is
// missing or malformed, a write in test mode is refused with a message.

#include <QByteArray>
#include <QString>

inline constexpr int FactoryEntryLength = 7;

// The setting's text, "" when it is not set.
QString ReadFactoryEntrySetting();

// Exactly seven ASCII letters.
bool IsFactoryEntryValid(const QString& text);

// The frame of a valid entry; empty for anything else.
QByteArray FactoryEntryBytes(const QString& text);
