#include "settings/ui/FrmAlert.h"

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
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
constexpr int kLabelGapTwips = 100;
}  // namespace

FrmAlert::FrmAlert(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx),
      view_(ctx),
      frame1_(new QGroupBox(this)),
      check1_(new QCheckBox(frame1_)),
      commandOK_(new QPushButton(this)),
      commandCancel_(new QPushButton(this)) {
  setObjectName(QStringLiteral("FrmAlert"));
  LoadFormLanguage(this, ctx_.Lang);  // the language's font
  setWindowTitle(view_.Caption());
  const int gap = TwipsToPixels(this, kLabelGapTwips);

  QGridLayout* rows = NewLabelGrid(gap);
  int row = 0;
  for (int i = 0; i < AlertView::ListCount; ++i) {
    auto* list = new QComboBox(this);
    list->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->setMinimumWidth(TwipsToPixels(this, 1800));
    combo1_[static_cast<std::size_t>(i)] = list;
    auto* label = new QLabel(view_.Label1(i), this);
    label->setObjectName(QStringLiteral("Label1_%1").arg(i));
    label1_[static_cast<std::size_t>(i)] = label;
    if (i == AlertView::HiddenChannel) {
      // Never filled and never read; only enabled together with the emergency channel.
      list->hide();
      label->hide();
      continue;
    }
    AddLabelledRow(rows, row++, 0, label, list);
    SetupEnterAsTab(list);
    OnListClick(list, [this, i, list] {
      view_.ClickCombo1(i, list->currentIndex());
      Refresh();
    });
  }

  // The lone-worker group: filled, stored and printed, never shown.
  frame1_->setObjectName(QStringLiteral("Frame1"));
  frame1_->setTitle(view_.Frame1());
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setText(view_.Check1Caption());
  QGridLayout* lone = NewLabelGrid(gap);
  lone->addWidget(check1_, 0, 0, 1, 2);
  for (int i = 0; i < 2; ++i) {
    auto* list = new QComboBox(frame1_);
    list->setObjectName(QStringLiteral("Combo2_%1").arg(i));
    combo2_[static_cast<std::size_t>(i)] = list;
    auto* label = new QLabel(view_.Label2(i), frame1_);
    label->setObjectName(QStringLiteral("Label2_%1").arg(i));
    label2_[static_cast<std::size_t>(i)] = label;
    AddLabelledRow(lone, i + 1, 0, label, list);
    SetupEnterAsTab(list);
    OnListClick(list, [this, i, list] {
      view_.ClickCombo2(i, list->currentIndex());
      Refresh();
    });
  }
  frame1_->setLayout(lone);
  frame1_->hide();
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
  layout->addWidget(frame1_);
  layout->addSpacing(TwipsToPixels(this, 120));
  layout->addLayout(NewButtonRow({commandOK_, commandCancel_}));
  Refresh();
}

void FrmAlert::Refresh() {
  for (int i = 0; i < AlertView::ListCount; ++i) {
    QComboBox* list = combo1_[static_cast<std::size_t>(i)];
    ShowComboList(list, view_.Combo1(i));
    list->setEnabled(view_.Combo1Enabled(i));
  }
  for (int i = 0; i < 2; ++i) {
    QComboBox* list = combo2_[static_cast<std::size_t>(i)];
    ShowComboList(list, view_.Combo2(i));
    list->setEnabled(view_.Combo2Enabled(i));
  }
  const QSignalBlocker blocker(check1_);
  check1_->setChecked(view_.Check1());
}
