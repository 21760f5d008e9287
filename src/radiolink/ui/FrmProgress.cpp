#include "radiolink/ui/FrmProgress.h"

#include "app/app_context.h"
#include "app/ui/window_flags.h"
#include "app/ui/window_size.h"
#include "radiolink/transfer_engine.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

FrmProgress::FrmProgress(AppContext& ctx, TransferEngine& engine, QWidget* parent)
    : QDialog(parent, ProgressWindowFlags),
      ctx_(ctx),
      engine_(engine),
      progressBar1_(new QProgressBar(this)),
      label1_(new QLabel(this)),
      label2_(new QLabel(this)),
      command1_(new QPushButton(QStringLiteral("&Cancel"), this)) {
  setObjectName(QStringLiteral("FrmProgress"));
  progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
  label1_->setObjectName(QStringLiteral("Label1"));
  label2_->setObjectName(QStringLiteral("Label2"));
  command1_->setObjectName(QStringLiteral("Command1"));
  progressBar1_->setRange(0, 100);
  progressBar1_->setTextVisible(false);
  progressBar1_->setMinimumWidth(320);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(progressBar1_);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(label1_);
  row->addWidget(label2_);
  row->addStretch();
  layout->addLayout(row);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(command1_);
  layout->addLayout(buttons);

  // The caption by operation and language; the label before the percentage.
  const int16_t op = ctx_.Link.CommOperation;
  const int index = op == CommOpWrite ? 1 : 0;
  setWindowTitle(InLang(ctx_.Messages.ProgressCaptionText[static_cast<std::size_t>(index)], ctx_.Lang.LangIndex));
  label1_->setText(InLang(ctx_.Messages.PercentLabelText, ctx_.Lang.LangIndex));
  SetProgressValue(0);
  // The Cancel button shows only during the port search; the window grows by its row then and
  // keeps no empty strip for it otherwise.
  command1_->setVisible(false);
  connect(command1_, &QPushButton::clicked, this, [this] { engine_.Cancel(); });
  FixDialogSize(this);
}

void FrmProgress::SetProgressValue(int percent) {
  progressBar1_->setValue(percent);
  label2_->setText(QString::number(percent) + QStringLiteral("%"));
}

void FrmProgress::SetCaption(const QString& caption) {
  setWindowTitle(caption);
  FixDialogSize(this);
}

void FrmProgress::SetCancelVisible(bool visible) {
  if (command1_->isVisibleTo(this) == visible) return;
  command1_->setVisible(visible);
  RefitDialogSize(this);
}

void FrmProgress::CloseProgress() {
  closing_ = true;
  done(QDialog::Accepted);
}

void FrmProgress::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (started_) return;
  started_ = true;
  // The load sends the first request once the modal loop runs, so that an immediate end can
  // close the window.
  QTimer::singleShot(0, this, [this] {
    try {
      engine_.StartFromProgressLoad();
    } catch (const std::exception&) {
      // The load's own report; then the transfer ends as failed, which also closes this window
      // (it has no other way out).
      ctx_.Notify.Show(QStringLiteral("ProgressForm_LoadError"), QString(), Notifier::Icon::None, Notifier::Buttons::Ok);
      if (engine_.IsBusy()) engine_.EndComm(false);
    }
  });
}

void FrmProgress::closeEvent(QCloseEvent* event) {
  if (!closing_) event->ignore();
  else QDialog::closeEvent(event);
}
