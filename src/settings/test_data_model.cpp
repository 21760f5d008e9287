/*
 * Keeps the factory test bytes in Buffer and shows each one in a text box as two hex digits.
 * Construction copies Buffer from the configuration, sets the captions for the chosen language and
 * fills the boxes. ReadBoxes parses every box back into Buffer and reports the first bad one, and
 * StoreBoxes stores into the configuration only when all boxes parsed. Load and Save move Buffer
 * through a file, and the boxes are refreshed after a load. Captions and messages pick one of two
 * texts by the language index.
 */
#include "settings/test_data_model.h"

#include "app/app_context.h"
#include "app/data_files.h"
#include "app/test_data_files.h"
#include "app/text_helpers.h"

namespace {

struct Pair {
  const char* en;
  const char* zh;
};

// Language index 2 picks the second text, and every other index picks the first.
QString Pick(const Pair& p, int langIndex) { return QString::fromUtf8(langIndex == 2 ? p.zh : p.en); }

// Labels of bytes 1..31; byte 0 has no name of its own.
constexpr std::array<Pair, TestDataBoxCount - 1> kLabels{{
    {"Power On", "功率开启"},
    {"VHF Frequency Adjust", "VHF频率调整"},
    {"VHF Higher Power", "VHF大高功率"},
    {"VHF High Power", "VHF小高功率"},
    {"VHF Middle Power", "VHF中功率"},
    {"VHF Low Power", "VHF低功率"},
    {"VHF Offset frequency of 25K", "VHF25K频偏"},
    {"VHF Offset frequency of 20K", "VHF20K频偏"},
    {"VHF Offset frequency of 12.5K", "VHF12.5K频偏"},
    {"VHF Microphone Sensitivity", "VHF麦克风灵敏度"},
    {"VHF CTCSS of 62Hz", "VHF 62Hz CTCSS"},
    {"VHF CTCSS of 131Hz", "VHF 131Hz CTCSS"},
    {"VHF CTCSS of 192Hz", "VHF 192Hz CTCSS"},
    {"VHF CTCSS of 254Hz", "VHF 254Hz CTCSS"},
    {"VHF SQL", "VHF 静噪"},
    {"UHF Frequency Adjust", "UHF频率调整"},
    {"UHF Higher Power", "UHF大高功率"},
    {"UHF High Power", "UHF小高功率"},
    {"UHF Middle Power", "UHF中功率"},
    {"UHF Low Power", "UHF低功率"},
    {"UHF Offset frequency of 25K", "UHF25K频偏"},
    {"UHF Offset frequency of 20K", "UHF20K频偏"},
    {"UHF Offset frequency of 12.5K", "UHF12.5K频偏"},
    {"UHF Microphone Sensitivity", "UHF麦克风灵敏度"},
    {"UHF CTCSS of 62Hz", "UHF 62Hz CTCSS"},
    {"UHF CTCSS of 131Hz", "UHF 131Hz CTCSS"},
    {"UHF CTCSS of 254Hz", "UHF 254Hz CTCSS"},
    {"UHF SQL", "UHF SQL"},
    {"UHF AGC", "UHF AGC"},
    {"VHF 1846 SQL Low", "VHF 1846 低噪"},
    {"UHF 1846 SQL Low", "UHF 1846 低噪"},
}};

}  // namespace

std::optional<uint8_t> ReadHexByte(const QString& text) {
  // One to three hex digits are accepted, so "0FF" gives 255, while "100" gives 256 and is refused
  // by the range check below.
  if (text.isEmpty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (const QChar c : text) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + digit;
  }
  if (value > 0xFF) return std::nullopt;
  return static_cast<uint8_t>(value);
}

TestDataModel::TestDataModel(const AppContext& ctx) : Buffer(ctx.Config.FactoryTestData) {
  ShowCaptionByLanguage(ctx.Lang.LangIndex);
  // Box visibility is set once here from IsBoxShown and is not recomputed later.
  for (std::size_t i = 0; i < Boxes.size(); ++i) Boxes[i].Visible = IsBoxShown(static_cast<int>(i));
  ShowBuffer();
}

