#include "mainwindow/ui/main_file_dialogs.h"

#include <QFileDialog>

std::optional<QString> MainFileDialogs::OpenFileName(const QString& filter) {
  const QString name = QFileDialog::getOpenFileName(parent_, QString(), QString(), filter);
  if (name.isEmpty()) return std::nullopt;
  return name;
}

std::optional<QString> MainFileDialogs::SaveFileName(const QString& presetName, const QString& filter) {
  // The dialog asks before it replaces an existing file: another data file is not lost by a slip.
  // It adds ".dat" to a bare name itself, so that question names the file that is really written.
  QFileDialog dialog(parent_, QString(), presetName, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("dat"));
  dialog.selectFile(presetName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString name = dialog.selectedFiles().constFirst();
  if (name.isEmpty()) return std::nullopt;
  return name;
}
