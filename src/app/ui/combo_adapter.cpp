/*
 * Adapts a QComboBox held by reference to the ComboList interface, forwarding the count, item
 * texts and index to the box, and provides a refill helper that leaves nothing selected.
 */
#include "app/ui/combo_adapter.h"

#include <QComboBox>
#include <QSignalBlocker>

int ComboBoxAdapter::Count() const { return box_.count(); }

QString ComboBoxAdapter::ItemText(int index) const { return box_.itemText(index); }

int ComboBoxAdapter::CurrentIndex() const { return box_.currentIndex(); }

void ComboBoxAdapter::SetCurrentIndex(int index) {
  // An index outside 0 to count-1 clears the selection instead of being passed on; for example,
  // index 5 on a three-item box becomes -1.
  box_.setCurrentIndex(index >= 0 && index < box_.count() ? index : -1);
}

void ComboBoxAdapter::AddItem(const QString& text) {
  const QSignalBlocker blocker(box_);
  const int before = box_.currentIndex();
  box_.addItem(text);
  // Restores the earlier index if adding moved it. For example, an empty box at -1 that QComboBox
  // moved to 0 on its first item goes back to -1.
  if (box_.currentIndex() != before) box_.setCurrentIndex(before);
}

QString ComboBoxAdapter::Text() const {
  // An editable box reports its typed text; otherwise ComboList's own Text decides.
  return box_.isEditable() ? box_.currentText() : ComboList::Text();
}

void FillComboList(QComboBox* box, const QStringList& items) {
  const QSignalBlocker blocker(box);
  box->clear();
  box->addItems(items);
  box->setCurrentIndex(-1);
}
