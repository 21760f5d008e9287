#include "radiolink/write_answers.h"

#include "radiolink/frames.h"

#include <algorithm>
#include <vector>

namespace {

constexpr qsizetype HeadLen = 4;  // "W", address (2), length
constexpr long MemorySize = 32768;
constexpr qsizetype MinDamagedEcho = 3;

uint8_t At(const QByteArray& bytes, qsizetype i) { return static_cast<uint8_t>(bytes.at(i)); }
long HeadAddress(const QByteArray& frame) { return At(frame, 1) * 256L + At(frame, 2); }

// `echo` is `frame` with exactly one byte changed.
bool OneByteChanged(const QByteArray& echo, const QByteArray& frame) {
  if (echo.size() != frame.size()) return false;
  int differing = 0;
  for (qsizetype i = 0; i < frame.size(); ++i) {
    if (echo.at(i) != frame.at(i) && ++differing > 1) return false;
  }
  return differing == 1;
}

// `echo` begins with `frame` less one byte.
bool OneByteMissing(const QByteArray& echo, const QByteArray& frame) {
  const qsizetype n = frame.size() - 1;
  if (n <= 0 || echo.size() < n) return false;
  qsizetype i = 0;
  while (i < n && echo.at(i) == frame.at(i)) ++i;
  for (qsizetype j = i; j < n; ++j) {
    if (echo.at(j) != frame.at(j + 1)) return false;
  }
  return true;
}

// How many bytes of the window are `frame`'s own echo with one fault (changed: a whole frame's
// length; missing: one less); 0 when it is not.
qsizetype DamagedEchoLength(const QByteArray& window, const QByteArray& frame) {
  if (OneByteChanged(window, frame)) return frame.size();
  if (OneByteMissing(window, frame)) return frame.size() - 1;
  return 0;
}

// The data bytes of the echo, as far as they came, are those of the frame sent but for two (with
// one byte missing somewhere among them, those behind it one place on).
bool DataOfFrame(const QByteArray& echo, const QByteArray& frame) {
  const qsizetype n = frame.size() - BlockFrameOverhead;
  const qsizetype came = std::min<qsizetype>(n, echo.size() - HeadLen);
  if (came <= 0) return true;
  qsizetype best = 0;
  for (qsizetype missing = HeadLen; missing <= HeadLen + came; ++missing) {
    qsizetype same = 0;
    for (qsizetype j = HeadLen; j < HeadLen + came; ++j) same += echo.at(j) == frame.at(j < missing ? j : j + 1) ? 1 : 0;
    best = std::max(best, same);
  }
  return best >= came - 2;
}

// An address a block of `length` bytes can be stored at.
bool InMemory(long address, long length) { return address >= 0 && address + length <= MemorySize; }

// The head of the echo names another address inside the memory and the length sent, and its data
// are those sent but for the faults: the head rule's block.
bool HeadNamesAnotherAddress(const QByteArray& echo, const QByteArray& sent) {
  if (echo.size() < HeadLen || At(echo, 0) != BlockLeadByte || At(echo, 3) != At(sent, 3)) return false;
  const long address = HeadAddress(echo);
  return address != HeadAddress(sent) && InMemory(address, At(sent, 3)) && DataOfFrame(echo, sent);
}

// A whole block write with its checksum right, of the length sent, at an address in the memory.
bool IsWholeBlockWrite(const QByteArray& window, const QByteArray& sent) {
  return At(window, 0) == BlockLeadByte && At(window, 3) == At(sent, 3) && At(window, window.size() - 1) == AckByte &&
         IsChecksumOK(window, 1) && InMemory(HeadAddress(window), At(window, 3));
}

// `bytes`, as far as they came, may still become `frame`'s echo with at most one fault.
bool MayBecomeEcho(const QByteArray& bytes, const QByteArray& frame) {
  if (frame.size() < MinDamagedEcho) return frame.startsWith(bytes);
  const qsizetype n = std::min(bytes.size(), frame.size());
  int changed = 0;
  for (qsizetype i = 0; i < n && changed <= 1; ++i) changed += bytes.at(i) != frame.at(i) ? 1 : 0;
  if (changed <= 1 && bytes.size() < frame.size()) return true;
  // One byte missing somewhere among those that came.
  const QByteArray shorter = frame.left(bytes.size() + 1);
  return bytes.size() < frame.size() - 1 && OneByteMissing(bytes + shorter.right(1), shorter);
}

qsizetype AnswerLength(AnswerForm form) {
  switch (form) {
    case AnswerForm::ModeAck: return ProgramAckLen;
    case AnswerForm::Ident: return IdentReplyLen;
    case AnswerForm::Block: return 16 + BlockFrameOverhead;
    case AnswerForm::OneByte: return SingleByteReplyLen;
  }
  return 1;
}

// The bytes at the front are a whole answer of the form (its length), or may still become one
// (-1), or are none (0).
qsizetype MatchAnswer(const QByteArray& bytes, AnswerForm form) {
  const qsizetype len = AnswerLength(form);
  const qsizetype n = std::min(bytes.size(), len);
  switch (form) {
    case AnswerForm::OneByte: {
      const uint8_t b = At(bytes, 0);
      return b == AckByte || b == ResendByte ? 1 : 0;
    }
    case AnswerForm::ModeAck: {
      const QByteArray ack = ProgramAckReply();
      if (bytes.left(n) != ack.left(n)) return 0;
      return n == len ? len : -1;
    }
    case AnswerForm::Ident:
      if (At(bytes, 0) != IdentReplyLead) return 0;
      if (n < len) return -1;
      return At(bytes, len - 1) == AckByte ? len : 0;
    case AnswerForm::Block:
      if (At(bytes, 0) != BlockLeadByte || (n > 3 && At(bytes, 3) != len - BlockFrameOverhead)) return 0;
      if (n < len) return -1;
      return At(bytes, len - 1) == AckByte && IsChecksumOK(bytes.left(len), 1) ? len : 0;
  }
  return 0;
}

bool Open(const SentCopy& copy) { return !copy.Answered && !copy.Closed; }

}  // namespace

