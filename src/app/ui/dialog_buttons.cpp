/*
 * Sets up the OK and Cancel buttons of small dialogs: it gives them fixed object names, adds
 * access keys to their captions and places them in a right-aligned row.
 */
#include "app/ui/dialog_buttons.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QString>

void NameOKCancelButtons(QPushButton* ok, QPushButton* cancel) {
  ok->setObjectName(QStringLiteral("CommandOK"));
  cancel->setObjectName(QStringLiteral("CommandCancel"));
  // Being the default button, OK is pressed by Enter unless a focused control takes Enter first.
  ok->setDefault(true);
}

QString WithAccessKey(const QString& caption, QChar key) {
  // A missing text stays an empty caption, as every dialog shows it.
  if (caption.isEmpty() || !QKeySequence::mnemonic(caption).isEmpty()) return caption;
  const qsizetype at = caption.indexOf(key, 0, Qt::CaseInsensitive);
  // For example, "Cancel" with key 'C' becomes "&Cancel"; the match ignores case, but the key goes
  // on the letter as written.
  if (at >= 0) return QString(caption).insert(at, QLatin1Char('&'));
  // For example, a caption lacking the letter, with key 'o', gets "(&O)" appended, since the key
  // is upper-cased.
  return caption + QStringLiteral("(&") + key.toUpper() + QLatin1Char(')');
}

void GiveOKCancelAccessKeys(QPushButton* ok, QPushButton* cancel) {
  ok->setText(WithAccessKey(ok->text(), QLatin1Char('O')));
  cancel->setText(WithAccessKey(cancel->text(), QLatin1Char('C')));
}

QHBoxLayout* NewButtonRow(std::initializer_list<QWidget*> buttons) {
  auto* row = new QHBoxLayout;
  // The stretch added first pushes every button to the right end of the row.
  row->addStretch();
  for (QWidget* button : buttons) row->addWidget(button);
  return row;
}
