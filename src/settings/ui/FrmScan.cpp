#include "settings/ui/FrmScan.h"

#include "app/app_context.h"
#include "app/ui/combo_adapter.h"
#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_captions.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/form_language.h"
#include "settings/ui/labelled_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
constexpr int kLabelGapTwips = 100;
}  // namespace

FrmScan::FrmScan(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx),
      view_(ctx),
      combo2_(new QComboBox(this)),
      check1_(new QCheckBox(this)),
      commandOK_(new QPushButton(this)),
      commandCancel_(new QPushButton(this)) {
  setObjectName(QStringLiteral("FrmScan"));
  LoadFormLanguage(this, ctx_.Lang);  // the language's font
  setWindowTitle(view_.Caption());
  const int gap = TwipsToPixels(this, kLabelGapTwips);

  QGridLayout* rows = NewLabelGrid(gap);
  int row = 0;
  for (int i = 0; i < ScanView::ListCount; ++i) {
    auto* list = new QComboBox(this);
    list->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->setMinimumWidth(TwipsToPixels(this, 1800));
    combo1_[static_cast<std::size_t>(i)] = list;
    auto* label = new QLabel(view_.Label1(i), this);
    label->setObjectName(QStringLiteral("Label1_%1").arg(i));
    label1_[static_cast<std::size_t>(i)] = label;
    if (!ScanView::Combo1Visible(i)) {
      list->hide();
      label->hide();
    } else {
      AddLabelledRow(rows, row++, 0, label, list);
    }
    SetupEnterAsTab(list);
    OnListClick(list, [this, i, list] {
      view_.ClickCombo1(i, list->currentIndex());
      Refresh();
    });
  }
  // The master list of the revert choices is never shown.
  combo2_->setObjectName(QStringLiteral("Combo2"));
  combo2_->hide();
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setText(view_.Check1Caption());
  rows->addWidget(check1_, row, 1);
  SetupEnterAsTab(check1_);
  OnCheckClick(check1_, [this] {
    view_.ClickCheck1(check1_->isChecked());
    Refresh();
  });

  NameOKCancelButtons(commandOK_, commandCancel_);
  SetOKCancelCaption(this, ctx_.Lang);
  connect(commandOK_, &QPushButton::clicked, this, [this] {
    view_.StoreInto(ctx_.Config);
    accept();
  });
  connect(commandCancel_, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(rows);
  layout->addSpacing(TwipsToPixels(this, 120));
  layout->addLayout(NewButtonRow({commandOK_, commandCancel_}));
  Refresh();
}

void FrmScan::Refresh() {
  for (int i = 0; i < ScanView::ListCount; ++i) {
    QComboBox* list = combo1_[static_cast<std::size_t>(i)];
    ShowComboList(list, view_.Combo1(i));
    list->setEnabled(view_.Combo1Enabled(i));
  }
  ShowComboList(combo2_, view_.Combo2());
  const QSignalBlocker blocker(check1_);
  check1_->setChecked(view_.Check1());
  check1_->setEnabled(view_.Check1Enabled());
}
