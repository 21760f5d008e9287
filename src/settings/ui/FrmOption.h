#pragma once
// The function options dialog: lists and check boxes of the radio's options, the power-on
// password with its switch, two custom scrambler frequencies in Hz and the power-on text typed
// one character per box. It edits the model's working copy; OK stores it whole, Cancel
// drops it.

#include "settings/option_model.h"

#include <QDialog>

#include <array>

struct AppContext;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmOption : public QDialog {
  Q_OBJECT
 public:
  explicit FrmOption(AppContext& ctx, QWidget* parent = nullptr);

  const OptionModel& Model() const { return model_; }

  QComboBox* Combo1(int i) const { return combo1_.at(static_cast<std::size_t>(i)); }
  QLabel* Label1(int i) const { return label1_.at(static_cast<std::size_t>(i)); }
  QCheckBox* Check1(int i) const { return check1_.at(static_cast<std::size_t>(i)); }
  QCheckBox* Check2() const { return check2_; }
  QLineEdit* Text1(int i) const { return text1_.at(static_cast<std::size_t>(i)); }
  QLineEdit* Text2() const { return text2_; }
  QLineEdit* Text4(int i) const { return text4_.at(static_cast<std::size_t>(i)); }
  QLabel* Label2() const { return label2_; }
  QLabel* Label3() const { return label3_; }
  QPushButton* CommandOK() const { return commandOK_; }
  QPushButton* CommandCancel() const { return commandCancel_; }

 private:
  void BuildLayout();
  void BindControls();
  // Shows the model's state in the controls.
  void ShowModel();

  AppContext& ctx_;
  OptionModel model_;

  std::array<QComboBox*, OptionModel::ListCount> combo1_{};
  std::array<QLabel*, OptionModel::ListCount> label1_{};
  std::array<QCheckBox*, OptionModel::CheckCount> check1_{};
  QCheckBox* check2_;
  std::array<QLineEdit*, OptionModel::PowerOnBoxCount> text1_{};
  QLineEdit* text2_;
  std::array<QLineEdit*, 2> text4_{};
  QLabel* label2_;
  QLabel* label3_;
  std::array<QLabel*, 2> label5_{};
  QPushButton* commandOK_;
  QPushButton* commandCancel_;
};
