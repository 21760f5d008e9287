/*
 * Builds the about dialog: an icon, four word-wrapped labels and an OK button in a grid. It then
 * localises the dialog with LoadFormLanguage and replaces four label texts with the title,
 * version, description and disclaimer.
 */
#include "app/ui/frmAbout.h"

#include "app/app_context.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/form_language.h"
#include "app/ui/window_flags.h"
#include "app/ui/window_size.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {
// The Tag is stored as an int; LoadFormLanguage reads it back as its decimal text.
QLabel* NewLabel(QWidget* parent, const char* name, int textId) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setProperty("Tag", textId);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  return label;
}
}  // namespace

frmAbout::frmAbout(AppContext& ctx, QWidget* parent)
    : QDialog(parent, FixedDialogFlags),
      picIcon_(new QLabel(this)),
      lblTitle_(NewLabel(this, "lblTitle", 1040)),
      lblVersion_(NewLabel(this, "lblVersion", 1039)),
      lblDescription_(NewLabel(this, "lblDescription", 1900)),
      lblDisclaimer_(NewLabel(this, "lblDisclaimer", 1038)),
      cmdOK_(new QPushButton(this)) {
  setObjectName(QStringLiteral("frmAbout"));
  setProperty("Tag", 5052);
  picIcon_->setObjectName(QStringLiteral("picIcon"));
  const QIcon icon = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                                          : QApplication::windowIcon();
  picIcon_->setPixmap(icon.pixmap(48, 48));
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setProperty("Tag", 101);
  cmdOK_->setDefault(true);
  QFont titleFont = lblTitle_->font();
  titleFont.setBold(true);
  // The enlarged size is taken from the label's font before LoadFormLanguage can change the family
  // and size; only this size is used later.
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);

  auto* layout = new QGridLayout(this);
  layout->addWidget(picIcon_, 0, 0, 2, 1, Qt::AlignTop);
  layout->addWidget(lblTitle_, 0, 1);
  layout->addWidget(lblVersion_, 1, 1);
  layout->addWidget(lblDescription_, 2, 1);
  layout->addWidget(lblDisclaimer_, 3, 0, 1, 2);
  layout->addLayout(NewButtonRow({cmdOK_}), 4, 0, 1, 2);
  setMinimumWidth(420);

  LoadFormLanguage(this, ctx.Lang);
  // Rebuilt from the form's font after the language pass, so the title uses the language's family
  // with the enlarged bold size.
  lblTitle_->setFont(QFont(font().family(), titleFont.pointSize(), QFont::Bold));
  // Set after LoadFormLanguage, these texts replace the ones the labels' Tag identifiers gave.
  lblVersion_->setText(ctx.Lang.GetLangText(2200) + u' ' + QApplication::applicationVersion());
  lblTitle_->setText(QApplication::applicationName());
  lblDisclaimer_->setText(ctx.Lang.GetLangText(2100));
  lblDescription_->setText(ctx.Lang.GetLangText(2101));
  connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
  FixDialogSize(this);
}
