#pragma once
// The File menu's New, Open, Save and Save As and Settings > Initialise, with the questions they
// ask before they touch the data. The data files themselves are app/data_files.h's business and
// the change test app/saved_copy.h's.
//
// Every command first commits a cell edit still open in the grid, so neither the change test nor
// the new data meet a stale edit. A "save it now?" answered Cancel ends the command, and so does a
// Yes whose save is cancelled or fails: nothing is ever replaced that the user asked to keep. A
// save that would write a channel or test data file which another data file beside it uses too
// asks first, naming that file; No (also Enter and Escape) leaves every file as it was. The
// question and the save share one plan of the save (app/data_files.h), resolved once.

#include <QString>

#include <functional>

struct AppContext;
struct BuiltInMessages;
class FileDialogs;
class MainRedraw;
struct FileErrorReport;
class LangTexts;
struct SavePlan;
struct SharedCompanion;

// The question's line for one file the save shares with another data file: the test data file,
// or the channel file with what the other data file will open with - the save's `savedChannels`
// new channels when it holds as many, the first of them when it holds fewer, and when it holds
// more the new ones followed by the channels the channel file holds now past them.
QString SharedFileLine(const LangTexts& lang, const SharedCompanion& shared, int savedChannels);

// File > Save's question before it writes over the data file at `dataPath`, in the language
// `langIndex`: the file name in quotes, then the overwrite question. The window shows it as every
// message (a long name loses its middle there, as in Save As's replace question).
QString OverwriteQuestion(const BuiltInMessages& messages, int langIndex, const QString& dataPath);

class FileCommands {
 public:
  FileCommands(AppContext& ctx, FileDialogs& dialogs) : ctx_(ctx), dialogs_(dialogs) {}

  // Who redraws the window after the data were replaced (null: nothing is shown).
  void SetRedraw(MainRedraw* redraw) { redraw_ = redraw; }
  // Commits the open cell edit, if any.
  void SetCommitOpenEdit(std::function<void()> commit) { commitOpenEdit_ = std::move(commit); }
  // Told when the data file name changed by a save (the caption shows it).
  void SetNameChanged(std::function<void()> changed) { nameChanged_ = std::move(changed); }

  // Each returns whether it went through: the data replaced, or saved.
  bool New();
  bool Initialise();
  bool Open();
  bool Save();
  bool SaveAs();
  // Opens a named file without asking anything (a file named on the command line).
  bool OpenNamed(const QString& path);
  // Before the program ends: changed data get New's "save it now?" question, so an edit is never
  // lost without a word. False when the user keeps the program running (Cancel, or a Yes whose
  // save was cancelled or failed).
  bool ConfirmExit();

 private:
  // The "save it now?" question with Yes, No and Cancel; true when the command may go on.
  bool AskToSave(const QString& question);
  QString SaveItNowQuestion() const;
  // Before the save of `plan` writes a channel file (in test mode a test data file too) that
  // another data file beside it also pairs with: the question naming that data file, Yes and No,
  // No the default. True when the save may go on (nothing shared, or Yes).
  bool MaySaveOverSharedFiles(const SavePlan& plan);
  void CommitOpenEdit();
  FileErrorReport Report() const;

  AppContext& ctx_;
  FileDialogs& dialogs_;
  MainRedraw* redraw_ = nullptr;
  std::function<void()> commitOpenEdit_;
  std::function<void()> nameChanged_;
};
