/*
 * Builds the shared parts of the settings dialogs: the dialog's name, language and OK/Cancel
 * wiring, a fixed-size vertical layout of rows over a button row, and a grid whose groups of label
 * and control columns stand side by side. FrmScan makes its lists through AddListRows, which uses
 * NewLabelledList and AddLabelledRow, and then calls SetDialogLayout.
 */
#include "settings/ui/form_parts.h"

#include "app/ui/dialog_buttons.h"
#include "app/ui/dialog_captions.h"
#include "app/ui/dialog_kit.h"
#include "app/ui/form_language.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The space between two column groups, and above the buttons.
constexpr int kGroupGapTwips = 300;
constexpr int kButtonGapTwips = 120;
}  // namespace

void SetupSettingsDialog(QDialog* dialog, const QString& name, const QString& caption, const LangTexts& lang,
                         QPushButton* ok, QPushButton* cancel, std::function<void()> store) {
  dialog->setObjectName(name);
  LoadFormLanguage(dialog, lang);  // the language's font
  dialog->setWindowTitle(caption);
  NameOKCancelButtons(ok, cancel);
  SetOKCancelCaption(dialog, lang);
  // store runs on every OK click before accept, so the stored data is in place by the time exec
  // returns.
  QObject::connect(ok, &QPushButton::clicked, dialog, [dialog, store = std::move(store)] {
    store();
    dialog->accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

void SetDialogLayout(QDialog* dialog, std::initializer_list<QLayout*> rows, QPushButton* ok, QPushButton* cancel) {
  auto* layout = new QVBoxLayout(dialog);
  // SetFixedSize gives the window exactly the size its contents hint at, and the user cannot
  // resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  for (QLayout* row : rows) layout->addLayout(row);
  layout->addSpacing(TwipsToPixels(dialog, kButtonGapTwips));
  layout->addLayout(NewButtonRow({ok, cancel}));
}

QGridLayout* NewLabelGrid(int gapPixels) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(gapPixels);
  return grid;
}

void AddLabelledRow(QGridLayout* grid, int row, int group, QLabel* label, QWidget* control) {
  // Group g uses column 3g for labels and 3g+1 for controls, leaving 3g+2 as a spacer. For group
  // 1, the labels go in column 3 and column 2 gets the 300-twip gap.
  const int column = group * 3;
  if (group > 0) grid->setColumnMinimumWidth(column - 1, TwipsToPixels(control, kGroupGapTwips));
  grid->addWidget(label, row, column, Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(control, row, column + 1, Qt::AlignLeft | Qt::AlignVCenter);
}

std::pair<QComboBox*, QLabel*> NewLabelledList(QWidget* parent, int index, const QString& caption, int minTwips) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QStringLiteral("Combo1_%1").arg(index));
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // A value of zero or less sets no minimum width.
  if (minTwips > 0) list->setMinimumWidth(TwipsToPixels(parent, minTwips));
  SetupEnterAsTab(list);
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QStringLiteral("Label1_%1").arg(index));
  return {list, label};
}

void BindCheck(QAbstractButton* box, std::function<void(bool)> click) {
  SetupEnterAsTab(box);
  // The state is read after the click, so click receives the new tick.
  OnCheckClick(box, [box, click = std::move(click)] { click(box->isChecked()); });
}
