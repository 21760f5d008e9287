#pragma once
// Acts on a modal dialog from inside its exec(): the step runs once a dialog of type T is the
// active modal widget, polled every 10 ms for at most triesLeft times.

#include <QApplication>
#include <QTimer>

#include <functional>

template <class T>
void WhenModal(std::function<void(T&)> step, int triesLeft = 200) {
  QTimer::singleShot(10, [step, triesLeft] {
    if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
      step(*modal);
    } else if (triesLeft > 0) {
      WhenModal<T>(step, triesLeft - 1);
    }
  });
}
