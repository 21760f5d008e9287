#include "app/data_files.h"

#include "app/band_rules.h"
#include "app/builtin_texts.h"
#include "app/file_names.h"
#include "app/file_start.h"
#include "app/lang_texts.h"
#include "app/main_redraw.h"
#include "app/notifier.h"
#include "app/safe_files.h"
#include "app/save_turn.h"
#include "app/saved_copy.h"
#include "app/test_data_files.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <array>
#include <optional>
#include <vector>

namespace {

// Each entry's number lies in 1..N and none repeats; `number` reads it from an entry.
template <typename Entry, std::size_t N, typename Number>
bool NumbersInTable(const std::array<Entry, N>& table, Number number) {
  std::array<bool, N + 1> seen{};
  for (const Entry& e : table) {
    const int n = number(e);
    if (n < 1 || n > static_cast<int>(N) || seen[static_cast<std::size_t>(n)]) return false;
    seen[static_cast<std::size_t>(n)] = true;
  }
  return true;
}

template <std::size_t N>
bool NumbersInTable(const std::array<FreData, N>& table) {
  return NumbersInTable(table, [](const FreData& r) { return static_cast<int>(r.CHNo); });
}

bool NormalNumbersValid(const std::vector<FreData>& channels) {
  std::array<bool, MaxNormalChannels + 1> seen{};
  for (const FreData& r : channels) {
    if (r.CHNo < 1 || r.CHNo > MaxNormalChannels || seen[static_cast<std::size_t>(r.CHNo)]) return false;
    seen[static_cast<std::size_t>(r.CHNo)] = true;
  }
  return true;
}

// The files of a set: the file the record goes to (a symbolic link followed), its channel file
// and, in test mode, its test data file, all beside the record's file.
struct SetFiles {
  QString Data;
  QString Channels;
  QString Test;  // empty outside test mode
};

// The files of the set at `dataPath`, or false when one would be missing or be the data file
// itself, or the links of the path lead nowhere.
bool FilesOf(const QString& dataPath, bool testMode, bool writing, SetFiles& files, FileFailure* failure) {
  const QStringList set = DataFileSetPaths(dataPath);
  if (set.isEmpty() && !dataPath.isEmpty()) return FailWithErrno(failure, ELOOP, writing, dataPath);
  if (set.isEmpty() || set[1].isEmpty()) return Fail(failure, FileFault::Missing, dataPath);
  files = SetFiles{set[0], set[1], QString()};
  if (SameFilePath(files.Channels, files.Data)) return Fail(failure, FileFault::OwnCompanion, dataPath);
  if (testMode) {
    files.Test = set[2];
    if (files.Test.isEmpty() || SameFilePath(files.Test, files.Data) || SameFilePath(files.Test, files.Channels)) {
      return Fail(failure, FileFault::OwnCompanion, dataPath);
    }
  }
  return true;
}

// Reads and checks the record and the channels of a set.
std::unique_ptr<DataFileSet> ReadSet(const SetFiles& files, BandVariantCheck check, FileFailure* failure) {
  std::unique_ptr<::RadioData> radio = ReadDataFileRecord(files.Data, check, failure);
  if (!radio) return nullptr;

  auto set = std::make_unique<DataFileSet>();
  set->Radio = *radio;
  const int count = radio->NormalCHCount;
  const std::optional<QByteArray> channelBytes =
      ReadFileStart(files.Channels, static_cast<qint64>(count) * FreDataDiskSize, failure);
  if (!channelBytes) return nullptr;
  set->Channels.resize(static_cast<std::size_t>(count));
  ByteReader reader(*channelBytes);
  for (FreData& r : set->Channels) reader(r);
  if (!reader.Ok() || !NormalNumbersValid(set->Channels)) {
    Fail(failure, FileFault::NotThisRadio, files.Channels);
    return nullptr;
  }
  return set;
}

// One file of a save: its new content waits in a temporary until every file of the set is
// written, and what it held before is kept so that a set committed only in part can be put back.
struct StagedFile {
  explicit StagedFile(const QString& path) : File(path) {}
  QSaveFile File;
  std::optional<QByteArray> Before;  // nothing when there was no file
  bool Committed = false;
};

// Opens the temporary and gives it the new front at once. Like the records they hold, the files
// are overwritten in place and not shortened: what a longer earlier file held past the new bytes
// stays and is never read.
bool Stage(StagedFile& staged, const QByteArray& head, FileFailure* failure) {
  const QString path = staged.File.fileName();
  switch (KindOfPath(path)) {
    case PathKind::Missing: break;
    case PathKind::RegularFile:
      staged.Before = ReadRegularFile(path, failure);
      if (!staged.Before) return false;
      break;
    case PathKind::Other: return FailForOtherKind(failure, path, true);
  }
  QByteArray bytes = head;
  if (staged.Before && staged.Before->size() > head.size()) bytes += staged.Before->mid(head.size());
  return StageSave(staged.File, bytes, failure);
}

// Puts a committed file back as it was; when that cannot be done the new file is removed, so an
// old data file is never left to open as whole beside a channel file it was not saved with.
void Restore(StagedFile& staged) {
  const QString path = staged.File.fileName();
  if (staged.Before && SaveWholeFile(path, *staged.Before)) return;
  QFile::remove(path);
}

}  // namespace

