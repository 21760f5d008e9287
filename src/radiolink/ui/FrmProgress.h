#pragma once
// The progress window of a read or write. Its load starts the transfer; the transfer runs in
// its modal loop and only the end of the transfer closes it. The Cancel button is shown only
// while the port settings are searched.

#include "radiolink/transfer_view.h"

#include <QDialog>

struct AppContext;
class QLabel;
class QProgressBar;
class QPushButton;
class TransferEngine;

class FrmProgress : public QDialog, public TransferView {
  Q_OBJECT
 public:
  FrmProgress(AppContext& ctx, TransferEngine& engine, QWidget* parent = nullptr);

  void SetProgressValue(int percent) override;
  QString Caption() const override { return windowTitle(); }
  // A longer caption (the port search names what it tries) widens the window to show it whole.
  void SetCaption(const QString& caption) override;
  void SetCancelVisible(bool visible) override;
  void CloseProgress() override;

  QProgressBar* ProgressBar1() const { return progressBar1_; }
  QLabel* Label2() const { return label2_; }
  QPushButton* Command1() const { return command1_; }

 public slots:
  // Escape does not close it: the transfer decides.
  void reject() override {}

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  AppContext& ctx_;
  TransferEngine& engine_;
  QProgressBar* progressBar1_;
  QLabel* label1_;
  QLabel* label2_;
  QPushButton* command1_;
  bool started_ = false;
  bool closing_ = false;
};
