#pragma once
// What the options, alarm and scan windows are made of alike: columns of rows of label and list,
// each label right-aligned so that it ends a fixed gap before its control whatever the length of
// its caption in the current language; the fixed window; OK storing and Cancel dropping.

#include "app/list_helpers.h"
#include "app/ui/combo_adapter.h"

#include <QComboBox>
#include <QString>

#include <array>
#include <functional>
#include <utility>

class LangTexts;
class QDialog;
class QGridLayout;
class QLabel;
class QLayout;
class QPushButton;
class QWidget;

// A fixed border without minimise and maximise buttons.
inline constexpr Qt::WindowFlags FixedDialogFlags =
    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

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

// Shows the lists of a view model that has Combo1(i) and Combo1Enabled(i).
template <class View, std::size_t N>
void ShowLists(const std::array<QComboBox*, N>& lists, const View& view) {
  for (std::size_t i = 0; i < N; ++i) {
    ShowComboList(lists[i], view.Combo1(static_cast<int>(i)));
    lists[i]->setEnabled(view.Combo1Enabled(static_cast<int>(i)));
  }
}
