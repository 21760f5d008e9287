#include "app/data_files.h"

#include "app/band_rules.h"
#include "app/builtin_texts.h"
#include "app/file_start.h"
#include "app/file_names.h"
#include "app/main_redraw.h"
#include "app/notifier.h"
#include "app/saved_copy.h"
#include "settings/test_data_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>

namespace {

// Reads exactly `size` bytes from the front of an existing file; nothing when the file is
// missing, unreadable or shorter.
bool ReadFront(const QString& path, qint64 size, QByteArray& out) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return false;
  if (file.size() < size) return false;
  out = file.read(size);
  return out.size() == size;
}

template <std::size_t N>
bool NumbersInTable(const std::array<FreData, N>& table) {
  std::array<bool, N + 1> seen{};
  for (const FreData& r : table) {
    if (r.CHNo < 1 || r.CHNo > static_cast<int>(N) || seen[static_cast<std::size_t>(r.CHNo)]) return false;
    seen[static_cast<std::size_t>(r.CHNo)] = true;
  }
  return true;
}

bool NormalNumbersValid(const std::vector<FreData>& channels) {
  std::array<bool, MaxNormalChannels + 1> seen{};
  for (const FreData& r : channels) {
    if (r.CHNo < 1 || r.CHNo > MaxNormalChannels || seen[static_cast<std::size_t>(r.CHNo)]) return false;
    seen[static_cast<std::size_t>(r.CHNo)] = true;
  }
  return true;
}

// The companions of a data path, or false when one would be missing or be the data file itself.
bool CompanionsOf(const QString& dataPath, bool testMode, QString& frePath, QString& tedPath) {
  if (dataPath.isEmpty()) return false;
  frePath = ChannelFilePath(dataPath);
  if (frePath.isEmpty() || SameFilePath(frePath, dataPath)) return false;
  tedPath.clear();
  if (testMode) {
    tedPath = TestDataFilePath(dataPath);
    if (tedPath.isEmpty() || SameFilePath(tedPath, dataPath) || SameFilePath(tedPath, frePath)) return false;
  }
  return true;
}

// A QSaveFile that is opened and given its new front at once; committed later, together with
// the others. Like the records they hold, the files are overwritten in place and not shortened:
// what a longer earlier file held past the new bytes stays and is never read.
bool Stage(QSaveFile& file, const QByteArray& head) {
  const QByteArray bytes = WithNewStart(file.fileName(), head);
  // Unbuffered: a write cut short is seen here, never passed over at commit.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  return file.write(bytes) == bytes.size();
}

}  // namespace

void FileErrorReport::Show() const {
  if (Notify) Notify->Show(Text, Title, Notifier::Icon::None, Notifier::Buttons::Ok);
}

FileErrorReport MakeFileErrorReport(Notifier& notify, const BuiltInMessages& messages, int langIndex,
                                    const QString& title) {
  return FileErrorReport{&notify, InLang(messages.FileErrorText, langIndex), title};
}

std::unique_ptr<DataFileSet> ReadDataFileSet(const QString& dataPath, BandVariantCheck check) {
  QString frePath;
  QString tedPath;
  if (!CompanionsOf(dataPath, false, frePath, tedPath)) return nullptr;

  auto set = std::make_unique<DataFileSet>();
  QByteArray bytes;
  if (!ReadFront(dataPath, RadioDataDiskSize, bytes) || !FromBytes(bytes, set->Radio)) return nullptr;
  const ::RadioData& radio = set->Radio;
  if (check == BandVariantCheck::Required && radio.BandVariant != 0 && radio.BandVariant != 1) return nullptr;
  const int count = radio.NormalCHCount;
  if (count < 0 || count > MaxNormalChannels) return nullptr;
  if (!NumbersInTable(radio.LimitChannels)) return nullptr;
  for (const HyperSet& hyper : radio.HyperSets) {
    if (!NumbersInTable(hyper.HyperCH)) return nullptr;
  }

  QByteArray channelBytes;
  if (!ReadFront(frePath, static_cast<qint64>(count) * FreDataDiskSize, channelBytes)) return nullptr;
  set->Channels.resize(static_cast<std::size_t>(count));
  ByteReader reader(channelBytes);
  for (FreData& r : set->Channels) reader(r);
  if (!reader.Ok() || !NormalNumbersValid(set->Channels)) return nullptr;
  return set;
}