bool IsBlockWriteFrame(const QByteArray& frame) {
  return frame.size() > HeadLen + 2 && At(frame, 0) == BlockLeadByte;
}

LineCount::LineCount() = default;

void LineCount::Reset() { *this = LineCount(); }

void LineCount::Came(const QByteArray& bytes) { pending_ += bytes; }

void LineCount::NoteSent(const QByteArray& frame, AnswerForm form, long request, int64_t now) {
  SentCopy copy;
  copy.Frame = frame;
  copy.Form = form;
  copy.Request = request;
  copy.SentAt = now;
  copy.StreamAt = taken_ + pending_.size();
  copies_.push_back(std::move(copy));
}

SentCopy* LineCount::NextEcho() {
  for (SentCopy& copy : copies_) {
    // A byte that came before the copy was sent is none of its echo (nor of a later copy's).
    if (copy.EchoState == SentCopy::Echo::Awaited && !copy.Closed) return copy.StreamAt <= taken_ ? &copy : nullptr;
  }
  return nullptr;
}

SentCopy* LineCount::OldestWaiting() {
  for (SentCopy& copy : copies_) {
    if (copy.EchoState != SentCopy::Echo::Awaited && Open(copy)) return &copy;
  }
  return nullptr;
}

SentCopy* LineCount::LaterEcho(const SentCopy* next) {
  if (!next) return nullptr;
  bool after = false;
  for (SentCopy& copy : copies_) {
    if (&copy == next) {
      after = true;
      continue;
    }
    if (after && copy.EchoState == SentCopy::Echo::Awaited && !copy.Closed && copy.Frame != next->Frame &&
        copy.StreamAt <= taken_ && pending_.startsWith(copy.Frame)) {
      return &copy;
    }
  }
  return nullptr;
}

bool LineCount::LaterEchoBegins(const SentCopy* next) const {
  if (!next) return false;
  bool after = false;
  for (const SentCopy& copy : copies_) {
    if (&copy == next) {
      after = true;
      continue;
    }
    if (after && copy.EchoState == SentCopy::Echo::Awaited && !copy.Closed && copy.Frame != next->Frame &&
        copy.StreamAt <= taken_ && pending_.size() < copy.Frame.size() && copy.Frame.startsWith(pending_)) {
      return true;
    }
  }
  return false;
}

void LineCount::Forget() {
  // What is settled is forgotten, oldest first, so the count stays as short as what waits.
  while (!copies_.empty() && (copies_.front().Closed ||
                              (copies_.front().EchoState != SentCopy::Echo::Awaited && copies_.front().Answered))) {
    copies_.pop_front();
  }
}

int64_t LineCount::Overdue() const {
  if (learnt_ < 0) return ReplyMs;
  return std::clamp(learnt_ + MarginMs, ReplyMs, SlowestMs);
}

int64_t LineCount::Until(const SentCopy& copy) {
  // Counted from the echo: a line back that lags hands the echo over as late as the answer.
  return (copy.EchoAt >= 0 ? copy.EchoAt : copy.SentAt) + SlowestMs;
}

void LineCount::Drop(qsizetype n) {
  pending_.remove(0, n);
  taken_ += n;
}

void LineCount::EchoCame(SentCopy& copy, SentCopy::Echo state, int64_t now) {
  copy.EchoState = state;
  copy.EchoAt = now;
}

