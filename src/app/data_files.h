#pragma once
// The data file (one RadioData record of 11,901 bytes) and its channel file (one 89-byte FreData
// per normal channel), plus in test mode the test data file. Every load reads the whole set into
// temporaries and checks it before anything is taken; every save writes the whole set through
// staged writes (storage/safe_files.h) and only then makes it the saved copy. A save cut short between
// the renames of its files is finished by the next open or save (see SaveDataFileAs).

#include "app/config_data.h"
#include "app/data_file_record.h"
#include "app/shared_companions.h"
#include "app/file_start.h"
#include "storage/file_failure.h"
#include "storage/file_names.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class BandRules;
class LangTexts;
class StagedWrite;
class MainRedraw;
class Notifier;
struct BuiltInMessages;

// How a file error is shown: the "file error." text of the current language, OK only, and under
// it, when the language's texts are given, the line that names the file and the reason.
struct FileErrorReport {
  Notifier* Notify = nullptr;
  QString Text = QStringLiteral("file error.");
  QString Title;  // the application's title
  const LangTexts* Lang = nullptr;
  FileFailure* Failure = nullptr;  // also given the failure, for a caller that words it itself
  // The data file's path as the user gave it: a failure of a file of its set reached through a
  // link (radio.fre -> /dev/zero) is named as the user names it (radio.fre).
  QString GivenDataPath{};
  void Show(const FileFailure& failure) const;
  // What a save that put its files in place tells besides (FileFault::NotConfirmed,
  // FinishedByAnother): the line alone, under no "file error.", and given to `Failure`.
  void ShowNote(const FileFailure& note) const;
  FileErrorReport NamingFilesOf(const QString& dataPath) const;
};

// The report in the language of `lang`, under the application's title.
FileErrorReport MakeFileErrorReport(Notifier& notify, const BuiltInMessages& messages, const LangTexts& lang,
                                    const QString& title);

// A data file and its channel file as read from disk and checked.
struct DataFileSet {
  ::RadioData Radio;
  std::vector<FreData> Channels;  // Radio.NormalCHCount records in file order
};

// Reads and checks a data file and its channel file, in the set's turn and after finishing a save
// of it that was cut short (see SaveDataFileAs): both must be regular files, the data file
// hold at least 11,901 bytes, the count lie in 0..758, the band code in 0..255 (unless ignored,
// as for templates), the channel file hold count records, and the channel numbers of each table
// and the TV entry numbers lie in their table and be distinct. Null for anything else. Never
// creates a file. `failure`, when given, names the file that failed and why.
std::unique_ptr<DataFileSet> ReadDataFileSet(const QString& dataPath, BandVariantCheck check,
                                             FileFailure* failure = nullptr);
// The data file alone: ReadDataFileRecord (app/data_file_record.h).

// True when `path` names the open data file or one of its companions (channel file, test data
// file), however it is spelled; false while the data have no file. No other file is ever written
// over them: the book export and the test data save refuse them.
bool IsOpenDataFileSet(const ConfigData& cfg, const QString& path);

// One save, resolved once before anything is asked or written (PlanSave): the files it writes,
// why it may not write them, and the other data files whose companions it would replace. The
// window's question and the save are handed the same plan, so a link turned while the question
// waits changes nothing: the save writes the files the question named.
struct SavePlan {
  QString Path;           // the data file's name, which the data take once saved
  bool TestMode = false;  // the test data file is written too
  DataFilePaths Files;    // the files written (DataFilePathsOf of Path)
  // The first folder of Path that is not there (MissingFolderOf), "" when it is; the window names
  // it before anything else.
  QString MissingFolder;
  // Why nothing may be written, the file named: a folder that is not there, links in a loop, a
  // name whose companion is the data file itself, or a file of the open data file's set named for
  // another data file (the open data file itself, under any name, is saved again).
  FileFailure Refusal;
  // The other data files beside it that a companion of the save also belongs to
  // (OtherDataFilesSharing); looked for only when the plan is asked to and nothing refuses it.
  std::vector<SharedCompanion> Shared;

