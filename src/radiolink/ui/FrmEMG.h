#pragma once
// The radio's embedded information, read-only: identity, production, repair and dealer data.
// Shown after a successful read of that information; its only working button closes it.

#include <QDialog>

#include <array>

struct AppContext;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FrmEMG : public QDialog {
  Q_OBJECT
 public:
  explicit FrmEMG(const AppContext& ctx, QWidget* parent = nullptr);

  // Fills every control from EmbeddedInfo again.
  void ShowByData();

  QLineEdit* Text1(int index) const { return text1_[static_cast<std::size_t>(index)]; }
  QPlainTextEdit* RepairReason() const { return reason_; }
  QComboBox* Combo1(int index) const { return combo1_[static_cast<std::size_t>(index)]; }
  QPushButton* CommandClose() const { return commandClose_; }
  QPushButton* CommandHelp() const { return commandHelp_; }

 private:
  const AppContext& ctx_;
  // Text1(0..11); index 4 is the repair reason box of several lines.
  std::array<QLineEdit*, 12> text1_{};
  QPlainTextEdit* reason_;
  std::array<QComboBox*, 2> combo1_{};
  QPushButton* commandClose_;
  QPushButton* commandHelp_;
};
