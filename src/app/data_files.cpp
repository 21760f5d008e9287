#include "app/data_files.h"

#include "app/band_rules.h"
#include "app/builtin_texts.h"
#include "app/commit_journal.h"
#include "storage/file_names.h"
#include "app/file_start.h"
#include "app/lang_texts.h"
#include "app/main_redraw.h"
#include "app/notifier.h"
#include "storage/safe_files.h"
#include "storage/save_turn.h"
#include "app/saved_copy.h"
#include "app/test_data_files.h"
#include "app/file_failure_text.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QDir>

#include <algorithm>
#include <cerrno>
#include <array>
#include <iterator>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool NormalNumbersValid(const std::vector<FreData>& channels) {
  std::array<bool, MaxNormalChannels + 1> seen{};
  for (const FreData& r : channels) {
    if (r.CHNo < 1 || r.CHNo > MaxNormalChannels || seen[static_cast<std::size_t>(r.CHNo)]) return false;
    seen[static_cast<std::size_t>(r.CHNo)] = true;
  }
  return true;
}

// What the set's test data file is to a step: written (a save in test mode), read when there is
// one (an open in test mode), or only named, for finishing a save cut short that wrote it.
enum class TestFile { Written, ReadIfAny, Named };

// The files of the set at `dataPath`, resolved once, or false when one would be missing or be the
// data file itself, or the links of a path the step needs lead nowhere (that path is named).
bool FilesOf(const QString& dataPath, TestFile test, DataFilePaths& files, FileFailure* failure) {
  const bool testMode = test != TestFile::Named;
  // A name the system refuses for its length alone is refused at once, as the system would.
  if (NameTooLongForSystem(dataPath)) return FailWithErrno(failure, ENAMETOOLONG, false, dataPath);
  files = DataFilePathsOf(dataPath);
  if (files.Empty() && !dataPath.isEmpty()) return FailWithErrno(failure, ELOOP, false, dataPath);
  if (files.Empty() || CompanionPath(files.Record, QStringLiteral("fre")).isEmpty()) {
    return Fail(failure, FileFault::Missing, dataPath);
  }
  // A companion that is itself a link in a loop reaches no file: the open and the save name it.
  if (files.Channels.isEmpty()) {
    return FailWithErrno(failure, ELOOP, false, CompanionPath(files.Record, QStringLiteral("fre")));
  }
  if (testMode && files.Test.isEmpty()) {
    return FailWithErrno(failure, ELOOP, false, CompanionPath(files.Record, QStringLiteral(".ted")));
  }
  // A record's path that reaches a device, a pipe or a folder is named before anything is made
  // beside it (a lock, a temporary in /dev).
  struct stat record {};
  if (::stat(QFile::encodeName(files.Record).constData(), &record) == 0 && !S_ISREG(record.st_mode)) {
    return Fail(failure, FileFault::NotRegularFile, files.Record);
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
      ReadFileStart(files.Channels, static_cast<qint64>(count) * FreDataDiskSize, LargestChannelFile, failure);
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
// The file is the plan's, written as planned: never resolved again, and failing the save, named,
// when it is no longer what the plan saw (a link put in its place since).
struct StagedFile {
  StagedFile(const QString& path, CommitJournal::Role role)
      : File(path, QLatin1String(CommitJournal::SaveInfix), StagedWrite::Reach::AsPlanned), Of(role) {}
  StagedWrite File;
  CommitJournal::Role Of;
  std::optional<QByteArray> Before;  // nothing when there was no file
  CommitJournal::Entry Entry;
};

// Writes the temporary: the new bytes, then what a longer earlier file held past them, so a save
// never shortens a file (WithNewStart, the one writer that keeps an old tail). The old file is not
// written: the temporary takes its name at the commit. An old file longer than any file of its
// kind (LargestFile) is not this radio's: it is not read, and the save writes nothing. The file is
// looked at as the plan named it: a link there now was put since the plan (ChangedSincePlanned).
bool Stage(StagedFile& staged, const QByteArray& head, FileFailure* failure) {
  const QString path = staged.File.Target();
  if (!staged.File.StillAsPlanned(failure)) return false;
  const std::optional<QByteArray> bytes =
      WithNewStart(path, head, CommitJournal::LargestFile(staged.Of), failure, &staged.Before);
  if (!bytes || !staged.File.Write(*bytes, failure)) return false;
  staged.Entry =
      CommitJournal::Entry{staged.Of, path, staged.File.TempPath(), CommitJournal::ContentOf(*bytes), std::nullopt};
  if (staged.Before) staged.Entry.Old = CommitJournal::ContentOf(*staged.Before);
  return true;
}

// Puts a committed file back as it was (a file that was not there before goes again). True when
// the file is back as it was. When it cannot be put back, the new file stays, and so do the
// journal and the temporaries of the files not committed yet: the next open then finishes this
// save, or says that it did not finish. A file of the user's is never removed for a failed step.
bool Restore(StagedFile& staged) {
  const QString path = staged.File.Target();
  if (staged.Before) {
    StagedWrite back(path, QLatin1String(StagedWrite::PlainInfix), StagedWrite::Reach::AsPlanned);
    return back.Write(*staged.Before) && back.Commit();
  }
  return ::unlink(QFile::encodeName(path).constData()) == 0;
}

// What the files of a save hold, made from the working data before the set's turn is taken.
struct NewContent {
  std::unique_ptr<::RadioData> Radio;  // the record, which the saved copy becomes once written
  QByteArray Channels;
  QByteArray Test;
};

NewContent NewContentOf(const ConfigData& cfg) {
  NewContent content;
  content.Radio = std::make_unique<::RadioData>(cfg.RadioData);
  content.Radio->BandVariant = cfg.BandVariant;
  const int count = std::clamp<int>(content.Radio->NormalCHCount, 0, MaxNormalChannels);
  content.Radio->NormalCHCount = static_cast<int16_t>(count);
  ByteWriter channels(static_cast<std::size_t>(count) * FreDataDiskSize);
  for (int i = 0; i < count; ++i) channels(cfg.NormalChannels[static_cast<std::size_t>(i)]);
  content.Channels = channels.Take();
  content.Test = QByteArray(reinterpret_cast<const char*>(cfg.FactoryTestData.data()), FactoryTestDataSize);
  return content;
}

// The files of one save on their way in, in the order they are committed: the channel file, the
// test data file (test mode), the data file last: it holds the count.
struct StagedSet {
  StagedSet(const DataFilePaths& files, bool testMode)
      : Channels(files.Channels, CommitJournal::Role::Channels),
        Test(files.Test, CommitJournal::Role::Test),
        Record(files.Record, CommitJournal::Role::Record),
        TestMode(testMode) {
    Order.push_back(&Channels);
    if (testMode) Order.push_back(&Test);
    Order.push_back(&Record);
  }
  StagedFile Channels;
  StagedFile Test;
  StagedFile Record;
  bool TestMode;
  std::vector<StagedFile*> Order;
};

// What a save at work shows to a step that runs without the set's lock, for a moment: its new
// copies held (Busy), or one of them renamed away under the finish of its journal (by that save
// itself, or by a third program finishing it too). Looked at again after a pause. On a disk
// without locks a read also waits out a journal it cannot finish (a save putting its set back).
enum class Step { Save, Read };
bool SaveAtWork(const SaveTurn& lock, CommitJournal::Finish finished, const FileFailure& failure, Step step) {
  using Finish = CommitJournal::Finish;
  if (finished == Finish::Busy) return true;
  if (lock.Held()) return false;
  if (step == Step::Read && lock.NoLocks() && (finished == Finish::CutShort || finished == Finish::Unfinished)) {
    return true;
  }
  // A name that changed between its look and its open (EAGAIN) was changed by that save too.
  return finished == Finish::Failed &&
         ((failure.Fault == FileFault::Missing && failure.SystemError == ENOENT) || failure.SystemError == EAGAIN);
}

// The failure of a step that kept meeting a save at work until the wait was over: another program
// is saving the set; on a disk without locks, it may be.
FileFailure StillSavedMeanwhile(const SaveTurn& lock, const DataFilePaths& files) {
  if (!lock.NoLocks()) return FileFailure{FileFault::BeingSaved, files.Record};
  FileFailure maybe{FileFault::MaybeSavedMeanwhile, files.Record};
  maybe.Journal = CommitJournal::PathOf(files.Record);
  return maybe;
}

// Takes the set's turn and finishes a save of it cut short before; one that cannot be finished is
// overwritten whole by this one (`wasWhole` false). Something else at the journal's name, a
// journal of the program's that does not say how to finish its save, one that cannot be looked
// at or read, and a finished one that could not be removed stop the save. A save at work met
// (without the lock) is waited for, as the lock is.
bool TakeTurn(const DataFilePaths& files, SaveTurn& lock, bool& wasWhole, FileFailure* failure) {
  if (!lock.Take(files.Record, failure, SaveTurn::Purpose::Saving)) return false;
  const QDeadlineTimer deadline(SaveTurn::Wait);
  CommitJournal::Finish before = CommitJournal::FinishCutShortSave(files, failure);
  while (SaveAtWork(lock, before, *failure, Step::Save)) {
    if (deadline.hasExpired()) {
      *failure = StillSavedMeanwhile(lock, files);
      return false;
    }
    SaveTurn::PauseBetweenLooks();
    before = CommitJournal::FinishCutShortSave(files, failure);
  }
  // A finished journal that could not be removed stops the save too: its own journal would have
  // to take that name.
  if (before == CommitJournal::Finish::InTheWay || before == CommitJournal::Finish::Failed ||
      before == CommitJournal::Finish::Unfinished || before == CommitJournal::Finish::JournalLeft) {
    return false;
  }
  wasWhole = before == CommitJournal::Finish::Whole;
  *failure = FileFailure{};
  return true;
}

// Writes every file of the set out in full (and flushes it to the disk) before the first one
// replaces its old file, so a full disk or a size limit fails the save with all old files
// untouched.
bool StageAll(StagedSet& set, const NewContent& content, FileFailure* failure) {
  const auto stage = [&](StagedFile& staged, const QByteArray& head) { return Stage(staged, head, failure); };
  return stage(set.Channels, content.Channels) && (!set.TestMode || stage(set.Test, content.Test)) &&
         stage(set.Record, ToBytes(*content.Radio));
}

// The journal a save wrote, and whether the save runs holding the set's lock.
struct SaveJournal {
  bool Written = false;
  CommitJournal::Identity Id;
  bool LockHeld = true;
};

// The commit journal names the staged files, then the renames follow in the set's order. On a
// disk without locks another program's open or save may finish this save's journal meanwhile: a
// new copy of the save's that is gone from its name when its rename fails was taken by it
// (`taken`), and the save touches nothing more.
bool CommitAll(StagedSet& set, const DataFilePaths& files, bool wasWhole, const CommitStep& commit,
               SaveJournal& journal, bool& taken, FileFailure* failure) {
  std::vector<CommitJournal::Entry> entries;
  for (const StagedFile* staged : set.Order) entries.push_back(staged->Entry);
  journal.Written = CommitJournal::Write(files, entries, !wasWhole, failure, &journal.Id);
  bool ok = journal.Written;
  for (StagedFile* staged : set.Order) {
    if (!ok) break;
    errno = 0;
    if (!commit(staged->File)) {
      const int error = errno;
      struct stat temp {};
      taken = !journal.LockHeld && ::lstat(QFile::encodeName(staged->File.TempPath()).constData(), &temp) != 0 &&
              errno == ENOENT;
      if (failure) *failure = RenameFailure(staged->File.Target(), error);
      ok = false;
    }
  }
  return ok;
}

// How a put-back ended: the old set back (or as far as it could be), the save's journal finished
// by another program meanwhile (it took a new copy: the files are the save's), or the journal's
// name given to another save meanwhile (nothing put back over it).
enum class PutBackEnd { Done, FinishedByAnother, Overtaken };

// After a failed stage or commit: the files already committed are put back as they were (a file
// that was not there goes again), and the other temporaries go. A set not whole again keeps the
// temporaries its journal names, and the journal, for the next open: it finishes this save or says
// that it did not finish. The journal goes only once the old set is whole again, and only while it
// is this save's own.
//
// Without the lock (a disk without locks), another program may be finishing the journal at this
// moment, renaming the new copies in the journal's order: the new copies not committed go first,
// in that order, so that the put-back and such a finish never both change the set. One already
// gone was taken: the set is this save's, and nothing more is touched. A journal no longer the
// save's is another save's at work: nothing is put back over it.
PutBackEnd PutBack(StagedSet& set, const DataFilePaths& files, const SaveJournal& journal, bool wasWhole) {
  if (journal.Written && !journal.LockHeld) {
    bool taken = false;
    for (StagedFile* staged : set.Order) {
      if (staged->File.Committed()) continue;
      if (taken) staged->File.Keep();
      else taken = !staged->File.Drop();
    }
    if (taken) return PutBackEnd::FinishedByAnother;
    if (!CommitJournal::IsOwn(files, journal.Id)) return PutBackEnd::Overtaken;
  }
  bool whole = true;
  for (StagedFile* staged : set.Order) {
    if (staged->File.Committed()) whole = Restore(*staged) && whole;
  }
  for (StagedFile* staged : set.Order) {
    if (staged->File.Committed()) continue;
    if (whole || !journal.Written) staged->File.Drop();
    else staged->File.Keep();
  }
  if (journal.Written && whole && wasWhole) CommitJournal::RemoveOwn(files, journal.Id);
  return PutBackEnd::Done;
}

// After the last rename: the folders flushed, the journal gone and the temporaries that saves of
// the set which no longer run left behind removed. A folder the disk refuses to flush leaves the
// files in place, unconfirmed: said (NotConfirmed, with the system's reason), and the journal
// stays for the next open, which finds every file new and finishes it once the disk confirms.
std::optional<FileFailure> FinishCommit(const StagedSet& set, const DataFilePaths& files, const SaveJournal& journal) {
  for (const StagedFile* staged : set.Order) {
    const QString folder = FolderPart(staged->File.Target());
    if (const int refused = FlushFolder(folder); refused != 0) {
      FileFailure note{FileFault::NotConfirmed, files.Record};
      note.Folder = folder;
      note.SystemError = refused;
      return note;
    }
  }
  // Only the save's own journal: another save may have the name since (a disk without locks).
  CommitJournal::RemoveOwn(files, journal.Id);
  // The files are in place and confirmed: a removal of the journal the disk does not keep only
  // leaves a journal whose files hold their new content, which the next open removes.
  FlushFolder(FolderPart(CommitJournal::PathOf(files.Record)));
  CommitJournal::RemoveLeftTemporaries(files);
  return std::nullopt;
}

// On a disk without locks, what another program's save at work shows for a moment - its journal,
// a temporary of its renamed away - is no save that did not finish: the failure says that another
// program may be saving the set (the journal named), and the system's reasons of other failures
// stand.
FileFailure WithoutLocks(const SaveTurn& lock, const DataFilePaths& files, FileFailure failure) {
  const bool met = failure.Fault == FileFault::SaveCutShort || failure.Fault == FileFault::JournalUnfinished ||
                   (failure.Fault == FileFault::Missing && failure.SystemError == ENOENT);
  if (!lock.NoLocks() || !met) return failure;
  FileFailure maybe{FileFault::MaybeSavedMeanwhile, files.Record};
  maybe.Journal = CommitJournal::PathOf(files.Record);
  return maybe;
}

// Which file lies at a name, as a read without the lock compares it before and after: a save
// never writes a file of the set in place, it renames a new file over it, and it names its
// journal before that.
struct FileId {
  int Error = 0;  // the look's: ENOENT for nothing there
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = 0;
  struct timespec Changed {};
  struct timespec Modified {};
  bool operator==(const FileId& o) const {
    return Error == o.Error && Device == o.Device && Inode == o.Inode && Size == o.Size &&
           Changed.tv_sec == o.Changed.tv_sec && Changed.tv_nsec == o.Changed.tv_nsec &&
           Modified.tv_sec == o.Modified.tv_sec && Modified.tv_nsec == o.Modified.tv_nsec;
  }
};

FileId IdOf(const QString& path, bool followLinks) {
  FileId id;
  if (path.isEmpty()) return id;
  struct stat st {};
  const QByteArray name = QFile::encodeName(path);
  if ((followLinks ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st)) != 0) {
    id.Error = errno;
    return id;
  }
  return FileId{0, st.st_dev, st.st_ino, st.st_size, st.st_ctim, st.st_mtim};
}

// The journal's name (never followed) and the files of the set.
struct SetLook {
  FileId Journal;
  FileId Files[3];
  bool operator==(const SetLook& o) const {
    return Journal == o.Journal && std::equal(std::begin(Files), std::end(Files), std::begin(o.Files));
  }
};

SetLook LookAtSet(const DataFilePaths& files) {
  return SetLook{IdOf(CommitJournal::PathOf(files.Record), false),
                 {IdOf(files.Record, true), IdOf(files.Channels, true), IdOf(files.Test, true)}};
}

// What a read does after the record and the channels, in the same turn (the test data file of an
// open): false, with the failure, when it fails the read.
using ReadMore = std::function<bool(FileFailure*)>;

// The steps of every read of a set: its files, its turn (held in `lock` for the caller's further
// reads), a save of it cut short finished, its record and channels read (and `more`). Read in the
// set's turn, a save of another program is never caught half committed. Without the turn (a disk
// without locks, a folder that takes no lock file) nothing keeps a save from beginning or ending
// while the set is read: the journal's name and the files are looked at before and after the
// read, and a read that a save crossed (or that met a save's journal) is read again, until the
// wait is over.
std::unique_ptr<DataFileSet> ReadSetInTurn(const QString& dataPath, TestFile test, BandVariantCheck check,
                                           SaveTurn& lock, DataFilePaths& files, FileFailure* failure,
                                           const ReadMore& more = {}) {
  if (!FilesOf(dataPath, test, files, failure) || !lock.Take(files.Record, failure, SaveTurn::Purpose::Reading)) {
    return nullptr;
  }
  const QDeadlineTimer deadline(SaveTurn::Wait);
  for (;; SaveTurn::PauseBetweenLooks()) {
    FileFailure failed;
    CommitJournal::Identity left;
    const CommitJournal::Finish finished = CommitJournal::FinishCutShortSave(files, &failed, &left);
    // A set whose finished journal could not be removed is whole: it is read.
    const bool whole = finished == CommitJournal::Finish::Whole || finished == CommitJournal::Finish::JournalLeft;
    if (!whole && !SaveAtWork(lock, finished, failed, Step::Read)) {
      if (failure) *failure = WithoutLocks(lock, files, failed);
      return nullptr;
    }
    if (whole) {
      const SetLook before = lock.Held() ? SetLook{} : LookAtSet(files);
      failed = FileFailure{};
      std::unique_ptr<DataFileSet> set = ReadSet(files, check, &failed);
      if (set && more && !more(&failed)) set.reset();
      if (!set && failure) *failure = failed;
      if (lock.Held()) return set;
      const SetLook after = LookAtSet(files);
      // A journal there (but the finished one that could not be removed) is a save at work.
      const bool journal = after.Journal.Error == 0 &&
                           !(finished == CommitJournal::Finish::JournalLeft &&
                             after.Journal.Device == left.Device && after.Journal.Inode == left.Inode);
      if (before == after && !journal) return set;
    }
    if (deadline.hasExpired()) {
      if (failure) *failure = StillSavedMeanwhile(lock, files);
      return nullptr;
    }
  }
}

// The failure with the file named as the user names it: the data path given for the record's file,
// the companion spelled beside it for a companion it reaches (a link of the user's); a file the
// user has no name for keeps the path the system reached. A hidden file of the program's (the
// journal, the lock, a new copy) keeps its name, after the user's file it belongs to (Owner).
FileFailure NamedAsGiven(FileFailure failure, const QString& given) {
  if (!failure.Failed() || failure.Path.isEmpty() || given.isEmpty()) return failure;
  const DataFilePaths files = DataFilePathsOf(given);
  const auto absolute = [](const QString& path) {
    return path.startsWith(QLatin1Char('/')) ? path : InFolder(QDir::currentPath(), path);
  };
  const QString named[] = {given, CompanionPath(given, QStringLiteral("fre")), CompanionPath(given, QStringLiteral(".ted"))};
  const QString reachedFiles[] = {files.Record, files.Channels, files.Test};
  const auto asGiven = [&](const QString& reached) {
    for (std::size_t i = 0; i < std::size(named); ++i) {
      if (!reached.isEmpty() && !named[i].isEmpty() && reached == reachedFiles[i] && absolute(named[i]) != reached &&
          ReachedFilePath(named[i]) == reached) {
        return absolute(named[i]);
      }
    }
    return reached;
  };
  if (const std::optional<CommitJournal::HiddenFile> hidden = CommitJournal::HiddenFileOf(files, failure.Path)) {
    using Kind = CommitJournal::HiddenFile::Kind;
    failure.Hidden = hidden->What == Kind::Journal ? HiddenFile::Journal
                     : hidden->What == Kind::Lock  ? HiddenFile::Lock
                                                   : HiddenFile::NewCopy;
    failure.Owner = asGiven(hidden->File);
  } else {
    failure.Path = asGiven(failure.Path);
  }
  return failure;
}

}  // namespace

