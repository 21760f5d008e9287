/*
 * Timers add themselves to their clock's list when built and leave it when destroyed, so the clock
 * scans only live timers for the earliest active deadline; Start measures a deadline from the
 * clock's present time, and every firing clears the timer before its timeout is announced.
 */
#include "support/fake_clock.h"

#include <algorithm>

FakeTimer::FakeTimer(FakeClock& clock) : clock_(clock) { clock_.timers_.push_back(this); }

FakeTimer::~FakeTimer() {
  auto& t = clock_.timers_;
  t.erase(std::remove(t.begin(), t.end(), this), t.end());
}

void FakeTimer::Start(int ms) {
  active_ = true;
  deadline_ = clock_.now_ + ms;
  ++starts_;
}

void FakeTimer::Fire() {
  active_ = false;
  NotifyTimeout();
}

FakeTimer* FakeClock::NextDue(int64_t until) const {
  FakeTimer* next = nullptr;
  for (FakeTimer* t : timers_) {
    // The strict less-than keeps the earlier registered timer when two deadlines tie.
    if (t->active_ && t->deadline_ <= until && (!next || t->deadline_ < next->deadline_)) next = t;
  }
  return next;
}

bool FakeClock::FireNext() {
  FakeTimer* next = NextDue(INT64_MAX);
  if (!next) return false;
  // A timer that fell due during a Skip fires late; max keeps time from running backward.
  now_ = std::max(now_, next->deadline_);
  next->Fire();
  return true;
}

void FakeClock::Advance(int64_t ms) {
  const int64_t until = now_ + ms;
  while (FakeTimer* next = NextDue(until)) {
    now_ = std::max(now_, next->deadline_);
    next->Fire();
  }
  now_ = until;
}
