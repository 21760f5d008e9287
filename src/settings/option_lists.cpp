/*
 * Builds the item lists of the settings dropdowns. Each function returns its items in a fixed
 * order, with the unit or "Off" text taken from the language table. Most lists begin with that
 * "Off" text.
 */
#include "settings/option_lists.h"

#include "app/lang_texts.h"
#include "app/vb_number.h"

namespace OptionItems {

namespace {

// The range is inclusive, and the list is empty when first is greater than last. The int counter
// cannot overflow when last is the int16_t maximum.
QStringList TextRange(const ::LangTexts& lang, int16_t first, int16_t last) {
  QStringList items;
  for (int id = first; id <= last; ++id) items << lang.GetLangText(static_cast<int16_t>(id));
  return items;
}

}  // namespace

QStringList TextItems(const ::LangTexts& lang, std::initializer_list<int16_t> ids) {
  QStringList items;
  for (int16_t id : ids) items << lang.GetLangText(id);
  return items;
}

QStringList ToneBurst(const ::LangTexts& lang) {
  return {lang.GetLangText(Off), QStringLiteral("1750Hz"), QStringLiteral("2100Hz"), QStringLiteral("1000Hz"),
          QStringLiteral("1450Hz")};
}

QStringList TimeOut(const ::LangTexts& lang) {
  QStringList items{lang.GetLangText(Off)};
  const QString minutes = lang.GetLangText(1782);
  // There are 30 entries after Off, from "1" to "30" each followed by the minutes text, so 31
  // items in all.
  for (int i = 1; i <= 30; ++i) items << QString::number(i) + minutes;
  return items;
}

QStringList PowerOff(const ::LangTexts& lang) {
  QStringList items{lang.GetLangText(Off)};
  const QString hours = lang.GetLangText(1783);
  // i * 0.5 gives 0.5 up to 12.0 hours in half-hour steps, which makes 24 entries after Off.
  for (int i = 1; i <= 24; ++i) items << FormatNumber(i * 0.5, u"#0.0") + hours;
  return items;
}

QStringList LongPress(const ::LangTexts& lang) {
  QStringList items;
  const QString seconds = lang.GetLangText(1781);
  // The integer steps 10, 15, 20 and 25 become 1.0, 1.5, 2.0 and 2.5 seconds. That is four items,
  // with no Off.
  for (int t = 10; t <= 25; t += 5) items << FormatNumber(t * 0.1, u"#0.0") + seconds;
  return items;
}

QStringList SideMute(const ::LangTexts& lang) {
  return {lang.GetLangText(Off), QStringLiteral("TX"), QStringLiteral("RX"), QStringLiteral("RX&TX")};
}

QStringList KeyFunctions(const ::LangTexts& lang) {
  QStringList items{lang.GetLangText(Off)};
  // Off, then the 15 texts 1784–1798, then the 3 texts 1850–1852, so 19 items in all.
  items << TextRange(lang, 1784, 1798) << TextRange(lang, 1850, 1852);
  return items;
}

QStringList RfSquelch(const ::LangTexts& lang) {
  return {lang.GetLangText(Off), QStringLiteral("S-2"), QStringLiteral("S-5"), QStringLiteral("S-9"),
          QStringLiteral("FULL")};
}

}  // namespace OptionItems
