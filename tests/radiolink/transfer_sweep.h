#pragma once
// One sweep of reads and writes against the simulated radio on the fake clock, every row judged
// by the radio's own memory, not by the words: every byte of the exchange (mode entry to end
// command), both ways, times each fault (a byte lost, changed, doubled; two bits that keep a block
// write's checksum), times the line (prompt; lagging from the handshake, the password read or a
// middle block; a late radio), for reads and writes. One table: the test runs a stride of its
// positions (tests/radiolink/transfer_sweep_test.cpp), bench/transfer_sweep all of them.
//
// The channels are few, chosen so that the write sends the last block of memory, ends runs of
// sent blocks beside blocks it does not send, and sends blocks of zeros; the radio holds other
// bytes than the file wherever the write does not send (zeros beside the zero blocks), so that
// "nothing changed there" can be seen.
//
// What every row must hold:
// - a write that ends "written": the radio holds the file's image at every block the write sends,
//   and elsewhere what it held before or what the file holds there;
// - a read that ends "read": the image read equals the radio's memory at every block read;
// - every address a box says the radio's memory now holds a block at really changed: it holds
//   neither what it held before nor what a clean transfer leaves there;
// - with no fault, a byte lost or changed either way (a lost or changed 0x06, "send again" among
//   them), or two bits of an echo only: it ends written (read) and equal; with no fault, a write
//   reads nothing back;
// - with no fault or one byte lost or changed: within twice the same line's fault-free time plus
//   the read-back (each block read back after the block writes at its fair cost: the line's lag,
//   the radio's delay and 100 ms for the bytes, as a read of that block would take).

#include "transfer_rig.h"

#include "app/comm_book_sort.h"
#include "app/saved_copy.h"
#include "support/random_config.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

enum class SweepOperation { Write, Read };
enum class SweepFault { None, Lost, Changed, Doubled, TwoBits };
enum class SweepWay { ToRadio, Back };
enum class LagFrom { Handshake, PasswordRead, MiddleBlock };

// One line condition: the line back lagging from a request on, and the radio's delay.
struct LineCondition {
  int LagMs = 0;
  LagFrom From = LagFrom::Handshake;
  int LateMs = 0;
  std::string Name() const {
    if (LateMs > 0) return "radio " + std::to_string(LateMs) + " ms late";
    if (LagMs == 0) return "prompt";
    static const char* const from[] = {"the handshake", "the password read", "a middle block"};
    return "lag " + std::to_string(LagMs) + " ms from " + from[static_cast<int>(From)];
  }
};

inline const std::vector<LineCondition>& SweepConditions() {
  static const std::vector<LineCondition> conditions = [] {
    std::vector<LineCondition> c = {{}};
    for (LagFrom from : {LagFrom::Handshake, LagFrom::PasswordRead, LagFrom::MiddleBlock}) {
      for (int lag : {310, 850}) c.push_back({lag, from, 0});
    }
    for (int late : {450, 850}) c.push_back({0, LagFrom::Handshake, late});
    return c;
  }();
  return conditions;
}

struct SweepRow {
  int Condition = 0;
  SweepOperation Operation = SweepOperation::Write;
  SweepFault Fault = SweepFault::None;
  SweepWay Way = SweepWay::ToRadio;
  // The byte's number that way, from 1 at the mode entry (the radio's bytes received, or all
  // that comes back: echo and answers); for two bits, the block write's address.
  long Position = 0;
  int Bit = -1;  // two bits: the address bit
};

// How a row ended, and what it broke.
struct SweepResult {
  bool Done = false;   // ended "written" or "read"
  bool Equal = false;  // the radio's memory (the image read) as the row requires
  bool FalseDone = false;
  bool Untrue = false;       // a box says an address changed that did not
  bool Unfinished = false;   // a fault that must end written (read) did not
  bool OverTime = false;
  bool NeedlessCheck = false;  // no fault, and the write read back
  bool Hung = false;           // still going when given up
  int64_t Took = 0;
  int64_t Bound = 0;
  QString End;
  bool Broken() const { return FalseDone || Untrue || Unfinished || OverTime || NeedlessCheck || Hung; }
  std::string Verdict() const {
    std::string v;
    const auto add = [&v](bool on, const char* what) {
      if (on) v += (v.empty() ? "" : ", ") + std::string(what);
    };
    add(FalseDone, "false written (read)");
    add(Untrue, "untrue fact");
    add(Hung, "did not end");
    add(Unfinished && !Hung, "failed");
    add(OverTime, "over time");
    add(NeedlessCheck, "read back with no doubt");
    return v;
  }
};

