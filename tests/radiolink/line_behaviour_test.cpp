// The radio's ordinary behaviour never fails a write, and a misplaced block always does: the
// engine against the simulated radio on a port whose bytes arrive in time (a fake clock), so an
// answer can be late, dribble in, or stall across the reply time-out.

#include "transfer_rig.h"

#include "app/comm_book_sort.h"
#include "app/saved_copy.h"
#include "radiolink/password_check.h"
#include "radiolink/port_failure.h"
#include "radiolink/write_answers.h"
#include "support/random_config.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using Memory = std::array<uint8_t, RadioSim::MemorySize>;

class LineBehaviour : public TransferRig {
 protected:
  void SetUp() override {
    port.Clock = &clock;
    for (uint32_t seed = 7;; ++seed) {
      RandomConfig gen(seed);
      config = gen.Make(false);
      if (config.RadioData.NormalCHCount > 100) break;
    }
    SortCommBook(config);
    ctx.Bands.SetBandLimits(config.BandVariant);
    sim.Identity.Band = static_cast<uint8_t>(config.BandVariant);
    empty = sim.Memory();
    TakeCleanWrite();
  }
  // The clean write of the configuration: what every ordinary row must leave, and the blocks in
  // the order sent.
  void TakeCleanWrite() {
    ASSERT_TRUE(WriteNow());
    ASSERT_EQ(note.Texts().back(), Text(2005));
    clean = sim.Memory();
    order.clear();
    for (long a = engine.Skips.SkipAddress(256); a <= TransferEngine::LastBlockAddress; a = engine.Skips.SkipAddress(a + 16)) {
      order.push_back(a);
    }
    image = engine.CommData;
    cleanWrites.clear();
    for (long a : order) cleanWrites.append(WriteFrame(image, a, 16));
  }
  // A write of the configuration into an empty radio with the line as it is set up.
  bool WriteNow() {
    note.Clear();
    port.Written.clear();
    started = clock.Now();
    sim.Memory() = empty;
    ctx.Config = config;
    CopyToOldData(ctx.Config);
    return Write();
  }
  // Before the block write at `block` first reaches the radio, `fault` is set with the number of
  // that frame's first byte as radiosim counts what it receives.
  void AtBlock(long block, std::function<void(long firstByte)> fault) { AtFrame(WriteFrame(image, block, 16), std::move(fault)); }
  // The same before `request` first reaches the radio.
  void AtFrame(const QByteArray& request, std::function<void(long firstByte)> fault) {
    auto done = std::make_shared<bool>(false);
    port.BeforeWrite = [this, request, fault, done](const QByteArray& frame) {
      if (*done || frame != request) return;
      *done = true;
      fault(sim.ReceivedCount() + 1);
    };
  }
  // Two changes in the block write at `block` that keep its checksum: bit `bit` of its address and
  // a data bit that moves the sum back. False when no data bit can.
  bool Misplace(long block, int bit) {
    const MisplacingBits bits = MisplacingBitsOf(WriteFrame(image, block, 16), bit);
    if (bits.DataByte < 0) return false;
    misplacedTo = block ^ (1L << bit);
    AtBlock(block, [this, bits](long first) {
      sim.Faults.CorruptXor = bits.Mask;
      sim.Faults.CorruptByte = first + bits.AddressByte;
      sim.Faults.AlsoCorrupt = {{first + bits.DataByte, bits.Mask}};
    });
    return true;
  }
  // The block writes sent, a frame sent again right behind itself counted once.
  QList<QByteArray> BlockWritesSent() const {
    QList<QByteArray> sent;
    for (const QByteArray& frame : port.Written) {
      if (IsBlockWriteFrame(frame) && (sent.isEmpty() || sent.back() != frame)) sent.append(frame);
    }
    return sent;
  }
  // The blocks that differ from those of a clean write.
  std::vector<long> Differing() const {
    std::vector<long> differing;
    for (long a = 0; a < RadioSim::MemorySize; a += 16) {
      if (!std::equal(sim.Memory().begin() + a, sim.Memory().begin() + a + 16, clean.begin() + a)) differing.push_back(a);
    }
    return differing;
  }
  // The write failed naming `block`: the read-back found it at `to`, or its answer broke off
  // (naming `to` when its head came, or nothing).
  bool FailedNaming(long block, long to) const {
    const QString end = note.Texts().back();
    // (The read-back found the block there: every block was sent and checked before it.)
    const QString misplaced = Text(2007) + "\n" + MisplacedBlockLine(ctx.Lang, ctx.Bands, block, to, to, to + 15);
    const QString unconfirmed = Text(2007) + "\n" + UnconfirmedBlockLine(ctx.Lang, ctx.Bands, block) + "\n";
    return end == misplaced || end == unconfirmed + BrokenAnswerLine(ctx.Lang, ctx.Bands, block, to) ||
           end == unconfirmed + BrokenAnswerLine(ctx.Lang, ctx.Bands, block, -1);
  }

  // Lets `ms` pass with the bytes on the line arriving (what happens behind an open box).
  void Pass(int64_t ms) {
    const int64_t until = clock.Now() + ms;
    for (int n = 0; n < 100000; ++n) {
      if (port.HasPending()) {
        port.Deliver();
        continue;
      }
      const std::optional<int64_t> arrival = port.NextArrival();
      if (!arrival || *arrival > until) break;
      clock.Advance(*arrival - clock.Now());
    }
    if (clock.Now() < until) clock.Advance(until - clock.Now());
  }

  // A box of the write blames an address for a block: "another address", or one "still to be
  // written again".
  bool BlamesAnAddress() const {
    for (const QString& text : note.Texts()) {
      if (text.contains(QStringLiteral("another address")) || text.contains(QStringLiteral("still to be written again"))) return true;
    }
    return false;
  }
  int64_t Took() const { return clock.Now() - started; }
  // A write of the clean configuration sends the block at `address`.
  bool WriteSends(long address) const { return std::find(order.begin(), order.end(), address) != order.end(); }
  // The rows of the ordinary line: every answer late and bytes dribbling in (withLate), and one
  // byte of an echo changed or lost, for the bytes fromByte .. toByte - 1.
  void OrdinaryAnswers(int fromByte, int toByte, bool withLate);
  // The rows of a misplaced block: its echo whole, its 0x06 lost or changed, late (whole), and
  // stalled after fromByte .. toByte - 1 of its bytes.
  void MisplacedBlockFails(int fromByte, int toByte, bool whole);
  // A line back that lags this late from a block on, with and without one ordinary fault.
  void LaggingLine(const std::vector<int>& lags);

  ConfigData config;
  int64_t started = 0;
  Memory empty{};
  Memory clean{};
  std::vector<long> order;
  CommImage image;
  QList<QByteArray> cleanWrites;
  long misplacedTo = -1;
};

