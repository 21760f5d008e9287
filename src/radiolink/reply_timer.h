#pragma once
// A one-shot timer for the transfer engine's reply time-out and the first-run window's waits.
// The QTimer adapter runs it on the event loop; tests use a fake clock, so no real time passes.

#include <cstdint>
#include <functional>

class ReplyTimer {
 public:
  virtual ~ReplyTimer() = default;
  // (Re)starts the timer: the time-out handler runs once after ms milliseconds unless stopped.
  virtual void Start(int ms) = 0;
  virtual void Stop() = 0;
  virtual bool IsActive() const = 0;
  // The time on the timer's clock, in milliseconds (monotonic; only differences count).
  virtual int64_t NowMs() const = 0;

  void SetTimeoutHandler(std::function<void()> handler) { onTimeout_ = std::move(handler); }

 protected:
  void NotifyTimeout() {
    if (onTimeout_) onTimeout_();
  }

 private:
  std::function<void()> onTimeout_;
};