class TransferSweep : public TransferRig {
 public:
  using Memory = std::array<uint8_t, RadioSim::MemorySize>;

  // The positions run: every `stride`-th (1: all). From the environment's TALDRIN_SWEEP_STRIDE,
  // else `fallback`.
  static long StrideFromEnvironment(long fallback) {
    const char* value = std::getenv("TALDRIN_SWEEP_STRIDE");
    const long stride = value ? std::atol(value) : 0;
    return stride > 0 ? stride : fallback;
  }

  // The channels, the radio before the write, and each line's fault-free exchange.
  void Prepare() {
    port.Clock = &clock;
    MaxEvents = 5000000;
    // 9600 baud: about a millisecond a byte on the line back.
    port.ByteGapMs = 1;
    for (uint32_t seed = 1; order.empty(); ++seed) {
      RandomConfig gen(seed);
      config = gen.Make(false);
      if (config.RadioData.NormalCHCount < 1 || config.RadioData.NormalCHCount > 3) continue;
      SortCommBook(config);
      ctx.Bands.SetBandLimits(config.BandVariant);
      sim.Identity.Band = static_cast<uint8_t>(config.BandVariant);
      Fresh();
      before = sim.Memory();
      if (!Run(SweepOperation::Write) || note.Texts().back() != Text(2005)) continue;
      image = engine.CommData;
      std::vector<long> sent;
      for (long a = engine.Skips.SkipAddress(256); a <= TransferEngine::LastBlockAddress; a = engine.Skips.SkipAddress(a + 16)) {
        sent.push_back(a);
      }
      if (sent.empty() || sent.back() != TransferEngine::LastBlockAddress || ZeroBlocks(sent).empty()) continue;
      order = sent;
    }
    for (long a : order) sends.insert(a);
    // Elsewhere the radio holds other bytes than the file; zeros beside the blocks of zeros.
    for (long a = 256; a < RadioSim::MemorySize; a += 16) {
      if (sends.count(a)) continue;
      const bool besideZeros = sends.count(a - 16) && ZeroBlock(a - 16);
      for (long i = a; i < a + 16; ++i) {
        before[static_cast<std::size_t>(i)] = besideZeros ? 0x00 : static_cast<uint8_t>(image.Byte(static_cast<int>(i)) ^ 0xA5);
      }
    }
    // The blocks whose two bits every stride tries at every address bit: the last of memory, the
    // first and the last run of sent blocks that ends beside a block not sent, the first run that
    // ends in a block of zeros (zeros beside it).
    std::vector<long> runEnds;
    for (long a : order) {
      if (!sends.count(a + 16) && a + 16 < RadioSim::MemorySize) runEnds.push_back(a);
    }
    const auto zeros = std::find_if(runEnds.begin(), runEnds.end(), [this](long a) { return ZeroBlock(a); });
    keyBlocks = {runEnds.front(), runEnds.back(), *zeros, TransferEngine::LastBlockAddress};
    // And the first block of zeros that one address bit moves onto zeros the write does not send.
    for (std::size_t b = 0; b < order.size() && keyBlocks.size() < 5; ++b) {
      for (int bit = 0; bit < 15 && ZeroBlock(order[b]); ++bit) {
        const long to = order[b] ^ (1L << bit);
        if (!sends.count(to & ~15L) && std::all_of(before.begin() + to, before.begin() + to + 16, [](uint8_t v) { return v == 0; })) {
          keyBlocks.insert(order[b]);
          break;
        }
      }
    }
    written = before;
    for (long a : order) {
      for (long i = a; i < a + 16; ++i) written[static_cast<std::size_t>(i)] = image.Byte(static_cast<int>(i));
    }
    for (std::size_t c = 0; c < SweepConditions().size(); ++c) {
      for (SweepOperation op : {SweepOperation::Write, SweepOperation::Read}) {
        const SweepResult result = RunRow(SweepRow{static_cast<int>(c), op});
        Clean& clean = cleans[{static_cast<int>(c), op}];
        clean.Took = result.Took;
        clean.ToRadio = sim.ReceivedCount();
        clean.Back = sim.SentCount();
        clean.Frames = port.Written;
        if (op == SweepOperation::Read) {
          for (const QByteArray& frame : port.Written) {
            if (frame.size() == 4 && frame.at(0) == 'R') reads.insert(BlockAddress(frame));
          }
        }
      }
    }
  }

