#pragma once
// The port dialog: the serial port of the programming cable, chosen from the ports the system
// lists (refreshed every second) or typed as a device path. OK stores the choice; Cancel changes
// nothing.

#include <QDialog>
#include <QTimer>

struct AppContext;
class PortList;
class QComboBox;
class QLabel;
class QPushButton;

class FrmComSet : public QDialog {
  Q_OBJECT
 public:
  FrmComSet(AppContext& ctx, const PortList& ports, QWidget* parent = nullptr);

  // The port of the entry chosen now; "" when none is chosen.
  const QString& PortID() const { return portID_; }
  // What the refresh timer does every second.
  void ReShowComPorts();

  QComboBox* Combo1() const { return combo1_; }
  QPushButton* CommandOK() const { return commandOK_; }
  QPushButton* CommandCancel() const { return commandCancel_; }

 private:
  AppContext& ctx_;
  const PortList& ports_;
  QComboBox* combo1_;
  QLabel* label1_;
  QPushButton* commandOK_;
  QPushButton* commandCancel_;
  QTimer reShowComPortTimer_;
  QString portID_;
};
