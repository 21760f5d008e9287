#pragma once
// The open and save boxes as the platform's file dialogs, owned by the window that shows them.

#include "app/file_dialogs.h"

class QFileDialog;
class QWidget;

// Gives a file dialog its filter, start folder and, for a save, the suffix of a bare name and the
// preset name. A save asks before it replaces an existing file.
void SetUpOpenBox(QFileDialog& dialog, const FileBox& box);
void SetUpSaveBox(QFileDialog& dialog, const QString& presetName, const FileBox& box);

// The question before a save box replaces the file `fileName`. It is shown by MessageBoxNotifier,
// as File > Save's question is, so a long name loses its middle there (FitToScreen) and the
// question's end, the name's end and the buttons stay on the screen.
QString ReplaceQuestion(const QString& fileName);

class MainFileDialogs : public FileDialogs {
 public:
  explicit MainFileDialogs(QWidget* parent) : parent_(parent) {}
  std::optional<QString> OpenFileName(const FileBox& box) override;
  std::optional<QString> SaveFileName(const QString& presetName, const FileBox& box) override;

 private:
  QWidget* parent_;
};
