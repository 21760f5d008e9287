#include "mainwindow/file_commands.h"

#include "app/app_context.h"
#include "app/data_files.h"
#include "app/file_dialogs.h"
#include "app/file_names.h"
#include "app/saved_copy.h"
#include "app/startup.h"
#include "app/text_helpers.h"
#include "mainwindow/main_commands.h"


namespace {

// Sets a 16-bit Boolean for the life of a scope, also when an exception leaves it.
class FlagScope {
 public:
  explicit FlagScope(int16_t& flag) : flag_(flag) { flag_ = -1; }
  ~FlagScope() { flag_ = 0; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  int16_t& flag_;
};

// The save question of New is read from the language file's MSG section, as it stands there.
constexpr int SaveQuestionMaxChars = 511;

}  // namespace

void FileCommands::CommitOpenEdit() {
  if (commitOpenEdit_) commitOpenEdit_();
}

FileErrorReport FileCommands::Report() const {
  return MakeFileErrorReport(ctx_.Notify, ctx_.Messages, ctx_.Lang, QString());
}

bool FileCommands::AskToSave(const QString& question) {
  if (!IsDataModified(ctx_.Config)) return true;
  switch (ctx_.Notify.Show(question, QString(), Notifier::Icon::Exclamation, Notifier::Buttons::YesNoCancel)) {
    case Notifier::Answer::Yes: return Save();
    case Notifier::Answer::No: return true;
    default: return false;
  }
}

QString FileCommands::SaveItNowQuestion() const {
  return ctx_.Lang.SectionText(QStringLiteral("MSG"), QStringLiteral("9001"), SaveQuestionMaxChars);
}

bool FileCommands::New() {
  CommitOpenEdit();
  if (!AskToSave(SaveItNowQuestion())) return false;
  if (ctx_.Config.InitNoConfirm == 0) {
    const Notifier::Answer answer = ctx_.Notify.Show(InLang(ctx_.Messages.ClearAllText, ctx_.Lang.LangIndex),
                                                     QString(), Notifier::Icon::Exclamation,
                                                     Notifier::Buttons::OkCancel);
    if (answer != Notifier::Answer::Ok) return false;
  }
  NewConfiguration(ctx_, redraw_);
  return true;
}

bool FileCommands::ConfirmExit() {
  CommitOpenEdit();
  return AskToSave(SaveItNowQuestion());
}

bool FileCommands::Initialise() {
  const FlagScope scope(ctx_.Config.InitNoConfirm);
  return New();
}

bool FileCommands::Open() {
  CommitOpenEdit();
  if (!AskToSave(InLang(ctx_.Messages.SaveModifiedText, ctx_.Lang.LangIndex))) return false;
  const std::optional<QString> name = dialogs_.OpenFileName(DataFileBox(ctx_));
  if (!name || name->isEmpty()) return false;
  return OpenNamed(*name);
}

bool FileCommands::OpenNamed(const QString& path) {
  CommitOpenEdit();
  // A damaged or missing file shows the file error and keeps the data and their name.
  return OpenDataFileAt(ctx_.Config, ctx_.Bands, CleanFilePath(path), Report(), redraw_);
}

bool FileCommands::Save() {
  CommitOpenEdit();
  if (ctx_.Config.DataFileUntitled != 0) return SaveAs();
  const QString question = QStringLiteral("\"") + FileNameOfPath(ctx_.Config.DataFileName) + QStringLiteral("\"") +
                           InLang(ctx_.Messages.OverwriteFileText, ctx_.Lang.LangIndex);
  if (ctx_.Notify.Show(question, QString(), Notifier::Icon::Question, Notifier::Buttons::OkCancel) !=
      Notifier::Answer::Ok) {
    return false;
  }
  return SaveDataFile(ctx_.Config, Report());
}

bool FileCommands::SaveAs() {
  CommitOpenEdit();
  const std::optional<QString> name = dialogs_.SaveFileName(ctx_.Config.DataFileName, DataFileBox(ctx_));
  if (!name || name->isEmpty()) return false;
  // A name whose channel file would be the data file itself is refused with the file error.
  if (!SaveDataFileAs(ctx_.Config, CleanFilePath(WithDataExtension(*name)), Report())) return false;
  if (nameChanged_) nameChanged_();
  return true;
}