std::vector<LineEvent> LineCount::Take(const QByteArray& bytes, int64_t now, bool allCame) {
  // Bytes are counted by the order they came in, not by when they are read: a busy machine may
  // hand an answer over late that came in time.
  std::vector<LineEvent> events;
  pending_ += bytes;
  const auto take = [&](qsizetype n) { Drop(n); };
  while (!pending_.isEmpty()) {
    SentCopy* echo = NextEcho();
    SentCopy* waiting = OldestWaiting();
    const qsizetype size = pending_.size();
    // The next copy's exact echo.
    if (echo && pending_.startsWith(echo->Frame)) {
      EchoCame(*echo, SentCopy::Echo::Exact, now);
      take(echo->Frame.size());
      continue;
    }
    // The answer the oldest waiting copy asks for.
    const qsizetype answer = waiting ? MatchAnswer(pending_, waiting->Form) : 0;
    if (answer > 0) {
      waiting->Answered = true;
      // The radio's delay, counted from the echo. (An answer counted to an earlier copy of the
      // request than it answers makes it look longer once; the next request's answer, alone on
      // the line, sets it right.)
      heard_ = heard_ || waiting->EchoState != SentCopy::Echo::Misplaced;
      if (waiting->EchoState != SentCopy::Echo::Misplaced) learnt_ = std::max<int64_t>(0, now - waiting->EchoAt);
      events.push_back(LineEvent{LineEvent::Kind::Answer, *waiting, pending_.left(answer), -1});
      take(answer);
      continue;
    }
    // An answer that began (a block answer's head reads like a damaged request echo): kept until
    // whole, or until it cannot be one.
    if (answer < 0) break;
    // A later copy's whole echo before the next one's: the copies before it never went out whole.
    if (SentCopy* later = LaterEcho(echo)) {
      for (SentCopy& copy : copies_) {
        if (&copy == later) break;
        if (copy.EchoState != SentCopy::Echo::Awaited || copy.Closed) continue;
        copy.Closed = true;
        events.push_back(LineEvent{LineEvent::Kind::Lost, copy, {}, -1});
      }
      continue;
    }
    if (echo) {
      const QByteArray& frame = echo->Frame;
      const qsizetype frameLen = frame.size();
      // Still to come: an echo, whole or with one fault, or an answer.
      const bool mayBeEcho = MayBecomeEcho(pending_, frame);
      const QByteArray window = pending_.left(frameLen);
      // (The echo of a request of a byte or two with a fault is any byte: such an echo is known
      // only whole.)
      qsizetype damaged = frameLen >= MinDamagedEcho ? DamagedEchoLength(window, frame) : 0;
      // The last byte changed, or lost with the answer's first byte in its place: the answer
      // behind the echo tells which.
      if (damaged == frameLen && OneByteMissing(window, frame)) {
        const QByteArray afterChanged = pending_.mid(frameLen);
        const qsizetype ifMissing = MatchAnswer(pending_.mid(frameLen - 1), echo->Form);
        if (ifMissing != 0 && afterChanged.isEmpty() && !allCame) break;  // kept until the answer tells
        if (ifMissing != 0 && !afterChanged.isEmpty() && MatchAnswer(afterChanged, echo->Form) == 0) {
          if (ifMissing < 0 && !allCame) break;
          damaged = frameLen - 1;
        }
      }
      if (damaged > 0 && !(size < frameLen && frame.startsWith(pending_))) {
        EchoCame(*echo, SentCopy::Echo::Damaged, now);
        events.push_back(LineEvent{LineEvent::Kind::Damaged, *echo, pending_.left(damaged), -1});
        take(damaged);
        continue;
      }
      if (IsBlockWriteFrame(frame)) {
        // A whole block write other than sent, its checksum right: the radio may have stored it
        // where it says, whatever follows.
        if (window.size() == frameLen && IsWholeBlockWrite(window, frame)) {
          EchoCame(*echo, SentCopy::Echo::Misplaced, now);
          events.push_back(LineEvent{LineEvent::Kind::Misplaced, *echo, window, HeadAddress(window)});
          take(frameLen);
          continue;
        }
        // More than one fault: the head rule, once the answer behind the echo tells whether the
        // radio refused the frame.
        if (HeadNamesAnotherAddress(window, frame)) {
          if (window.size() < frameLen) {
            if (!allCame || At(window, window.size() - 1) == ResendByte) break;  // kept until whole
            EchoCame(*echo, SentCopy::Echo::Misplaced, now);
            events.push_back(LineEvent{LineEvent::Kind::Misplaced, *echo, window, HeadAddress(window)});
            take(size);
            continue;
          }
          // How long the echo is: a frame's, ending in 0x06, with its answer behind it; or one byte
          // shorter (a byte lost on the way back), the byte at the frame's end being its answer.
          qsizetype echoLen = frameLen;
          const bool answerByte = size > frameLen && (At(pending_, frameLen) == AckByte || At(pending_, frameLen) == ResendByte);
          if (At(window, frameLen - 1) != AckByte || (size > frameLen && !answerByte)) echoLen = frameLen - 1;
          const bool answered = size > echoLen;
          if (answered && At(pending_, echoLen) == ResendByte) {
            // Refused: the radio stores no frame whose checksum fails.
            EchoCame(*echo, SentCopy::Echo::Damaged, now);
            events.push_back(LineEvent{LineEvent::Kind::Damaged, *echo, pending_.left(echoLen), -1});
            take(echoLen);
            continue;
          }
          if (answered || allCame) {
            EchoCame(*echo, SentCopy::Echo::Misplaced, now);
            events.push_back(LineEvent{LineEvent::Kind::Misplaced, *echo, window, HeadAddress(window)});
            take(echoLen);
            continue;
          }
          break;  // kept until the answer tells
        }
        // A block write's head that began: kept until whole.
        if (At(pending_, 0) == BlockLeadByte && size < frameLen) break;
      }
      if (mayBeEcho) break;
    }
    // The beginning of a later copy's echo (a copy before it whose echo never comes): kept until
    // whole, when it shows that copy gone.
    if (LaterEchoBegins(echo)) break;
    // Noise.
    events.push_back(LineEvent{LineEvent::Kind::Noise, SentCopy{}, pending_.left(1), -1});
    take(1);
  }
  Forget();
  return events;
}

