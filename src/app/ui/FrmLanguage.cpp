/*
 * Builds the language dialog: a two-item list of language names with the current language
 * selected. OK or a double-click passes the selected row to ApplyLanguageChoice. Only when that
 * returns true is the caller's formReLoad run, and the dialog closes either way.
 */
#include "app/ui/FrmLanguage.h"

#include "app/app_context.h"
#include "app/language_choice.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_captions.h"
#include "app/ui/window_flags.h"
#include "app/ui/window_size.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FrmLanguage::FrmLanguage(AppContext& ctx, std::function<void()> formReLoad, QWidget* parent)
    : QDialog(parent, FixedDialogFlags),
      ctx_(ctx),
      formReLoad_(std::move(formReLoad)),
      label1_(new QLabel(this)),
      list1_(new QListWidget(this)),
      commandOK_(new QPushButton(this)),
      commandCancel_(new QPushButton(this)) {
  setObjectName(QStringLiteral("FrmLanguage"));
  label1_->setObjectName(QStringLiteral("Label1"));
  list1_->setObjectName(QStringLiteral("List1"));
  NameOKCancelButtons(commandOK_, commandCancel_);

  auto* buttons = NewButtonRow({commandOK_, commandCancel_});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label1_);
  layout->addWidget(list1_);
  layout->addLayout(buttons);

  // The one text serves as both the window title and the label.
  const QString title = ctx_.Lang.GetLangText(1503);
  setWindowTitle(title);
  label1_->setText(title);
  SetOKCancelCaption(this, ctx_.Lang);
  list1_->addItem(ctx_.Lang.GetLangText(1501));
  list1_->addItem(ctx_.Lang.GetLangText(1502));
  // The row is LangIndex minus one, so index 1 selects the first item and index 2 the second.
  list1_->setCurrentRow(ctx_.Lang.LangIndex - 1);
  // The height fits exactly two rows, plus the frame on both sides and 4 pixels.
  list1_->setFixedHeight(list1_->sizeHintForRow(0) * 2 + 2 * list1_->frameWidth() + 4);

  connect(commandOK_, &QPushButton::clicked, this, &FrmLanguage::OnOK);
  connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);
  // A double-click on an item does the same as OK.
  connect(list1_, &QListWidget::itemDoubleClicked, this, &FrmLanguage::OnOK);
  FixDialogSize(this);
}

void FrmLanguage::OnOK() {
  const QList<QListWidgetItem*> chosen = list1_->selectedItems();
  // When nothing is selected, -1 is passed on as the row.
  const int row = chosen.isEmpty() ? -1 : list1_->row(chosen.first());
  // The reload runs only when a callback was given and the choice was applied; accept() runs in
  // every case.
  if (ApplyLanguageChoice(ctx_, row) && formReLoad_) formReLoad_();
  accept();
}
