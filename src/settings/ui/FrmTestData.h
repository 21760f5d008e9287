#pragma once
// The factory test data: 32 calibration bytes as hexadecimal boxes (bytes 0 and 1 hidden), with
// Load and Save of a test data file. OK stores the boxes into the test data, refusing a box that
// holds no byte; Cancel drops every change. Only reachable in factory test mode. The rules live
// in TestDataModel.

#include "settings/test_data_model.h"

#include <QDialog>

#include <array>
#include <memory>

struct AppContext;
class FileDialogs;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmTestData : public QDialog {
  Q_OBJECT
 public:
  // dialogs: the open and save boxes of Load and Save (null: the platform's file dialogs).
  explicit FrmTestData(AppContext& ctx, FileDialogs* dialogs = nullptr, QWidget* parent = nullptr);
  ~FrmTestData() override;

  const TestDataModel& Model() const { return model_; }
  QLineEdit* Text1(int index) const { return text1_[static_cast<std::size_t>(index)]; }
  QLabel* Label1(int index) const { return label1_[static_cast<std::size_t>(index)]; }
  QPushButton* Command1(int index) const { return command1_[static_cast<std::size_t>(index)]; }
  QPushButton* CommandOK() const { return commandOK_; }
  QPushButton* CommandCancel() const { return commandCancel_; }

  // The buttons' work, as their clicks run it.
  void LoadFile();
  void SaveFile();
  void StoreAndClose();

 private:
  void LayOut();
  void ShowModel();
  // What a command came to, shown: a box that holds no byte named and focused, or the file
  // error. True when it was done.
  bool ShowOutcome(const TestDataOutcome& outcome);

  AppContext& ctx_;
  std::unique_ptr<FileDialogs> ownDialogs_;
  FileDialogs* dialogs_;
  TestDataModel model_;
  QGroupBox* frame_;
  std::array<QLineEdit*, TestDataBoxCount> text1_{};
  std::array<QLabel*, TestDataBoxCount> label1_{};
  std::array<QPushButton*, 2> command1_{};
  QPushButton* commandOK_;
  QPushButton* commandCancel_;
};
