#include "app/ui/dialog_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>

void NameOKCancelButtons(QPushButton* ok, QPushButton* cancel) {
  ok->setObjectName(QStringLiteral("CommandOK"));
  cancel->setObjectName(QStringLiteral("CommandCancel"));
  ok->setDefault(true);
}

QHBoxLayout* NewButtonRow(std::initializer_list<QWidget*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (QWidget* button : buttons) row->addWidget(button);
  return row;
}
