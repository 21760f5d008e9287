/*
 * Builds the password dialog: a masked field of at most four characters, prefilled with
 * ctx_.EnteredPassword, and OK and Cancel. OK sets passwordOK_ to -1 and writes the trimmed text
 * back to ctx_.EnteredPassword before accepting. Cancel and closing change neither value.
 */
#include "radiolink/ui/FrmPassWord.h"

#include "app/app_context.h"
#include "app/freq_forms.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_captions.h"
#include "app/ui/window_flags.h"
#include "app/ui/window_size.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FrmPassWord::FrmPassWord(AppContext& ctx, QWidget* parent)
    : QDialog(parent, FixedDialogFlags),
      ctx_(ctx),
      label1_(new QLabel(this)),
      text1_(new QLineEdit(this)),
      commandOK_(new QPushButton(this)),
      commandCancel_(new QPushButton(this)) {
  setObjectName(QStringLiteral("FrmPassWord"));
  label1_->setObjectName(QStringLiteral("Label1"));
  text1_->setObjectName(QStringLiteral("Text1"));
  NameOKCancelButtons(commandOK_, commandCancel_);
  text1_->setEchoMode(QLineEdit::Password);
  text1_->setAlignment(Qt::AlignCenter);
  // Text longer than four characters is cut, whether typed or set, including the prefilled
  // password.
  text1_->setMaxLength(4);
  text1_->setContextMenuPolicy(Qt::NoContextMenu);
  label1_->setBuddy(text1_);

  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(label1_);
  row->addWidget(text1_);
  layout->addLayout(row);
  auto* buttons = NewButtonRow({commandOK_, commandCancel_});
  layout->addLayout(buttons);

  // A new dialog starts at 0, so PasswordOK reports only this dialog's OK.
  passwordOK_ = 0;
  setWindowTitle(ctx_.Lang.GetLangText(3100));
  label1_->setText(ctx_.Lang.GetLangText(3101));
  SetOKCancelCaption(this, ctx_.Lang);
  text1_->setText(ctx_.EnteredPassword);

  connect(commandOK_, &QPushButton::clicked, this, [this] {
    // This is set before accept, so the value is already -1 when exec returns.
    passwordOK_ = -1;
    ctx_.EnteredPassword = TrimNullStr(text1_->text());
    accept();
  });
  connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);
  FixDialogSize(this);
}
