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
#include <QCryptographicHash>
#include <QDir>

#include <algorithm>
#include <cerrno>
#include <array>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>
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

// The files of the set at `dataPath`, resolved once, or false when one would be missing or be the
// data file itself, or the links of the path lead nowhere. The test data file counts only in test
// mode; outside it, it is still named, for finishing a save cut short that wrote it.
bool FilesOf(const QString& dataPath, bool testMode, DataFilePaths& files, FileFailure* failure) {
  files = DataFilePathsOf(dataPath);
  if (files.Empty() && !dataPath.isEmpty()) return FailWithErrno(failure, ELOOP, false, dataPath);
  if (files.Empty() || CompanionPath(files.Record, QStringLiteral("fre")).isEmpty()) {
    return Fail(failure, FileFault::Missing, dataPath);
  }
  // A companion that is itself a link in a loop reaches no file.
  if (files.Channels.isEmpty() || (testMode && files.Test.isEmpty())) {
    return FailWithErrno(failure, ELOOP, false, dataPath);
  }
  if (SameFilePath(files.Channels, files.Record)) return Fail(failure, FileFault::OwnCompanion, dataPath);
  if (testMode && (SameFilePath(files.Test, files.Record) || SameFilePath(files.Test, files.Channels))) {
    return Fail(failure, FileFault::OwnCompanion, dataPath);
  }
  return true;
}

