#pragma once
// What the options, alarm and scan windows are made of alike: columns of rows of label and list,
// each label right-aligned so that it ends a fixed gap before its control whatever the length of
// its caption in the current language; the fixed window; OK storing and Cancel dropping.

#include "app/ui/dialog_kit.h"

#include <QComboBox>
#include <QLabel>
#include <QString>

#include <array>
#include <functional>
#include <utility>

class LangTexts;
class QAbstractButton;
class QDialog;
class QGridLayout;
class QLayout;
class QPushButton;
class QWidget;

// The gap between a label and its list in the alarm and scan dialogs, and the least width of
// their lists.
inline constexpr int ListLabelGapTwips = 100;
inline constexpr int ListMinTwips = 1800;

// Names a settings dialog and gives it the language's font and its caption; OK runs store and
// closes, Cancel closes.
void SetupSettingsDialog(QDialog* dialog, const QString& name, const QString& caption, const LangTexts& lang,
                         QPushButton* ok, QPushButton* cancel, std::function<void()> store);
// The dialog's layout: its rows, then the OK and Cancel buttons at the bottom right. The window
// takes the size its contents need, in any language.
void SetDialogLayout(QDialog* dialog, std::initializer_list<QLayout*> rows, QPushButton* ok, QPushButton* cancel);

// A grid whose labels end gapPixels before their controls; groups of label and control columns
// stand side by side.
QGridLayout* NewLabelGrid(int gapPixels);
// Puts a label and its control into a row of a column group (0 the first group).
void AddLabelledRow(QGridLayout* grid, int row, int group, QLabel* label, QWidget* control);

// List i of a dialog with its label ("Combo1_<i>", "Label1_<i>"): as wide as its items, and at
// least minTwips wide so that the lists of a column line up.
std::pair<QComboBox*, QLabel*> NewLabelledList(QWidget* parent, int index, const QString& caption, int minTwips);

// Makes lists 0..N-1 of a dialog with their labels (NewLabelledList) and puts those the model
// shows into rows of the grid's first column group; the others and their labels stay hidden. A
// user's choice in list i runs click(i, chosen index). Returns the number of rows used.
template <std::size_t N>
int AddListRows(QWidget* parent, QGridLayout* grid, std::array<QComboBox*, N>& lists, std::array<QLabel*, N>& labels,
                const std::function<QString(int)>& caption, const std::function<bool(int)>& shown, int minTwips,
                const std::function<void(int, int)>& click) {
  int row = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const int index = static_cast<int>(i);
    auto [list, label] = NewLabelledList(parent, index, caption(index), minTwips);
    lists[i] = list;
    labels[i] = label;
    if (shown(index)) {
      AddLabelledRow(grid, row++, 0, label, list);
    } else {
      list->hide();
      label->hide();
    }
    OnListClick(list, [click, index, list = list] { click(index, list->currentIndex()); });
  }
  return row;
}

// A check box of a dialog: Enter moves on, and a user's click runs click(ticked).
void BindCheck(QAbstractButton* box, std::function<void(bool)> click);
