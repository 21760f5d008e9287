#include "radiolink/ui/port_combo.h"

#include "radiolink/port_choice.h"
#include "app/port_list.h"

#include <QComboBox>
#include <QSignalBlocker>

QString FillPortCombo(QComboBox* box, const PortList& ports, const QString& wanted) {
  const QSignalBlocker block(box);
  const QStringList names = ports.PortNames();
  box->clear();
  box->addItems(names);
  const int index = ChoosePortEntry(names, wanted);
  box->setCurrentIndex(index);
  return index < 0 ? QString() : names.at(index);
}
