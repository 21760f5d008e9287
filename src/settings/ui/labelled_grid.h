#pragma once
// The rows of label and control that the options, alarm and scan dialogs are made of: columns of
// rows, each label right-aligned so that it ends a fixed gap before its control whatever the
// length of its caption in the current language.

class QGridLayout;
class QLabel;
class QWidget;

// A grid whose labels end gapPixels before their controls; groups of label and control columns
// stand side by side.
QGridLayout* NewLabelGrid(int gapPixels);
// Puts a label and its control into a row of a column group (0 the first group).
void AddLabelledRow(QGridLayout* grid, int row, int group, QLabel* label, QWidget* control);