// What a radio and a line do every day: every answer late (past the reply time-out too), the
// bytes dribbling in, one byte of an echo changed or lost on its way back anywhere in the frame.
// Every row is written, the radio holding what a clean write leaves.
// (The rows are split over three tests by the byte of the echo they change, each within the time a
// test has under the sanitizers.)
void LineBehaviour::OrdinaryAnswers(int fromByte, int toByte, bool withLate) {
  const long block = order[order.size() / 2];
  struct Case {
    QString name;
    std::function<void()> line;
  };
  std::vector<Case> cases;
  for (int late : withLate ? std::vector<int>{0, 100, 250, 310, 450} : std::vector<int>{}) {
    cases.push_back({QStringLiteral("every answer %1 ms late").arg(late), [this, late] { sim.Faults.AnswerDelayMs = late; }});
  }
  if (withLate) {
    cases.push_back({"a slow radio whose bytes dribble in, 10 ms apart", [this] { port.ByteGapMs = 10; }});
    cases.push_back({"every answer 150 ms late, its bytes 5 ms apart", [this] {
                       sim.Faults.AnswerDelayMs = 150;
                       port.ByteGapMs = 5;
                     }});
  }
  for (int k = fromByte; k < toByte; ++k) {
    for (const uint8_t bits : {uint8_t{0x01}, uint8_t{0xFF}}) {
      cases.push_back({QStringLiteral("byte %1 of the echo changed by %2").arg(k).arg(bits, 2, 16, QChar('0')), [this, block, k, bits] {
                         AtBlock(block, [this, k, bits](long first) {
                           sim.Faults.EchoCorruptByte = first + k;
                           sim.Faults.EchoCorruptXor = bits;
                         });
                       }});
    }
    cases.push_back({QStringLiteral("byte %1 of the echo lost").arg(k),
                     [this, block, k] { AtBlock(block, [this, k](long first) { sim.Faults.EchoDropByte = first + k; }); }});
    cases.push_back({QStringLiteral("byte %1 of the echo changed, every answer 310 ms late").arg(k), [this, block, k] {
                       sim.Faults.AnswerDelayMs = 310;
                       AtBlock(block, [this, k](long first) { sim.Faults.EchoCorruptByte = first + k; });
                     }});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    sim.Faults = RadioSimFaults{};
    port.ByteGapMs = 0;
    port.BeforeWrite = nullptr;
    c.line();
    ASSERT_TRUE(WriteNow());
    EXPECT_EQ(note.Texts().back(), Text(2005));
    EXPECT_EQ(Differing(), std::vector<long>()) << "blocks other than a clean write leaves them";
    EXPECT_EQ(ui.progress.back(), 100);
    // Nothing was taken for a misplaced block: the blocks went in the clean write's order, each
    // again only right behind itself.
    EXPECT_EQ(BlockWritesSent(), cleanWrites);
  }
}

TEST_F(LineBehaviour, OrdinaryAnswersAreWritten) { OrdinaryAnswers(0, 7, true); }
TEST_F(LineBehaviour, OrdinaryEchoFaultsInTheHeadAreWritten) { OrdinaryAnswers(7, 14, false); }
TEST_F(LineBehaviour, OrdinaryEchoFaultsAtTheEndAreWritten) { OrdinaryAnswers(14, 22, false); }

// A block the radio stored at another address (two changes on the line that keep its checksum),
// an address no write sends: whatever the line back does with its echo - whole, its 0x06 lost or
// changed, stalled after any number of its bytes for any time, every answer late besides - the
// write fails naming the block.
void LineBehaviour::MisplacedBlockFails(int fromByte, int toByte, bool whole) {
  const auto [block, bit] = IntoTheUnsentArea(order);
  ASSERT_GE(block, 0);
  struct Case {
    QString name;
    std::function<void()> line;
  };
  std::vector<Case> cases;
  if (whole) {
    cases = {
        {"its echo whole", [] {}},
        {"its 0x06 lost", [this] { sim.Faults.MisplacedAck = QByteArray(); }},
        {"its 0x06 changed", [this] { sim.Faults.MisplacedAck = QByteArray(1, '\x16'); }},
        {"every answer 310 ms late", [this] { sim.Faults.AnswerDelayMs = 310; }},
        {"every answer 450 ms late, its 0x06 lost", [this] {
           sim.Faults.AnswerDelayMs = 450;
           sim.Faults.MisplacedAck = QByteArray();
         }},
    };
  }
  for (int k = fromByte; k < toByte; ++k) {
    for (int ms : {250, 350, 800, 1000, 1500}) {
      cases.push_back({QStringLiteral("its echo stalled %1 ms after %2 bytes").arg(ms).arg(k), [this, k, ms, block = block] {
                         const auto misplace = port.BeforeWrite;
                         port.BeforeWrite = [this, k, ms, misplace, block](const QByteArray& frame) {
                           if (frame == WriteFrame(image, block, 16) && sim.Faults.StallByte == 0) {
                             sim.Faults.StallByte = sim.ReceivedCount() + 1 + k;
                             sim.Faults.StallMs = ms;
                           }
                           misplace(frame);
                         };
                       }});
    }
  }
  if (whole) cases.push_back({"every answer 310 ms late, its echo stalled 800 ms after 2 bytes", [this, block = block] {
                     sim.Faults.AnswerDelayMs = 310;
                     const auto misplace = port.BeforeWrite;
                     port.BeforeWrite = [this, misplace, block](const QByteArray& frame) {
                       if (frame == WriteFrame(image, block, 16) && sim.Faults.StallByte == 0) {
                         sim.Faults.StallByte = sim.ReceivedCount() + 3;
                         sim.Faults.StallMs = 800;
                       }
                       misplace(frame);
                     };
                   }});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    sim.Faults = RadioSimFaults{};
    ASSERT_TRUE(Misplace(block, bit));
    c.line();
    note.Script({Notifier::Answer::Ok, Notifier::Answer::Cancel});
    ASSERT_TRUE(WriteNow());
    EXPECT_TRUE(FailedNaming(block, misplacedTo)) << note.Texts().join(" | ").toStdString();
  }
}

TEST_F(LineBehaviour, AMisplacedBlockAlwaysFailsNamingIt) { MisplacedBlockFails(1, 8, true); }
TEST_F(LineBehaviour, AMisplacedBlockStalledInItsDataFailsNamingIt) { MisplacedBlockFails(8, 15, false); }
TEST_F(LineBehaviour, AMisplacedBlockStalledAtItsEndFailsNamingIt) { MisplacedBlockFails(15, 22, false); }