FileErrorReport FileErrorReport::NamingFilesOf(const QString& dataPath) const {
  FileErrorReport named = *this;
  named.GivenDataPath = dataPath;
  return named;
}

void FileErrorReport::ShowNote(const FileFailure& reached) const {
  const FileFailure note = NamedAsGiven(reached, GivenDataPath);
  if (Failure) *Failure = note;
  if (!Notify || !Lang) return;
  Notify->Show(FileFailureLine(*Lang, note), Title, Notifier::Icon::Exclamation, Notifier::Buttons::Ok);
}

void FileErrorReport::Show(const FileFailure& reached) const {
  const FileFailure failure = NamedAsGiven(reached, GivenDataPath);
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

std::unique_ptr<DataFileSet> ReadDataFileSet(const QString& dataPath, BandVariantCheck check, FileFailure* failure) {
  DataFilePaths files;
  SaveTurn lock;
  FileFailure reached;
  std::unique_ptr<DataFileSet> set = ReadSetInTurn(dataPath, TestFile::Named, check, lock, files, &reached);
  if (!set && failure) *failure = NamedAsGiven(reached, dataPath);
  return set;
}

bool IsOpenDataFileSet(const ConfigData& cfg, const QString& path) {
  return cfg.DataFileUntitled == 0 && IsInDataFileSet(cfg.DataFileName, path);
}

SavePlan PlanSave(const ConfigData& cfg, const QString& path, LookForShared look) {
  SavePlan plan;
  plan.Path = path;
  plan.TestMode = cfg.TestModeEnabled != 0;
  plan.MissingFolder = MissingFolderOf(path);
  FileFailure* failure = &plan.Refusal;
  if (!FilesOf(path, plan.TestMode ? TestFile::Written : TestFile::Named, plan.Files, failure)) return plan;
  // A folder that is not there is named by the data file given, not by the first file staged.
  struct stat folder {};
  const int folderError =
      ::stat(QFile::encodeName(FolderPart(plan.Files.Record)).constData(), &folder) != 0 ? errno
      : S_ISDIR(folder.st_mode)                                                          ? 0
                                                                                         : ENOTDIR;
  if (folderError != 0) {
    FailWithErrno(failure, folderError, true, path);
    return plan;
  }
  // Saved under another name, the set leaves the open one alone: the channel file of "radio.bak"
  // is "radio.fre", and writing it would pair the open data file with channels it was not saved
  // with. The open data file itself, under any name, is saved again.
  if (!SameFilePath(path, cfg.DataFileName)) {
    for (const QString& member : {path, plan.Files.Channels, plan.TestMode ? plan.Files.Test : QString()}) {
      if (!member.isEmpty() && IsOpenDataFileSet(cfg, member)) {
        Fail(failure, FileFault::OpenDataFile, member);
        return plan;
      }
    }
  }
  if (look == LookForShared::Yes) plan.Shared = OtherDataFilesSharing(path, plan.Files, plan.TestMode);
  return plan;
}

bool SaveDataFileAs(ConfigData& cfg, const SavePlan& plan, const FileErrorReport& report) {
  return SaveDataFileAs(cfg, plan, report, [](StagedWrite& file) { return file.Commit(); });
}

bool SaveDataFileAs(ConfigData& cfg, const QString& path, const FileErrorReport& report) {
  return SaveDataFileAs(cfg, PlanSave(cfg, path, LookForShared::No), report);
}

bool SaveDataFileAs(ConfigData& cfg, const QString& path, const FileErrorReport& report, const CommitStep& commit) {
  return SaveDataFileAs(cfg, PlanSave(cfg, path, LookForShared::No), report, commit);
}

// The plan, the new content, the set's turn, each file staged, the journal and the renames, and
// on a failure the committed files put back. All of it under the set's lock: another program's
// save of the same set waits, so the files committed here are never paired with one of its files.
// Should the save be cut short, the journal lets the next open finish it.
bool SaveDataFileAs(ConfigData& cfg, const SavePlan& plan, const FileErrorReport& report, const CommitStep& commit) {
  // A failure is named as the user names the file (radio.fre, not the device a link reaches).
  const FileErrorReport named = report.NamingFilesOf(plan.Path);
  if (plan.Refused()) {
    named.Show(plan.Refusal);
    return false;
  }
  const NewContent content = NewContentOf(cfg);
  FileFailure failure;
  SaveTurn lock;
  bool wasWhole = false;
  if (!TakeTurn(plan.Files, lock, wasWhole, &failure)) {
    lock.Release();
    named.Show(WithoutLocks(lock, plan.Files, failure));
    return false;
  }
  StagedSet staged(plan.Files, plan.TestMode);
  SaveJournal journal;
  journal.LockHeld = lock.Held();
  bool taken = false;
  std::optional<FileFailure> note;
  if (!StageAll(staged, content, &failure) ||
      !CommitAll(staged, plan.Files, wasWhole, commit, journal, taken, &failure)) {
    const PutBackEnd end = taken ? PutBackEnd::FinishedByAnother : PutBack(staged, plan.Files, journal, wasWhole);
    if (end != PutBackEnd::FinishedByAnother) {
      lock.Release();  // not held while the message waits for the user
      named.Show(WithoutLocks(lock, plan.Files, failure));
      return false;
    }
    // Another program finished this save's journal: its new copies not renamed yet are that
    // program's to rename, and the files are this save's. Nothing more is touched.
    for (StagedFile* file : staged.Order) {
      if (!file->File.Committed()) file->File.Keep();
    }
    note = FileFailure{FileFault::FinishedByAnother, plan.Files.Record};
  } else {
    note = FinishCommit(staged, plan.Files, journal);
  }
  lock.Release();

  CopyToOldData(cfg);
  if (plan.TestMode) cfg.TestDataPath = plan.Files.Test;
  cfg.DataFileName = plan.Path;
  cfg.DataFileUntitled = 0;
  if (note) named.ShowNote(*note);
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
  SaveTurn lock;
  // Only a missing test data file keeps the test bytes in use. One that is there but cannot be
  // read (no permission, a read error, no descriptor left, too short, longer than its kind, not a
  // regular file) fails the open, named, as the data and channel files do: passed over, the next
  // save would write the test bytes of the file open before over it. It is read in the same turn
  // as the others, and read again with them.
  FactoryTestBytes testBytes = cfg.SavedFactoryTestData;
  TestFileRead testRead = TestFileRead::Missing;
  const auto readTest = [&](FileFailure* failed) {
    testBytes = cfg.SavedFactoryTestData;
    testRead = testMode ? ReadTestDataFile(cfg, files.Test, testBytes, failed) : TestFileRead::Missing;
    return testRead != TestFileRead::Damaged;
  };
  const std::unique_ptr<DataFileSet> set =
      ReadSetInTurn(path, testMode ? TestFile::ReadIfAny : TestFile::Named, BandVariantCheck::Required, lock, files,
                    &failure, readTest);
  lock.Release();
  if (!set) {
    report.NamingFilesOf(path).Show(failure);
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
