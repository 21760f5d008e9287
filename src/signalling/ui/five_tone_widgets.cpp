#include "signalling/ui/five_tone_widgets.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QSignalBlocker>

void ShowFiveToneList(QComboBox* box, const FiveToneList& list) {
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

bool IsFocusLeft(const QEvent* event) {
  if (event->type() != QEvent::FocusOut) return false;
  const auto reason = static_cast<const QFocusEvent*>(event)->reason();
  return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}
