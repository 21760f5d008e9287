/*
 * Reads the factory-entry text from the per-user settings store. It accepts the text only when it
 * is exactly FactoryEntryLength ASCII letters, so toLatin1 gives that many bytes; anything else
 * yields an empty frame.
 */
#include "radiolink/factory_entry.h"

#include <QSettings>

#include <algorithm>

QString ReadFactoryEntrySetting() {
  const QSettings settings(QStringLiteral("Taldrin"), QStringLiteral("Taldrin"));
  return settings.value(QStringLiteral("Settings/FactoryEntry")).toString();
}

bool IsFactoryEntryValid(const QString& text) {
  return text.size() == FactoryEntryLength && std::all_of(text.begin(), text.end(), [](QChar c) {
           return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
         });
}

QByteArray FactoryEntryBytes(const QString& text) {
  return IsFactoryEntryValid(text) ? text.toLatin1() : QByteArray();
}
