#pragma once
// The 5-Tone special-call dialog: composes a data-message, ANI or PTT ID code for a call-list row
// or a PTT ID code box of the 5-Tone dialog. Loaded anew for every opening.

#include "signalling/five_tone_special.h"

#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmSpecial : public QDialog {
  Q_OBJECT
 public:
  FrmSpecial(FiveToneModel& owner, FiveToneSpecialTarget target, int gridRow, QWidget* parent = nullptr);

  // Combo1(RowCombo) shows the model's row list, Combo1(KindCombo) its kind list.
  static constexpr int RowCombo = 0;
  static constexpr int KindCombo = 1;

  FiveToneSpecialModel& Model() { return model_; }
  QComboBox* Combo1(int i) const { return combo1_[static_cast<std::size_t>(i)]; }
  QLineEdit* Text1(int i) const { return text1_[static_cast<std::size_t>(i)]; }
  QLineEdit* Text2() const { return text2_; }
  QComboBox* Combo3() const { return combo3_; }
  QGroupBox* Frame2() const { return frame2_; }
  QGroupBox* Frame4() const { return frame4_; }
  QPushButton* CommandOK() const { return commandOK_; }
  QPushButton* CommandCancel() const { return commandCancel_; }

 private:
  void Refresh();
  bool eventFilter(QObject* watched, QEvent* event) override;

  FiveToneSpecialModel model_;
  std::array<QLabel*, 2> label1_{};
  std::array<QComboBox*, 2> combo1_{};
  std::array<QLineEdit*, 2> text1_{};
  QLineEdit* text2_ = nullptr;
  QComboBox* combo3_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  QGroupBox* frame4_ = nullptr;
  QPushButton* commandOK_ = nullptr;
  QPushButton* commandCancel_ = nullptr;
};