// Reads and checks the record and the channels of a set.
std::unique_ptr<DataFileSet> ReadSet(const DataFilePaths& files, BandVariantCheck check, FileFailure* failure) {
  std::unique_ptr<::RadioData> radio = ReadDataFileRecord(files.Record, check, failure);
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

// A save of a set commits its files one rename at a time. So that a save cut short between them
// (killed, a crash, a power cut) never leaves a set that opens as whole with files of two saves,
// the save first writes every new file into a temporary of its own, then writes the commit
// journal beside the record (".radio.dat.taldrin-commit") naming each temporary, the file it
// replaces and the size and hash of the new content, and removes the journal only once every
// rename is done. An open (or the next save) that finds the journal finishes the commit; when it
// cannot, the open fails and says that the last save did not finish.
//
// The temporaries of these saves are ".<file name>.taldrin-save.XXXXXX" beside the file each one
// replaces: no other writer uses that infix, so the next save (holding the set's turn) removes
// those that a save which no longer runs left behind.
const QString SaveInfix = QStringLiteral("taldrin-save");
const QByteArray JournalHead = "taldrin-commit 1";

QString JournalPath(const QString& recordPath) { return HiddenBeside(recordPath, QStringLiteral("taldrin-commit")); }

// One file of a journal: the temporary, the file it replaces, the new content's size and hash.
struct JournalEntry {
  QString Temp;
  QString Target;
  qint64 Size = 0;
  QByteArray Hash;  // Sha256, hex
};

QByteArray HashOf(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray JournalText(const std::vector<JournalEntry>& entries) {
  QByteArray text = JournalHead + '\n';
  for (const JournalEntry& e : entries) {
    text += QFile::encodeName(e.Temp).toPercentEncoding() + ' ' + QFile::encodeName(e.Target).toPercentEncoding() +
            ' ' + QByteArray::number(e.Size) + ' ' + e.Hash + '\n';
  }
  return text;
}

// True when the temporary's name is one a save of the set gives next to `target`.
bool IsSaveTempOf(const QString& temp, const QString& target) {
  const QString prefix = HiddenBeside(target, SaveInfix) + QLatin1Char('.');
  return temp.startsWith(prefix) && !temp.mid(prefix.size()).contains(QLatin1Char('/'));
}

// The entries of the journal, each for a file of `files`; nothing when the journal is not one a
// save of this set wrote.
std::optional<std::vector<JournalEntry>> ParseJournal(const QByteArray& text, const DataFilePaths& files) {
  QList<QByteArray> lines = text.split('\n');
  if (lines.size() < 2 || lines.takeFirst() != JournalHead || !lines.takeLast().isEmpty()) return std::nullopt;
  std::vector<JournalEntry> entries;
  for (const QByteArray& line : lines) {
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() != 4) return std::nullopt;
    JournalEntry e{QFile::decodeName(QByteArray::fromPercentEncoding(fields[0])),
                   QFile::decodeName(QByteArray::fromPercentEncoding(fields[1])), 0, fields[3]};
    bool ok = false;
    e.Size = fields[2].toLongLong(&ok);
    const bool ofTheSet = e.Target == files.Record || e.Target == files.Channels || e.Target == files.Test;
    if (!ok || e.Size < 0 || !ofTheSet || !IsSaveTempOf(e.Temp, e.Target)) return std::nullopt;
    entries.push_back(e);
  }
  return entries;
}

// True when the regular file at `path` holds the entry's new content.
bool HoldsNewContent(const QString& path, const JournalEntry& entry) {
  const std::optional<QByteArray> bytes = ReadRegularFile(path);
  return bytes && bytes->size() == entry.Size && HashOf(*bytes) == entry.Hash;
}

// Finishes the commit of a save of the set that was cut short, if one was: each temporary still
// there takes its file's place, and each file whose temporary is gone must hold its new content
// already. False, with the journal kept, when that cannot be done: the set is then not whole.
bool FinishCutShortSave(const DataFilePaths& files, FileFailure* failure) {
  const QString journal = JournalPath(files.Record);
  struct stat info {};
  if (::lstat(QFile::encodeName(journal).constData(), &info) != 0) return true;
  const auto cutShort = [&] { return Fail(failure, FileFault::SaveCutShort, files.Record); };
  const std::optional<QByteArray> text = ReadRegularFile(journal);
  if (!text) return cutShort();
  const std::optional<std::vector<JournalEntry>> entries = ParseJournal(*text, files);
  if (!entries) return cutShort();
  std::vector<QString> folders{FolderPart(journal)};
  for (const JournalEntry& e : *entries) {
    if (HoldsNewContent(e.Temp, e)) {
      if (::rename(QFile::encodeName(e.Temp).constData(), QFile::encodeName(e.Target).constData()) != 0) {
        return cutShort();
      }
    } else if (!HoldsNewContent(e.Target, e)) {
      return cutShort();
    }
    folders.push_back(FolderPart(e.Target));
  }
  for (const QString& folder : folders) SyncFolder(folder);
  // Whole again: the journal goes. Should it stay (a folder that takes no change), the next open
  // finds every file holding its new content and opens all the same.
  if (::unlink(QFile::encodeName(journal).constData()) == 0) SyncFolder(FolderPart(journal));
  return true;
}

// Removes the temporaries that saves of the set left behind (killed before they committed):
// every one beside the files of the set, and beside the journal.
void RemoveLeftTemporaries(const DataFilePaths& files) {
  std::vector<QString> targets;
  for (const QString& target : {files.Record, files.Channels, files.Test, JournalPath(files.Record)}) {
    if (!target.isEmpty()) targets.push_back(target);
  }
  // Each folder is listed once, and every name is compared as it stands: no wildcard of the
  // listing reads a "[" or a "*" of the user's file name.
  std::vector<QString> folders;
  for (const QString& target : targets) {
    if (std::find(folders.begin(), folders.end(), FolderPart(target)) == folders.end()) {
      folders.push_back(FolderPart(target));
    }
  }
  for (const QString& folder : folders) {
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
      const QString path = InFolder(folder, name);
      if (std::any_of(targets.begin(), targets.end(), [&](const QString& t) { return IsSaveTempOf(path, t); })) {
        QFile::remove(path);
      }
    }
  }
}

// One file of a save: its new content waits in a temporary until every file of the set is
// written, and what it held before is kept so that a set committed only in part can be put back.
struct StagedFile {
  explicit StagedFile(const QString& path) : File(path, SaveInfix) {}
  StagedWrite File;
  std::optional<QByteArray> Before;  // nothing when there was no file
  JournalEntry Entry;
};

// Writes the temporary with the new front. Like the records they hold, the files are overwritten
// in place and not shortened: what a longer earlier file held past the new bytes stays and is never
// read.
bool Stage(StagedFile& staged, const QByteArray& head, FileFailure* failure) {
  const QString path = staged.File.Target();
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
  if (!staged.File.Write(bytes, failure)) return false;
  staged.Entry = JournalEntry{staged.File.TempPath(), path, bytes.size(), HashOf(bytes)};
  return true;
}

// Puts a committed file back as it was; when that cannot be done the new file is removed, so an
// old data file is never left to open as whole beside a channel file it was not saved with. True
// when the file is back as it was.
bool Restore(StagedFile& staged) {
  const QString path = staged.File.Target();
  if (staged.Before && SaveWholeFile(path, *staged.Before)) return true;
  return QFile::remove(path) && !staged.Before;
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
  DataFilePaths files;
  if (!FilesOf(dataPath, false, files, failure)) return nullptr;
  // Read in the set's turn, so a save of another program is never caught half committed, and
  // one that was cut short is finished first.
  SaveTurn lock;
  if (!lock.Take(files.Record, failure) || !FinishCutShortSave(files, failure)) return nullptr;
  return ReadSet(files, check, failure);
}

