#include "settings/ui/FrmScan.h"

#include "app/app_context.h"
#include "app/ui/dialog_kit.h"
#include "settings/ui/form_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

FrmScan::FrmScan(AppContext& ctx, QWidget* parent)
    : QDialog(parent, FixedDialogFlags),
      ctx_(ctx),
      view_(ctx),
      combo2_(new QComboBox(this)),
      check1_(new QCheckBox(this)),
      commandOK_(new QPushButton(this)),
      commandCancel_(new QPushButton(this)) {
  SetupSettingsDialog(this, QStringLiteral("FrmScan"), view_.Caption(), ctx_.Lang, commandOK_, commandCancel_,
                      [this] { view_.StoreInto(ctx_.Config); });
  QGridLayout* rows = NewLabelGrid(TwipsToPixels(this, ListLabelGapTwips));
  const int row = AddListRows(
      this, rows, combo1_, label1_, [this](int i) { return view_.Label1(i); }, &ScanView::Combo1Visible, ListMinTwips,
      [this](int i, int index) {
        view_.ClickCombo1(i, index);
        Refresh();
      });
  // The master list of the revert choices is never shown.
  combo2_->setObjectName(QStringLiteral("Combo2"));
  combo2_->hide();
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setText(view_.Check1Caption());
  rows->addWidget(check1_, row, 1);
  BindCheck(check1_, [this](bool ticked) {
    view_.ClickCheck1(ticked);
    Refresh();
  });

  SetDialogLayout(this, {rows}, commandOK_, commandCancel_);
  Refresh();
}

void FrmScan::Refresh() {
  ShowLists(combo1_, view_);
  ShowComboList(combo2_, view_.Combo2());
  const QSignalBlocker blocker(check1_);
  check1_->setChecked(view_.Check1());
  check1_->setEnabled(view_.Check1Enabled());
}