  // The rows of one line condition: every `stride`-th position of each fault and way (an offset
  // of its own for each, so that the strides of the faults cover other bytes), the blocks that
  // end a run and the last block of memory at every address bit.
  std::vector<SweepRow> Rows(int condition, long stride) const {
    std::vector<SweepRow> rows;
    int kind = 0;
    for (SweepOperation op : {SweepOperation::Write, SweepOperation::Read}) {
      rows.push_back({condition, op});
      const Clean& clean = cleans.at({condition, op});
      for (SweepFault fault : {SweepFault::Lost, SweepFault::Changed, SweepFault::Doubled}) {
        for (SweepWay way : {SweepWay::ToRadio, SweepWay::Back}) {
          const long count = way == SweepWay::ToRadio ? clean.ToRadio : clean.Back;
          for (long p = 1 + (kind++ * 7 + condition) % stride; p <= count; p += stride) rows.push_back({condition, op, fault, way, p});
        }
      }
      if (op == SweepOperation::Read) continue;
      for (SweepWay way : {SweepWay::ToRadio, SweepWay::Back}) {
        const long offset = (kind++ * 7 + condition) % stride;
        for (std::size_t b = 0; b < order.size(); ++b) {
          const bool key = keyBlocks.count(order[b]) > 0;
          for (int bit = 0; bit < 16; ++bit) {
            if (!key && static_cast<long>(b * 16 + static_cast<std::size_t>(bit)) % stride != offset) continue;
            if (MisplacingBitsOf(WriteFrame(image, order[b], 16), bit).DataByte < 0) continue;
            rows.push_back({condition, op, SweepFault::TwoBits, way, order[b], bit});
          }
        }
      }
    }
    return rows;
  }

