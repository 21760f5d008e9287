#pragma once
// What comes back on the line, counted to the requests that asked for it: the one place where the
// bytes behind every request are told apart (docs/DESIGN.md, "The line to the radio").
//
// The line back carries the cable's echo of every byte sent, at once, and the radio's answers,
// each after its own delay. The radio answers every request it takes once, in the order sent,
// however late; so every copy of a request sent (a request sent again is one more copy) is noted,
// and each answer is counted to the oldest copy whose echo came and that has none. An answer to
// a copy of an earlier request is passed over; one to any copy of the request the transfer waits
// for is that request's answer. Bytes are read as they come and never thrown away unread; they
// are taken from the front, one piece at a time:
//
// | what comes                                                  | what it means                      |
// |-------------------------------------------------------------|------------------------------------|
// | the exact echo of the next copy sent                        | that copy waits for its answer     |
// | an answer of the form the oldest waiting copy asks for      | its answer (0x06 "written", 0x0A   |
// |   (3 bytes, 16, a 22-byte block, or one byte)               |   "send again" for a block write)  |
// | the next copy's echo with one byte changed or one missing   | damaged: its answer goes for       |
// |                                                             |   nothing; the reply timer resends |
// | for a block write: a whole block write, checksum right,     | misplaced: stored where it says    |
// |   other than the frame sent                                 |                                    |
// | anything else                                               | noise                              |
// | an echo or an answer that began and is not whole yet        | kept until whole; at the end of    |
// |                                                             |   a block's attempts: broke off    |
// | a copy whose echo came, with no answer once it is overdue   | lost                               |
// | the whole echo of a later copy before the next one's        | the copies before it are lost      |
//
// The head rule: a block write's echo that differs from its frame by more than one fault, whose
// head ("W", address, length) names another address and the length sent and whose data are the
// frame's but for the faults, is a misplaced block whose echo was damaged on its way back as well
// - unless the radio answered it "send again" (it stores no frame whose checksum fails).
// Addresses at or past the end of the 32 KiB memory are never taken for where a block went.
//
// The cable echoes every byte in the order sent, so a copy's echo is never given to another copy:
// a copy whose echo has not come waits for it however late the line back is, and is given up
// only when a later copy's echo comes first (its own never went out whole). When an answer is
// overdue is learnt from the radio: the longest of its recent delays on a copy whose echo came
// whole and after which nothing was sent, at most the three reply times a request has, plus a
// margin; it follows the radio down as well as up. A write whose count met anything but exact
// echoes and counted answers (a damaged or misplaced echo, "send again", noise, a lost copy, an
// answer for no copy) is in doubt: the engine reads back what it wrote before it says "written".

#include <QByteArray>

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

// The answer a request asks for.
enum class AnswerForm : uint8_t {
  ModeAck,  // the two letters and 0x06
  Ident,    // 16 bytes, "I" .. 0x06
  Block,    // "W", address, length, data, checksum, 0x06
  OneByte,  // 0x06 or 0x0A
};

// One copy of a request as sent.
struct SentCopy {
  enum class Echo : uint8_t { Awaited, Exact, Damaged, Misplaced };
  QByteArray Frame;
  AnswerForm Form = AnswerForm::OneByte;
  // The request it is a copy of: copies of one request share it.
  long Request = 0;
  int64_t SentAt = 0;
  Echo EchoState = Echo::Awaited;
  bool Answered = false;
  // No answer is counted to it any more: it is lost.
  bool Closed = false;
};

struct LineEvent {
  enum class Kind : uint8_t {
    Answer,     // Bytes answer Copy
    Misplaced,  // Copy's echo says the radio got a block write for Address
    Damaged,    // Copy's echo came with one fault
    Noise,      // Bytes are no row of the table
    Lost,       // Copy got no answer in time
  };
  Kind What = Kind::Noise;
  SentCopy Copy;
  QByteArray Bytes;
  long Address = -1;
};

class LineCount {
 public:
  // The longest an answer may take: the three reply times a request has.
  static constexpr int64_t LongestAnswerMs = 900;
  // What an answer may take beyond the longest of the radio's recent delays (a busy machine's own
  // delays too).
  static constexpr int64_t MarginMs = 200;

  LineCount();
  // A new line (the port opened again): nothing sent, nothing waiting, nothing learnt.
  void Reset();
  void NoteSent(const QByteArray& frame, AnswerForm form, long request, int64_t now);
  // Takes what came; returns what it means, in order. allCame: nothing more is waited for (the
  // attempts of the request waited for are spent): the head rule reads an echo as far as it came.
  std::vector<LineEvent> Take(const QByteArray& bytes, int64_t now, bool allCame = false);
  // Closes the copies whose answer is overdue at `now` (the reply timer's, once all that came is
  // read).
  std::vector<LineEvent> CloseOverdue(int64_t now);
  // When the copies of `request` still open stop being answerable (-1: none is open). A copy whose
  // echo has not come is waited for as long as the slowest answer may take.
  int64_t OpenUntil(long request) const;
  // When the oldest copy still open stops being answerable (-1: none is open).
  int64_t AnyOpenUntil() const;
  // How long after its copy an answer is overdue.
  int64_t AnswerWindow() const;
  // The radio answered on this line: a copy may be waited for beyond the reply time.
  bool Heard() const { return heard_; }
  // An echo began and is not whole: the address its head names when another than sent (-1: none).
  bool EchoBegun(long* address = nullptr) const;
  // The bytes to wait for before anything more can be decided (at least 1).
  qsizetype Needed() const;

 private:
  // The first copy whose echo has not come, and the oldest that waits for its answer.
  SentCopy* NextEcho();
  SentCopy* OldestWaiting();
  // A copy sent after `next` whose whole echo stands at the front (none: nullptr).
  SentCopy* LaterEcho(const SentCopy* next);
  void Forget();
  // The echo of `copy` came: copies before it whose answers were overdue when it was sent are lost.
  void EchoCame(const SentCopy& copy, std::vector<LineEvent>& events);

  // When the copy stops being answerable.
  int64_t Until(const SentCopy& copy) const;
  void Learn(int64_t delay);

  std::deque<SentCopy> copies_;
  QByteArray pending_;
  // The radio's recent delays, newest at recentNext_ - 1 (a ring); -1: none learnt there.
  static constexpr std::size_t RecentDelays = 8;
  std::array<int64_t, RecentDelays> recent_{};
  std::size_t recentNext_ = 0;
  bool heard_ = false;
};

// The frame is a block write ("W", address, length, data, checksum, 0x06).
bool IsBlockWriteFrame(const QByteArray& frame);
