/*
 * Builds the port dialog: a typable port box with its label, then OK and Cancel. The box is filled
 * first from ctx_.ComPortNumber and then every second from portID_, so a refresh keeps the entry
 * the user last picked. OK passes the box's text to StorePortOfText and closes the dialog only
 * when that call accepts it.
 */
#include "radiolink/ui/FrmComSet.h"

#include "app/app_context.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_captions.h"
#include "app/ui/window_flags.h"
#include "app/ui/window_size.h"
#include "radiolink/port_choice.h"
#include "radiolink/ui/port_combo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FrmComSet::FrmComSet(AppContext& ctx, const PortList& ports, QWidget* parent)
    : QDialog(parent, FixedDialogFlags),
      ctx_(ctx),
      ports_(ports),
      combo1_(new QComboBox(this)),
      label1_(new QLabel(this)),
      commandOK_(new QPushButton(this)),
      commandCancel_(new QPushButton(this)) {
  setObjectName(QStringLiteral("FrmComSet"));
  combo1_->setObjectName(QStringLiteral("Combo1"));
  label1_->setObjectName(QStringLiteral("Label1"));
  NameOKCancelButtons(commandOK_, commandCancel_);
  combo1_->setMinimumWidth(160);
  MakePortComboTypable(combo1_);
  label1_->setBuddy(combo1_);

  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(label1_);
  row->addWidget(combo1_);
  layout->addLayout(row);
  auto* buttons = NewButtonRow({commandOK_, commandCancel_});
  layout->addLayout(buttons);

  setWindowTitle(ctx_.Lang.GetLangText(1401));
  label1_->setText(ctx_.Lang.GetLangText(1402));
  SetOKCancelCaption(this, ctx_.Lang);

  // Only this first fill starts from the stored port. ReShowComPorts starts from portID_, so a
  // later refresh cannot bring the stored port back over a pick.
  portID_ = FillPortCombo(combo1_, ports_, ctx_.ComPortNumber);
  // FillPortCombo blocks signals while it changes the box, so this fires only for the user's own
  // picks.
  connect(combo1_, &QComboBox::activated, this, [this] { portID_ = combo1_->currentText(); });
  connect(commandOK_, &QPushButton::clicked, this, [this] {
    // A typed path that is no device is named, and the dialog stays for another try.
    if (StorePortOfText(ctx_, combo1_->currentText(), PortComboEntries(combo1_))) accept();
  });
  connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(&reShowComPortTimer_, &QTimer::timeout, this, &FrmComSet::ReShowComPorts);
  // finished follows accept and reject alike, so no refresh runs once the dialog is closed.
  connect(this, &QDialog::finished, &reShowComPortTimer_, &QTimer::stop);
  reShowComPortTimer_.start(1000);
  FixDialogSize(this);
}

// The name the fill returns becomes the choice that the next refresh starts from.
void FrmComSet::ReShowComPorts() { portID_ = FillPortCombo(combo1_, ports_, portID_); }
