/*
 * Simulates a serial port in front of a RadioSim: Write passes each frame to the simulator and
 * queues the echo and answer bytes in pending_, sorted by arrival time. Gather and Deliver move
 * bytes that are due into buffer_, and Deliver also raises the receive handler each time buffer_
 * reaches threshold_. ReadAll then empties buffer_. Without a clock, every queued byte counts as
 * due at once.
 */
#include "support/sim_serial_link.h"

#include "app/port_list.h"
#include "support/fake_clock.h"

#include <algorithm>
#include <limits>

// With no clock, the largest time makes every pending byte due.
int64_t SimSerialLink::Now() const { return Clock ? Clock->Now() : std::numeric_limits<int64_t>::max(); }

// A pending vanish counts as pending, so a test that delivers until nothing is pending still
// reaches the loss of the port.
bool SimSerialLink::HasPending() const { return vanishing_ || (!pending_.empty() && pending_.front().At <= Now()); }

std::optional<int64_t> SimSerialLink::NextArrival() const {
  if (pending_.empty()) return std::nullopt;
  return pending_.front().At;
}

void SimSerialLink::Send(int64_t at, char byte) {
  // Paces bytes: with a gap of 5 ms and the last arrival at 100, a byte sent for 100 arrives at
  // 105.
  if (ByteGapMs > 0) at = std::max(at, lastArrival_ + ByteGapMs);
  lastArrival_ = std::max(lastArrival_, at);
  // upper_bound puts the byte after others with the same time, so bytes with equal times keep the
  // order they were sent in.
  const auto later = std::upper_bound(pending_.begin(), pending_.end(), at,
                                      [](int64_t t, const Arriving& a) { return t < a.At; });
  pending_.insert(later, Arriving{at, byte});
}

void SimSerialLink::Inject(const QByteArray& bytes) {
  const int64_t now = Clock ? Clock->Now() : 0;
  for (char c : bytes) Send(now, c);
}

bool SimSerialLink::Open(const SerialSettings& settings) {
  // Closing first drops whatever was still in flight from an earlier open; Opens records failed
  // opens too.
  Close();
  Opens.append(settings);
  SetLastError(QSerialPort::NoError);
  if (settings.PortName.isEmpty()) return false;
  if (!OpenablePorts.isEmpty()) {
    bool found = false;
    for (const QString& p : OpenablePorts) found = found || SamePortName(p, settings.PortName);
    if (!found) {
      SetLastError(OpenFailure);
      return false;
    }
  }
  settings_ = settings;
  open_ = true;
  carried_ = 0;
  threshold_ = 1;
  return true;
}

void SimSerialLink::Close() {
  open_ = false;
  lastAnswer_ = 0;
  pending_.clear();
  buffer_.clear();
}

void SimSerialLink::ClearBuffers() {
  // What has arrived goes; what is still on the line comes all the same.
  const int64_t now = Now();
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [now](const Arriving& a) { return a.At <= now; }),
                 pending_.end());
  buffer_.clear();
}

bool SimSerialLink::Write(const QByteArray& bytes) {
  if (!open_) {
    if (LastError() == QSerialPort::NoError) SetLastError(QSerialPort::NotOpenError);
    return false;
  }
  if (FailWrites > 0) {
    --FailWrites;
    SetLastError(QSerialPort::WriteError);
    return false;
  }
  Written.append(bytes);
  if (BeforeWrite) BeforeWrite(bytes);
  // When RadioPort names another port, the frame is recorded but nothing comes back.
  const bool onRadio = RadioPort.isEmpty() || SamePortName(RadioPort, settings_.PortName);
  if (!onRadio) return true;  // nothing on that port: no echo either
  sim_.LineSettingsMatch = !RadioHears || RadioHears(settings_);
  const QByteArray back = sim_.Receive(bytes);
  const qsizetype stall = sim_.TakeStall();
  const QList<std::pair<qsizetype, qsizetype>> answers = sim_.TakeAnswers();
  if (Alter) {
    // A changed reply is injected as it stands at the current time, with no delay, lag, stall or
    // loss applied.
    const QByteArray altered = Alter(bytes, back);
    if (altered != back) {
      Inject(altered);
      return true;
    }
  }
  const int64_t now = Clock ? Clock->Now() : 0;
  // A stalled line back holds everything behind the stall, the answers still in flight too: they
  // come after the rest, as they would behind it on the wire.
  std::vector<Arriving> held;
  if (Clock && stall >= 0) {
    stalledUntil_ = std::max(stalledUntil_, now + sim_.Faults.StallMs);
    const auto first = std::find_if(pending_.begin(), pending_.end(), [now](const Arriving& a) { return a.At > now; });
    held.assign(first, pending_.end());
    pending_.erase(first, pending_.end());
  }
  for (qsizetype i = 0; i < back.size(); ++i) {
    int64_t at = now;
    if (Clock) {
      const bool answer = std::any_of(answers.begin(), answers.end(),
                                      [i](const auto& span) { return i >= span.first && i < span.first + span.second; });
      // The radio answers in the order it was asked: an answer comes behind any still held.
      if (answer) at = std::max(at + sim_.Faults.AnswerDelayMs, lastAnswer_);
      at += LagMs;
      // The answer time is stored without the lag, so the next answer's ordering is not lagged
      // twice.
      if (answer) lastAnswer_ = at - LagMs;
      // Bytes before the stall index go out normally; with no new stall, bytes still wait behind a
      // stall that has not yet ended.
      if (stall >= 0 && i >= stall) at = std::max(at, stalledUntil_);
      else if (stall < 0) at = std::max(at, stalledUntil_ > now ? stalledUntil_ : at);
    }
    // carried_ counts from the open: with LoseEvery 3, the 3rd, 6th, … bytes are dropped.
    if (LoseEvery > 0 && ++carried_ % LoseEvery == 0) continue;
    Send(at, back.at(i));
  }
  // Bytes held behind the stall are sent after the new bytes and no earlier than the end of the
  // stall.
  for (const Arriving& a : held) Send(std::max(a.At, stalledUntil_), a.Byte);
  return true;
}

QByteArray SimSerialLink::ReadAll() {
  QByteArray all;
  all.swap(buffer_);
  return all;
}

void SimSerialLink::Gather() {
  while (open_ && !pending_.empty() && pending_.front().At <= Now()) {
    buffer_.append(pending_.front().Byte);
    pending_.erase(pending_.begin());
  }
}

void SimSerialLink::Deliver() {
  // Bytes gathered while the program was busy are handed over first.
  if (open_ && !buffer_.isEmpty() && buffer_.size() >= threshold_) NotifyReceive();
  // pending_ is checked again on every pass, so bytes that the handler's own writes put in flight
  // are delivered in the same call.
  for (;;) {
    if (vanishing_) {
      vanishing_ = false;
      const bool wasOpen = open_;
      // A port that is already closed is only closed again, which drops what is in flight, and no
      // loss is reported.
      if (wasOpen) LoseNow();
      else Close();
      return;
    }
    if (!open_ || pending_.empty() || pending_.front().At > Now()) return;
    buffer_.append(pending_.front().Byte);
    pending_.erase(pending_.begin());
    if (buffer_.size() >= threshold_) NotifyReceive();
  }
}

void SimSerialLink::LoseNow() {
  SetLastError(QSerialPort::ResourceError);
  Close();
  NotifyLost();
}
