#pragma once
// The emergency alarm dialog: alarm mode, ID type and ID, the alarm, transmit and receive times,
// the emergency channel and the repeat cycle; the lone-worker group is filled but never shown.
// It edits the model's working copy; OK stores it whole, Cancel drops it.

#include "settings/alert_model.h"

#include <QDialog>

#include <array>

struct AppContext;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class FrmAlert : public QDialog {
  Q_OBJECT
 public:
  explicit FrmAlert(AppContext& ctx, QWidget* parent = nullptr);

  const AlertModel& Model() const { return model_; }

  QComboBox* Combo1(int i) const { return combo1_.at(static_cast<std::size_t>(i)); }
  QLabel* Label1(int i) const { return label1_.at(static_cast<std::size_t>(i)); }
  QComboBox* Combo2(int i) const { return combo2_.at(static_cast<std::size_t>(i)); }
  QGroupBox* Frame1() const { return frame1_; }
  QCheckBox* Check1() const { return check1_; }
  QPushButton* CommandOK() const { return commandOK_; }
  QPushButton* CommandCancel() const { return commandCancel_; }

 private:
  // Shows the model's state in the controls.
  void ShowModel();

  AppContext& ctx_;
  AlertModel model_;
  std::array<QComboBox*, AlertModel::ListCount> combo1_{};
  std::array<QLabel*, AlertModel::ListCount> label1_{};
  QGroupBox* frame1_;
  QCheckBox* check1_;
  std::array<QComboBox*, 2> combo2_{};
  std::array<QLabel*, 2> label2_{};
  QPushButton* commandOK_;
  QPushButton* commandCancel_;
};
