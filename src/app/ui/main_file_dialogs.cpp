#include "app/ui/main_file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// True when the box was sent to its start folder; a folder that is gone leaves it where it would
// start anyway.
bool SetUpBox(QFileDialog& dialog, const FileBox& box) {
  if (!box.Filter.isEmpty()) dialog.setNameFilter(box.Filter);  // none: every file is listed
  if (box.StartFolder.isEmpty() || !QDir(box.StartFolder).exists()) return false;
  dialog.setDirectory(box.StartFolder);
  return true;
}

std::optional<QString> Chosen(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString name = dialog.selectedFiles().constFirst();
  if (name.isEmpty()) return std::nullopt;
  return name;
}

}  // namespace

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
  QFileDialog dialog(parent_);
  SetUpOpenBox(dialog, box);
  return Chosen(dialog);
}

std::optional<QString> MainFileDialogs::SaveFileName(const QString& presetName, const FileBox& box) {
  QFileDialog dialog(parent_);
  SetUpSaveBox(dialog, presetName, box);
  return Chosen(dialog);
}
