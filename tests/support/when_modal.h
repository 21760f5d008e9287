#pragma once
// Acts on a modal window from inside its exec(): the test arms the step before the command that
// runs exec(), and the step runs once a window of type T is the active modal widget, polled every
// 10 ms for at most triesLeft times. When none came up by then, giveUp runs (if given), so that a
// test can close whatever other modal window holds the loop.

#include <QApplication>
#include <QTimer>

#include <functional>

template <class T>
void WhenModal(std::function<void(T&)> step, int triesLeft = 500, std::function<void()> giveUp = {}) {
  QTimer::singleShot(10, [step, triesLeft, giveUp] {
    if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
      step(*modal);
    } else if (triesLeft > 0) {
      WhenModal<T>(step, triesLeft - 1, giveUp);
    } else if (giveUp) {
      giveUp();
    }
  });
}
