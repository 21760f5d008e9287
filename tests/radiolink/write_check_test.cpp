// The read-back's verdicts (write_check.h): which blocks a named range touches, and what the bytes
// of a block the write does not send prove - never more than they show.

#include "radiolink/transfer_engine.h"
#include "radiolink/write_check.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QByteArray Bytes(std::initializer_list<int> values) {
  QByteArray out;
  for (int v : values) out.append(static_cast<char>(v));
  return out;
}
QByteArray Filled(int value) { return QByteArray(16, static_cast<char>(value)); }

// An answer named another address: every block its range touches is read back, after the blocks
// the write sends, each once; nothing past the memory.
TEST(WriteCheck, ANamedRangeQueuesEveryBlockItTouches) {
  struct Case {
    const char* name;
    long named;
    std::vector<long> expected;  // the queue after the sent blocks 0x0100 and 0x2B30
  };
  const Case cases[] = {
      {"an aligned address", 0x0CF0, {0x0100, 0x2B30, 0x0CF0}},
      {"one byte on", 0x2B31, {0x0100, 0x2B30, 0x2B40}},
      {"eight bytes on", 0x2B38, {0x0100, 0x2B30, 0x2B40}},
      {"one byte before a sent block", 0x00FF, {0x0100, 0x2B30, 0x00F0}},
      {"the last block of the memory, one byte on", 0x7FF1, {0x0100, 0x2B30, 0x7FF0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteCheck check;
    check.Name(0x2B30, c.named, Filled(0x11), Filled(0x11));
    check.Start({0x0100, 0x2B30});
    std::vector<long> queue;
    do queue.push_back(check.Current());
    while (check.Next());
    EXPECT_EQ(queue, c.expected);
    EXPECT_FALSE(check.Running());
  }
  // A range named while the check runs is queued at once.
  WriteCheck check;
  check.Start({0x0100});
  check.Name(0x0100, 0x0204, Filled(0x11), Filled(0x11));
  ASSERT_TRUE(check.Next());
  EXPECT_EQ(check.Current(), 0x0200);
  ASSERT_TRUE(check.Next());
  EXPECT_EQ(check.Current(), 0x0210);
  EXPECT_FALSE(check.Next());
}

// A block the write does not send: the write fails only where the radio holds the moved block's
// bytes and not the file's there; what it says is the range those bytes fill - and, of a block all
// of one value, only that it may have been stored there.
TEST(WriteCheck, AnUnsentBlockIsBlamedOnlyForWhatItsBytesShow) {
  QByteArray data;
  for (int i = 0; i < 16; ++i) data.append(static_cast<char>(0x30 + i));
  QByteArray echoed = data;
  echoed[3] = static_cast<char>(data.at(3) ^ 0x04);  // the data byte the faults changed
  const QByteArray file = Filled(0xFF);
  const QByteArray before = Filled(0x5A);
  constexpr auto Equal = WriteCheck::Verdict::Equal;
  constexpr auto Moved = WriteCheck::Verdict::Moved;
  constexpr auto Maybe = WriteCheck::Verdict::MaybeMoved;
  struct Case {
    const char* name;
    long named;
    QByteArray sent;   // the block's data as sent
    QByteArray radio;  // what the radio holds at 0x2B40
    QByteArray file;   // what the file holds there
    WriteCheck::Verdict verdict;
    long from = -1, to = -1;
  };
  const Case cases[] = {
      {"the whole block there, as its echo showed it", 0x2B40, data, echoed, file, Moved, 0x2B40, 0x2B4F},
      {"the whole block there, as sent", 0x2B40, data, data, file, Moved, 0x2B40, 0x2B4F},
      {"the radio holds what it held", 0x2B40, data, before, file, Equal},
      {"the radio holds what the file holds", 0x2B40, data, file, file, Equal},
      {"a zero block where the file holds zeros", 0x2B40, Filled(0), Filled(0), Filled(0), Equal},
      {"a zero block where the file holds other bytes: zeros prove nothing", 0x2B40, Filled(0), Filled(0), file, Maybe, 0x2B40, 0x2B4F},
      {"a zero block moved 4 bytes on: zeros there prove nothing", 0x2B34, Filled(0), Filled(0).left(4) + before.mid(4), file, Maybe, 0x2B40, 0x2B43},
      {"a zero block there with the byte the faults changed", 0x2B40, Filled(0), Bytes({0, 0, 0, 0x04}) + Filled(0).mid(4), file, Moved, 0x2B40, 0x2B4F},
      {"a late answer that reads like a block: other bytes than sent", 0x2B40, data, Filled(0x77), file, Equal},
      {"moved 4 bytes on: the block's last 4 bytes at 0x2B40", 0x2B34, data, echoed.mid(12) + before.mid(4), file, Moved, 0x2B40, 0x2B43},
      {"moved 4 bytes on, the radio as it was", 0x2B34, data, before, file, Equal},
      {"moved 1 byte on: its last byte at 0x2B40", 0x2B31, data, echoed.right(1) + before.mid(1), file, Moved, 0x2B40, 0x2B40},
      {"moved 1 byte on: another byte at 0x2B40", 0x2B31, data, Bytes({0x01}) + before.mid(1), file, Equal},
      {"two bytes other than the block's", 0x2B40, data, Bytes({0, 0}) + data.mid(2), file, Equal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteCheck check;
    // The echo shows the data byte the faults changed.
    QByteArray echo = c.sent;
    echo[3] = static_cast<char>(echo.at(3) ^ 0x04);
    check.Name(0x2B30, c.named, c.sent, echo);
    check.Start({0x2B30});
    ASSERT_EQ(check.Judge(c.sent, c.sent, true), WriteCheck::Verdict::Equal);
    ASSERT_TRUE(check.Next());
    ASSERT_EQ(check.Current(), 0x2B40);
    const WriteCheck::Verdict verdict = check.Judge(c.radio, c.file, false);
    EXPECT_EQ(verdict, c.verdict);
    if (c.verdict != Equal) {
      EXPECT_EQ(check.Where().Sent, 0x2B30);
      EXPECT_EQ(check.Where().Named, c.named);
      EXPECT_EQ(check.Where().From, c.from);
      EXPECT_EQ(check.Where().To, c.to);
    }
  }
}

// A block the write sends that reads back other than sent is written again, as often as a block
// has attempts, then said to differ.
TEST(WriteCheck, ABlockThatDiffersIsWrittenAgainThenNamed) {
  WriteCheck check;
  check.Start({0x0100});
  for (int i = 0; i < TransferAttempts; ++i) EXPECT_EQ(check.Judge(Filled(1), Filled(2), true), WriteCheck::Verdict::WriteAgain);
  EXPECT_EQ(check.Judge(Filled(1), Filled(2), true), WriteCheck::Verdict::Differs);
  // The next block starts afresh.
  check.Start({0x0100, 0x0110});
  EXPECT_EQ(check.Judge(Filled(1), Filled(2), true), WriteCheck::Verdict::WriteAgain);
  ASSERT_TRUE(check.Next());
  for (int i = 0; i < TransferAttempts; ++i) EXPECT_EQ(check.Judge(Filled(1), Filled(2), true), WriteCheck::Verdict::WriteAgain);
  // A read that goes unanswered has its attempts, renewed by each block.
  EXPECT_TRUE(check.SpendTry());
  EXPECT_TRUE(check.SpendTry());
  EXPECT_FALSE(check.SpendTry());
}

}  // namespace
