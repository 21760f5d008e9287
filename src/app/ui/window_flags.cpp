/*
 * Undoes the minimising of dialog and tool windows that have no minimise button, through one event
 * filter installed on the application.
 */
#include "app/ui/window_flags.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

class MinimiseGuard : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || !window->isMinimized() || !HasNoMinimiseButton(window)) return false;
    // In the next turn of the event loop: the window manager has finished minimising by then.
    QMetaObject::invokeMethod(
        window,
        [shown = QPointer<QWidget>(window)] {
          // The QPointer turns null if the window was deleted before this queued call runs; only
          // the minimised bit is cleared and other state bits stay.
          if (shown != nullptr && shown->isMinimized()) shown->setWindowState(shown->windowState() & ~Qt::WindowMinimized);
        },
        Qt::QueuedConnection);
    return false;
  }
};

}  // namespace

bool HasNoMinimiseButton(const QWidget* window) {
  const Qt::WindowType type = window->windowType();
  return (type == Qt::Dialog || type == Qt::Tool) && !window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
}

void KeepDialogsFromMinimising() {
  static QPointer<MinimiseGuard> guard;
  // One guard on the application serves every window; later calls, or a call without an
  // application, do nothing.
  if (guard != nullptr || qApp == nullptr) return;
  guard = new MinimiseGuard(qApp);
  qApp->installEventFilter(guard);
}