// The frame's own echo stalled after any number of its bytes, for any time: never "another
// address", never a false "written". A stall within the block's attempts is written; a longer
// one fails saying the answer broke off.
TEST_F(LineBehaviour, ACleanStallIsWrittenOrBrokenOffNeverMisplaced) {
  const long block = order[order.size() / 3];
  for (int k = 1; k <= 21; ++k) {
    for (int ms : {250, 350, 800, 1500, 3000}) {
      SCOPED_TRACE(testing::Message() << "stalled " << ms << " ms after " << k << " bytes");
      sim.Faults = RadioSimFaults{};
      AtBlock(block, [this, k, ms](long first) {
        sim.Faults.StallByte = first + k;
        sim.Faults.StallMs = ms;
      });
      note.Script({Notifier::Answer::Ok, Notifier::Answer::Cancel});
      ASSERT_TRUE(WriteNow());
      if (ms < 800) {
        EXPECT_EQ(note.Texts().back(), Text(2005));
        EXPECT_EQ(Differing(), std::vector<long>());
      } else if (note.Texts().back() != Text(2005)) {
        EXPECT_EQ(note.Texts().back(), Text(2007) + "\n" + UnconfirmedBlockLine(ctx.Lang, ctx.Bands, block) + "\n" +
                                           BrokenAnswerLine(ctx.Lang, ctx.Bands, block, -1));
      } else {
        EXPECT_EQ(Differing(), std::vector<long>());
      }
    }
  }
}

// Two bits that keep the checksum move the last block of a run of sent blocks 1 to 8 bytes on, over
// a block the write does not send (and the last block of the memory, if it is sent, past the end).
// The read-back reads every block the named range touches: the write is written only with the
// radio holding the file where the write sends and, elsewhere, what it held or what the file holds;
// otherwise it fails naming where the radio now holds the block's bytes, and they are really there.
TEST_F(LineBehaviour, ABlockMovedOverAnUnsentBlockIsNeverWritten) {
  // The last limit channel in use: the write sends the last block of the memory.
  FreData& last = config.RadioData.LimitChannels.back();
  last = config.NormalChannels[0];
  last.CHNo = static_cast<int16_t>(config.RadioData.LimitChannels.size());
  last.CHUsed = -1;
  TakeCleanWrite();
  ASSERT_TRUE(WriteSends(TransferEngine::LastBlockAddress));
  std::vector<long> lasts;
  for (long a : order) {
    if (a + 16 < RadioSim::MemorySize && !WriteSends(a + 16) && lasts.size() < 3) lasts.push_back(a);
  }
  lasts.push_back(TransferEngine::LastBlockAddress);
  ASSERT_EQ(lasts.size(), 4u);
  // The radio holds other bytes than the file where the write does not send (its password and
  // information below the blocks a write sends stay as they are).
  for (std::size_t i = 256; i < empty.size(); ++i) empty[i] = static_cast<uint8_t>(0x5A + i % 7);
  int moved = 0;
  for (long block : lasts) {
    for (int bit = 0; bit < 4; ++bit) {
      SCOPED_TRACE(testing::Message() << "the block at 0x" << std::hex << block << " moved to 0x" << (block ^ (1L << bit)));
      sim.Faults = RadioSimFaults{};
      if (!Misplace(block, bit)) continue;
      note.Rescript({Notifier::Answer::Ok, Notifier::Answer::Retry, Notifier::Answer::Retry});
      ASSERT_TRUE(WriteNow());
      port.BeforeWrite = nullptr;
      const auto held = [this](long a) { return sim.Memory()[static_cast<std::size_t>(a)]; };
      if (note.Texts().back() == Text(2005)) {
        for (long a = 0; a < RadioSim::MemorySize; ++a) {
          const uint8_t file = image.Byte(static_cast<int>(a));
          if (WriteSends(a - a % 16)) ASSERT_EQ(held(a), file) << "written, the radio different at " << a;
          else ASSERT_TRUE(held(a) == empty[static_cast<std::size_t>(a)] || held(a) == file) << "written, the radio changed at " << a;
        }
        continue;
      }
      const long named = block ^ (1L << bit);
      ASSERT_EQ(note.Texts().back(), Text(2007) + "\n" + MisplacedBlockLine(ctx.Lang, ctx.Bands, block, named, block + 16, named + 15))
          << note.Texts().join(" | ").toStdString();
      for (long a = block + 16; a <= named + 15; ++a) EXPECT_NE(held(a), empty[static_cast<std::size_t>(a)]) << "named, unchanged at " << a;
      ++moved;
    }
  }
  EXPECT_GT(moved, 0) << "no block was moved over an unsent one";
}

// What the lines say, in both languages; in Chinese the place word follows a bare address after
// a space and a channel's closing bracket without one, in every line of the box alike.
TEST_F(LineBehaviour, TheBrokenOffAnswerIsNamed) {
  EXPECT_EQ(BrokenAnswerLine(ctx.Lang, ctx.Bands, 0x2AF0, -1),
            "The radio's answer to the block at 0x2AF0 (channel 88) broke off before it was whole: the block may have "
            "been stored there or, changed on the line, at another address, whose memory may now be wrong. A new write "
            "sends the block again.");
  EXPECT_EQ(BrokenAnswerLine(ctx.Lang, ctx.Bands, 0x0100, 0x0CF0),
            "The radio's answer to the block at 0x0100 broke off before it was whole, after naming another address, "
            "0x0CF0: the block may have changed on the line and been stored there, so the radio's memory at 0x0CF0 may "
            "now be wrong.");
  ctx.Lang.SetLanguage(LangTexts::Chinese);
  EXPECT_EQ(MisplacedBlockLine(ctx.Lang, ctx.Bands, 0x0100, 0x0114, 0x0114, 0x0123),
            "对讲机对地址 0x0100 处的数据块的应答指向了另一个地址 0x0114，而本次写入不写这个地址：读回显示对讲机从 0x0114 至 "
            "0x0123 处的存储内容现在是这个数据块的数据，而不是数据文件中的数据。请读取对讲机并核对那里的内容。");
  EXPECT_EQ(UnconfirmedBlockLine(ctx.Lang, ctx.Bands, 0x0100), "对讲机没有确认地址 0x0100 处的数据块；该数据块及其后的数据块可能没有写入。");
  EXPECT_EQ(UnmatchedRetryQuestion(ctx.Lang, ctx.Bands, 0x0100), "对讲机对地址 0x0100 处的数据块的应答与发送的内容不符。是否重试？");
  EXPECT_EQ(BrokenAnswerLine(ctx.Lang, ctx.Bands, 0x2AF0, -1).left(36), "对讲机对地址 0x2AF0（信道 88）处的数据块的应答在完整之前中断了");
}

