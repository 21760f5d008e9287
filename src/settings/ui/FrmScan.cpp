/*
 * Builds the scan dialog on a ScanModel: one labelled list row for each list the model shows, the
 * start-tone check box under them, then OK and Cancel. Each user choice goes to the model first,
 * and ShowModel then redraws every control from it, so a choice that changes other lists or the
 * box shows at once. OK runs StoreInto on ctx_.Config before closing.
 */
#include "settings/ui/FrmScan.h"

#include "app/app_context.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/window_flags.h"
#include "settings/ui/form_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

FrmScan::FrmScan(AppContext& ctx, QWidget* parent)
    : QDialog(parent, FixedDialogFlags),
      ctx_(ctx),
      model_(ctx),
      combo2_(new QComboBox(this)),
      check1_(new QCheckBox(this)),
      commandOK_(new QPushButton(this)),
      commandCancel_(new QPushButton(this)) {
  SetupSettingsDialog(this, QStringLiteral("FrmScan"), model_.Caption(), ctx_.Lang, commandOK_, commandCancel_,
                      [this] { model_.StoreInto(ctx_.Config); });
  QGridLayout* rows = NewLabelGrid(TwipsToPixels(this, ListLabelGapTwips));
  // AddListRows returns the number of rows it filled, so the check box lands in the next free row,
  // in the control column.
  const int row = AddListRows(
      this, rows, combo1_, label1_, [this](int i) { return model_.Label1(i); },
      [this](int i) { return model_.Combo1(i).Visible; }, ListMinTwips,
      [this](int i, int index) {
        model_.ChooseSetting(i, index);
        ShowModel();
      });
  combo2_->setObjectName(QStringLiteral("Combo2"));
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setText(model_.Check1Caption());
  rows->addWidget(check1_, row, 1);
  BindCheck(check1_, [this](bool ticked) {
    model_.TickStartTone(ticked);
    ShowModel();
  });

  SetDialogLayout(this, {rows}, commandOK_, commandCancel_);
  ShowModel();
}

void FrmScan::ShowModel() {
  for (std::size_t i = 0; i < combo1_.size(); ++i) ShowDialogList(combo1_[i], model_.Combo1(static_cast<int>(i)));
  ShowDialogList(combo2_, model_.Combo2());
  ShowDialogCheck(check1_, model_.Check1());
}
