#pragma once
// What the transfer engine asks of the windows: the progress window of a read or write, the
// password dialog and the embedded-information dialog. The windows implement these; tests use
// fakes. The engine works without any of them (a null view shows nothing).

#include <QString>

// The progress window while it is shown.
class TransferView {
 public:
  virtual ~TransferView() = default;
  virtual void SetProgressValue(int percent) = 0;
  virtual QString Caption() const = 0;
  virtual void SetCaption(const QString& caption) = 0;
  // The Cancel button, shown only while the port settings are searched.
  virtual void SetCancelVisible(bool visible) = 0;
  // Unloads the window: the transfer has ended.
  virtual void CloseProgress() = 0;
};

// The dialogs a transfer opens modally.
class TransferPrompts {
 public:
  virtual ~TransferPrompts() = default;
  // The password dialog; true when it was closed with OK (EnteredPassword then holds the text).
  virtual bool AskPassword() = 0;
  // The embedded information just read.
  virtual void ShowEmbeddedInfo() = 0;
};
