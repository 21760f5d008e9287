#pragma once
// The radio's embedded information, read-only: identity, production, repair and dealer data.
// Opened when a read of that information from the radio ends well; its only working button
// closes it. What it shows comes from EmbeddedInfoModel.

#include "settings/embedded_info_model.h"

#include <QDialog>

#include <array>

struct AppContext;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FrmEMG : public QDialog {
  Q_OBJECT
 public:
  explicit FrmEMG(const AppContext& ctx, QWidget* parent = nullptr);

  // Fills every control from EmbeddedInfo again.
  void ShowByData();

  const EmbeddedInfoModel& Model() const { return model_; }
  // Text1(4), the repair reason, is a box of several lines: RepairReason().
  QLineEdit* Text1(int index) const { return text1_[static_cast<std::size_t>(index)]; }
  QPlainTextEdit* RepairReason() const { return reason_; }
  QComboBox* Combo1(int index) const { return combo1_[static_cast<std::size_t>(index)]; }
  QLabel* Label1(int index) const { return label1_[static_cast<std::size_t>(index)]; }
  QLabel* Label2() const { return label2_; }
  QGroupBox* Frame1() const { return frame1_; }
  QPushButton* CommandClose() const { return commandClose_; }
  QPushButton* CommandHelp() const { return commandHelp_; }

 private:
  void ShowCaptionByLanguage();
  void LayOut();

  const AppContext& ctx_;
  EmbeddedInfoModel model_;
  std::array<QLineEdit*, 12> text1_{};  // index 4 stays null: the repair reason is reason_
  QPlainTextEdit* reason_;
  std::array<QComboBox*, 2> combo1_{};
  std::array<QLabel*, 14> label1_{};
  QLabel* label2_;
  QGroupBox* frame1_;
  QPushButton* commandClose_;
  QPushButton* commandHelp_;
};