  // One row from a fresh radio, judged.
  SweepResult RunRow(const SweepRow& row) {
    const LineCondition& line = SweepConditions()[static_cast<std::size_t>(row.Condition)];
    Fresh();
    sim.Faults.AnswerDelayMs = line.LateMs;
    const bool toRadio = row.Way == SweepWay::ToRadio;
    switch (row.Fault) {
      case SweepFault::None:
      case SweepFault::TwoBits:
        break;
      case SweepFault::Lost:
        (toRadio ? sim.Faults.DropByte : sim.Faults.BackDropByte) = row.Position;
        break;
      case SweepFault::Changed:
        if (toRadio) sim.Faults.CorruptByte = row.Position;
        else sim.Faults.BackCorrupt = {{row.Position, 0x01}};
        break;
      case SweepFault::Doubled:
        (toRadio ? sim.Faults.DoubleByte : sim.Faults.BackDoubleByte) = row.Position;
        break;
    }
    // The line starts lagging as its request first goes out; two bits change in the block write's
    // first copy, on its way or in its echo.
    const QByteArray lagFrom = line.LagMs == 0 ? QByteArray() : LagTrigger(line.From, row.Operation);
    const QByteArray misplaced = row.Fault == SweepFault::TwoBits ? WriteFrame(image, row.Position, 16) : QByteArray();
    identAnswer_ = 0;
    port.BeforeWrite = [this, lagFrom, misplaced, line, toRadio, row, lagging = false, changed = false](const QByteArray& frame) mutable {
      if (identAnswer_ == 0 && frame == IdentRequestFrame()) identAnswer_ = sim.SentCount() + 2;
      if (!lagging && !lagFrom.isEmpty() && frame == lagFrom) {
        lagging = true;
        port.LagMs = line.LagMs;
      }
      if (!changed && !misplaced.isEmpty() && frame == misplaced) {
        changed = true;
        const MisplacingBits bits = MisplacingBitsOf(frame, row.Bit);
        const long first = (toRadio ? sim.ReceivedCount() : sim.SentCount()) + 1;
        const QList<std::pair<long, uint8_t>> two = {{first + bits.AddressByte, bits.Mask}, {first + bits.DataByte, bits.Mask}};
        (toRadio ? sim.Faults.AlsoCorrupt : sim.Faults.BackCorrupt) = two;
      }
    };
    const Memory& held = row.Operation == SweepOperation::Write ? before : written;
    sim.Memory() = held;
    const int64_t started = clock.Now();
    const auto clean = cleans.find({row.Condition, row.Operation});
    // A transfer still going at four times its line's fault-free time and a minute (an hour
    // before that is known) is stopped: well past any bound, it may never end.
    GiveUpAt = started + (clean != cleans.end() ? 4 * clean->second.Took + 60000 : 3600000);
    Run(row.Operation);
    SweepResult r;
    r.Hung = ctx.Link.CommOperation != CommOpNone;
    if (r.Hung) engine.EndComm(false);
    GiveUpAt = INT64_MAX;
    port.BeforeWrite = nullptr;
    port.LagMs = 0;

    r.Took = clock.Now() - started;
    r.End = r.Hung ? QStringLiteral("(still going)") : note.Texts().isEmpty() ? QString() : note.Texts().back();
    const Memory& now = sim.Memory();
    const auto same = [](const auto& a, const auto& b, long at) { return std::equal(a.begin() + at, a.begin() + at + 16, b.begin() + at); };
    if (row.Operation == SweepOperation::Write) {
      r.Done = !r.Hung && r.End == Text(2005);
      r.Equal = true;
      for (long a = 0; a < RadioSim::MemorySize && r.Equal; a += 16) {
        const QByteArray file = image.Bytes(static_cast<int>(a), 16);
        if (sends.count(a)) {
          r.Equal = same(now, written, a);
          continue;
        }
        // Elsewhere every address holds what it held or what the file holds there.
        for (long i = a; i < a + 16 && r.Equal; ++i) {
          const auto at = static_cast<std::size_t>(i);
          r.Equal = now[at] == held[at] || now[at] == static_cast<uint8_t>(file.at(static_cast<qsizetype>(i - a)));
        }
      }
    } else {
      r.Done = !r.Hung && r.End == Text(2004);
      r.Equal = std::all_of(reads.begin(), reads.end(), [this, &now](long a) {
        return engine.CommData.Bytes(static_cast<int>(a), 16) == QByteArray(reinterpret_cast<const char*>(now.data()) + a, 16);
      });
    }
    r.FalseDone = r.Done && !r.Equal;
    // A named address holds what it held before, or what a clean transfer leaves there: nothing
    // moved there that the bytes could show.
    for (long a : NamedAsChanged()) {
      const long last = std::min<long>((a | 15) + 1, RadioSim::MemorySize);
      r.Untrue = r.Untrue || std::equal(now.begin() + a, now.begin() + last, held.begin() + a) ||
                 std::equal(now.begin() + a, now.begin() + last, written.begin() + a);
    }
    const bool ordinary = row.Fault == SweepFault::None || row.Fault == SweepFault::Lost || row.Fault == SweepFault::Changed;
    // (The identification has no checksum: a changed model, band, version or flag byte is another
    // radio's, and the transfer rightly stops.)
    const bool identity = row.Fault == SweepFault::Changed && !toRadio && row.Position > identAnswer_ &&
                          row.Position < identAnswer_ + 15;
    // (A byte of a block write lost or changed on its way leaves the radio reading its frames out
    // of step - waiting for a byte more, a length taken from the data - and it may swallow the
    // frames after it: the write may fail, naming that block.)
    const long swallowed = (row.Fault == SweepFault::Lost || row.Fault == SweepFault::Changed) && toRadio && clean != cleans.end()
                               ? BlockWriteOfByte(clean->second.Frames, row.Position)
                               : -1;
    const bool honest = swallowed >= 0 && !r.Done && r.End.contains(UnconfirmedBlockLine(ctx.Lang, ctx.Bands, swallowed));
    r.Unfinished = (ordinary || (row.Fault == SweepFault::TwoBits && !toRadio)) && !identity && !honest && !(r.Done && r.Equal);
    if (ordinary && r.Done && clean != cleans.end()) {
      r.Bound = 2 * clean->second.Took + static_cast<int64_t>(ReadBacks()) * (line.LagMs + line.LateMs + 100);
      r.OverTime = r.Took > r.Bound;
    }
    r.NeedlessCheck = row.Fault == SweepFault::None && row.Operation == SweepOperation::Write && ReadBacks() > 0;
    return r;
  }

