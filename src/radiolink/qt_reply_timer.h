#pragma once
// ReplyTimer on a single-shot QTimer of the event loop.

#include "radiolink/reply_timer.h"

#include <QElapsedTimer>
#include <QTimer>

class QtReplyTimer : public ReplyTimer {
 public:
  QtReplyTimer();
  void Start(int ms) override;
  void Stop() override { timer_.stop(); }
  bool IsActive() const override { return timer_.isActive(); }
  int64_t NowMs() const override { return clock_.elapsed(); }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
};
