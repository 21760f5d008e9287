#pragma once
// The open and save boxes of the file commands. The main window shows file dialogs; tests answer
// from a script. A cancelled box, or one that failed, gives no name.

#include <QString>

#include <optional>

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The name of the data file to open.
  virtual std::optional<QString> OpenFileName(const QString& filter) = 0;
  // The name to save under, the box preset with presetName. A name typed without extension is
  // used as typed.
  virtual std::optional<QString> SaveFileName(const QString& presetName, const QString& filter) = 0;
};