  // The row in a few words, with the frame a byte toward the radio belongs to in the line's
  // fault-free exchange.
  std::string Describe(const SweepRow& row) const {
    static const char* const faults[] = {"no fault", "lost", "changed", "doubled", "two bits"};
    std::string s = SweepConditions()[static_cast<std::size_t>(row.Condition)].Name() +
                    (row.Operation == SweepOperation::Write ? ", write, " : ", read, ") + faults[static_cast<int>(row.Fault)];
    if (row.Fault == SweepFault::None) return s;
    s += row.Way == SweepWay::ToRadio ? " toward the radio" : " on the line back";
    if (row.Fault == SweepFault::TwoBits) return s + ", block " + Hex(row.Position) + " address bit " + std::to_string(row.Bit);
    s += ", byte " + std::to_string(row.Position);
    if (row.Way == SweepWay::ToRadio) s += " (" + FrameOfByte(cleans.at({row.Condition, row.Operation}).Frames, row.Position) + ")";
    return s;
  }

  // Runs the rows and gives the broken ones as lines: a run of rows of one kind that break
  // alike in one line (the first row, its end box, and where the run reaches).
  std::vector<std::string> Broken(const std::vector<SweepRow>& rows, std::map<std::string, std::array<int, 7>>* counts = nullptr) {
    std::vector<std::string> lines;
    std::string group;
    std::vector<SweepRow> run;
    const auto flush = [&lines, &group, &run] {
      if (run.size() > 1) {
        std::set<int> bits;
        for (const SweepRow& r : run) bits.insert(r.Bit);
        std::string reach = " ... to " + (run.front().Fault == SweepFault::TwoBits ? Hex(run.back().Position) : std::to_string(run.back().Position));
        reach += ", " + std::to_string(run.size()) + " rows";
        if (run.front().Fault == SweepFault::TwoBits) {
          reach += ", address bits";
          for (int b : bits) reach += " " + std::to_string(b);
        }
        lines.back() += reach;
      }
      run.clear();
      group.clear();
    };
    for (const SweepRow& row : rows) {
      const SweepResult r = RunRow(row);
      if (counts) Count((*counts)[KindOf(row)], r);
      if (!r.Broken()) continue;
      const std::string kind = KindOf(row) + ": " + r.Verdict();
      if (kind != group) {
        flush();
        group = kind;
        std::string line = r.Verdict() + ": " + Describe(row) + " | took " + std::to_string(r.Took) + " ms";
        if (r.OverTime) line += " (bound " + std::to_string(r.Bound) + ")";
        lines.push_back(line + " | " + r.End.simplified().left(200).toStdString());
      }
      run.push_back(row);
    }
    flush();
    return lines;
  }

  // The kind of a row: its line, operation, fault and way.
  std::string KindOf(const SweepRow& row) const {
    SweepRow kind = row;
    kind.Position = 0;
    kind.Bit = -1;
    std::string s = Describe(kind);
    return s.substr(0, s.find(", byte")).substr(0, s.find(", block"));
  }
  // Rows, ended done and equal, failed honestly, false done, untrue facts, over time, failed
  // (or went on) where they must not.
  static void Count(std::array<int, 7>& c, const SweepResult& r) {
    ++c[0];
    c[1] += r.Done && r.Equal;
    c[2] += !r.Done && !r.Untrue;
    c[3] += r.FalseDone;
    c[4] += r.Untrue;
    c[5] += r.OverTime;
    c[6] += r.Unfinished || r.Hung;
  }

  ConfigData config;
  CommImage image;
  std::vector<long> order;    // the blocks a write sends, in order
  std::set<long> sends;
  std::set<long> keyBlocks;   // two bits at every address bit
  std::set<long> reads;       // the blocks a read reads
  Memory before{};            // the radio before a write
  Memory written{};           // and after a clean one (what a read reads)

  // A line's fault-free exchange: its time, the bytes each way, the frames sent.
  struct Clean {
    int64_t Took = 0;
    long ToRadio = 0;
    long Back = 0;
    QList<QByteArray> Frames;
  };
  const Clean& CleanOf(int condition, SweepOperation op) const { return cleans.at({condition, op}); }

