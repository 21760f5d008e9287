/*
 * Fills the built-in English and Chinese print tables and reads elements from them in two ways:
 * PrintText and OffOnText throw std::out_of_range for an index outside a table, while PrintCell
 * and OffOnCell give an empty text so a report cell can simply stay blank.
 */
#include "app/report_texts.h"

#include <stdexcept>

namespace {
// Element 0 is left as an empty QString, and the UTF-8 literals are decoded so the Chinese text
// comes through intact.
PrintTextTable Texts(const char* english, const char* chinese) {
  return {QString(), QString::fromUtf8(english), QString::fromUtf8(chinese)};
}
}  // namespace

void InitPrintTexts(PrintTexts& t) {
  // Row 0, the row for value -1, is never filled, so it reads as empty in every language.
  t.OffOnText[1][1] = QStringLiteral("OFF");
  t.OffOnText[1][2] = QString::fromUtf8("关");
  t.OffOnText[2][1] = QStringLiteral("ON");
  t.OffOnText[2][2] = QString::fromUtf8("开");
  t.FileNameText = Texts("File Name", "文件名");
  t.SelectAllButtonText = Texts("Select &All", "选择所有(&A)");
  t.ClearAllButtonText = Texts("&Clear All", "清除所有(&C)");
  t.SetupButtonText = Texts("&Set", "设置(&S)");
  t.PrintItemText[ChannelSection] = Texts("Channel Infomation", "信道信息");
  t.PrintItemText[HiddenVhfChannelSection] = Texts("VHF Channel Infomation", "VHF信道信息");
  t.PrintItemText[HiddenRadioChannelSection] = Texts("Radio Channel Infomation", "Radio信道信息");
  t.PrintItemText[OptionSection] = Texts("Option", "功能设定");
  t.PrintItemText[DtmfSection] = Texts("DTMF", "DTMF");
  t.PrintItemText[TwoToneSection] = Texts("2Tone", "2Tone");
  t.PrintItemText[FiveToneSection] = Texts("5Tone", "5Tone");
  t.PrintItemText[CommBookSection] = Texts("Communication Book", "通信簿");
  t.PrintItemText[EmbeddedSection] = Texts("Embedded Message", "嵌入信息");
  t.PrintTitleText = Texts("Taldrin Radio Programming Information", "Taldrin 对讲机编程信息");
  t.OkButtonText = Texts("&OK", "确定(&O)");
  t.CancelButtonText = Texts("&Cancel", "取消(&C)");
  t.ModelTypeText = Texts("Model Type", "机型类型");
  t.SelectPrintItemsText = Texts("Please select printing items.", "请选择打印项目。");
}

const QString& PrintText(const PrintTextTable& table, int langIndex) {
  // A negative index is out of the table as one past its end is: at() throws for both.
  return table.at(langIndex < 0 ? table.size() : static_cast<std::size_t>(langIndex));
}

const QString& OffOnText(const PrintTexts& texts, int value, int langIndex) {
  const int row = value + 1;
  // Example: value 1 with langIndex 2 gives row 2 and the Chinese ON text; value 2 gives row 3,
  // which at() rejects, and value -2 gives row -1, mapped to the size so that at() rejects it as
  // well.
  return PrintText(texts.OffOnText.at(row < 0 ? texts.OffOnText.size() : static_cast<std::size_t>(row)), langIndex);
}

QString OffOnCell(const PrintTexts& texts, int value, int langIndex) {
  // Only -1, 0 and 1 reach the table; -1 lands on the empty row, so it too yields an empty cell.
  if (value < -1 || value > 1) return QString();
  return PrintCell(texts.OffOnText[static_cast<std::size_t>(value + 1)], langIndex);
}

QString PrintCell(const PrintTextTable& table, int langIndex) {
  // Returns a copy rather than a reference, which is what lets it hand back a fresh empty QString
  // for an index outside 0..2.
  return langIndex >= 0 && langIndex < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(langIndex)] : QString();
}
