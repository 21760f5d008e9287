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
// | the exact echo of the next copy sent (not before it was)    | that copy waits for its answer     |
// | an answer of the form the oldest waiting copy asks for      | its answer (0x06 "written", 0x0A   |
// |   (3 bytes, 16, a 22-byte block, or one byte)               |   "send again" for a block write)  |
// | the next copy's echo with one byte changed or one missing   | damaged: the write is in doubt;    |
// |                                                             |   its answer still counts          |
// | for a block write: a whole block write, checksum right,     | misplaced: stored where it says    |
// |   other than the frame sent                                 |                                    |
// | anything else                                               | noise                              |
// | an echo or an answer that began and is not whole yet        | kept until whole; at the end of    |
// |                                                             |   a block's attempts: broke off    |
// | a copy whose echo came, with no answer past the slowest one | lost                               |
// | the whole echo of a later copy before the next one's (or    | the copies before it are lost      |
// |   its beginning, kept until whole)                          |                                    |
//
// The head rule: a block write's echo that differs from its frame by more than one fault, whose
// head ("W", address, length) names another address and the length sent and whose data are the
// frame's but for the faults, is a misplaced block whose echo was damaged on its way back as well
// - unless the radio answered it "send again" (it stores no frame whose checksum fails).
// Addresses at or past the end of the 32 KiB memory are never taken for where a block went.
//
// The engine keeps one request on the line at a time: a new request goes out only once every copy
// of the last one is settled (answered, or past the slowest answer counted from its echo), so the
// copies counted are those of one request, and the bytes are placed by their order alone. No byte
// that came before a copy was sent is its echo. The cable echoes every byte in the order sent, so a
// copy's echo is never given to another copy: a copy whose echo has not come waits for it however
// late the line back is, and is given up only when a later copy's echo comes first (its own never
// went out whole); after the slowest line time it is sent again, and the next request is no longer
// held back for it. When an answer is overdue
// is learnt from every answer placed, counted from its copy's echo: the larger of the reply time
// and the radio's last delay with a margin, so it follows the radio up and down at once. A write
// whose count met anything but exact echoes and counted answers (a damaged or misplaced echo, "send
// again", noise, a lost copy, an answer for no copy) is in doubt: the engine reads back what it
// wrote before it says "written".

#include <QByteArray>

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
  // When its echo (exact, damaged or misplaced) was read; -1 until then.
  int64_t EchoAt = -1;
  // How many bytes had come on the line when it was sent: none of them is its echo.
  int64_t StreamAt = 0;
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
  // The reply time: an answer is never overdue sooner after its echo.
  static constexpr int64_t ReplyMs = 300;
  // The longest an answer may take: the three reply times a request has.
  static constexpr int64_t LongestAnswerMs = 900;
  // What an answer may take beyond the radio's last delay (a busy machine's own delays too).
  static constexpr int64_t MarginMs = 200;
  // The slowest answer with its margin: how long a copy may still be answered after its echo came
  // - or, while nothing of its echo came, after it was sent.
  static constexpr int64_t SlowestMs = LongestAnswerMs + MarginMs;

  LineCount();
  // A new line (the port opened again): nothing sent, nothing waiting, nothing learnt.
  void Reset();
  // Bytes read before a copy is sent: they are counted with what came before it, at the next Take.
  void Came(const QByteArray& bytes);
  void NoteSent(const QByteArray& frame, AnswerForm form, long request, int64_t now);
  // Takes what came; returns what it means, in order. allCame: nothing more is waited for (the
  // attempts of the request waited for are spent): the head rule reads an echo as far as it came.
  std::vector<LineEvent> Take(const QByteArray& bytes, int64_t now, bool allCame = false);
  // Closes the copies whose echo came and that can no longer be answered at `now` (past the
  // slowest answer).
  std::vector<LineEvent> CloseOverdue(int64_t now);
  // When the copies of `request` still open stop being answerable (-1: none is open). A copy whose
  // echo has not come stays open past it (its echo is its own, however late), but is waited for no
  // longer: the line is settled then.
  int64_t OpenUntil(long request) const;
  // When the last copy still open stops being answerable (-1: none is open).
  int64_t AnyOpenUntil() const;
  // When the copy of `request` sent last is due to be sent again: its answer overdue, counted from
  // its echo; or, its echo not come, the slowest line time after it was sent. -1: it has its
  // answer, or is given up (or none was sent).
  int64_t ResendDue(long request) const;
  // How long after its echo an answer is overdue.
  int64_t Overdue() const;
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
  // What came may still become the whole echo of a copy sent after `next`.
  bool LaterEchoBegins(const SentCopy* next) const;
  void Forget();
  void EchoCame(SentCopy& copy, SentCopy::Echo state, int64_t now);
  // Takes n bytes from the front.
  void Drop(qsizetype n);

  // When the copy stops being answerable.
  static int64_t Until(const SentCopy& copy);

  std::deque<SentCopy> copies_;
  QByteArray pending_;
  // The bytes taken from the front of the line so far.
  int64_t taken_ = 0;
  // The radio's last delay, counted from the echo (-1: none yet).
  int64_t learnt_ = -1;
  bool heard_ = false;
};

// The frame is a block write ("W", address, length, data, checksum, 0x06).
bool IsBlockWriteFrame(const QByteArray& frame);
