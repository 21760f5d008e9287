#pragma once
// The commit journal of a save of a data file set. A save commits its files one rename at a time;
// so that a save cut short between them (killed, a crash, a power cut) never leaves a set that
// opens as whole with files of two saves, it first writes every new file into a temporary of its
// own, then writes this journal beside the record (".radio.dat.taldrin-commit"), renames, and
// removes the journal. An open (or the next save) that finds the journal finishes the commit.
//
// The journal names each file by its role in the set ("dat", "fre", "ted"), found again from the
// data file's path when it is read, and its temporary by its file name alone (a temporary is
// always beside its file): a set whose folder was renamed, copied or mounted elsewhere is still
// finished. For each file it keeps the size and SHA-256 of the new content and of the old one
// ("none" when there was no file), so a journal that no longer describes the files (a backup
// copied over them) is told from a save cut short, and whether those old files were one whole set
// ("whole") or the mix a save cut short before had left ("mixed", a save that began over a journal
// it could not finish):
//   taldrin-commit 3 whole
//   fre .radio.fre.taldrin-save.3fa0c1 <new size> <new sha256> <old size> <old sha256>
//   dat .radio.dat.taldrin-save.9be204 <new size> <new sha256> none
// (names percent-encoded). Journals of earlier versions are read too: "taldrin-commit 2" (the same
// lines, the old set taken for whole) and "taldrin-commit 1" (absolute paths, no old content),
// finished as before when their paths are those of the set.
//
// The journal's name is the program's own, and whatever else is found there is the user's: it is
// looked at without following a link, never opened unless it is a regular file (so never waited
// on), never read past a bound, and never removed; the save and the open fail naming it in the
// way. The journal is written whole and flushed to the disk before it takes its name, so an empty
// or garbled file there is not the program's either. A file whose first line is the program's is
// its own journal all the same (that line alone without its line break, or followed by more than
// the bound, too), even where its lines give what no save writes (a size no file of the set can
// have): the last save did not finish, its files may not belong together, and the
// journal is kept (FileFault::JournalUnfinished). Only "no such file" and "not a folder" at the
// journal's look mean that there is none; a journal, or a file of the set, that cannot be looked
// at, opened or read is no evidence of anything: the open and the save stop, change nothing and
// name it with the system's reason.

#include "app/data_file_record.h"
#include "storage/file_failure.h"
#include "storage/file_names.h"

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/types.h>
#include <vector>

