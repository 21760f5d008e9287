#pragma once
// The password dialog: the password typed here is what the transfers compare with the radio's.
// It lasts for the run and is never stored.

#include <QDialog>

#include <cstdint>

struct AppContext;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmPassWord : public QDialog {
  Q_OBJECT
 public:
  explicit FrmPassWord(AppContext& ctx, QWidget* parent = nullptr);

  // -1 when the dialog was closed with OK, else 0.
  int16_t PasswordOK() const { return passwordOK_; }

  QLineEdit* Text1() const { return text1_; }
  QPushButton* CommandOK() const { return commandOK_; }
  QPushButton* CommandCancel() const { return commandCancel_; }

 private:
  AppContext& ctx_;
  QLabel* label1_;
  QLineEdit* text1_;
  QPushButton* commandOK_;
  QPushButton* commandCancel_;
  int16_t passwordOK_ = 0;
};