void FileErrorReport::Show(const FileFailure& failure) const {
  if (Failure) *Failure = failure;
  if (!Notify) return;
  QString text = Text;
  if (Lang && failure.Failed()) text += QLatin1Char('\n') + FileFailureLine(*Lang, failure);
  Notify->Show(text, Title, Notifier::Icon::None, Notifier::Buttons::Ok);
}

FileErrorReport MakeFileErrorReport(Notifier& notify, const BuiltInMessages& messages, const LangTexts& lang,
                                    const QString& title) {
  return FileErrorReport{&notify, InLang(messages.FileErrorText, lang.LangIndex), title, &lang};
}

std::unique_ptr<::RadioData> ReadDataFileRecord(const QString& dataPath, BandVariantCheck check,
                                                FileFailure* failure) {
  auto radio = std::make_unique<::RadioData>();
  const std::optional<QByteArray> bytes = ReadFileStart(dataPath, RadioDataDiskSize, failure);
  if (!bytes) return nullptr;
  const auto notOurs = [&] {
    Fail(failure, FileFault::NotThisRadio, dataPath);
    return nullptr;
  };
  if (!FromBytes(*bytes, *radio)) return notOurs();
  // A read from the radio adopts whatever band byte the radio reports (the band rules treat any
  // code but 1 as variant 0), so a file saved after it must open again.
  if (check == BandVariantCheck::Required && (radio->BandVariant < 0 || radio->BandVariant > MaxBandCode)) {
    return notOurs();
  }
  if (radio->NormalCHCount < 0 || radio->NormalCHCount > MaxNormalChannels) return notOurs();
  if (!NumbersInTable(radio->LimitChannels) ||
      !NumbersInTable(radio->TvList, [](const TvEntry& e) { return static_cast<int>(e.TvNo); })) {
    return notOurs();
  }
  for (const HyperSet& hyper : radio->HyperSets) {
    if (!NumbersInTable(hyper.HyperCH)) return notOurs();
  }
  return radio;
}

std::unique_ptr<DataFileSet> ReadDataFileSet(const QString& dataPath, BandVariantCheck check, FileFailure* failure) {
  SetFiles files;
  if (!FilesOf(dataPath, false, false, files, failure)) return nullptr;
  return ReadSet(files, check, failure);
}

bool IsOpenDataFileSet(const ConfigData& cfg, const QString& path) {
  return cfg.DataFileUntitled == 0 && IsInDataFileSet(cfg.DataFileName, path);
}

bool SaveDataFileAs(ConfigData& cfg, const QString& path, const FileErrorReport& report) {
  return SaveDataFileAs(cfg, path, report, [](QSaveFile& file) { return file.commit(); });
}

