#pragma once
// The state of a dialog's controls as its view model holds it, free of widgets: the window copies
// it onto its controls with the binders of app/ui/dialog_kit.h, the printed report reads it without
// a window, and the core tests check it. Every dialog holds its lists, check boxes and text boxes
// in these three types.

#include "app/shown_value.h"

#include <QString>
#include <QStringList>

// The item at index, "" for an index outside the list.
inline QString ItemAt(const QStringList& items, int index) {
  return index >= 0 && index < items.size() ? items.at(index) : QString();
}

// The item a list shows for a stored value: the value's own, or the first item for a value
// outside the list ("" for an empty list).
inline QString ItemAtOrFirst(const QStringList& items, int index) {
  return items.isEmpty() ? QString() : items.at(static_cast<qsizetype>(ShownItem(index, items.size())));
}

// A drop-down list: its items, the chosen one (-1 none), and whether it is enabled and shown.
struct DialogList {
  QStringList Items;
  int Index = -1;
  bool Enabled = true;
  bool Visible = true;

  // The chosen item's text; "" without a choice.
  QString Text() const { return ItemAt(Items, Index); }
  // Whether index names an item of the list.
  bool Holds(int index) const { return index >= 0 && index < Items.size(); }
  // Chooses the item at index, or item 0 for an index outside the list (none for an empty list).
  void SetAtOrFirst(int index) { Index = Items.isEmpty() ? -1 : static_cast<int>(ShownItem(index, Items.size())); }
  // Chooses the item at index, or none for an index outside the list.
  void SetAtOrNone(int index) { Index = Holds(index) ? index : -1; }
  // Position of the chosen item, 0 without a choice: the value a list stores.
  int Position() const { return Index >= 0 ? Index : 0; }
};

// A check box or option button.
struct DialogCheck {
  bool Checked = false;
  bool Enabled = true;
  bool Visible = true;
};

// A text box.
struct DialogText {
  QString Text;
  bool Enabled = true;
  bool Visible = true;
};
