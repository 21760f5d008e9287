/*
 * Declares the about dialog; its accessors hand out the labels and the OK button, while the icon
 * label stays private.
 */
#pragma once
// Help > About: the program's title, version, description and disclaimer.

#include <QDialog>

struct AppContext;
class QLabel;
class QPushButton;

class frmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit frmAbout(AppContext& ctx, QWidget* parent = nullptr);
  QLabel* lblTitle() const { return lblTitle_; }
  QLabel* lblVersion() const { return lblVersion_; }
  QLabel* lblDescription() const { return lblDescription_; }
  QLabel* lblDisclaimer() const { return lblDisclaimer_; }
  QPushButton* cmdOK() const { return cmdOK_; }

 private:
  // Holds the application's window icon at 48 pixels, or a standard computer icon when none is
  // set.
  QLabel* picIcon_;
  QLabel* lblTitle_;
  QLabel* lblVersion_;
  QLabel* lblDescription_;
  QLabel* lblDisclaimer_;
  QPushButton* cmdOK_;
};