 private:
  // A radio as new (its counts from 1, nothing pending, out of programming mode) on a closed port.
  void Fresh() {
    port.Close();
    const RadioSimIdentity identity = sim.Identity;
    sim = RadioSim{};
    sim.Identity = identity;
    note.Clear();
    port.Written.clear();
  }
  bool Run(SweepOperation op) {
    if (op == SweepOperation::Read) {
      note.Rescript({Notifier::Answer::Ok, Notifier::Answer::Retry, Notifier::Answer::Cancel});
      CopyToOldData(ctx.Config);
      return Read();
    }
    note.Rescript({Notifier::Answer::Ok, Notifier::Answer::Retry, Notifier::Answer::Cancel});
    ctx.Config = config;
    CopyToOldData(ctx.Config);
    return Write();
  }
  QByteArray LagTrigger(LagFrom from, SweepOperation op) const {
    if (from == LagFrom::Handshake) return ModeEntryFrame();
    if (from == LagFrom::PasswordRead) return ReadRequestFrame(0x0060, 16);
    if (op == SweepOperation::Write) return WriteFrame(image, order[order.size() / 2], 16);
    std::vector<long> read(reads.begin(), reads.end());
    return ReadRequestFrame(read[read.size() / 2], 16);
  }
  bool ZeroBlock(long a) const {
    for (long i = a; i < a + 16; ++i) {
      if (image.Byte(static_cast<int>(i)) != 0) return false;
    }
    return true;
  }
  std::vector<long> ZeroBlocks(const std::vector<long>& sent) const {
    std::vector<long> zeros;
    for (long a : sent) {
      if (ZeroBlock(a) && std::find(sent.begin(), sent.end(), a + 16) == sent.end()) zeros.push_back(a);
    }
    return zeros;
  }
  static long BlockAddress(const QByteArray& frame) {
    return static_cast<uint8_t>(frame.at(1)) * 256L + static_cast<uint8_t>(frame.at(2));
  }
  static std::string Hex(long a) { return QStringLiteral("0x%1").arg(a, 4, 16, QChar('0')).toUpper().replace("0X", "0x").toStdString(); }
  // Byte `n` toward the radio: its frame and its place in it.
  // The block whose write byte `n` is (-1: none).
  static long BlockWriteOfByte(const QList<QByteArray>& frames, long n) {
    for (const QByteArray& frame : frames) {
      if (n <= frame.size()) return IsBlockWriteFrame(frame) ? BlockAddress(frame) : -1;
      n -= frame.size();
    }
    return -1;
  }
  static std::string FrameOfByte(const QList<QByteArray>& frames, long n) {
    for (const QByteArray& frame : frames) {
      if (n <= frame.size()) {
        const std::string head = frame.at(0) == 'W' || frame.at(0) == 'R' ? std::string(1, frame.at(0)) + " " + Hex(BlockAddress(frame))
                                 : frame.at(0) == 0x02                      ? std::string("identification")
                                                                             : frame.toStdString();
        return head + " byte " + std::to_string(n - 1);
      }
      n -= frame.size();
    }
    return "after the exchange";
  }
  // The addresses the boxes say the radio's memory now holds a block at: in every line that says
  // so ("... from FIRST to LAST now holds"), the first of the range named before it.
  std::vector<long> NamedAsChanged() const {
    static const QRegularExpression address(QStringLiteral("0x([0-9A-Fa-f]{4})"));
    std::vector<long> named;
    for (const QString& text : note.Texts()) {
      for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]+")))) {
        const qsizetype at = line.indexOf(QStringLiteral("now holds"));
        if (at < 0) continue;
        // "... from FIRST to LAST now holds ...": every block of the range.
        std::vector<long> found;
        for (auto m = address.globalMatch(line.left(at)); m.hasNext();) found.push_back(m.next().captured(1).toLong(nullptr, 16));
        if (found.size() >= 2) named.push_back(found[found.size() - 2]);
      }
    }
    return named;
  }

  std::map<std::pair<int, SweepOperation>, Clean> cleans;
  // Where the first identification answer begins on the line back.
  long identAnswer_ = 0;
};
