#pragma once
// The main window. For now a plain frame with the menus that reach the frame's small dialogs;
// the function tree, the channel grid and the transfer commands come with the main window itself.

#include <QMainWindow>

struct AppContext;

class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmMain(AppContext& ctx, QWidget* parent = nullptr);

  // Re-applies every text after a language change.
  void Form_ReLoad();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  AppContext& ctx_;
};
