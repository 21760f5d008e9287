#include "app/shared_companions.h"

#include "app/data_files.h"
#include "app/file_names.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace {

// The entries of `folder` that may be data files, the files themselves before the links, so a file
// is named by its own name rather than a link's. The program's own hidden files beside a data file
// (".radio.dat.taldrin-...") are never one.
QStringList EntriesOf(const QString& folder) {
  QStringList files;
  QStringList links;
  for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
    if (entry.fileName().contains(QLatin1String(".taldrin-"))) continue;
    (entry.isSymLink() ? links : files) << entry.fileName();
  }
  return files + links;
}

}  // namespace

std::vector<SharedCompanion> OtherDataFilesSharing(const QString& dataPath, bool testMode) {
  std::vector<SharedCompanion> found;
  const DataFilePaths files = DataFilePathsOf(dataPath);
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
    // Where the companion is named (beside the record) and, when that name is a link, where it lies.
    QStringList folders{FolderPart(files.Record)};
    if (!folders.contains(FolderPart(member.Path))) folders << FolderPart(member.Path);
    std::vector<QString> counted;
    for (const QString& folder : folders) {
      for (const QString& name : EntriesOf(folder)) {
        const QString candidate = InFolder(folder, name);
        const QString reached = ReachedFilePath(candidate);
        if (reached.isEmpty()) continue;
        const QString named = CompanionPath(reached, member.Ending);
        if (named.isEmpty() || !SameFilePath(ReachedFilePath(named), member.Path)) continue;
        if (SameFilePath(candidate, files.Record) || SameFilePath(candidate, dataPath) ||
            SameFilePath(candidate, files.Channels) || (!files.Test.isEmpty() && SameFilePath(candidate, files.Test))) {
          continue;
        }
        if (std::any_of(counted.begin(), counted.end(), [&](const QString& c) { return SameFilePath(c, candidate); })) {
          continue;
        }
        if (!ReadDataFileRecord(candidate, BandVariantCheck::Ignored)) continue;
        counted.push_back(candidate);
        found.push_back({member.Path, candidate, member.TestData});
      }
    }
  }
  return found;
}
