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
// copied over them) is told from a save cut short:
//   taldrin-commit 2
//   fre .radio.fre.taldrin-save.3fa0c1 <new size> <new sha256> <old size> <old sha256>
//   dat .radio.dat.taldrin-save.9be204 <new size> <new sha256> none
// (names percent-encoded). Journals of earlier versions ("taldrin-commit 1", absolute paths, no
// old content) are finished as before when their paths are those of the set.
//
// The journal's name is the program's own, and whatever else is found there is the user's: it is
// looked at without following a link, never opened unless it is a regular file (so never waited
// on), never read past a bound, and never removed; the save and the open fail naming it in the
// way. The journal is written whole and flushed to the disk before it takes its name, so an empty
// or unreadable file there is not the program's either.

#include "app/file_failure.h"
#include "app/file_names.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace CommitJournal {

// The infix of the temporaries of a save: ".radio.fre.taldrin-save.XXXXXX". No other writer
// uses it.
inline constexpr const char* SaveInfix = "taldrin-save";
// The longest journal the program writes, with room to spare; anything longer is not its own.
inline constexpr qint64 MaxSize = 64 * 1024;

// ".radio.dat.taldrin-commit" beside the record's file.
QString PathOf(const QString& recordPath);

// The size and SHA-256 (hex) of a file's content.
struct Content {
  qint64 Size = 0;
  QByteArray Hash;
  bool operator==(const Content&) const = default;
};
Content ContentOf(const QByteArray& bytes);

// One file of a save: the file of the set, its temporary beside it, the content the save gives it
// and the one it had (nothing when there was no file).
struct Entry {
  QString Target;
  QString Temp;
  Content New;
  std::optional<Content> Old;
};

// Writes the journal of `entries` (files of `files`), flushed to the disk with its folder. The
// journal is written into a temporary of its own made beside its name (never through a link),
// then renamed onto the name; that replaces nothing unless `replaceOwn` (a journal of the
// program's own that could not be finished is there). Something in the way fails it, named.
bool Write(const DataFilePaths& files, const std::vector<Entry>& entries, bool replaceOwn, FileFailure* failure);

enum class Finish {
  Whole,     // no journal, or the save it describes finished (or undone by the user) and it is gone
  CutShort,  // the save cannot be finished; the journal stays (FileFault::SaveCutShort)
  InTheWay,  // something that is not a journal of the program has its name (FileFault::Journal...)
};

// Finishes a save of the set that was cut short, if one was. When every file holds its new
// content or its old one with its temporary still there, the temporaries take their files' places
// and the journal goes. When a file holds neither (the files were changed since, a backup put
// back), the journal and its temporaries go and the files stay as they are. Otherwise (a file
// holding its old content lost its temporary, a folder that takes no change) the save cannot be
// finished: CutShort, the journal kept. `failure` names the record and the journal.
Finish FinishCutShortSave(const DataFilePaths& files, FileFailure* failure);

// Removes the temporaries that saves of the set left behind (killed before they committed):
// regular files whose names have exactly the shape of one beside a file of the set or beside the
// journal.
void RemoveLeftTemporaries(const DataFilePaths& files);

}  // namespace CommitJournal
