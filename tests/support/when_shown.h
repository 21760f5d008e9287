#pragma once
// Acting on a window that a modal loop shows: the test arms a watch before the command that runs
// exec(), and the watch runs inside that loop once a visible top-level window of the type is
// there. Each watch acts once; a watch that never fires is stopped when its guard object dies.

#include <QApplication>
#include <QAbstractButton>
#include <QFileDialog>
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

// Runs `command`, which opens a platform save box: types `name` into it, answers the box's own
// replace question Yes and the message that follows OK. The texts of the messages, in order.
inline QStringList ReplaceThroughSaveBox(const QString& name, const std::function<void()>& command) {
  auto messages = std::make_shared<QStringList>();
  WhenShown<QFileDialog>([messages, name](QFileDialog& box) {
    WhenShown<QMessageBox>([messages](QMessageBox& question) {
      *messages << question.text();
      WhenShown<QMessageBox>([messages](QMessageBox& m) {
        *messages << m.text();
        m.button(QMessageBox::Ok)->click();
      });
      question.button(QMessageBox::Yes)->click();
    });
    box.selectFile(name);
    QMetaObject::invokeMethod(&box, "accept");
  });
  command();
  return *messages;
}
