#include "app/shared_companions.h"

#include "app/commit_journal.h"
#include "app/data_file_record.h"
#include "storage/safe_files.h"
#include "storage/save_turn.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// The names in `folder` as the system lists them, and those of them that are links, or may be
// (the listing does not always tell a name's kind): no entry is looked at, so a folder of many
// thousands of files costs one listing. Nothing when the folder cannot be read.
struct FolderNames {
  QStringList Names;
  QSet<QString> MaybeLinks;
};

FolderNames NamesIn(const QString& folder) {
  FolderNames listed;
  DIR* dir = ::opendir(QFile::encodeName(folder).constData());
  if (dir == nullptr) return listed;
  while (const dirent* entry = ::readdir(dir)) {
    const QString name = QFile::decodeName(entry->d_name);
    if (name == QLatin1String(".") || name == QLatin1String("..")) continue;
    listed.Names << name;
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) listed.MaybeLinks.insert(name);
  }
  ::closedir(dir);
  return listed;
}

// The hidden files the program makes beside a file of `folder`: the temporaries of its writes and
// of its saves (".radio.dat.taldrin-save.3fa0c1"), the commit journal (".radio.dat.taldrin-commit")
// and the save lock (".radio.dat.taldrin-lock"). Each shape is asked of the code that makes those
// names, for the file whose name the hidden one carries; any other name is a user's, however much
// of those names it holds ("a.taldrin-x.dat").
bool IsProgramsOwnName(const QString& folder, const QString& name) {
  if (!name.startsWith(QLatin1Char('.'))) return false;
  const qsizetype last = name.lastIndexOf(QLatin1Char('.'));
  if (last <= 1) return false;
  const QString beside = InFolder(folder, name.mid(1, last - 1));
  if (name == NamePart(CommitJournal::PathOf(beside)) || name == NamePart(SaveTurn::LockPath(beside))) return true;
  const qsizetype infix = name.lastIndexOf(QLatin1Char('.'), last - 1);
  if (infix <= 1) return false;
  const QString target = InFolder(folder, name.mid(1, infix - 1));
  return IsTempName(name, target, QLatin1String(CommitJournal::SaveInfix)) ||
         IsTempName(name, target, QLatin1String(StagedWrite::PlainInfix));
}

// The names of `folder` that the companion rule may pair with the companion, known there as
// `companionNames` (as named, and as it lies): a name whose companion by the rule is one of them,
// or is a link of the folder, which may lead to it. Only a name the listing cannot tell from a
// link is looked at, once. The files themselves come before the links, each in name order, so a
// file is named by its own name rather than a link's.
QStringList PairingNames(const QString& folder, const QStringList& companionNames, const QString& ending,
                         const std::function<void(const QString&)>& lookedAt) {
  const FolderNames listed = NamesIn(folder);
  QHash<QString, bool> isLink;
  const auto linkAt = [&](const QString& name) {
    if (!listed.MaybeLinks.contains(name)) return false;
    auto known = isLink.constFind(name);
    if (known == isLink.constEnd()) {
      if (lookedAt) lookedAt(InFolder(folder, name));
      struct stat info {};
      const bool link = ::lstat(QFile::encodeName(InFolder(folder, name)).constData(), &info) == 0 &&
                        S_ISLNK(info.st_mode);
      known = isLink.insert(name, link);
    }
    return *known;
  };
  QStringList files;
  QStringList links;
  for (const QString& name : listed.Names) {
    const QString companion = CompanionPath(name, ending);
    if (!companionNames.contains(companion) && !linkAt(companion)) continue;
    if (IsProgramsOwnName(folder, name)) continue;
    (linkAt(name) ? links : files) << name;
  }
  files.sort();
  links.sort();
  return files + links;
}

}  // namespace

std::vector<SharedCompanion> OtherDataFilesSharing(const QString& dataPath, const DataFilePaths& files, bool testMode,
                                                   const std::function<void(const QString&)>& lookedAt) {
  std::vector<SharedCompanion> found;
  if (files.Empty()) return found;
  struct Member {
    QString Path;  // as reached
    QString Ending;
    bool TestData;
  };
  std::vector<Member> members{{files.Channels, QStringLiteral("fre"), false}};
  if (testMode) members.push_back({files.Test, QStringLiteral(".ted"), true});

  for (const Member& member : members) {
    if (member.Path.isEmpty()) continue;
    // Where the companion is named (beside the record) and, when that name is a link, where it
    // lies, with its name in each.
    const QString named = CompanionPath(files.Record, member.Ending);
    QStringList folders{FolderPart(files.Record)};
    if (!folders.contains(FolderPart(member.Path))) folders << FolderPart(member.Path);
    std::vector<QString> counted;
    for (const QString& folder : folders) {
      QStringList companionNames;
      if (folder == FolderPart(named)) companionNames << NamePart(named);
      if (folder == FolderPart(member.Path)) companionNames << NamePart(member.Path);
      for (const QString& name : PairingNames(folder, companionNames, member.Ending, lookedAt)) {
        const QString candidate = InFolder(folder, name);
        if (lookedAt) lookedAt(candidate);
        const QString reached = ReachedFilePath(candidate);
        if (reached.isEmpty()) continue;
        const QString itsCompanion = CompanionPath(reached, member.Ending);
        if (itsCompanion.isEmpty() || !SameFilePath(ReachedFilePath(itsCompanion), member.Path)) continue;
        if (SameFilePath(candidate, files.Record) || SameFilePath(candidate, dataPath) ||
            SameFilePath(candidate, files.Channels) || (!files.Test.isEmpty() && SameFilePath(candidate, files.Test))) {
          continue;
        }
        if (std::any_of(counted.begin(), counted.end(), [&](const QString& c) { return SameFilePath(c, candidate); })) {
          continue;
        }
        const std::unique_ptr<RadioData> record = ReadDataFileRecord(candidate, BandVariantCheck::Ignored);
        if (!record) continue;
        counted.push_back(candidate);
        found.push_back({member.Path, candidate, member.TestData, record->NormalCHCount});
      }
    }
  }
  return found;
}

std::vector<SharedCompanion> OtherDataFilesSharing(const QString& dataPath, const DataFilePaths& files,
                                                   bool testMode) {
  return OtherDataFilesSharing(dataPath, files, testMode, {});
}

std::vector<SharedCompanion> OtherDataFilesSharing(const QString& dataPath, bool testMode) {
  return OtherDataFilesSharing(dataPath, DataFilePathsOf(dataPath), testMode, {});
}
