#pragma once
// The open and save boxes of the file commands and of the dialogs that exchange a file. The
// program shows the platform's file dialogs; tests answer from a script. A cancelled box, or one
// that failed, gives no name.

#include "app/file_box.h"

#include <QString>

#include <optional>

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The name of the file to open.
  virtual std::optional<QString> OpenFileName(const FileBox& box) = 0;
  // The name to save under, the box preset with the name part of presetName.
  virtual std::optional<QString> SaveFileName(const QString& presetName, const FileBox& box) = 0;
};