bool SaveDataFileAs(ConfigData& cfg, const QString& path, const FileErrorReport& report) {
  const bool testMode = cfg.TestModeEnabled != 0;
  QString frePath;
  QString tedPath;
  if (!CompanionsOf(path, testMode, frePath, tedPath)) {
    report.Show();
    return false;
  }

  // What the saved copy becomes once the files are written.
  auto radio = std::make_unique<::RadioData>(cfg.RadioData);
  radio->BandVariant = cfg.BandVariant;
  const int count = std::clamp<int>(radio->NormalCHCount, 0, MaxNormalChannels);
  radio->NormalCHCount = static_cast<int16_t>(count);
  ByteWriter channels(static_cast<std::size_t>(count) * FreDataDiskSize);
  for (int i = 0; i < count; ++i) channels(cfg.NormalChannels[static_cast<std::size_t>(i)]);
  const QByteArray testBytes(reinterpret_cast<const char*>(cfg.FactoryTestData.data()), FactoryTestDataSize);

  QSaveFile dataFile(path);
  QSaveFile freFile(frePath);
  QSaveFile tedFile(testMode ? tedPath : QString());
  bool ok = Stage(dataFile, ToBytes(*radio)) && Stage(freFile, channels.Take());
  if (ok && testMode) ok = Stage(tedFile, testBytes);
  // The data file goes last: it holds the count, so a pair cut short by a failure in between is
  // caught as damaged when it is opened.
  ok = ok && freFile.commit();
  if (ok && testMode) ok = tedFile.commit();
  ok = ok && dataFile.commit();
  if (!ok) {
    report.Show();
    return false;
  }

  CopyToOldData(cfg);
  if (testMode) cfg.TestDataPath = tedPath;
  cfg.DataFileName = path;
  cfg.DataFileUntitled = 0;
  return true;
}

bool SaveDataFile(ConfigData& cfg, const FileErrorReport& report) {
  const QString path = cfg.DataFileName;
  return SaveDataFileAs(cfg, path, report);
}

bool OpenDataFileAt(ConfigData& cfg, BandRules& rules, const QString& path, const FileErrorReport& report,
                    MainRedraw* redraw) {
  const bool testMode = cfg.TestModeEnabled != 0;
  QString frePath;
  QString tedPath;
  std::unique_ptr<DataFileSet> set;
  if (CompanionsOf(path, testMode, frePath, tedPath)) set = ReadDataFileSet(path, BandVariantCheck::Required);
  // A missing test data file keeps the test bytes in use; a damaged one fails the open.
  FactoryTestBytes testBytes = cfg.SavedFactoryTestData;
  TestFileRead testRead = TestFileRead::Missing;
  if (set && testMode) testRead = ReadTestDataFile(cfg, tedPath, testBytes);
  if (!set || testRead == TestFileRead::Damaged) {
    report.Show();
    return false;
  }

  cfg.OldRadioData = set->Radio;
  std::copy(set->Channels.begin(), set->Channels.end(), cfg.OldNormalChannels.begin());
  if (testRead == TestFileRead::Read) cfg.SavedFactoryTestData = testBytes;
  CopyFromOldData(cfg, rules);
  cfg.DataFileName = path;
  cfg.DataFileUntitled = 0;
  if (redraw) redraw->ReShowListByData();
  return true;
}

bool OpenDataFile(ConfigData& cfg, BandRules& rules, const FileErrorReport& report, MainRedraw* redraw) {
  const QString path = cfg.DataFileName;
  return OpenDataFileAt(cfg, rules, path, report, redraw);
}
