#pragma once
// What may come back for a block write, and what each thing means: the one place where the
// bytes behind a block write are told apart (docs/DESIGN.md, "The line to the radio").
//
// The line back carries, in order, the cable's echo of every byte sent and the radio's answers.
// The bytes are read as they come and never thrown away unread; they are taken from the front,
// one piece at a time:
//
// | what comes                                                  | what it means                      |
// |-------------------------------------------------------------|------------------------------------|
// | the exact echo of the frame sent last, then 0x06            | written: the next block            |
// | the exact echo of the frame sent last, then 0x0A            | the radio asks for it again        |
// | the exact echo of a frame sent earlier, or an answer taken  | late: passed over, read on         |
// |   earlier (with its 0x06 or 0x0A)                           |                                    |
// | a whole block write, checksum right, other than any sent    | misplaced: stored where it says    |
// | the frame sent with one byte changed or one byte missing    | noise: the reply timer resends     |
// | anything else failing its checksum                          | noise (but see the head rule)      |
// | an echo that began and is not whole yet                     | kept until whole; at the end of    |
// |                                                             | the block's attempts: broke off    |
//
// An answer byte belongs to the last whole echo before it that has none. The head rule: an echo
// that differs from every frame sent by more than one fault, whose head ("W", address, length)
// names another address and the length sent and whose data are the frame's but for the faults,
// is a misplaced block whose echo was damaged on its way back as well - unless the radio answered
// it "send again" (it stores no frame whose checksum fails). Addresses at or past the end of the
// 32 KiB memory are never taken for where a block went.

#include <QByteArray>
#include <QSet>

#include <cstddef>
#include <deque>
#include <set>

// What the transfer sent and took so far, by which late bytes are known.
struct WriteAnswerHistory {
  // Every block write sent in this transfer (their echoes and answers may come late).
  QSet<QByteArray> SentWrites;
  // The block writes sent last, newest last: a damaged echo is one of these.
  std::deque<QByteArray> RecentWrites;
  // Every other request sent and every answer taken (of three bytes or more), with their lengths.
  QSet<QByteArray> OtherUnits;
  std::set<qsizetype> OtherLengths;

  static constexpr std::size_t RecentCount = 8;
  void NoteWrite(const QByteArray& frame);
  void NoteOther(const QByteArray& unit);
};

enum class WriteAnswerKind {
  Written,    // the exact echo of the frame sent last and 0x06
  SendAgain,  // the exact echo of the frame sent last and 0x0A
  Misplaced,  // a block write other than sent: the radio may have stored it at Address
  Pending,    // nothing decided yet: more may come, or the reply timer resends
};

struct WriteAnswer {
  WriteAnswerKind Kind = WriteAnswerKind::Pending;
  // Bytes taken from the front of what came (Written, SendAgain, Misplaced).
  qsizetype Taken = 0;
  // Misplaced: where the block may be. Pending with Begun: the address the head of the echo
  // that began names when it is not the one sent (-1: none named).
  long Address = -1;
  // Pending: an echo began and is not whole (or not yet told apart).
  bool Begun = false;
  // Pending: the bytes still to come before anything can be decided.
  qsizetype Needed = 1;
};

// Reads what came back for the block write `sent` (the frame sent last). allCame: nothing more
// is waited for (the block's attempts are spent): the head rule takes an echo as far as it came.
WriteAnswer ReadWriteAnswer(const QByteArray& received, const QByteArray& sent, const WriteAnswerHistory& history,
                            bool allCame = false);

// The frame is a block write ("W", address, length, data, checksum, 0x06).
bool IsBlockWriteFrame(const QByteArray& frame);
