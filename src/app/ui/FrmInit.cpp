/*
 * Builds the factory-frequency dialog around one check box that shows FactoryFresFlag. OK stores
 * the tick through StoreFactoryFres and closes the dialog; Cancel closes it and leaves the flag
 * unchanged.
 */
#include "app/ui/FrmInit.h"

#include "app/app_context.h"
#include "app/factory_fres.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_captions.h"
#include "app/ui/form_language.h"
#include "app/ui/window_flags.h"
#include "app/ui/window_size.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

FrmInit::FrmInit(AppContext& ctx, QWidget* parent)
    : QDialog(parent, FixedDialogFlags),
      ctx_(ctx),
      check1_(new QCheckBox(this)),
      commandOK_(new QPushButton(this)),
      commandCancel_(new QPushButton(this)) {
  setObjectName(QStringLiteral("FrmInit"));
  setProperty("Tag", 1411);
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setProperty("Tag", 1412);
  NameOKCancelButtons(commandOK_, commandCancel_);

  auto* buttons = NewButtonRow({commandOK_, commandCancel_});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(check1_);
  layout->addLayout(buttons);

  LoadFormLanguage(this, ctx_.Lang);
  SetOKCancelCaption(this, ctx_.Lang);
  // Any nonzero flag shows as ticked.
  check1_->setChecked(ctx_.Config.FactoryFresFlag != 0);
  // Called after every caption and the check state are set, so it sees the final texts.
  FixDialogSize(this);

  connect(commandOK_, &QPushButton::clicked, this, [this] {
    StoreFactoryFres(ctx_, check1_->isChecked());
    accept();
  });
  connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);
}
