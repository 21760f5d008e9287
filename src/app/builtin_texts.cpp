/*
 * Fills the built-in two-language tables. Each entry is an English and a Chinese QString decoded
 * from UTF-8 literals. The two fill functions write separate fields, so neither depends on the
 * other having run.
 */
#include "app/builtin_texts.h"

namespace {
// Both literals are decoded as UTF-8, so the source file must keep the Chinese texts in UTF-8 for
// them to come out right.
TwoLang Pair(const char* english, const char* chinese) {
  return {QString::fromUtf8(english), QString::fromUtf8(chinese)};
}
}  // namespace

void InitMessages(BuiltInMessages& m) {
  m.ProgressCaptionText[0] = Pair("Read data from radio", "从对讲机读取数据");
  m.ProgressCaptionText[1] = Pair("Write data to radio", "向对讲机写入数据");
  m.PercentLabelText = Pair("Completion percentage:", "完成进度:");
  // The \r\n pair breaks the text so that the question stands on a line of its own.
  m.ConfirmReadText = Pair("Read data from radio.\r\nDo you wish continue?", "从对讲机读取数据。\r\n是否继续？");
  m.ConfirmWriteText = Pair("Write data to radio.\r\nDo you wish continue?", "向对讲机写入数据。\r\n是否继续？");
  m.ModelWrongText = Pair("Model type is wrong. Overwrite?", "机型类型错误。");
  m.RadioKilledText = Pair("Radio is killed,can't be written!", "对讲机被遥毙，不能写入！");
  m.RadioStunnedText = Pair("Radio is fainted,can't be written!", "对讲机被遥晕，不能写入！");
  m.VersionWrongText = Pair("Version is wrong. Overwrite?", "版本错误。");
  m.BandWrongText = Pair("Frequencys is wrong!", "频段类型错误！");
  m.ClearAllText = Pair("All data will be cleared.", "所有数据将被清空。");
  m.FileErrorText = Pair("file error.", "文件错误。");
  m.OverwriteFileText = Pair("file will be Overwrite,Continue?", "文件将被覆盖，是否继续？");
  m.SaveModifiedText = Pair("File has been modify,save it now?", "当前文件已被修改，是否现在保存？");
  m.DataFileFilterText = Pair("Data File", "数据文件");
  m.ClearFrequencyText = Pair("Frequency data will be cleared.", "频率数据将被清除。");
  m.WarningText = Pair("Warning", "警告");
}

void InitButtonCaptions(BuiltInMessages& m) {
  // The ampersand marks the following letter as the accelerator key. The Chinese captions append
  // it in parentheses, as "(&C)".
  m.CloseCaptionText = Pair("&Close", "关闭(&C)");
  m.HelpCaptionText = Pair("&Help", "帮助(&H)");
}
