#pragma once
// Model > Info: the model and its band variant with the variant's receive and transmit ranges.
// Choosing the other variant starts a new configuration (after a warning).

#include <QDialog>

#include <functional>

struct AppContext;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class FrmModel : public QDialog {
  Q_OBJECT
 public:
  // newDataFile replaces the configuration by a new one and redraws the main window.
  FrmModel(AppContext& ctx, std::function<void()> newDataFile, QWidget* parent = nullptr);

  QComboBox* ModelList() const { return combo1_[0]; }
  QComboBox* BandList() const { return combo1_[1]; }
  QPlainTextEdit* Text1() const { return text1_; }
  QPushButton* CommandOK() const { return commandOK_; }
  QPushButton* CommandCancel() const { return commandCancel_; }

 private:
  void ShowRanges(int variant);

  AppContext& ctx_;
  std::function<void()> newDataFile_;
  QComboBox* combo1_[2];
  QLabel* label1_[2];
  QPlainTextEdit* text1_;
  QPushButton* commandOK_;
  QPushButton* commandCancel_;
};
