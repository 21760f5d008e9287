#pragma once
// A clock that moves only when a test says so, and timers on it. No real time passes: a test
// advances the clock to the next deadline and the timer that is due fires.

#include "radiolink/reply_timer.h"

#include <cstdint>
#include <vector>

class FakeTimer;

class FakeClock {
 public:
  int64_t Now() const { return now_; }
  // Moves to the earliest deadline of an active timer and fires it; false when none is active.
  bool FireNext();
  // Moves forward by ms, firing every timer that falls due on the way, in order.
  void Advance(int64_t ms);
  // Moves forward by ms and fires nothing: the program was busy; what fell due fires late.
  void Skip(int64_t ms) { now_ += ms; }

 private:
  friend class FakeTimer;
  FakeTimer* NextDue(int64_t until) const;
  int64_t now_ = 0;
  std::vector<FakeTimer*> timers_;
};

class FakeTimer : public ReplyTimer {
 public:
  explicit FakeTimer(FakeClock& clock);
  ~FakeTimer() override;

  void Start(int ms) override;
  void Stop() override { active_ = false; }
  bool IsActive() const override { return active_; }
  int64_t NowMs() const override { return clock_.Now(); }

  int64_t Deadline() const { return deadline_; }
  int StartCount() const { return starts_; }

 private:
  friend class FakeClock;
  void Fire();

  FakeClock& clock_;
  bool active_ = false;
  int64_t deadline_ = 0;
  int starts_ = 0;
};
