#pragma once
// Acting on a window that a modal loop shows: the test arms a watch before the command that runs
// exec(), and the watch runs inside that loop once a visible top-level window of the type is
// there. Each watch acts once; a watch that never fires is stopped when its guard object dies.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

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
