/*
 * Builds list item texts that the channel dialog and the batch editor share: language texts in the
 * order of their identifiers, the scrambler choices, and the numbers of the in-use call-list
 * entries.
 */
#include "channeledit/dialog_lists.h"

#include "app/lang_texts.h"

QStringList LangTextList(const LangTexts& lang, std::initializer_list<int> ids) {
  QStringList items;
  for (int id : ids) items.append(lang.GetLangText(static_cast<int16_t>(id)));
  return items;
}

QStringList ScramblerTexts(const QString& off, const QString& custom) {
  QStringList items{off};
  // Positions 1 to 9 show their own number, making twelve items with the two custom ones.
  for (int s = 1; s <= 9; ++s) items.append(QString::number(s));
  items.append(custom + QLatin1Char('1'));
  items.append(custom + QLatin1Char('2'));
  return items;
}

namespace {

// An entry is in use when its first word is 0.
template <class Entries>
QStringList InUse(const Entries& entries) {
  QStringList items;
  for (std::size_t e = 0; e < entries.size(); ++e) {
    // The item text is the entry's index, not its position in the list.
    if (entries[e].EmptyFlag == 0) items.append(QString::number(e));
  }
  return items;
}

}  // namespace

QStringList TwoToneEntriesInUse(const SettingsPart& settings) { return InUse(settings.TwoToneData.Entry); }
QStringList FiveToneEntriesInUse(const SettingsPart& settings) { return InUse(settings.FiveToneData.CallList); }