void TestDataModel::ShowCaptionByLanguage(int langIndex) {
  langIndex_ = langIndex;
  Caption = Pick({"Test Data", "测试数据"}, langIndex);
  LoadCaption = Pick({"&Load", "加载(&L)"}, langIndex);
  SaveCaption = Pick({"&Save", "保存(&S)"}, langIndex);
  Filter = Pick({"Test Data File", "测试数据文件"}, langIndex) + QStringLiteral(" (*.ted)");
  // Labels are set from index 1 on, mapped to kLabels[i - 1]; Label1[0] is not assigned here.
  for (std::size_t i = 1; i < Label1.size(); ++i) Label1[i] = Pick(kLabels[i - 1], langIndex);
}

QString TestDataModel::BoxText(int box) const {
  if (box < 0 || box >= TestDataBoxCount) return QString();
  return ByteToHex2(Buffer[static_cast<std::size_t>(box)]);
}

std::optional<int> TestDataModel::GetTestDataFromText(const std::array<QString, TestDataBoxCount>& boxes) {
  // Parsing stops at the first box that fails and returns its index. Boxes before it have already
  // been written into Buffer, and later bytes keep their old values.
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const std::optional<uint8_t> value = ReadHexByte(boxes[i]);
    if (!value) return static_cast<int>(i);
    Buffer[i] = *value;
  }
  return std::nullopt;
}

void TestDataModel::SetBoxText(int box, const QString& text) {
  if (box < 0 || box >= TestDataBoxCount) return;
  Boxes[static_cast<std::size_t>(box)].Text = text;
}

void TestDataModel::ShowBuffer() {
  // Any text typed into the boxes is overwritten by the buffer's values.
  for (std::size_t i = 0; i < Boxes.size(); ++i) Boxes[i].Text = ByteToHex2(Buffer[i]);
}

TestDataOutcome TestDataModel::ReadBoxes() {
  std::array<QString, TestDataBoxCount> texts;
  for (std::size_t i = 0; i < Boxes.size(); ++i) texts[i] = Boxes[i].Text;
  const std::optional<int> bad = GetTestDataFromText(texts);
  // The boxes keep their typed texts on failure, and the outcome names the bad box.
  if (bad) return {TestDataOutcome::Kind::BadBox, *bad, {}};
  return {};
}

TestDataOutcome TestDataModel::StoreBoxes(ConfigData& cfg) {
  const TestDataOutcome read = ReadBoxes();
  // The configuration is written only on full success, though on a bad box Buffer may already be
  // partly updated.
  if (read.What == TestDataOutcome::Kind::Done) Store(cfg);
  return read;
}

TestDataOutcome TestDataModel::Load(ConfigData& cfg, const QString& path) {
  TestDataOutcome outcome;
  // Only a Damaged result counts as failure, and then the boxes are not refreshed. Any other
  // result shows the buffer.
  if (ReadTestDataFile(cfg, path, Buffer, &outcome.File) == TestFileRead::Damaged) {
    outcome.What = TestDataOutcome::Kind::FileError;
    return outcome;
  }
  ShowBuffer();
  return {};
}

TestDataOutcome TestDataModel::Save(ConfigData& cfg, const QString& path) const {
  TestDataOutcome outcome;
  // The 32 bytes would replace the front of the data file (or of its channel file) and leave
  // the rest, a damaged file that still opens.
  if (IsOpenDataFileSet(cfg, path)) {
    // The fault is recorded in outcome.File, and the outcome still ends as FileError below.
    Fail(&outcome.File, FileFault::OpenDataFile, path);
  } else if (WriteTestDataFile(cfg, path, Buffer, &outcome.File)) {
    return {};
  }
  outcome.What = TestDataOutcome::Kind::FileError;
  return outcome;
}

QString TestDataModel::BadBoxText(int box) const {
  // The box number is used when the index is outside the boxes or the box has no label.
  QString name = QString::number(box);
  if (box >= 0 && box < TestDataBoxCount) {
    const auto at = static_cast<std::size_t>(box);
    if (!Label1[at].isEmpty()) name = Label1[at];
  }
  return Pick({"\"%1\" must hold a hexadecimal value from 00 to FF.", "“%1”必须是 00 到 FF 之间的十六进制数值。"},
              langIndex_)
      .arg(name);
}