// A slow radio answers every request late - the handshake too - and some copies of a request
// after the next copy was sent: each answer is counted to the copy it answers, so every operation
// completes within the attempts a request has. A write that met nothing else reads nothing back.
TEST_F(LineBehaviour, SlowRadiosCompleteEveryOperation) {
  const std::array<uint8_t, RadioSim::MemorySize> written = clean;
  for (int late : {0, 300, 450, 600, 850}) {
    SCOPED_TRACE(testing::Message() << "every answer " << late << " ms late");
    sim.Faults = RadioSimFaults{};
    sim.Faults.AnswerDelayMs = late;
    ASSERT_TRUE(WriteNow());
    EXPECT_EQ(note.Texts().back(), Text(2005));
    EXPECT_EQ(Differing(), std::vector<long>());
    EXPECT_EQ(ReadBacks(), 0) << "a write with no doubt reads nothing back";

    note.Clear();
    sim.Memory() = written;
    engine.CommData = CommImage{};
    ASSERT_TRUE(Read());
    EXPECT_EQ(note.Texts().back(), Text(2004));
    for (long a : order) EXPECT_EQ(engine.CommData.Bytes(static_cast<int>(a), 16), QByteArray(reinterpret_cast<const char*>(written.data()) + a, 16)) << a;

    ui.infoShown = 0;
    note.Clear();
    ASSERT_TRUE(commands.ReadRMGDataFromRadio());
    Run();
    EXPECT_EQ(ui.infoShown, 1);
    EXPECT_TRUE(note.Texts().isEmpty()) << note.Texts().join(" | ").toStdString();
  }
}

// The same in factory test mode: the factory entry, the radio's test data, the test data written,
// the link entered again, the memory.
TEST_F(LineBehaviour, ASlowRadioTakesTheFactoryTestData) {
  const QByteArray entry = "QWERTYU";
  ctx.FactoryEntryText = QString::fromLatin1(entry);
  sim.FactoryEntry = entry;
  for (int late : {0, 310, 450, 800}) {
    SCOPED_TRACE(testing::Message() << "every answer " << late << " ms late");
    sim.Faults = RadioSimFaults{};
    sim.Faults.AnswerDelayMs = late;
    config.TestModeEnabled = -1;
    for (int i = 0; i < FactoryTestDataSize; ++i) config.FactoryTestData[static_cast<std::size_t>(i)] = static_cast<uint8_t>(0x40 + i + late);
    ASSERT_TRUE(WriteNow());
    EXPECT_EQ(note.Texts().back(), Text(2005));
    std::vector<long> differing = Differing();
    std::erase_if(differing, [](long a) { return a < FactoryTestDataSize; });
    EXPECT_EQ(differing, std::vector<long>());
    for (int i = 2; i < FactoryTestDataSize; ++i) EXPECT_EQ(sim.Memory()[static_cast<std::size_t>(i)], config.FactoryTestData[static_cast<std::size_t>(i)]) << i;
  }
  config.TestModeEnabled = 0;
}

// A slow radio that asks again for every block (its "send again" comes behind the next copy's
// echo): written and equal - the write, in doubt, reads back what it sent - or failed naming a
// block the radio lacks; never "written" with a block unwritten.
TEST_F(LineBehaviour, ASlowRadioThatAsksAgainIsWrittenWhole) {
  for (int late : {0, 300, 400, 450, 600, 850}) {
    SCOPED_TRACE(testing::Message() << "every answer " << late << " ms late, every block asked for again once");
    sim.Faults = RadioSimFaults{};
    sim.Faults.AnswerDelayMs = late;
    sim.Faults.ResendRequests = 1;
    note.Rescript({Notifier::Answer::Ok, Notifier::Answer::Cancel});
    ASSERT_TRUE(WriteNow());
    if (note.Texts().back() == Text(2005)) {
      EXPECT_EQ(Differing(), std::vector<long>()) << "written, with blocks unwritten";
    } else {
      ADD_FAILURE() << note.Texts().join(" | ").toStdString();
    }
  }
}

// Faults that come together, which the echo alone cannot tell apart from a clean line: the write
// is in doubt, reads back what it sent, writes again what differs, and says "written" only when
// the radio holds what was sent - or fails naming the block.
TEST_F(LineBehaviour, AWriteInDoubtReadsBackWhatItSent) {
  // A block the radio stores onto another block the write sends (written long before it).
  const long block = order[order.size() / 2];
  int bit = -1;
  for (int b = 4; b < 15 && bit < 0; ++b) {
    const long to = block ^ (1L << b);
    if (to < block && std::find(order.begin(), order.end(), to) != order.end() &&
        MisplacingBitsOf(WriteFrame(image, block, 16), b).DataByte >= 0) {
      bit = b;
    }
  }
  ASSERT_GE(bit, 0);
  const long to = block ^ (1L << bit);
  struct Case {
    QString name;
    std::function<void()> line;
  };
  std::vector<Case> cases;
  cases.push_back({"misplaced, its echo whole", [this, block, bit] { Misplace(block, bit); }});
  for (int k = 0; k < 4; ++k) {
    cases.push_back({QStringLiteral("misplaced, byte %1 of its echo lost").arg(k), [this, block, bit, k] {
                       Misplace(block, bit);
                       const auto misplace = port.BeforeWrite;
                       port.BeforeWrite = [this, misplace, block, k](const QByteArray& frame) {
                         if (frame == WriteFrame(image, block, 16) && sim.Faults.EchoDropByte == 0) sim.Faults.EchoDropByte = sim.ReceivedCount() + 1 + k;
                         misplace(frame);
                       };
                     }});
    cases.push_back({QStringLiteral("misplaced, byte %1 of its echo changed").arg(k), [this, block, bit, k] {
                       Misplace(block, bit);
                       const auto misplace = port.BeforeWrite;
                       port.BeforeWrite = [this, misplace, block, k](const QByteArray& frame) {
                         if (frame == WriteFrame(image, block, 16) && sim.Faults.EchoCorruptByte == 0) {
                           sim.Faults.EchoCorruptByte = sim.ReceivedCount() + 1 + k;
                           sim.Faults.EchoCorruptXor = 0x40;
                         }
                         misplace(frame);
                       };
                     }});
  }
  for (int k : {6, 12, 19}) {
    cases.push_back({QStringLiteral("misplaced, data byte %1 of its echo changed, its 0x06 turned into 0x0A").arg(k),
                     [this, block, bit, k] {
                       Misplace(block, bit);
                       sim.Faults.MisplacedAck = QByteArray(1, '\x0A');
                       const auto misplace = port.BeforeWrite;
                       port.BeforeWrite = [this, misplace, block, k](const QByteArray& frame) {
                         if (frame == WriteFrame(image, block, 16) && sim.Faults.EchoCorruptByte == 0) sim.Faults.EchoCorruptByte = sim.ReceivedCount() + 1 + k;
                         misplace(frame);
                       };
                     }});
  }
  for (int late : {0, 310, 600}) {
    for (int k : {1, 2, 5, 21}) {
      cases.push_back({QStringLiteral("every answer %1 ms late, byte %2 lost on the way to the radio").arg(late).arg(k),
                       [this, block, late, k] {
                         sim.Faults.AnswerDelayMs = late;
                         AtBlock(block, [this, k](long first) { sim.Faults.DropByte = first + k; });
                       }});
    }
  }
  for (int k : {1, 2, 3}) {
    cases.push_back({QStringLiteral("byte %1 of the first block write lost on the way to the radio").arg(k), [this, k] {
                       AtBlock(order.front(), [this, k](long first) { sim.Faults.DropByte = first + k; });
                     }});
  }
  cases.push_back({"every answer 450 ms late, the radio's 0x06 lost once", [this, block] {
                     sim.Faults.AnswerDelayMs = 450;
                     AtBlock(block, [this](long) { sim.Faults.LoseReplies = 1; });
                   }});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    sim.Faults = RadioSimFaults{};
    port.BeforeWrite = nullptr;
    c.line();
    note.Rescript({Notifier::Answer::Ok, Notifier::Answer::Retry, Notifier::Answer::Retry});
    ui.captions.clear();
    ASSERT_TRUE(WriteNow());
    if (note.Texts().back() == Text(2005)) {
      EXPECT_EQ(Differing(), std::vector<long>()) << "written, with blocks other than a clean write leaves them";
      EXPECT_GT(ReadBacks(), 0) << "a write in doubt reads back what it sent";
      if (c.name == QStringLiteral("misplaced, its echo whole")) {
        // The block the radio stored the frame on, one the write sends, is written again from the
        // data at once, before the read-back.
        const auto firstWrite = std::find_if(port.Written.begin(), port.Written.end(), [](const QByteArray& f) { return IsBlockWriteFrame(f); });
        const auto firstRead = std::find_if(firstWrite, port.Written.end(), [](const QByteArray& f) { return f.size() == 4 && f.at(0) == 'R'; });
        EXPECT_EQ(std::count(port.Written.begin(), firstRead, WriteFrame(image, to, 16)), 2) << "written again before the read-back";
      }
      // One fault costs a few copies, not a copy more for every block after it (a count that
      // stays one off): the block writes sent, the read-back's included, stay well under three a block.
      if (sim.Faults.AnswerDelayMs == 0) {
        const auto writes = std::count_if(port.Written.begin(), port.Written.end(), [](const QByteArray& f) { return IsBlockWriteFrame(f); });
        EXPECT_LT(writes, static_cast<long>(cleanWrites.size()) * 3 / 2) << "blocks sent again and again";
      }
      EXPECT_TRUE(ui.captions.contains(Text(WriteFailureTexts::Checking))) << "the progress window shows the check";
    } else {
      // (A lost byte of the first block's head can make the radio take a length from the data and
      // swallow the frames after it: the write then fails naming that block.)
      EXPECT_TRUE(note.Texts().back().contains(UnconfirmedBlockLine(ctx.Lang, ctx.Bands, block)) ||
                  note.Texts().back().contains(UnconfirmedBlockLine(ctx.Lang, ctx.Bands, order.front())) ||
                  note.Texts().back().contains(MisplacedBlockLine(ctx.Lang, ctx.Bands, block, to, to, to + 15)))
          << note.Texts().join(" | ").toStdString();
    }
  }
}

