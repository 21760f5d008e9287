#include "mainwindow/file_commands.h"

#include "app/app_context.h"
#include "app/data_files.h"
#include "app/file_dialogs.h"
#include "storage/file_names.h"
#include "app/saved_copy.h"
#include "app/shared_companions.h"
#include "app/startup.h"
#include "app/text_helpers.h"
#include "mainwindow/main_commands.h"

#include <QDir>
#include <QStringList>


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

// The question before a save writes a channel or test data file that another data file uses too.
constexpr int16_t SharedChannelFileText = 9570;
constexpr int16_t SharedTestDataFileText = 9571;
constexpr int16_t SaveAnywayText = 9572;
// The other data file holds fewer channels than the save, or more: it opens with what it holds.
constexpr int16_t SharedChannelFileFewerText = 9573;
constexpr int16_t SharedChannelFileMoreText = 9574;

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

QString SharedFileLine(const LangTexts& lang, const SharedCompanion& shared, int savedChannels) {
  const QString companion = QDir::toNativeSeparators(shared.Companion);
  const QString data = QDir::toNativeSeparators(shared.DataFile);
  const int held = shared.DataFileChannels;
  if (shared.TestData) return lang.GetLangText(SharedTestDataFileText).arg(companion, data);
  if (held == savedChannels) return lang.GetLangText(SharedChannelFileText).arg(companion, data);
  // The other data file reads its own count of records: the first of the new ones, or all of them
  // and after them the records the channel file holds now past the new ones.
  if (held < savedChannels) {
    return lang.GetLangText(SharedChannelFileFewerText)
        .arg(companion, data, QString::number(held), QString::number(savedChannels));
  }
  return lang.GetLangText(SharedChannelFileMoreText)
      .arg(companion, data, QString::number(savedChannels), QString::number(held));
}

QString OverwriteQuestion(const BuiltInMessages& messages, int langIndex, const QString& dataPath) {
  return QStringLiteral("\"") + FileNameOfPath(dataPath) + QStringLiteral("\"") +
         InLang(messages.OverwriteFileText, langIndex);
}

bool FileCommands::MaySaveOverSharedFiles(const SavePlan& plan) {
  QStringList lines;
  for (const SharedCompanion& s : plan.Shared) lines << SharedFileLine(ctx_.Lang, s, ctx_.Config.RadioData.NormalCHCount);
  if (lines.isEmpty()) return true;
  lines << ctx_.Lang.GetLangText(SaveAnywayText);
  // Yes replaces another file's channels: Enter, which has just closed the Save As box, and
  // Escape both answer No.
  return ctx_.Notify.Show(lines.join(QLatin1Char('\n')), QString(), Notifier::Icon::Exclamation,
                          Notifier::Buttons::YesNoDefaultNo) == Notifier::Answer::Yes;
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
  const QString question = OverwriteQuestion(ctx_.Messages, ctx_.Lang.LangIndex, ctx_.Config.DataFileName);
  if (ctx_.Notify.Show(question, QString(), Notifier::Icon::Question, Notifier::Buttons::OkCancel) !=
      Notifier::Answer::Ok) {
    return false;
  }
  // One plan for the question and the save: the files asked about are the files written.
  const SavePlan plan = PlanSave(ctx_.Config, ctx_.Config.DataFileName, LookForShared::Yes);
  if (!MaySaveOverSharedFiles(plan)) return false;
  return SaveDataFileAs(ctx_.Config, plan, Report());
}

bool FileCommands::SaveAs() {
  CommitOpenEdit();
  const std::optional<QString> name = dialogs_.SaveFileName(ctx_.Config.DataFileName, DataFileBox(ctx_));
  if (!name || name->isEmpty()) return false;
  const QString path = CleanFilePath(WithDataExtension(*name));
  const SavePlan plan = PlanSave(ctx_.Config, path, LookForShared::Yes);
  // A folder that is not there is named as missing; nothing is written.
  if (!plan.MissingFolder.isEmpty()) {
    Report().Show(FileFailure{FileFault::Missing, plan.MissingFolder});
    return false;
  }
  if (!MaySaveOverSharedFiles(plan)) return false;
  // A name whose channel file would be the data file itself, or a companion of the open data
  // file, is refused by the save with the file error, with no question first.
  if (!SaveDataFileAs(ctx_.Config, plan, Report())) return false;
  if (nameChanged_) nameChanged_();
  return true;
}