bool SaveDataFileAs(ConfigData& cfg, const QString& path, const FileErrorReport& report, const CommitStep& commit) {
  const bool testMode = cfg.TestModeEnabled != 0;
  SetFiles files;
  FileFailure failure;
  if (!FilesOf(path, testMode, true, files, &failure)) {
    report.Show(failure);
    return false;
  }
  // Saved under another name, the set leaves the open one alone: the channel file of "radio.bak"
  // is "radio.fre", and writing it would pair the open data file with channels it was not saved
  // with. The open data file itself, under any name, is saved again.
  if (!SameFilePath(path, cfg.DataFileName)) {
    for (const QString& member : {path, files.Channels, files.Test}) {
      if (!member.isEmpty() && IsOpenDataFileSet(cfg, member)) {
        Fail(&failure, FileFault::OpenDataFile, member);
        report.Show(failure);
        return false;
      }
    }
  }

  // What the saved copy becomes once the files are written.
  auto radio = std::make_unique<::RadioData>(cfg.RadioData);
  radio->BandVariant = cfg.BandVariant;
  const int count = std::clamp<int>(radio->NormalCHCount, 0, MaxNormalChannels);
  radio->NormalCHCount = static_cast<int16_t>(count);
  ByteWriter channels(static_cast<std::size_t>(count) * FreDataDiskSize);
  for (int i = 0; i < count; ++i) channels(cfg.NormalChannels[static_cast<std::size_t>(i)]);
  const QByteArray testBytes(reinterpret_cast<const char*>(cfg.FactoryTestData.data()), FactoryTestDataSize);

  // Every file is written out in full before the first one replaces its old file, so a full disk
  // or a size limit fails the save with all old files untouched. The data file is committed last:
  // it holds the count. Should its rename still fail, the companions already committed are put
  // back as they were (or removed), so the old data file never opens with new channels.
  // All of it under the set's lock: another program's save of the same set waits, so the files
  // committed here are never paired with one of its files.
  StagedFile freFile(files.Channels);
  StagedFile tedFile(files.Test);
  StagedFile dataFile(files.Data);
  std::vector<StagedFile*> order{&freFile};
  if (testMode) order.push_back(&tedFile);
  order.push_back(&dataFile);
  SaveTurn lock;
  if (!lock.Take(files.Data, &failure)) {
    report.Show(failure);
    return false;
  }
  bool ok = Stage(freFile, channels.Take(), &failure) && (!testMode || Stage(tedFile, testBytes, &failure)) &&
            Stage(dataFile, ToBytes(*radio), &failure);
  for (StagedFile* staged : order) {
    if (!ok) break;
    errno = 0;
    ok = commit(staged->File) || FailWithErrno(&failure, errno, true, staged->File.fileName());
    staged->Committed = ok;
  }
  if (!ok) {
    for (StagedFile* staged : order) {
      if (staged->Committed) Restore(*staged);
      else staged->File.cancelWriting();
    }
    lock.Release();  // not held while the message waits for the user
    report.Show(failure);
    return false;
  }

  CopyToOldData(cfg);
  if (testMode) cfg.TestDataPath = files.Test;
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
  SetFiles files;
  FileFailure failure;
  if (!FilesOf(path, testMode, false, files, &failure)) {
    report.Show(failure);
    return false;
  }
  // Read in the set's turn, so a save of another program is never caught half committed.
  SaveTurn lock;
  std::unique_ptr<DataFileSet> set;
  if (lock.Take(files.Data, &failure)) set = ReadSet(files, BandVariantCheck::Required, &failure);
  if (!set) {
    lock.Release();
    report.Show(failure);
    return false;
  }
  // The test bytes only go with the data: a test data file that is missing or cannot be read
  // (too short, not a regular file) is passed over and the test bytes in use stay.
  FactoryTestBytes testBytes = cfg.SavedFactoryTestData;
  TestFileRead testRead = TestFileRead::Missing;
  if (testMode) testRead = ReadTestDataFile(cfg, files.Test, testBytes);
  lock.Release();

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
