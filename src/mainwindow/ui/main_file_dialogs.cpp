#include "mainwindow/ui/main_file_dialogs.h"

#include <QFileDialog>

std::optional<QString> MainFileDialogs::OpenFileName(const QString& filter) {
  const QString name = QFileDialog::getOpenFileName(parent_, QString(), QString(), filter);
  if (name.isEmpty()) return std::nullopt;
  return name;
}

std::optional<QString> MainFileDialogs::SaveFileName(const QString& presetName, const QString& filter) {
  // The dialog asks before it replaces an existing file: another data file is not lost by a slip.
  const QString name = QFileDialog::getSaveFileName(parent_, QString(), presetName, filter);
  if (name.isEmpty()) return std::nullopt;
  return name;
}
