#pragma once
// The scan dialog: scan mode, priority mode with two priority channels, revert channel, resume
// times and delays, and the start tone. Opening it stores the shown record at once (the
// model's repair of the revert choice and the start tone); OK stores the working copy whole,
// Cancel drops the user's changes.

#include "settings/scan_model.h"

#include <QDialog>

#include <array>

struct AppContext;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class FrmScan : public QDialog {
  Q_OBJECT
 public:
  explicit FrmScan(AppContext& ctx, QWidget* parent = nullptr);

  const ScanModel& Model() const { return model_; }

  QComboBox* Combo1(int i) const { return combo1_.at(static_cast<std::size_t>(i)); }
  QLabel* Label1(int i) const { return label1_.at(static_cast<std::size_t>(i)); }
  QComboBox* Combo2() const { return combo2_; }
  QCheckBox* Check1() const { return check1_; }
  QPushButton* CommandOK() const { return commandOK_; }
  QPushButton* CommandCancel() const { return commandCancel_; }

 private:
  // Shows the model's state in the controls.
  void ShowModel();

  AppContext& ctx_;
  ScanModel model_;
  std::array<QComboBox*, ScanModel::ListCount> combo1_{};
  std::array<QLabel*, ScanModel::ListCount> label1_{};
  QComboBox* combo2_;
  QCheckBox* check1_;
  QPushButton* commandOK_;
  QPushButton* commandCancel_;
};