// A line back that lags from the handshake, the password read or some block on - the cable's echo
// as late as the answer - keeps the order of the bytes: the reply time counts from the echo, so a
// late line is not sent copies, and every copy's echo is its own, however late. With no fault the
// write is written and equal, with no question and nothing read back; with one ordinary fault it is
// written and equal, or fails naming a block the radio did not take; no box blames another address.
void LineBehaviour::LaggingLine(const std::vector<int>& lags) {
  // Each fault hits the request the lag begins at (its first byte's number, its length): a byte
  // inside its frame, the sixth where it has one.
  struct Fault {
    const char* name;
    std::function<void(long first, long length)> set;
  };
  const std::vector<Fault> faults = {
      {"no fault", [](long, long) {}},
      {"an echo byte lost", [this](long first, long length) { sim.Faults.EchoDropByte = first + std::min(5L, length - 1); }},
      {"the 0x06 lost", [this](long, long) { sim.Faults.LoseReplies = 1; }},
      {"a byte lost on the way to the radio", [this](long first, long length) { sim.Faults.DropByte = first + std::min(5L, length - 1); }},
  };
  // Where the lag begins: a request, and the block a failure may name (-1: the handshake, which
  // never fails the write).
  struct From {
    const char* name;
    QByteArray request;
    long block;
  };
  const std::vector<From> starts = {
      {"the mode entry", ModeEntryFrame(), -1},
      {"the password read", PasswordReadFrame(16), -1},
      {"the first block", WriteFrame(image, order.front(), 16), order.front()},
      {"a middle block", WriteFrame(image, order[order.size() / 2], 16), order[order.size() / 2]},
  };
  for (int lag : lags) {
    for (const From& from : starts) {
      for (const Fault& fault : faults) {
        SCOPED_TRACE(testing::Message() << "the line back " << lag << " ms late from " << from.name << ", " << fault.name);
        sim.Faults = RadioSimFaults{};
        port.LagMs = 0;
        AtFrame(from.request, [this, lag, &fault, length = static_cast<long>(from.request.size())](long first) {
          port.LagMs = lag;
          fault.set(first, length);
        });
        note.Rescript({Notifier::Answer::Ok, Notifier::Answer::Cancel});
        ASSERT_TRUE(WriteNow());
        port.LagMs = 0;
        port.BeforeWrite = nullptr;
        EXPECT_FALSE(BlamesAnAddress()) << note.Texts().join(" | ").toStdString();
        const bool noFault = std::string(fault.name) == "no fault";
        if (noFault || from.block < 0) {
          // Nothing that concerns a block write: no question, nothing read back.
          EXPECT_EQ(note.Texts().mid(1), QStringList({Text(2005)}));
          EXPECT_EQ(ReadBacks(), 0) << "a write with no doubt reads nothing back";
        }
        if (note.Texts().back() == Text(2005)) {
          EXPECT_EQ(Differing(), std::vector<long>());
        } else {
          EXPECT_TRUE(note.Texts().back().contains(UnconfirmedBlockLine(ctx.Lang, ctx.Bands, from.block))) << note.Texts().join(" | ").toStdString();
        }
      }
    }
  }
}

TEST_F(LineBehaviour, ALaggingLineIsWrittenWhole) { LaggingLine({310, 450}); }
TEST_F(LineBehaviour, ALineLaggingPastTheReplyTimesIsWrittenWhole) { LaggingLine({600, 850}); }