namespace CommitJournal {

// The infix of the temporaries of a save: ".radio.fre.taldrin-save.XXXXXX". No other writer
// uses it.
inline constexpr const char* SaveInfix = "taldrin-save";
// The longest journal the program writes, with room to spare; anything longer is not its own.
inline constexpr qint64 MaxSize = 64 * 1024;

// ".radio.dat.taldrin-commit" beside the record's file (HiddenBeside: a name too long for the
// system keeps its front and a hash of the whole name).
QString PathOf(const QString& recordPath);

// The role of a file in the set: the journal names it so ("dat", "fre", "ted"), and finds the file
// again from the data file's path.
enum class Role { Record, Channels, Test };

// The largest file of a role that this radio's format holds (LargestDataFile, LargestChannelFile,
// LargestTestDataFile): a save never reads a longer file, and a journal never names a larger size.
qint64 LargestFile(Role role);

// The size and SHA-256 (hex) of a file's content.
struct Content {
  qint64 Size = 0;
  QByteArray Hash;
  bool operator==(const Content&) const = default;
};
Content ContentOf(const QByteArray& bytes);

// One file of a save: its role, the file of the set, its temporary beside it, the content the save
// gives it and the one it had (nothing when there was no file). The role is the save's plan's,
// never found again by comparing paths.
struct Entry {
  Role Of = Role::Record;
  QString Target;
  QString Temp;
  Content New;
  std::optional<Content> Old;
};

// Which journal is at the name: the file, and what it says. A journal is never written in place
// (it is written aside and then named), and no two saves write the same text (their new copies'
// names are random): a journal another save gave the name since differs in its text, even where
// the disk gave its file the number a removed one had.
struct Identity {
  dev_t Device = 0;
  ino_t Inode = 0;
  QByteArray Text;
  bool operator==(const Identity&) const = default;
};

// Writes the journal of `entries` (files of `files`), flushed to the disk with its folder. The
// journal is written into a temporary of its own made beside its name (never through a link),
// then renamed onto the name; that replaces nothing unless `replaceOwn` (a journal of the
// program's own that could not be finished is there). Something in the way fails it, named. A
// folder the disk refuses to flush once the journal has its name fails it too, the journal taken
// away again (FolderNotFlushed, with the system's reason): the renames never rely on a journal
// the disk may not hold. `written` is given the journal's identity.
bool Write(const DataFilePaths& files, const std::vector<Entry>& entries, bool replaceOwn, FileFailure* failure,
           Identity* written = nullptr);

// Whether the set's journal is still the one `written`, and removes it only then: a journal
// another save gave the name since (on a disk without locks) is never removed.
bool IsOwn(const DataFilePaths& files, const Identity& written);
void RemoveOwn(const DataFilePaths& files, const Identity& written);

enum class Finish {
  Whole,     // no journal, or the save it describes finished (or undone by the user) and it is gone
  // The save it describes finished (or was undone by the user): the set is whole, but the journal
  // could not be removed (FileFault::JournalLeft, with the system's reason). An open reads the
  // set; a save, which would write its own journal there, stops.
  JournalLeft,
  CutShort,  // the save cannot be finished; the journal stays (FileFault::SaveCutShort)
  // A journal of the program's (its first line) that does not say how to finish its save: the
  // files may not belong together, and nothing can tell; the open and the save stop, and the
  // journal stays as it is (FileFault::JournalUnfinished).
  Unfinished,
  InTheWay,  // something that is not a journal of the program has its name (FileFault::Journal...)
  // A new copy the journal names is held by its writer, a save at work that runs without the
  // set's lock: nothing is touched (FileFault::BeingSaved); the caller looks again later.
  Busy,
  Failed,    // the journal or a file of the set could not be opened, read or renamed: the
             // failure names it with the system's reason, and the journal and every temporary
             // stay (a rename that failed leaves the renames before it, which the journal finishes)
};

// Finishes a save of the set that was cut short, if one was. Only what the files hold, read whole,
// decides. When every file holds its new content or its old one with its temporary still there,
// the temporaries take their files' places and the journal goes. When a file holds neither (the
// files were changed since), or every file holds its old content and that was a whole set (the
// previous set put back from a backup; a file whose new content is its old one counts as old),
// the journal and its temporaries go and the files stay as they are. Otherwise (new files beside old ones whose temporaries are gone, or the old mix of a
// save cut short before) the set truly mixes two saves: CutShort, the journal kept, `failure`
// naming the record and the journal. A file, a temporary or the journal that cannot be looked at
// or read ends it as Failed before anything changes; a rename that fails, as Failed with the
// journal kept (RenameFailure: the rename is said to have failed, never a read).
// Where locks work, a journal whose new copies a live writer still holds is never finished
// (Busy). A folder the disk refuses to flush after the renames ends it as Failed
// (FolderNotFlushed), the journal kept. The journal is removed only while it is still the one
// read. `left`, for JournalLeft, is given the identity of the journal that stays.
Finish FinishCutShortSave(const DataFilePaths& files, FileFailure* failure, Identity* left = nullptr);

// What a hidden file of the program's beside a file of the set is to it: its commit journal, its
// save lock, or a temporary of a save or of a plain write of it. A failure at such a name is told
// to the user by the file of theirs it belongs to (File), the hidden name after it.
struct HiddenFile {
  enum class Kind { Journal, Lock, Temporary };
  QString File;  // the record's, the channel file's or the test data file's path as in `files`
  Kind What = Kind::Journal;
};
std::optional<HiddenFile> HiddenFileOf(const DataFilePaths& files, const QString& path);

// Removes the temporaries that saves of the set, and plain writes of its files (the test data
// window's), left behind (killed before they committed): regular files no writer holds whose
// names have exactly the shape of one beside a file of the set, the journal or the save lock.
void RemoveLeftTemporaries(const DataFilePaths& files);

}  // namespace CommitJournal
