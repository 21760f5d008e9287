#include "radiolink/write_answers.h"

#include "radiolink/frames.h"

#include <algorithm>
#include <vector>

namespace {

constexpr qsizetype HeadLen = 4;  // "W", address (2), length
constexpr long MemorySize = 32768;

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

}  // namespace

void WriteAnswerHistory::NoteWrite(const QByteArray& frame) {
  SentWrites.insert(frame);
  RecentWrites.push_back(frame);
  while (RecentWrites.size() > RecentCount) RecentWrites.pop_front();
}

void WriteAnswerHistory::NoteOther(const QByteArray& unit) {
  // A byte or two may be anything on the line; only longer pieces are known again.
  if (unit.size() < 3) return;
  OtherUnits.insert(unit);
  OtherLengths.insert(unit.size());
}

bool IsBlockWriteFrame(const QByteArray& frame) {
  return frame.size() > HeadLen + 2 && At(frame, 0) == BlockLeadByte;
}

WriteAnswer ReadWriteAnswer(const QByteArray& received, const QByteArray& sent, const WriteAnswerHistory& history,
                            bool allCame) {
  const qsizetype frameLen = sent.size();
  const qsizetype size = received.size();
  // The whole echoes still waiting for their answer, newest last: true for the exact echo of the
  // frame sent last.
  std::vector<bool> waiting;
  qsizetype i = 0;
  while (i < size) {
    const uint8_t lead = At(received, i);
    if (lead == AckByte || lead == ResendByte) {
      // An answer: it belongs to the last whole echo that has none (a stray one is passed over).
      if (!waiting.empty()) {
        const bool thisFrame = waiting.back();
        waiting.pop_back();
        if (thisFrame) {
          return WriteAnswer{lead == AckByte ? WriteAnswerKind::Written : WriteAnswerKind::SendAgain, i + 1};
        }
      }
      ++i;
      continue;
    }
    if (lead == BlockLeadByte && size - i >= frameLen) {
      const QByteArray window = received.mid(i, frameLen);
      // The exact echo of this frame or of one sent earlier: it waits for its answer.
      if (window == sent || history.SentWrites.contains(window)) {
        waiting.push_back(window == sent);
        i += frameLen;
        continue;
      }
    }
    // A request or an answer of earlier steps, late.
    const auto known = std::find_if(history.OtherLengths.begin(), history.OtherLengths.end(), [&](qsizetype len) {
      return size - i >= len && history.OtherUnits.contains(received.mid(i, len));
    });
    if (known != history.OtherLengths.end()) {
      i += *known;
      continue;
    }
    if (lead != BlockLeadByte) {
      ++i;  // noise
      continue;
    }
    const QByteArray window = received.mid(i, frameLen);
    if (window.size() < frameLen) {
      // An echo that began: kept until it is whole - or, once nothing more is waited for, read
      // as far as it came by the head rule.
      if (allCame && HeadNamesAnotherAddress(window, sent) && At(window, window.size() - 1) != ResendByte) {
        return WriteAnswer{WriteAnswerKind::Misplaced, size, HeadAddress(window)};
      }
      WriteAnswer pending;
      pending.Begun = true;
      pending.Needed = frameLen - window.size() + 1;
      if (window.size() >= 3 && HeadAddress(window) != HeadAddress(sent) && InMemory(HeadAddress(window), At(sent, 3))) {
        pending.Address = HeadAddress(window);
      }
      return pending;
    }
    // The frame sent, or one sent just before it, with one byte changed or missing: its own
    // echo, damaged on the way back. It waits for its answer, which then goes for nothing.
    qsizetype damaged = DamagedEchoLength(window, sent);
    for (auto f = history.RecentWrites.rbegin(); damaged == 0 && f != history.RecentWrites.rend(); ++f) {
      if (f->size() == frameLen) damaged = DamagedEchoLength(window, *f);
    }
    if (damaged > 0) {
      waiting.push_back(false);
      i += damaged;
      continue;
    }
    // A whole block write other than any sent, its checksum right: the radio may have stored it
    // where it says, whatever follows.
    if (IsWholeBlockWrite(window, sent)) return WriteAnswer{WriteAnswerKind::Misplaced, i + frameLen, HeadAddress(window)};
    // More than one fault: the head rule, once the answer behind the echo tells whether the
    // radio refused the frame.
    if (HeadNamesAnotherAddress(window, sent)) {
      const bool answered = size - i > frameLen;
      const bool refused = At(window, frameLen - 1) == ResendByte || (answered && At(received, i + frameLen) == ResendByte);
      if (!refused && (answered || allCame)) return WriteAnswer{WriteAnswerKind::Misplaced, i + frameLen, HeadAddress(window)};
      if (!refused) {
        WriteAnswer pending;
        pending.Begun = true;
        pending.Address = HeadAddress(window);
        return pending;
      }
      waiting.push_back(false);
      i += frameLen;
      continue;
    }
    ++i;  // noise that began like a block write
  }
  WriteAnswer pending;
  pending.Needed = waiting.empty() ? frameLen + 1 : 1;
  return pending;
}
