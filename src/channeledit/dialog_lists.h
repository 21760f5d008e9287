#pragma once
// List items that the channel dialog and the batch editor build alike.

#include "app/radio_record.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

class LangTexts;

// The language texts of the identifiers, in order.
QStringList LangTextList(const LangTexts& lang, std::initializer_list<int> ids);
// off, "1".."9", custom + "1", custom + "2".
QStringList ScramblerTexts(const QString& off, const QString& custom);
// The numbers (decimal text, ascending) of the 2-Tone and 5-Tone call-list entries in use.
QStringList TwoToneEntriesInUse(const SettingsPart& settings);
QStringList FiveToneEntriesInUse(const SettingsPart& settings);
