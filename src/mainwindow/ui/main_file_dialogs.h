#pragma once
// The file commands' open and save boxes as the platform's file dialogs, owned by the main window.

#include "mainwindow/file_dialogs.h"

class QWidget;

class MainFileDialogs : public FileDialogs {
 public:
  explicit MainFileDialogs(QWidget* parent) : parent_(parent) {}
  std::optional<QString> OpenFileName(const QString& filter) override;
  std::optional<QString> SaveFileName(const QString& presetName, const QString& filter) override;

 private:
  QWidget* parent_;
};
