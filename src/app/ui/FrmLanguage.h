#pragma once
// Settings > Language: English or Chinese for the rest of the run (every start chooses by the
// system locale again). OK re-captions the main window through formReLoad.

#include <QDialog>

#include <functional>

struct AppContext;
class QLabel;
class QListWidget;
class QPushButton;

class FrmLanguage : public QDialog {
  Q_OBJECT
 public:
  FrmLanguage(AppContext& ctx, std::function<void()> formReLoad, QWidget* parent = nullptr);

  QListWidget* List1() const { return list1_; }
  QPushButton* CommandOK() const { return commandOK_; }
  QPushButton* CommandCancel() const { return commandCancel_; }

 private:
  void OnOK();

  AppContext& ctx_;
  std::function<void()> formReLoad_;
  QLabel* label1_;
  QListWidget* list1_;
  QPushButton* commandOK_;
  QPushButton* commandCancel_;
};
