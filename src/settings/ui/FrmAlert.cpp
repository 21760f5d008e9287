/*
 * Builds the emergency alarm dialog over an AlertModel: the constructor creates one labelled list
 * per model list row and a hidden lone-worker group of one check box and two lists, then binds
 * each control so that a change goes into the model and ShowModel repaints the controls from it.
 * ShowModel is the only way model state reaches the controls, so a choice shows its effect on
 * other lists at once. The store callback handed to SetupSettingsDialog writes the model into
 * ctx_.Config.
 */
#include "settings/ui/FrmAlert.h"

#include "app/app_context.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/window_flags.h"
#include "settings/ui/form_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

FrmAlert::FrmAlert(AppContext& ctx, QWidget* parent)
    : QDialog(parent, FixedDialogFlags),
      ctx_(ctx),
      model_(ctx),
      frame1_(new QGroupBox(this)),
      check1_(new QCheckBox(frame1_)),
      commandOK_(new QPushButton(this)),
      commandCancel_(new QPushButton(this)) {
  SetupSettingsDialog(this, QStringLiteral("FrmAlert"), model_.Caption(), ctx_.Lang, commandOK_, commandCancel_,
                      [this] { model_.StoreInto(ctx_.Config); });
  const int gap = TwipsToPixels(this, ListLabelGapTwips);

  QGridLayout* rows = NewLabelGrid(gap);
  AddListRows(
      this, rows, combo1_, label1_, [this](int i) { return model_.Label1(i); },
      [this](int i) { return model_.Combo1(i).Visible; }, ListMinTwips,
      [this](int i, int index) {
        // Every list is redrawn from the model, not only the one clicked, so whatever else the
        // choice changed in the model shows too.
        model_.ChooseSetting(i, index);
        ShowModel();
      });

  // The lone-worker group: filled, stored and printed, never shown.
  frame1_->setObjectName(QStringLiteral("Frame1"));
  frame1_->setTitle(model_.Frame1());
  check1_->setObjectName(QStringLiteral("Check1"));
  check1_->setText(model_.Check1Caption());
  QGridLayout* lone = NewLabelGrid(gap);
  lone->addWidget(check1_, 0, 0, 1, 2);
  // Rows start at 1 because row 0 holds the check box, which spans both columns.
  for (std::size_t i = 0; i < combo2_.size(); ++i) {
    const int n = static_cast<int>(i);
    auto* list = new QComboBox(frame1_);
    list->setObjectName(QStringLiteral("Combo2_%1").arg(n));
    combo2_[i] = list;
    auto* label = new QLabel(model_.Label2(n), frame1_);
    label->setObjectName(QStringLiteral("Label2_%1").arg(n));
    label2_[i] = label;
    AddLabelledRow(lone, n + 1, 0, label, list);
    SetupEnterAsTab(list);
    OnListClick(list, [this, n, list] {
      model_.ChooseLoneWorkerTime(n, list->currentIndex());
      ShowModel();
    });
  }
  frame1_->setLayout(lone);
  // Hidden once laid out, yet ShowModel still fills its controls like the visible ones.
  frame1_->hide();
  BindCheck(check1_, [this](bool ticked) {
    model_.TickLoneWorker(ticked);
    ShowModel();
  });

  SetDialogLayout(this, {rows}, commandOK_, commandCancel_);
  // Runs last because ShowModel reads every control, the lone-worker ones included, so all must
  // exist by now.
  ShowModel();
}

void FrmAlert::ShowModel() {
  for (std::size_t i = 0; i < combo1_.size(); ++i) ShowDialogList(combo1_[i], model_.Combo1(static_cast<int>(i)));
  for (std::size_t i = 0; i < combo2_.size(); ++i) ShowDialogList(combo2_[i], model_.Combo2(static_cast<int>(i)));
  ShowDialogCheck(check1_, model_.Check1());
}
