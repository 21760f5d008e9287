#pragma once
// The factory-frequency option: whether New and start-up keep every channel of the start-up
// template or only those numbered up to 4. No menu opens it; it is kept for a build that offers it.

#include <QDialog>

struct AppContext;
class QCheckBox;
class QPushButton;

class FrmInit : public QDialog {
  Q_OBJECT
 public:
  explicit FrmInit(AppContext& ctx, QWidget* parent = nullptr);
  QCheckBox* Check1() const { return check1_; }
  QPushButton* CommandOK() const { return commandOK_; }
  QPushButton* CommandCancel() const { return commandCancel_; }

 private:
  AppContext& ctx_;
  QCheckBox* check1_;
  QPushButton* commandOK_;
  QPushButton* commandCancel_;
};
