#include "radiolink/ui/port_combo.h"

#include "radiolink/port_choice.h"
#include "app/port_list.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {
// The text typed into the box: "" while it shows its chosen entry.
QString TypedText(const QComboBox* box) {
  const QString shown = box->currentText();
  const QString entry = box->currentIndex() < 0 ? QString() : box->itemText(box->currentIndex());
  return box->isEditable() && shown != entry ? shown : QString();
}
}  // namespace

void MakePortComboTypable(QComboBox* box) {
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);
  box->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
}

QString FillPortCombo(QComboBox* box, const PortList& ports, const QString& wanted) {
  const QSignalBlocker block(box);
  const QString typed = TypedText(box);
  const int cursor = box->isEditable() ? box->lineEdit()->cursorPosition() : 0;
  const QStringList names = DialogPortNames(ports);
  box->clear();
  box->addItems(names);
  const int index = ChoosePortEntry(names, wanted);
  box->setCurrentIndex(index);
  if (!typed.isEmpty()) {
    box->setEditText(typed);
    box->lineEdit()->setCursorPosition(cursor);
  }
  return index < 0 ? QString() : names.at(index);
}

QStringList PortComboEntries(const QComboBox* box) {
  QStringList entries;
  for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
  return entries;
}