// A radio late from the handshake on whose mode entry's echo lost or changed a byte: its late
// answers to the handshake's copies (the password block has the form of a block write) are never
// taken for a block's echo: written and equal, or "does not answer" (never that its answer was
// garbled); no address is blamed.
TEST_F(LineBehaviour, ALateHandshakeWithADamagedEchoBlamesNoAddress) {
  for (int late : {600, 700, 850, 1000}) {
    for (int k : {0, 3, 6}) {
      for (bool lost : {true, false}) {
        SCOPED_TRACE(testing::Message() << "every answer " << late << " ms late, byte " << k << " of the mode entry's echo " << (lost ? "lost" : "changed"));
        sim.Faults = RadioSimFaults{};
        sim.Faults.AnswerDelayMs = late;
        (lost ? sim.Faults.EchoDropByte : sim.Faults.EchoCorruptByte) = sim.ReceivedCount() + 1 + k;
        note.Rescript({Notifier::Answer::Ok, Notifier::Answer::Cancel});
        ASSERT_TRUE(WriteNow());
        EXPECT_FALSE(BlamesAnAddress()) << note.Texts().join(" | ").toStdString();
        if (note.Texts().back() == Text(2005)) {
          EXPECT_EQ(Differing(), std::vector<long>());
          EXPECT_EQ(ReadBacks(), 0) << "the handshake's echoes put no write in doubt";
        } else {
          // The radio is slow, the cable fine: a damaged echo of the cable is no garbled answer.
          EXPECT_EQ(note.Texts().back(), FailedTransferText(ctx.Lang, CommOpWrite, {SearchNoAnswerLines(ctx.Lang, ctx.ComPortNumber, ports.names)}))
              << note.Texts().join(" | ").toStdString();
        }
      }
    }
  }
}

// An echo is no proof of where a block went: bytes that read as a whole block write at an address
// the write does not send - a slow radio's late answer to the password read has that form - while
// the radio stored the block where it was sent. The write is in doubt, reads that address back,
// finds what it held there and says nothing of it: written and equal, no address blamed.
TEST_F(LineBehaviour, AnEchoThatIsNoProofBlamesNoAddress) {
  const long block = order[order.size() / 2];
  for (const long named : {0x0060L, static_cast<long>(ImageMap::NeverWritten)}) {
    SCOPED_TRACE(testing::Message() << "the echo names 0x" << std::hex << named);
    sim.Faults = RadioSimFaults{};
    ASSERT_FALSE(WriteSends(named));
    bool done = false;
    port.Alter = [this, block, named, &done](const QByteArray& frame, const QByteArray& back) {
      if (done || frame != WriteFrame(image, block, 16)) return back;
      done = true;
      // What the radio holds at that address, as a block write: the block itself went in whole.
      const QByteArray held(reinterpret_cast<const char*>(sim.Memory().data()) + named, 16);
      return BlockFrame(named, held) + back.mid(frame.size());
    };
    note.Rescript({Notifier::Answer::Ok, Notifier::Answer::Cancel});
    ASSERT_TRUE(WriteNow());
    port.Alter = nullptr;
    EXPECT_FALSE(BlamesAnAddress()) << note.Texts().join(" | ").toStdString();
    EXPECT_EQ(note.Texts().back(), Text(2005)) << note.Texts().join(" | ").toStdString();
    EXPECT_EQ(Differing(), std::vector<long>());
    EXPECT_GT(ReadBacks(), 0) << "the write in doubt read back";
  }
}

// A slow radio - every answer late, only the handshake's, or only its first 30 blocks' - that loses
// one 0x06, one byte on the way to it or one byte of an echo: one request is on the line at a time
// and the overdue time follows the radio's last answer, so the fault costs a slowest answer or two,
// and the write at most twice its fault-free time and the read-back.
TEST_F(LineBehaviour, OneFaultCostsAFewBlocksNotTheRestOfTheWrite) {
  const long block = order[order.size() / 4];
  const QByteArray slowUntil = WriteFrame(image, order[std::min<std::size_t>(30, order.size() - 1)], 16);
  enum class Slow { Every, Handshake, First30 };
  for (int late : {150, 310, 450, 600, 850}) {
   for (Slow how : {Slow::Every, Slow::Handshake, Slow::First30}) {
    const auto slow = [this, late, how, slowUntil] {
      sim.Faults = RadioSimFaults{};
      sim.Faults.AnswerDelayMs = late;
      port.BeforeWrite = [this, how, slowUntil](const QByteArray& frame) {
        if ((how == Slow::Handshake && IsBlockWriteFrame(frame)) || (how == Slow::First30 && frame == slowUntil)) {
          sim.Faults.AnswerDelayMs = 0;
        }
      };
    };
    slow();
    ASSERT_TRUE(WriteNow());
    ASSERT_EQ(note.Texts().back(), Text(2005));
    const int64_t clean = Took();
    for (const char* fault : {"one 0x06 lost", "a byte lost on the way to the radio", "a byte of the echo lost"}) {
      SCOPED_TRACE(testing::Message() << (how == Slow::Every ? "every answer " : how == Slow::Handshake ? "the handshake's answers " : "the first 30 blocks' answers ")
                                      << late << " ms late, " << fault);
      slow();
      const auto prompt = port.BeforeWrite;
      bool set = false;
      port.BeforeWrite = [this, prompt, block, fault, &set](const QByteArray& frame) {
        prompt(frame);
        if (set || frame != WriteFrame(image, block, 16)) return;
        set = true;
        switch (fault[2]) {
          case 'e': sim.Faults.LoseReplies = 1; break;                         // "one 0x06 lost"
          case 'b': sim.Faults.DropByte = sim.ReceivedCount() + 1 + 5; break;  // "a byte lost ..."
          default: sim.Faults.EchoDropByte = sim.ReceivedCount() + 1 + 5; break;
        }
      };
      note.Rescript({Notifier::Answer::Ok, Notifier::Answer::Cancel});
      ASSERT_TRUE(WriteNow());
      port.BeforeWrite = nullptr;
      EXPECT_EQ(note.Texts().back(), Text(2005)) << note.Texts().join(" | ").toStdString();
      EXPECT_EQ(Differing(), std::vector<long>());
      // The read-back reads every block once: a read's time at most (the radio as late).
      const int64_t check = static_cast<int64_t>(order.size()) * ((how == Slow::Every ? late : 0) + 100);
      EXPECT_LE(Took(), 2 * clean + check) << "fault-free " << clean << " ms";
    }
   }
  }
  port.BeforeWrite = nullptr;
}

