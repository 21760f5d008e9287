#include "settings/ui/FrmAlert.h"

#include "app/app_context.h"
#include "app/ui/dialog_kit.h"
#include "settings/ui/form_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

FrmAlert::FrmAlert(AppContext& ctx, QWidget* parent)
    : QDialog(parent, FixedDialogFlags),
      ctx_(ctx),
      view_(ctx),
      frame1_(new QGroupBox(this)),
      check1_(new QCheckBox(frame1_)),
      commandOK_(new QPushButton(this)),
      commandCancel_(new QPushButton(this)) {
  SetupSettingsDialog(this, QStringLiteral("FrmAlert"), view_.Caption(), ctx_.Lang, commandOK_, commandCancel_,
                      [this] { view_.StoreInto(ctx_.Config); });
  const int gap = TwipsToPixels(this, ListLabelGapTwips);

  QGridLayout* rows = NewLabelGrid(gap);
  // The hidden channel list is never filled and never read; it is only enabled together with
  // the emergency channel.
  AddListRows(
      this, rows, combo1_, label1_, [this](int i) { return view_.Label1(i); },
      [](int i) { return i != AlertView::HiddenChannel; }, ListMinTwips,
      [this](int i, int index) {
        view_.ClickCombo1(i, index);
        Refresh();
      });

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
  BindCheck(check1_, [this](bool ticked) {
    view_.ClickCheck1(ticked);
    Refresh();
  });

  SetDialogLayout(this, {rows}, commandOK_, commandCancel_);
  Refresh();
}

void FrmAlert::Refresh() {
  ShowLists(combo1_, view_);
  for (int i = 0; i < 2; ++i) {
    QComboBox* list = combo2_[static_cast<std::size_t>(i)];
    ShowComboList(list, view_.Combo2(i));
    list->setEnabled(view_.Combo2Enabled(i));
  }
  const QSignalBlocker blocker(check1_);
  check1_->setChecked(view_.Check1());
}
