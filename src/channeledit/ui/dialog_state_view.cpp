/*
 * Copies DialogList and DialogCheck state onto Qt widgets with their signals blocked, so the copy
 * does not re-run reactions. A combo box remembers its last items in a dynamic property.
 */
#include "channeledit/ui/dialog_state_view.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalBlocker>

namespace {

const char kItemsProperty[] = "taldrin_list_items";

}  // namespace

void ShowDialogList(QComboBox* box, const DialogList& list, bool enabled) {
  const QSignalBlocker blocker(box);
  // The count test also refills a box whose items were changed outside this function while the
  // property stayed the same.
  if (box->property(kItemsProperty).toStringList() != list.Items || box->count() != list.Items.size()) {
    box->clear();
    box->addItems(list.Items);
    box->setProperty(kItemsProperty, list.Items);
  }
  box->setCurrentIndex(list.Index);
  box->setVisible(list.Visible);
  box->setEnabled(enabled);
}

void ShowDialogCheck(QAbstractButton* box, const DialogCheck& check, bool enabled) {
  const QSignalBlocker blocker(box);
  box->setChecked(check.Checked);
  box->setVisible(check.Visible);
  box->setEnabled(enabled);
}
