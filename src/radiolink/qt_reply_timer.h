#pragma once
// ReplyTimer on a single-shot QTimer of the event loop.

#include "radiolink/reply_timer.h"

#include <QTimer>

class QtReplyTimer : public ReplyTimer {
 public:
  QtReplyTimer();
  void Start(int ms) override;
  void Stop() override { timer_.stop(); }
  bool IsActive() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};
