#pragma once
// Acting on a window that a modal loop shows: the test arms a watch before the command that runs
// exec(), and the watch runs inside that loop once a visible top-level window of the type is
// there. Each watch acts once; a watch that never fires is stopped when its guard object dies.

#include <QApplication>
#include <QAbstractButton>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

template <class W>
QTimer* WhenShown(std::function<void(W&)> act, QObject* guard = qApp) {
  auto* timer = new QTimer(guard);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* window = qobject_cast<W*>(w);
      if (window != nullptr && window->isVisible()) {
        timer->stop();
        timer->deleteLater();
        act(*window);
        return;
      }
    }
  });
  timer->start();
  return timer;
}

// Types `name` into the name field of a file box, replacing what the field held, and drops what
// the box's list had selected, as typing there does. QFileDialog::selectFile is no stand-in: it
// leaves the field alone once the field has the keyboard focus (it never overwrites a user's
// typing), and whether the box has been activated when a watch acts on it is a race, so the box
// would sometimes keep its preset name.
inline void TypeIntoFileBox(QFileDialog& box, const QString& name) {
  auto* field = box.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (field == nullptr) {  // a native box: no field of its own
    box.selectFile(name);
    return;
  }
  if (auto* list = box.findChild<QListView*>(QStringLiteral("listView")); list && list->selectionModel()) {
    list->selectionModel()->clear();
  }
  field->setText(name);
}

// Runs `command`, which opens a platform save box: types `name` into it, answers the box's own
// replace question Yes and the message that follows OK (any message box: Yes where it offers Yes,
// else OK). The texts of the message boxes, in order. Every watch armed here ends with the call,
// whether its window came or not, so none is left to act on the windows of a later test.
inline QStringList ReplaceThroughSaveBox(const QString& name, const std::function<void()>& command) {
  QStringList messages;
  QObject watches;  // the parent of every watch; destroyed before `messages`
  std::function<void(QMessageBox&)> answer = [&](QMessageBox& m) {
    messages << m.text();
    WhenShown<QMessageBox>(answer, &watches);
    QAbstractButton* button = m.button(QMessageBox::Yes);
    if (button == nullptr) button = m.button(QMessageBox::Ok);
    if (button != nullptr) {
      button->click();
    } else {
      m.reject();
    }
  };
  WhenShown<QFileDialog>(
      [&](QFileDialog& box) {
        WhenShown<QMessageBox>(answer, &watches);
        TypeIntoFileBox(box, name);
        QMetaObject::invokeMethod(&box, "accept");
      },
      &watches);
  command();
  return messages;
}