// A 300 ms radio on a line that loses one byte in 500 or 3,000 on the way back: a lost byte costs
// the request it hit, not the blocks after it, so reads and writes take at most twice their
// fault-free time (and a write in doubt its read-back).
TEST_F(LineBehaviour, ALossyLineCostsTheRequestsItHits) {
  const Memory written = clean;
  sim.Faults = RadioSimFaults{};
  sim.Faults.AnswerDelayMs = 300;
  ASSERT_TRUE(WriteNow());
  ASSERT_EQ(note.Texts().back(), Text(2005));
  const int64_t cleanWrite = Took();
  started = clock.Now();
  ASSERT_TRUE(Read());
  ASSERT_EQ(note.Texts().back(), Text(2004));
  const int64_t cleanRead = Took();
  for (long every : {500L, 3000L}) {
    SCOPED_TRACE(testing::Message() << "one byte in " << every << " lost on the way back");
    port.LoseEvery = every;
    note.Rescript({Notifier::Answer::Ok});
    ASSERT_TRUE(WriteNow());
    EXPECT_EQ(note.Texts().back(), Text(2005)) << note.Texts().join(" | ").toStdString();
    EXPECT_EQ(Differing(), std::vector<long>());
    EXPECT_LE(Took(), 2 * cleanWrite + cleanRead) << "fault-free " << cleanWrite << " ms";

    note.Clear();
    note.Rescript({});
    sim.Memory() = written;
    engine.CommData = CommImage{};
    started = clock.Now();
    ASSERT_TRUE(Read());
    EXPECT_EQ(note.Texts().back(), Text(2004)) << note.Texts().join(" | ").toStdString();
    for (long a : order) EXPECT_EQ(engine.CommData.Bytes(static_cast<int>(a), 16), QByteArray(reinterpret_cast<const char*>(written.data()) + a, 16)) << a;
    EXPECT_LE(Took(), 2 * cleanRead) << "fault-free " << cleanRead << " ms";
    port.LoseEvery = 0;
  }
}

// A program that is now and then busy for 300 to 1,000 ms hands over late what came in time and
// fires its reply timer late: reads and writes complete and are equal, the read-back included,
// also on a line that loses one byte in 500 or 3,000 on the way back.
TEST_F(LineBehaviour, ABusyProgramReadsAndWritesWhole) {
  const Memory written = clean;
  for (int64_t busy : {300, 600, 1000}) {
    for (long every : {0L, 500L, 3000L}) {
      for (int late : {0, 300}) {
        SCOPED_TRACE(testing::Message() << "busy " << busy << " ms now and then, one byte in " << every << " lost, answers " << late << " ms late");
        sim.Faults = RadioSimFaults{};
        sim.Faults.AnswerDelayMs = late;
        BusyEveryMs = 700;
        BusyMs = busy;
        port.LoseEvery = every;
        note.Rescript({Notifier::Answer::Ok});
        ASSERT_TRUE(WriteNow());
        EXPECT_EQ(note.Texts().back(), Text(2005)) << note.Texts().join(" | ").toStdString();
        EXPECT_EQ(Differing(), std::vector<long>());
        if (every == 0) {
          EXPECT_EQ(ReadBacks(), 0) << "a write with no doubt reads nothing back";
        }

        note.Clear();
        note.Rescript({});
        sim.Memory() = written;
        engine.CommData = CommImage{};
        ASSERT_TRUE(Read());
        EXPECT_EQ(note.Texts().back(), Text(2004)) << note.Texts().join(" | ").toStdString();
        for (long a : order) EXPECT_EQ(engine.CommData.Bytes(static_cast<int>(a), 16), QByteArray(reinterpret_cast<const char*>(written.data()) + a, 16)) << a;
        BusyEveryMs = 0;
        port.LoseEvery = 0;
      }
    }
  }
}

// Factory test mode, a byte of a test-data write lost on the way to the radio, which then takes
// the next request's first byte for it: the question's first Retry writes the memory (the end
// command that restarts the link is sent again until the radio, back in step, answers it), and
// the end says what became of the test data.
TEST_F(LineBehaviour, TheFirstRetryAfterALostTestDataByteWritesTheMemory) {
  const QByteArray entry = "QWERTYU";
  ctx.FactoryEntryText = QString::fromLatin1(entry);
  sim.FactoryEntry = entry;
  config.TestModeEnabled = -1;
  for (int i = 0; i < FactoryTestDataSize; ++i) config.FactoryTestData[static_cast<std::size_t>(i)] = static_cast<uint8_t>(0x50 + i);
  for (int late : {0, 310, 450, 850}) {
    for (long test : {0L, 16L}) {
      SCOPED_TRACE(testing::Message() << "every answer " << late << " ms late, a byte of the test data at " << test << " lost");
      sim.Faults = RadioSimFaults{};
      sim.Faults.AnswerDelayMs = late;
      bool set = false;
      port.BeforeWrite = [this, test, &set](const QByteArray& frame) {
        if (set || !IsBlockWriteFrame(frame) || BlockWriteAddress(frame) != test) return;
        set = true;
        sim.Faults.DropByte = sim.ReceivedCount() + 1 + 6;
      };
      note.Rescript({Notifier::Answer::Ok, Notifier::Answer::Retry, Notifier::Answer::Cancel});
      ASSERT_TRUE(WriteNow());
      port.BeforeWrite = nullptr;
      const QStringList texts = note.Texts();
      ASSERT_EQ(texts.size(), 3) << texts.join(" | ").toStdString();
      EXPECT_TRUE(texts.at(1).endsWith(Text(WriteFailureTexts::TestDataRetry))) << texts.at(1).toStdString();
      EXPECT_TRUE(texts.back().startsWith(Text(2005))) << texts.back().toStdString();
      std::vector<long> differing = Differing();
      std::erase_if(differing, [](long a) { return a < FactoryTestDataSize; });
      EXPECT_EQ(differing, std::vector<long>());
    }
  }
  config.TestModeEnabled = 0;
}

// The read-back meets what a read meets: a block it cannot read in three requests asks the retry
// question, as a read does; Retry reads it again and the write ends written. The cable pulled
// during the check: every block was sent, the check had reached a block, and those from it on were
// not checked.
TEST_F(LineBehaviour, TheReadBackAsksAsAReadDoesAndSaysWhereItStopped) {
  const long block = order[order.size() / 2];
  const long checked = order[order.size() / 3];
  // The write is in doubt: a byte of one block write lost on its way to the radio.
  const auto inDoubt = [this, block](std::function<void(const QByteArray&)> thenAtTheCheck) {
    sim.Faults = RadioSimFaults{};
    auto set = std::make_shared<bool>(false);
    port.BeforeWrite = [this, block, set, thenAtTheCheck](const QByteArray& frame) {
      if (!*set && frame == WriteFrame(image, block, 16)) {
        *set = true;
        sim.Faults.DropByte = sim.ReceivedCount() + 1 + 5;
      }
      thenAtTheCheck(frame);
    };
  };
  // The radio does not answer the read-back of one block until the question is answered.
  inDoubt([this, checked](const QByteArray& frame) {
    if (frame == ReadRequestFrame(checked, 16) && ctx.Link.CommStep == CommSteps::Check && !note.Texts().contains(Text(2003))) {
      sim.Faults.Silent = true;
    }
  });
  note.WhileShown = [this](const FakeNotifier::Shown& shown) {
    if (shown.buttons == Notifier::Buttons::RetryCancel) sim.Faults.Silent = false;
  };
  note.Rescript({Notifier::Answer::Ok, Notifier::Answer::Retry});
  ASSERT_TRUE(WriteNow());
  note.WhileShown = nullptr;
  EXPECT_EQ(note.Texts().mid(1), QStringList({Text(2003), Text(2005)}));
  EXPECT_EQ(Differing(), std::vector<long>());

  // The cable pulled at the read-back of that block.
  inDoubt([this, checked](const QByteArray& frame) {
    if (frame == ReadRequestFrame(checked, 16) && ctx.Link.CommStep == CommSteps::Check) port.VanishAtNextDelivery();
  });
  note.Rescript({Notifier::Answer::Ok});
  ASSERT_TRUE(WriteNow());
  port.BeforeWrite = nullptr;
  EXPECT_EQ(note.Texts().mid(1), QStringList({Text(2007) + "\n" + CheckCutLine(ctx.Lang, ctx.Bands, checked) + "\n" +
                                              Text(9411).arg("ttyUSB0", Text(9406))}));
}

