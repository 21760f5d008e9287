/*
 * Puts a 5-Tone list model on a combo box, rebuilding the items only when they differ.
 */
#include "signalling/ui/five_tone_widgets.h"

#include <QComboBox>
#include <QSignalBlocker>

void ShowFiveToneList(QComboBox* box, const FiveToneList& list) {
  // Blocked so that filling and selecting fire no change handlers back into the model.
  const QSignalBlocker blocker(box);
  QStringList now;
  for (int i = 0; i < box->count(); ++i) now << box->itemText(i);
  if (now != list.Items) {
    box->clear();
    box->addItems(list.Items);
  }
  box->setCurrentIndex(list.Index);
  box->setEnabled(list.Enabled);
}
