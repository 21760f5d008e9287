#pragma once
// The user-defined 5-Tone standard: the tone of each digit 0..F in Hz, in the 5-Tone dialog's
// edit copy. Loaded anew for every opening.

#include "signalling/five_tone_user_std.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

class Frm5ToneDefTS : public QDialog {
  Q_OBJECT
 public:
  explicit Frm5ToneDefTS(AppContext& ctx, QWidget* parent = nullptr);

  QLineEdit* Text1(int digit) const { return text1_[static_cast<std::size_t>(digit)]; }
  QPushButton* CommandOK() const { return commandOK_; }
  QPushButton* CommandCancel() const { return commandCancel_; }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;

  FiveToneUserStdModel model_;
  std::array<QLineEdit*, 16> text1_{};
  QPushButton* commandOK_ = nullptr;
  QPushButton* commandCancel_ = nullptr;
};
