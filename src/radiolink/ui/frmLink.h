#pragma once
// The first-run window "Initial Setup": explains how to connect the radio, lets the user choose
// the port (or type its device path) and proves the link with the mode entry. When the radio acknowledges, FirstRunFlag
// is cleared and the window closes 100 ms later; closed any other way, the flag stays set.
// The window has its own serial port, not the transfers'.

#include "app/first_run_link.h"

#include <QDialog>
#include <QTimer>

#include <memory>

struct AppContext;
class LinkProbe;
class PortList;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class ReplyTimer;
class SerialLink;

class frmLink : public QDialog {
  Q_OBJECT
 public:
  frmLink(AppContext& ctx, const PortList& ports, SerialLink& port, ReplyTimer& linkWaitTimer, QWidget* parent = nullptr);
  ~frmLink() override;

  // What the refresh timer does every second.
  void ReShowComPorts();

  QPlainTextEdit* Text1() const { return text1_; }
  QComboBox* Combo1() const { return combo1_; }
  QPushButton* Command1() const { return command1_; }
  QPushButton* Command2() const { return command2_; }

 private:
  void OnOK();

  AppContext& ctx_;
  const PortList& ports_;
  SerialLink& port_;
  std::unique_ptr<LinkProbe> probe_;
  QPlainTextEdit* text1_;
  QLabel* label1_;
  QComboBox* combo1_;
  QPushButton* command1_;
  QPushButton* command2_;
  QTimer reShowComPortTimer_;
  QTimer endTimer_;
};

// The first-run step of start-up with the real window, port and timer.
class FirstRunLinkWindow : public FirstRunLink {
 public:
  bool ShowLinkTest(AppContext& ctx) override;
};