  bool Refused() const { return Refusal.Failed(); }
};
enum class LookForShared { No, Yes };
SavePlan PlanSave(const ConfigData& cfg, const QString& path, LookForShared look);

// Writes the data file, its channel file and, in test mode, its test data file of `plan` from the
// working data. Only when every file is written does the saved copy take the working data, the
// name become the plan's path and the data count as titled; otherwise the file error is shown
// (the plan's refusal first) and nothing changes (the previous files survive). The content of
// each file is the new bytes followed by whatever a longer earlier file held past them (never
// read again), so a file is never shortened; the old file itself is never written, the new one
// takes its name. A file longer than its kind can be (LargestDataFile...) is not this
// radio's, and nothing is written. A path that is a symbolic link writes the file it names and the companions
// beside that file; a companion that is a link itself writes the file it reaches: the files of
// the plan, so the set a refusal or a question checked is the set written. They are written as
// the plan named them, never resolved again: a file of the plan that a link has taken the place
// of since fails the save, named (ChangedSincePlanned), and nothing is written through the link.
//
// The renames that put the new files in place are recorded first in a commit journal beside the
// data file (".radio.dat.taldrin-commit", app/commit_journal.h) and the journal goes after the last
// one. A save cut short between them (killed, a crash, a power cut) is finished by the next open or
// save of the set; the previous set put back over it opens as it is; when the files truly mix two
// saves (new files beside old ones whose new content is gone), the open fails with the file error
// saying that the last save did not finish. A file of the set that cannot be read, a journal that
// cannot be looked at (only "no such file" means none), and a rename that fails, fail the open and
// the save with the system's reason, nothing changed. A failure is
// named as the user names the file (the data path given, the companion spelled beside it).
// Something else at the journal's name fails the save and the open, named. Each temporary is named
// ".<file name>.taldrin-save.XXXXXX" beside its file; a save removes those of this set that saves
// which no longer run left behind. The files are written holding the save lock beside the data
// file (.radio.dat.taldrin-lock, storage/save_turn.h), so a save of another program waits for this one;
// a save that cannot have its turn within a few seconds, finds something else under the lock's
// name, or cannot look at the lock (the system's reason), fails the same way. On a disk without
// locks the save goes on, and a journal it meets that it cannot finish is said to be perhaps
// another program's save at this moment (MaybeSavedMeanwhile). A hidden file of the program's
// that failed is named after the user's file it belongs to (FileFailure::Owner).
bool SaveDataFileAs(ConfigData& cfg, const SavePlan& plan, const FileErrorReport& report);
// The plan made here, no other data file looked for.
bool SaveDataFileAs(ConfigData& cfg, const QString& path, const FileErrorReport& report);
bool SaveDataFile(ConfigData& cfg, const FileErrorReport& report);

// The same save with the last step of each file (the rename of its written temporary over the
// old file) given, so a test can make one of them fail.
using CommitStep = std::function<bool(StagedWrite&)>;
bool SaveDataFileAs(ConfigData& cfg, const SavePlan& plan, const FileErrorReport& report, const CommitStep& commit);
bool SaveDataFileAs(ConfigData& cfg, const QString& path, const FileErrorReport& report, const CommitStep& commit);

// Reads the set at `path` (in test mode its test data file too, when it can be read) and, when it
// is whole, makes it the saved copy and the working data, takes its band variant, sets the name
// and redraws. The set is read holding the lock a save holds, never half committed. A damaged or
// missing set, or one that another program keeps saving, shows the file error and changes
// nothing; a test data file that is missing or cannot be read is passed over, keeping the test
// bytes in use. A save of the set cut short is finished first, or the open fails saying so.
bool OpenDataFileAt(ConfigData& cfg, BandRules& rules, const QString& path, const FileErrorReport& report,
                    MainRedraw* redraw);
bool OpenDataFile(ConfigData& cfg, BandRules& rules, const FileErrorReport& report, MainRedraw* redraw);