std::vector<LineEvent> LineCount::CloseOverdue(int64_t now) {
  std::vector<LineEvent> events;
  for (SentCopy& copy : copies_) {
    // A copy whose echo has not come (or began and is not whole) is not given up by time: the line
    // back may lag or stall, and its echo comes in its place among the others.
    if (!Open(copy) || copy.EchoState == SentCopy::Echo::Awaited || now < Until(copy)) continue;
    copy.Closed = true;
    events.push_back(LineEvent{LineEvent::Kind::Lost, copy, {}, -1});
  }
  Forget();
  return events;
}

int64_t LineCount::OpenUntil(long request) const {
  int64_t until = -1;
  for (const SentCopy& copy : copies_) {
    if (copy.Request == request && Open(copy)) until = std::max(until, Until(copy));
  }
  return until;
}

int64_t LineCount::ResendDue(long request) const {
  const SentCopy* last = nullptr;
  for (const SentCopy& copy : copies_) {
    if (copy.Request == request) last = &copy;
  }
  if (!last || !Open(*last)) return -1;
  // The line is late, not the radio, while its echo has not come.
  return last->EchoAt >= 0 ? last->EchoAt + Overdue() : last->SentAt + SlowestMs;
}

int64_t LineCount::AnyOpenUntil() const {
  int64_t until = -1;
  for (const SentCopy& copy : copies_) {
    if (Open(copy)) until = std::max(until, Until(copy));
  }
  return until;
}

bool LineCount::EchoBegun(long* address) const {
  if (address) *address = -1;
  const SentCopy* echo = nullptr;
  for (const SentCopy& copy : copies_) {
    if (copy.EchoState == SentCopy::Echo::Awaited && !copy.Closed) {
      echo = &copy;
      break;
    }
  }
  if (!echo || pending_.isEmpty()) return false;
  const QByteArray& frame = echo->Frame;
  if (address && IsBlockWriteFrame(frame) && pending_.size() >= 3 && At(pending_, 0) == BlockLeadByte &&
      HeadAddress(pending_) != HeadAddress(frame) && InMemory(HeadAddress(pending_), At(frame, 3))) {
    *address = HeadAddress(pending_);
  }
  return true;
}

qsizetype LineCount::Needed() const {
  const SentCopy* echo = nullptr;
  const SentCopy* waiting = nullptr;
  for (const SentCopy& copy : copies_) {
    if (!echo && copy.EchoState == SentCopy::Echo::Awaited && !copy.Closed) echo = &copy;
    if (!waiting && copy.EchoState != SentCopy::Echo::Awaited && Open(copy)) waiting = &copy;
  }
  // An echo is read as soon as it is whole: the reply time counts from it. (Where what came may
  // begin a later copy's echo, that echo is waited for whole.)
  qsizetype need = 0;
  if (echo) {
    need = echo->Frame.size();
    for (const SentCopy& copy : copies_) {
      if (&copy != echo && copy.EchoState == SentCopy::Echo::Awaited && !copy.Closed && copy.Frame.startsWith(pending_)) {
        need = std::max(need, copy.Frame.size());
      }
    }
  } else if (waiting) {
    need = AnswerLength(waiting->Form);
  }
  return std::max<qsizetype>(1, need - pending_.size());
}