bool IsOpenDataFileSet(const ConfigData& cfg, const QString& path) {
  return cfg.DataFileUntitled == 0 && IsInDataFileSet(cfg.DataFileName, path);
}

bool SaveDataFileAs(ConfigData& cfg, const QString& path, const FileErrorReport& report) {
  return SaveDataFileAs(cfg, path, report, [](StagedWrite& file) { return file.Commit(); });
}

bool SaveDataFileAs(ConfigData& cfg, const QString& path, const FileErrorReport& report, const CommitStep& commit) {
  const bool testMode = cfg.TestModeEnabled != 0;
  DataFilePaths files;
  FileFailure failure;
  if (!FilesOf(path, testMode, files, &failure)) {
    report.Show(failure);
    return false;
  }
  // Saved under another name, the set leaves the open one alone: the channel file of "radio.bak"
  // is "radio.fre", and writing it would pair the open data file with channels it was not saved
  // with. The open data file itself, under any name, is saved again.
  if (!SameFilePath(path, cfg.DataFileName)) {
    for (const QString& member : {path, files.Channels, testMode ? files.Test : QString()}) {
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

  // Every file is written out in full (and flushed to the disk) before the first one replaces its
  // old file, so a full disk or a size limit fails the save with all old files untouched. Then the
  // commit journal names them, and the renames follow, the data file last: it holds the count.
  // Should a rename fail, the files already committed are put back as they were (or removed), so
  // the old data file never opens with new channels; should the save be cut short, the journal
  // lets the next open finish it. All of it under the set's lock: another program's save of the
  // same set waits, so the files committed here are never paired with one of its files.
  StagedFile freFile(files.Channels);
  StagedFile tedFile(files.Test);
  StagedFile dataFile(files.Record);
  std::vector<StagedFile*> order{&freFile};
  if (testMode) order.push_back(&tedFile);
  order.push_back(&dataFile);
  SaveTurn lock;
  if (!lock.Take(files.Record, &failure)) {
    report.Show(failure);
    return false;
  }
  // A save of this set cut short before is finished first; one that cannot be finished is
  // overwritten whole by this one.
  const bool wasWhole = FinishCutShortSave(files, nullptr);
  bool ok = Stage(freFile, channels.Take(), &failure) && (!testMode || Stage(tedFile, testBytes, &failure)) &&
            Stage(dataFile, ToBytes(*radio), &failure);
  std::vector<JournalEntry> entries;
  for (const StagedFile* staged : order) entries.push_back(staged->Entry);
  const QString journal = JournalPath(files.Record);
  {
    StagedWrite journalFile(journal, SaveInfix);
    ok = ok && journalFile.Write(JournalText(entries), &failure) && journalFile.Commit(&failure);
  }
  if (ok) SyncFolder(FolderPart(journal));
  const bool journalWritten = ok;
  for (StagedFile* staged : order) {
    if (!ok) break;
    errno = 0;
    ok = commit(staged->File) || FailWithErrno(&failure, errno, true, staged->File.Target());
  }
  if (!ok) {
    bool whole = true;
    for (StagedFile* staged : order) {
      if (staged->File.Committed()) whole = Restore(*staged) && whole;
      else staged->File.Drop();
    }
    // The journal goes only once the old set is whole again; otherwise the next open says that
    // this save did not finish.
    if (journalWritten && whole && wasWhole) QFile::remove(journal);
    lock.Release();  // not held while the message waits for the user
    report.Show(failure);
    return false;
  }
  for (const StagedFile* staged : order) SyncFolder(FolderPart(staged->File.Target()));
  QFile::remove(journal);
  SyncFolder(FolderPart(journal));
  RemoveLeftTemporaries(files);
  lock.Release();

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
  DataFilePaths files;
  FileFailure failure;
  if (!FilesOf(path, testMode, files, &failure)) {
    report.Show(failure);
    return false;
  }
  // Read in the set's turn, so a save of another program is never caught half committed, and
  // one that was cut short is finished first.
  SaveTurn lock;
  std::unique_ptr<DataFileSet> set;
  if (lock.Take(files.Record, &failure) && FinishCutShortSave(files, &failure)) {
    set = ReadSet(files, BandVariantCheck::Required, &failure);
  }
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
