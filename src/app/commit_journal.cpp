#include "app/commit_journal.h"

#include "storage/retried_call.h"
#include "storage/safe_files.h"
#include "storage/save_turn.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace CommitJournal {
namespace {

const QByteArray HeadV1 = "taldrin-commit 1";
const QByteArray HeadV2 = "taldrin-commit 2";
const QByteArray Head = "taldrin-commit 3";
const QByteArray OldWhole = "whole";
const QByteArray OldMixed = "mixed";
const QByteArray NoFile = "none";


QString Infix() { return QString::fromLatin1(SaveInfix); }

// The bytes of a file's front that tell a journal of the program's: its first line, whole.
constexpr qint64 FrontBytes = 32;

// What lies at a path (NameLook: never followed, a FIFO never opened) and, for a regular file
// of at most `bound` bytes, its bytes, read through the descriptor of the very file looked at;
// of a longer regular file only its front is read. Only the file's real size sizes the read.
struct Look {
  bool Exists = false;  // something is there (or the system would not say)
  NameKind Kind = NameKind::Nothing;
  Identity Id;          // the file looked at, when something is there (its text not filled)
  bool Held = false;    // a regular file whose writer holds it (locked): a save at work
  std::optional<QByteArray> Bytes;
  QByteArray Front;  // the first FrontBytes bytes of a regular file (fewer when it is shorter)
  int Error = 0;  // why a look, an open or a read failed: nothing is known of the content
};

Look LookAt(const QString& path, qint64 bound) {
  const NameLook at(QFile::encodeName(path), std::numeric_limits<qint64>::max());
  Look look;
  look.Kind = at.Kind();
  look.Exists = at.Kind() != NameKind::Nothing;
  if (at.Kind() == NameKind::Unknown) look.Error = at.Error();
  if (at.Kind() != NameKind::RegularFile) return look;
  if (at.Descriptor() < 0) {
    // Replaced between the look and the open: read again on the next open.
    look.Error = at.Replaced() ? EAGAIN : at.Error();
    return look;
  }
  look.Id = Identity{at.Stat().st_dev, at.Stat().st_ino, {}};
  // A writer holds its new copy locked from its making to its commit (StagedWrite). A disk without
  // locks tells nothing: held stays false.
  look.Held = Retried([&] { return ::flock(at.Descriptor(), LOCK_SH | LOCK_NB); }) != 0 && errno == EWOULDBLOCK;
  if (at.Stat().st_size > bound) {
    // Never read whole: its front alone tells whether it begins as a journal of the program's.
    QByteArray front(FrontBytes, '\0');
    const ssize_t got = Retried([&] { return ::pread(at.Descriptor(), front.data(), static_cast<std::size_t>(front.size()), 0); });
    if (got < 0) look.Error = errno;
    else look.Front = front.left(got);
    return look;
  }
  // One byte past the size tells a file that grew since it was looked at.
  const qint64 size = std::min<qint64>(at.Stat().st_size, bound);
  QByteArray bytes(size + 1, '\0');
  qint64 done = 0;
  ssize_t n = 0;
  while (done < bytes.size() &&
         (n = Retried([&] { return ::read(at.Descriptor(), bytes.data() + done, static_cast<std::size_t>(bytes.size() - done)); })) > 0) {
    done += n;
  }
  if (n < 0) look.Error = errno;
  else if (done <= bound) look.Bytes = bytes.left(done);
  look.Front = bytes.left(std::min<qint64>(done, FrontBytes));
  return look;
}

bool FailWith(FileFailure* failure, FileFault fault, const DataFilePaths& files) {
  if (failure) {
    *failure = FileFailure{fault, files.Record};
    failure->Journal = PathOf(files.Record);
  }
  return false;
}

// A journal, a file or a temporary that could not be looked at, read or renamed: named, with the
// system's reason.
Finish FailedOn(FileFailure* failure, int error, const QString& path) {
  FailWithErrno(failure, error, false, path);
  return Finish::Failed;
}

// The roles as the journal names them, and the files of the set they stand for.
QByteArray RoleName(Role role) {
  switch (role) {
    case Role::Record: return "dat";
    case Role::Channels: return "fre";
    case Role::Test: return "ted";
  }
  return {};
}

std::optional<Role> RoleNamed(const QByteArray& name) {
  for (const Role role : {Role::Record, Role::Channels, Role::Test}) {
    if (RoleName(role) == name) return role;
  }
  return std::nullopt;
}

QString PathOfRole(Role role, const DataFilePaths& files) {
  switch (role) {
    case Role::Record: return files.Record;
    case Role::Channels: return files.Channels;
    case Role::Test: return files.Test;
  }
  return QString();
}

// A file named by its path in a journal of the first version: its role, when it is a file of the set.
std::optional<Role> RoleOfPath(const QString& target, const DataFilePaths& files) {
  for (const Role role : {Role::Record, Role::Channels, Role::Test}) {
    if (!target.isEmpty() && target == PathOfRole(role, files)) return role;
  }
  return std::nullopt;
}

QByteArray Encoded(const QString& name) { return QFile::encodeName(name).toPercentEncoding(); }
QString Decoded(const QByteArray& field) { return QFile::decodeName(QByteArray::fromPercentEncoding(field)); }

bool IsHash(const QByteArray& hash) {
  return hash.size() == 64 &&
         std::all_of(hash.begin(), hash.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A size of the journal, taken only within what a file of that role can hold.
std::optional<qint64> SizeOf(const QByteArray& field, qint64 largest) {
  bool ok = false;
  const qint64 size = field.toLongLong(&ok);
  if (!ok || size < 0 || size > largest) return std::nullopt;
  return size;
}

// One file of a journal as read: the old content is unknown in journals of earlier versions.
struct ReadEntry {
  Entry File;
  bool OldKnown = true;
};

// NotOurs: not a journal of the program; Unfinished: the program's own first line, then lines no
// save writes.
enum class Kind { NotOurs, Unfinished, OtherSet, Entries };
struct Parsed {
  Kind What = Kind::NotOurs;
  std::vector<ReadEntry> Entries;
  bool OldMixed = false;  // the old files were the mix of a save cut short before
};

// A temporary's name beside `target` as a save makes it, or as an earlier version made it for a
// long name (exactly that shape, so never a path).
bool IsTempOf(const QString& name, const QString& target) {
  return IsTempName(name, target, Infix()) || IsEarlierTempName(name, target, Infix());
}

Parsed ParseV2(const QList<QByteArray>& lines, const DataFilePaths& files) {
  Parsed parsed;
  for (const QByteArray& line : lines) {
    const QList<QByteArray> f = line.split(' ');
    const bool noOld = f.size() == 5 && f[4] == NoFile;
    if (f.size() != 6 && !noOld) return {};
    const std::optional<Role> role = RoleNamed(f[0]);
    if (!role) return {};
    const qint64 largest = LargestFile(*role);
    const std::optional<qint64> size = SizeOf(f[2], largest);
    if (!size || !IsHash(f[3])) return {};
    ReadEntry e;
    e.File.Of = *role;
    e.File.Target = PathOfRole(*role, files);
    if (e.File.Target.isEmpty()) return Parsed{Kind::OtherSet, {}};
    const QString temp = Decoded(f[1]);
    if (!IsTempOf(temp, e.File.Target)) return {};
    e.File.Temp = InFolder(FolderPart(e.File.Target), temp);
    e.File.New = Content{*size, f[3]};
    if (!noOld) {
      const std::optional<qint64> oldSize = SizeOf(f[4], largest);
      if (!oldSize || !IsHash(f[5])) return {};
      e.File.Old = Content{*oldSize, f[5]};
    }
    const bool again = std::any_of(parsed.Entries.begin(), parsed.Entries.end(),
                                   [&](const ReadEntry& other) { return other.File.Target == e.File.Target; });
    if (again) return {};
    parsed.Entries.push_back(e);
  }
  parsed.What = Kind::Entries;
  return parsed;
}

// A journal of an earlier version: absolute paths, the new content only.
Parsed ParseV1(const QList<QByteArray>& lines, const DataFilePaths& files) {
  Parsed parsed;
  for (const QByteArray& line : lines) {
    const QList<QByteArray> f = line.split(' ');
    if (f.size() != 4) return {};
    // Whatever set it names, no file of one holds more than the largest channel file.
    const std::optional<qint64> size = SizeOf(f[2], LargestFile(Role::Channels));
    if (!size || !IsHash(f[3])) return {};
    ReadEntry e;
    e.OldKnown = false;
    e.File.Temp = Decoded(f[0]);
    e.File.Target = Decoded(f[1]);
    e.File.New = Content{*size, f[3]};
    const std::optional<Role> role = RoleOfPath(e.File.Target, files);
    if (!role || *size > LargestFile(*role) || FolderPart(e.File.Temp) != FolderPart(e.File.Target) ||
        !IsTempOf(NamePart(e.File.Temp), e.File.Target)) {
      return Parsed{Kind::OtherSet, {}};
    }
    e.File.Of = *role;
    parsed.Entries.push_back(e);
  }
  parsed.What = Kind::Entries;
  return parsed;
}

// Whether `text` begins with the first line of a journal of the program, of any version: that
// line and its line break, or that line alone (the rest of the file lost).
bool HasOwnHead(const QByteArray& text) {
  for (const QByteArray& head : {Head + ' ' + OldWhole, Head + ' ' + OldMixed, HeadV2, HeadV1}) {
    if (text.startsWith(head + '\n') || text == head) return true;
  }
  return false;
}

Parsed ParseLines(const QByteArray& text, const DataFilePaths& files) {
  QList<QByteArray> lines = text.split('\n');
  if (lines.size() < 3 || !lines.takeLast().isEmpty()) return {};
  const QByteArray head = lines.takeFirst();
  if (head == Head + ' ' + OldWhole || head == Head + ' ' + OldMixed) {
    Parsed parsed = ParseV2(lines, files);
    parsed.OldMixed = head.endsWith(OldMixed);
    return parsed;
  }
  if (head == HeadV2) return ParseV2(lines, files);
  if (head == HeadV1) return ParseV1(lines, files);
  return {};
}

// A journal whose first line is the program's is its own, whatever follows: what it cannot say
// makes it Unfinished, never a file of the user's.
Parsed Parse(const QByteArray& text, const DataFilePaths& files) {
  Parsed parsed = ParseLines(text, files);
  if (parsed.What == Kind::NotOurs && HasOwnHead(text)) parsed.What = Kind::Unfinished;
  return parsed;
}

QByteArray Text(const std::vector<Entry>& entries, bool oldMixed) {
  QByteArray text = Head + ' ' + (oldMixed ? OldMixed : OldWhole) + '\n';
  for (const Entry& e : entries) {
    text += RoleName(e.Of) + ' ' + Encoded(NamePart(e.Temp)) + ' ' +
            QByteArray::number(e.New.Size) + ' ' + e.New.Hash + ' ';
    text += e.Old ? QByteArray::number(e.Old->Size) + ' ' + e.Old->Hash : NoFile;
    text += '\n';
  }
  return text;
}

bool Holds(const Look& look, const Content& content) {
  return look.Bytes && look.Bytes->size() == content.Size && ContentOf(*look.Bytes) == content;
}

// Removes a temporary of the program's: only a regular file no writer holds.
void RemoveTemp(const QString& path) { RemoveLeftTemporary(path); }

// Whether the journal at `name` is `id` (the same file, saying the same): true, false, or the
// system's reason why it could not be looked at (`error`).
bool IsJournal(const QByteArray& name, const Identity& id, int* error) {
  const NameLook at(name, MaxSize);
  *error = at.Kind() == NameKind::Unknown ? at.Error() : 0;
  if (at.Descriptor() < 0 || at.Stat().st_dev != id.Device || at.Stat().st_ino != id.Inode) return false;
  QByteArray bytes(id.Text.size() + 1, '\0');
  const ssize_t got = Retried([&] { return ::pread(at.Descriptor(), bytes.data(), static_cast<std::size_t>(bytes.size()), 0); });
  return got == id.Text.size() && bytes.left(got) == id.Text;
}

// Removes the journal at `path` when it is still `id`: 0 when it was removed or is no longer there
// (or is another's), else the system's reason.
int RemoveIfSame(const QString& path, const Identity& id) {
  const QByteArray name = QFile::encodeName(path);
  int error = 0;
  if (!IsJournal(name, id, &error)) return error;
  return ::unlink(name.constData()) == 0 || errno == ENOENT ? 0 : errno;
}

// The failure of a folder the disk refused to flush (`error`), `path` the file whose change in it
// is not confirmed.
bool FolderNotFlushed(FileFailure* failure, const QString& path, const QString& folder, int error) {
  if (failure) {
    *failure = FileFailure{FileFault::FolderNotFlushed, path};
    failure->Folder = folder;
    failure->SystemError = error;
  }
  return false;
}

}  // namespace

QString PathOf(const QString& recordPath) { return HiddenBeside(recordPath, QStringLiteral("taldrin-commit")); }

qint64 LargestFile(Role role) {
  switch (role) {
    case Role::Record: return LargestDataFile;
    case Role::Channels: return LargestChannelFile;
    case Role::Test: return LargestTestDataFile;
  }
  return 0;
}

Content ContentOf(const QByteArray& bytes) {
  return Content{bytes.size(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()};
}

bool IsOwn(const DataFilePaths& files, const Identity& written) {
  int error = 0;
  return IsJournal(QFile::encodeName(PathOf(files.Record)), written, &error);
}

void RemoveOwn(const DataFilePaths& files, const Identity& written) { RemoveIfSame(PathOf(files.Record), written); }

bool Write(const DataFilePaths& files, const std::vector<Entry>& entries, bool replaceOwn, FileFailure* failure,
           Identity* written) {
  const QString journal = PathOf(files.Record);
  // A journal of the program's own that could not be finished is replaced only by a save that
  // began over it: the old files this one records are the mix that save left.
  const QByteArray text = Text(entries, replaceOwn);
  // Through the one writer, at the journal's name itself (never followed), flushed to the disk:
  // it takes its name only once it is whole, and replaces nothing else there.
  StagedWrite out(journal, Infix(), StagedWrite::Reach::NameItself);
  FileFailure failed;
  if (!out.Write(text, &failed)) {
    if (failure) *failure = failed;  // names the journal, and why
    return false;
  }
  // The file that takes the name, known before the name is given (a commit closes it).
  struct stat own {};
  const Identity id =
      ::fstat(out.Descriptor(), &own) == 0 ? Identity{own.st_dev, own.st_ino, text} : Identity{0, 0, text};
  int error = 0;
  if (replaceOwn) error = out.Commit(&failed) ? 0 : failed.SystemError;
  else error = out.CommitWithoutReplacing();
  if (error == EEXIST) {
    // Something has the name since the save looked: said as what it is, by the same rules as the
    // look before the save. A look that fails says so; a journal of the program's is never
    // called a file of the user's.
    const Look there = LookAt(journal, MaxSize);
    // Nothing there now, or another file since the look: another save's journal had the name
    // and is gone or replaced since (a disk without locks). Never called a file in the way:
    // another program was saving the set meanwhile.
    if (there.Kind == NameKind::Nothing || there.Error == EAGAIN) {
      return FailWith(failure, FileFault::MaybeSavedMeanwhile, files);
    }
    if (there.Kind == NameKind::Unknown || there.Error != 0) {
      return FailWithErrno(failure, there.Error != 0 ? there.Error : EEXIST, false, journal);
    }
    if (there.Kind == NameKind::RegularFile && HasOwnHead(there.Front)) {
      return FailWith(failure, FileFault::JournalUnfinished, files);
    }
    return FailWith(failure, InTheWayFault(OwnName::Journal, there.Kind), files);
  }
  if (error != 0) return FailWithErrno(failure, error, true, journal);
  if (written) *written = id;
  // The renames rely on the journal: one the disk may not hold is taken away again, and the save
  // writes nothing.
  if (const int refused = FlushFolder(FolderPart(journal)); refused != 0) {
    RemoveIfSame(journal, id);
    return FolderNotFlushed(failure, journal, FolderPart(journal), refused);
  }
  return true;
}

Finish FinishCutShortSave(const DataFilePaths& files, FileFailure* failure, Identity* left) {
  const QString journal = PathOf(files.Record);
  const Look look = LookAt(journal, MaxSize);
  // Only "no such file" and "not a folder" say that there is no journal. Any other answer of the
  // look (a disk error, no permission to look, a path longer than the system takes) says nothing
  // of it: the open and the save stop, naming the journal with the system's reason.
  if (look.Kind == NameKind::Nothing) return Finish::Whole;
  // The program's own journal that cannot be opened or read (no descriptor left, no permission
  // to read, a disk error) is not a file in the way: the system's reason is said.
  if (look.Kind == NameKind::Unknown || look.Error != 0) return FailedOn(failure, look.Error, journal);
  if (look.Kind != NameKind::RegularFile || !look.Bytes) {
    // A journal of the program's past the bound (its first line, then more than any save writes)
    // is its own all the same: never a file of the user's.
    if (look.Kind == NameKind::RegularFile && HasOwnHead(look.Front)) {
      FailWith(failure, FileFault::JournalUnfinished, files);
      return Finish::Unfinished;
    }
    FailWith(failure, InTheWayFault(OwnName::Journal, look.Kind), files);
    return Finish::InTheWay;
  }
  const Parsed parsed = Parse(*look.Bytes, files);
  if (parsed.What == Kind::NotOurs) {
    FailWith(failure, FileFault::JournalNotOurs, files);
    return Finish::InTheWay;
  }
  if (parsed.What == Kind::Unfinished) {
    // The program's own journal that does not say how to finish its save: the files may not
    // belong together, and the journal stays for the user to judge.
    FailWith(failure, FileFault::JournalUnfinished, files);
    return Finish::Unfinished;
  }
  const auto cutShort = [&] {
    FailWith(failure, FileFault::SaveCutShort, files);
    return Finish::CutShort;
  };
  if (parsed.What == Kind::OtherSet) return cutShort();

  struct State {
    bool New = false;
    bool Old = false;
    bool TempReady = false;  // a regular file holding the new content
  };
  std::vector<State> states;
  bool canFinish = true;
  bool changedSince = false;
  bool allOld = true;  // every file holds the old content the journal knows
  bool held = false;   // a new copy that its writer, a save at work, still holds
  for (const ReadEntry& e : parsed.Entries) {
    const Content& now = e.File.New;
    // Read up to what a file of its role holds: the journal's sizes lie within it, and a longer
    // file holds neither content.
    const qint64 largest = LargestFile(e.File.Of);
    const Look target = LookAt(e.File.Target, largest);
    if (target.Error != 0) return FailedOn(failure, target.Error, e.File.Target);
    const Look temp = LookAt(e.File.Temp, largest);
    if (temp.Error != 0) return FailedOn(failure, temp.Error, e.File.Temp);
    held = held || temp.Held;
    State s;
    s.New = Holds(target, now);
    // Unknown (an earlier journal): whatever is not the new content counts as the old one.
    s.Old = !e.OldKnown || (e.File.Old ? Holds(target, *e.File.Old) : !target.Exists);
    s.TempReady = Holds(temp, now);
    canFinish = canFinish && (s.New || (s.Old && s.TempReady));
    changedSince = changedSince || (!s.New && !s.Old);
    // A file whose new content is its old one (test data not changed) holds the old content too.
    allOld = allOld && e.OldKnown && s.Old;
    states.push_back(s);
  }
  // A save at work (without the set's lock, which would have kept this open waiting) holds its
  // new copies until it renames them: its journal is its own to finish, and nothing is touched.
  if (held) {
    Fail(failure, FileFault::BeingSaved, files.Record);
    return Finish::Busy;
  }
  std::vector<QString> folders{FolderPart(journal)};
  if (canFinish) {
    for (std::size_t i = 0; i < states.size(); ++i) {
      const Entry& e = parsed.Entries[i].File;
      if (states[i].New) {
        if (states[i].TempReady) RemoveTemp(e.Temp);
      } else if (::rename(QFile::encodeName(e.Temp).constData(), QFile::encodeName(e.Target).constData()) != 0) {
        // The journal stays: the next open finds the files as this one left them and goes on. The
        // rename is what failed, never a read; a folder that refuses it is named.
        if (failure) *failure = RenameFailure(e.Target, errno);
        return Finish::Failed;
      }
      folders.push_back(FolderPart(e.Target));
    }
  } else if (changedSince || (allOld && !parsed.OldMixed)) {
    // The files are no longer those the save started from (they were put there since), or they
    // are the whole set from before the save (put back from a backup): they stay as they are.
    for (const ReadEntry& e : parsed.Entries) {
      RemoveTemp(e.File.Temp);
      folders.push_back(FolderPart(e.File.Target));
    }
  } else {
    // New files beside old ones whose new content is gone, or the old files of a set that was
    // mixed already: two saves' files.
    return cutShort();
  }
  // The journal goes only once the disk holds what was done: a folder it refuses to flush keeps
  // the journal, and the next open finishes the same again.
  for (const QString& folder : folders) {
    if (const int refused = FlushFolder(folder); refused != 0) {
      FolderNotFlushed(failure, journal, folder, refused);
      return Finish::Failed;
    }
  }
  // Should the journal stay (a folder that takes no change), the set is whole all the same and the
  // next open finds it the same; a save, which would write its own journal there, is told why. A
  // journal that another save gave the name since is its own, and stays.
  Identity read = look.Id;
  read.Text = *look.Bytes;
  if (const int error = RemoveIfSame(journal, read); error != 0) {
    if (failure) {
      *failure = FileFailure{FileFault::JournalLeft, files.Record};
      failure->Journal = journal;
      failure->SystemError = error;
    }
    if (left) *left = read;
    return Finish::JournalLeft;
  }
  // The set is whole and confirmed; a removal of the journal the disk does not keep only lets the
  // next open find a journal whose files hold their new content, which it removes again.
  FlushFolder(FolderPart(journal));
  return Finish::Whole;
}

std::optional<HiddenFile> HiddenFileOf(const DataFilePaths& files, const QString& path) {
  if (path.isEmpty() || files.Empty()) return std::nullopt;
  if (path == PathOf(files.Record)) return HiddenFile{files.Record, HiddenFile::Kind::Journal};
  if (path == SaveTurn::LockPath(files.Record)) return HiddenFile{files.Record, HiddenFile::Kind::Lock};
  for (const QString& file : {files.Record, files.Channels, files.Test}) {
    if (file.isEmpty() || FolderPart(file) != FolderPart(path)) continue;
    for (const QString& infix : {Infix(), QString::fromLatin1(StagedWrite::PlainInfix)}) {
      if (IsTempName(NamePart(path), file, infix)) return HiddenFile{file, HiddenFile::Kind::Temporary};
    }
  }
  return std::nullopt;
}

void RemoveLeftTemporaries(const DataFilePaths& files) {
  ::RemoveLeftTemporaries({files.Record, files.Channels, files.Test, PathOf(files.Record), SaveTurn::LockPath(files.Record)},
                        {Infix(), QString::fromLatin1(StagedWrite::PlainInfix)});
}

}  // namespace CommitJournal
