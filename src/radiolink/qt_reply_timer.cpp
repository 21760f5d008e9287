#include "radiolink/qt_reply_timer.h"

QtReplyTimer::QtReplyTimer() {
  clock_.start();
  timer_.setSingleShot(true);
  // A precise timer: the 300 ms reply wait is short and the search multiplies it.
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { NotifyTimeout(); });
}

void QtReplyTimer::Start(int ms) { timer_.start(ms); }
