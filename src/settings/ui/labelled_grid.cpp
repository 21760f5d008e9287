/*
 * Builds the same label grid as form_parts: labels right-aligned in column 3g of group g, controls
 * left-aligned in column 3g+1, and a 300-twip spacer before each group after the first.
 */
#include "settings/ui/labelled_grid.h"

#include "app/ui/dialog_kit.h"

#include <QGridLayout>
#include <QLabel>

namespace {
// The space between two column groups.
constexpr int kGroupGapTwips = 300;
}  // namespace

QGridLayout* NewLabelGrid(int gapPixels) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(gapPixels);
  return grid;
}

void AddLabelledRow(QGridLayout* grid, int row, int group, QLabel* label, QWidget* control) {
  const int column = group * 3;
  if (group > 0) grid->setColumnMinimumWidth(column - 1, TwipsToPixels(control, kGroupGapTwips));
  grid->addWidget(label, row, column, Qt::AlignRight | Qt::AlignVCenter);
  grid->addWidget(control, row, column + 1, Qt::AlignLeft | Qt::AlignVCenter);
}
