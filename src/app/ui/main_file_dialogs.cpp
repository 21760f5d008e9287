#include "app/ui/main_file_dialogs.h"

#include "app/ui/message_box_notifier.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

namespace {

// True when the box was sent to its start folder; a folder that is gone leaves it where it would
// start anyway.
bool SetUpBox(QFileDialog& dialog, const FileBox& box) {
  if (!box.Filter.isEmpty()) dialog.setNameFilter(box.Filter);  // none: every file is listed
  if (box.StartFolder.isEmpty() || !QDir(box.StartFolder).exists()) return false;
  dialog.setDirectory(box.StartFolder);
  return true;
}

// Whether a typed name goes up through "..": there the system and a lexical clean-up part ways,
// since the system follows a linked folder before it goes up from it.
bool GoesUp(const QString& typed) { return typed.split(u'/').contains(QStringLiteral("..")); }

// The box as the program shows it. The box cleans a name typed into its field before it looks at
// it: "lnk/../new/x.dat" becomes new/x.dat of the folder it shows, where the system follows lnk
// first (to real/sub) and reaches real/new/x.dat, or nothing. A typed name that goes up through
// ".." is therefore taken here as the system reaches it, against the folder the box shows, and
// checked as the box checks a name: a folder is entered, an open of a file that is not there is
// refused with the box's own message, a save over a file that is there asks the box's own
// question. Every other name (a file clicked in the list, a name without "..", a platform box
// with no field of its own) is the box's.
//
// The question before a save replaces a file is the program's own in both cases (ReplaceQuestion,
// shown as File > Save's question is): the box's own would show a long name whole on one line, as
// wide as the screen, with its end and its buttons cut off.
class FileBoxDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  // The name typed and taken here, or "" when the box chose.
  const QString& Typed() const { return typed_; }

  void accept() override {
    typed_.clear();
    auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (field == nullptr || !GoesUp(field->text())) {
      AcceptAsTheBoxDoes();
      return;
    }
    const QString text = field->text();
    QString path = QDir::isAbsolutePath(text) ? text : directory().absolutePath() + u'/' + text;
    QFileInfo info(path);
    if (info.isDir()) {
      setDirectory(info.canonicalFilePath());
      field->clear();
      return;
    }
    if (acceptMode() == AcceptSave && !defaultSuffix().isEmpty() && !info.fileName().contains(u'.')) {
      path += u'.' + defaultSuffix();
      info = QFileInfo(path);
    }
    if (acceptMode() == AcceptOpen && !info.exists()) {
      QMessageBox::warning(this, windowTitle(),
                           tr("%1\nFile not found.\nPlease verify the correct file name was given.").arg(info.fileName()));
      return;
    }
    if (acceptMode() == AcceptSave && info.exists() && !testOption(DontConfirmOverwrite) && !MayReplace(info.fileName())) {
      return;
    }
    typed_ = path;
    QDialog::accept();
  }

 private:
  // The box's own accept, its replace question asked here: a save over one existing file (not a
  // folder, which the box enters) asks, and only Yes lets the box take the name.
  void AcceptAsTheBoxDoes() {
    const QStringList files = selectedFiles();
    const QFileInfo info(files.value(0));
    if (acceptMode() != AcceptSave || testOption(DontConfirmOverwrite) || files.size() != 1 || !info.exists() ||
        info.isDir()) {
      QFileDialog::accept();
      return;
    }
    if (!MayReplace(info.fileName())) return;
    setOption(DontConfirmOverwrite, true);
    QFileDialog::accept();
    setOption(DontConfirmOverwrite, false);
  }

  // The replace question, Yes and No, No the default, as every question of the program is shown
  // (MessageBoxNotifier): a long name loses its middle there.
  bool MayReplace(const QString& fileName) {
    MessageBoxNotifier question(this);
    return question.Show(ReplaceQuestion(fileName), windowTitle(), Notifier::Icon::Exclamation,
                         Notifier::Buttons::YesNoDefaultNo) == Notifier::Answer::Yes;
  }

  QString typed_;
};

std::optional<QString> Chosen(FileBoxDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  if (!dialog.Typed().isEmpty()) return dialog.Typed();
  if (dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString name = dialog.selectedFiles().constFirst();
  if (name.isEmpty()) return std::nullopt;
  return name;
}

}  // namespace

QString ReplaceQuestion(const QString& fileName) {
  return QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(fileName);
}

void SetUpOpenBox(QFileDialog& dialog, const FileBox& box) {
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  SetUpBox(dialog, box);
}

void SetUpSaveBox(QFileDialog& dialog, const QString& presetName, const FileBox& box) {
  // The dialog asks before it replaces an existing file: another file is not lost by a slip. It
  // adds the caller's suffix to a bare name itself, so that question names the file that is
  // really written.
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(box.DefaultSuffix);
  // In its start folder the box is preset with the name alone: a full preset path would move
  // the box to the folder of that file instead.
  const bool inStartFolder = SetUpBox(dialog, box);
  dialog.selectFile(inStartFolder ? QFileInfo(presetName).fileName() : presetName);
}

std::optional<QString> MainFileDialogs::OpenFileName(const FileBox& box) {
  FileBoxDialog dialog(parent_);
  SetUpOpenBox(dialog, box);
  return Chosen(dialog);
}

std::optional<QString> MainFileDialogs::SaveFileName(const QString& presetName, const FileBox& box) {
  FileBoxDialog dialog(parent_);
  SetUpSaveBox(dialog, presetName, box);
  return Chosen(dialog);
}