// What the read-back and the test data lines say, in both languages.
TEST_F(LineBehaviour, TheCheckAndTheTestDataAreNamed) {
  using F = TestBlockFate;
  EXPECT_EQ(CheckDiffersLine(ctx.Lang, ctx.Bands, 0x2AF0),
            "The block at 0x2AF0 (channel 88) still differs from what was written after it was written again; the blocks "
            "after it were not checked and may not hold what was written.");
  EXPECT_EQ(CheckStoppedLine(ctx.Lang, ctx.Bands, 0x0100),
            "The block at 0x0100 could not be read back to check it; it and the blocks after it may not hold what was written.");
  struct Case {
    std::array<F, 2> fates;
    QString english;
  };
  const Case cases[] = {
      {{F::Written, F::Written}, ""},
      {{F::NotSent, F::NotSent}, "The factory test data were not written."},
      {{F::NotWritten, F::NotWritten}, "The factory test data were not written."},
      {{F::Written, F::NotWritten}, "The factory test data from 0x0000 to 0x000F were written; those from 0x0010 to 0x001F were not."},
      {{F::Written, F::Sent},
       "The factory test data from 0x0000 to 0x000F were written.\r\nThe factory test data from 0x0010 to 0x001F may have "
       "been written: what became of them could not be checked."},
      {{F::Sent, F::NotSent},
       "The factory test data from 0x0010 to 0x001F were not written.\r\nThe factory test data from 0x0000 to 0x000F may "
       "have been written: what became of them could not be checked."},
      {{F::Sent, F::Sent},
       "The factory test data from 0x0000 to 0x001F may have been written: what became of them could not be checked."},
  };
  for (const Case& c : cases) EXPECT_EQ(TestDataLine(ctx.Lang, c.fates), c.english);
  ctx.Lang.SetLanguage(LangTexts::Chinese);
  EXPECT_EQ(CheckDiffersLine(ctx.Lang, ctx.Bands, 0x0100),
            "地址 0x0100 处的数据块重新写入后仍与写入的数据不同；其后的数据块没有核对，可能与写入的数据不同。");
  EXPECT_EQ(CheckStoppedLine(ctx.Lang, ctx.Bands, 0x2AF0),
            "无法读回地址 0x2AF0（信道 88）处的数据块进行核对；该数据块及其后的数据块可能与写入的数据不同。");
  EXPECT_EQ(TestDataLine(ctx.Lang, {F::Written, F::Sent}),
            "工厂测试数据 0x0000 至 0x000F 已写入。\r\n工厂测试数据 0x0010 至 0x001F 可能已写入：无法核对其结果。");
  EXPECT_EQ(Text(WriteFailureTexts::Checking), "正在核对写入的数据");
}

// While a question of the transfer is open, nothing that comes is taken and no step moves: a
// block's answers that come while the retry question waits neither write the block behind it nor
// raise another question; Cancel fails the write, Retry goes on and writes it once.
TEST_F(LineBehaviour, NothingIsTakenWhileAQuestionIsOpen) {
  const long block = order[order.size() / 2];
  for (const Notifier::Answer answer : {Notifier::Answer::Cancel, Notifier::Answer::Retry}) {
    for (int stall : {1800, 2000, 3000}) {
      SCOPED_TRACE(testing::Message() << "the block's answers " << stall << " ms late, " << (answer == Notifier::Answer::Retry ? "Retry" : "Cancel"));
      sim.Faults = RadioSimFaults{};
      // The line back stalls behind the block's copies until the question is answered.
      bool answered = false;
      port.BeforeWrite = [this, block, stall, &answered](const QByteArray& frame) {
        sim.Faults.AnswerDelayMs = frame == WriteFrame(image, block, 16) && !answered ? stall : 0;
      };
      int asked = 0;
      note.WhileShown = [this, &asked, &answered](const FakeNotifier::Shown& shown) {
        if (shown.buttons != Notifier::Buttons::RetryCancel) return;
        ++asked;
        const int16_t step = ctx.Link.CommStep;
        const QByteArray sent = ctx.Link.SentFrame;
        Pass(3000);
        EXPECT_EQ(ctx.Link.CommStep, step) << "a step moved behind the question";
        EXPECT_EQ(ctx.Link.SentFrame, sent);
        answered = true;
      };
      note.Rescript({Notifier::Answer::Ok, answer});
      ASSERT_TRUE(WriteNow());
      note.WhileShown = nullptr;
      EXPECT_EQ(asked, 1);
      const QStringList texts = note.Texts();
      EXPECT_EQ(texts.filter(Text(2005)).size() + texts.filter(Text(2007)).size(), 1) << texts.join(" | ").toStdString();
      EXPECT_TRUE(texts.back().startsWith(Text(answer == Notifier::Answer::Retry ? 2005 : 2007))) << texts.join(" | ").toStdString();
      if (answer == Notifier::Answer::Retry) {
        EXPECT_EQ(Differing(), std::vector<long>());
      }
    }
  }
  port.BeforeWrite = nullptr;
}

// The same behind the password dialog: a slow radio's answer to the password block's second
// copy comes while the dialog is open; it is not taken for a second password block (no second
// dialog), and the link starts again once the right password is typed.
TEST_F(LineBehaviour, NothingIsTakenWhileThePasswordIsAsked) {
  port.Clock = &clock;
  sim.SetPassword(QByteArray("12\0" "3", 4));
  sim.Faults = RadioSimFaults{};
  sim.Faults.AnswerDelayMs = 450;
  ctx.EnteredPassword.clear();
  ui.passwords = {QString("12")};
  ui.passwordAsked = 0;
  ui.whilePasswordAsked = [this] { Pass(2000); };
  note.Clear();
  ASSERT_TRUE(Read());
  ui.whilePasswordAsked = nullptr;
  EXPECT_EQ(ui.passwordAsked, 1);
  EXPECT_EQ(note.Texts().back(), Text(2004));
}

}  // namespace
