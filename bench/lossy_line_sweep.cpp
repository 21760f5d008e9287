// Writes over a line that loses or changes one byte on its way to the radio: for every byte of
// two block writes (the first block, and the block of channel 88's name) and each kind of fault,
// one full write through the real serial adapter against radiosim. It counts the writes that
// ended as written, and of those the ones after which the radio holds exactly what a clean
// write leaves; and the writes that ended as failed, and of those the ones whose message names
// the block the radio did not confirm. The retry question is answered with Cancel.
//
// Then writes with two faults in one frame that leave its checksum as it was (a bit of its
// address and a data bit that moves the sum back), at random frames: the radio stores such a
// block where the changed address says. Every write that ends as written must leave the radio
// holding what a clean write leaves; one that fails names the address.
//
//   build/bench/lossy_line_sweep [writes]   (a few minutes; needs the program built, for its
//                                            language files; writes: the random writes, 100)
//
// With --ack-lost only the random writes run, and the radio's acknowledgement of each changed
// frame is lost on its way back (radiosim --misplaced-ack drop): the echo alone tells where the
// block went.
//
//   build/bench/lossy_line_sweep --ack-lost [writes]
//
// With --echo-stalled only the random writes run, and the echo of each changed frame stalls
// 350 ms on its way back after its first 11 bytes (radiosim --stall-byte), across the reply
// time-out: the rest of the echo arrives after it.
//
//   build/bench/lossy_line_sweep --echo-stalled [writes]

#include "app/app_context.h"
#include "app/builtin_texts.h"
#include "app/legacy_codec.h"
#include "app/port_list.h"
#include "app/start_templates.h"
#include "radiolink/comm_data.h"
#include "radiolink/qt_reply_timer.h"
#include "radiolink/qt_serial_link.h"
#include "radiolink/transfer_commands.h"
#include "radiolink/transfer_engine.h"
#include "radiosim/radio_sim.h"
#include "bench_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

// The bytes radiosim receives before the first block write: mode entry, identification request
// and password read.
constexpr long BytesBeforeFirstBlock = 7 + 1 + 4;

class OnePort : public PortList {
 public:
  QStringList names;
  QStringList PortNames() const override { return names; }
};

// OK to every box but Cancel to the retry question; keeps the last text.
class RecordingNotifier : public Notifier {
 public:
  Answer Show(const QString& text, const QString&, Icon, Buttons buttons) override {
    last = text;
    return buttons == Buttons::RetryCancel ? Answer::Cancel : Answer::Ok;
  }
  QString last;
};

struct Outcome {
  bool written = false;
  bool blockNamed = false;
  int blocksDiffering = 0;
  QString text;  // the last message
};

struct Fault {
  const char* name;
  QStringList args;  // the byte number is appended
};

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Outcome WriteOnce(const QStringList& simArgs, const QByteArray& clean, const QString& home) {
  Outcome out;
  RecordingNotifier note;
  AppContext ctx{note, ProgramPaths(home, {QStringLiteral(TALDRIN_BINARY_DIR)})};
  InitData(ctx.Config, ctx.Bands, StartTemplates{});
  InitMessages(ctx.Messages);
  FillNormalChannels(ctx.Config);
  const QString memory = home + QStringLiteral("/radio.bin");
  QFile::remove(memory);
  QProcess sim;
  sim.start(QStringLiteral(TALDRIN_BINARY_DIR "/tools/radiosim/radiosim"), simArgs + QStringList{"--save", memory});
  if (!sim.waitForStarted(5000) || !sim.waitForReadyRead(5000)) {
    std::fputs("radiosim did not start\n", stderr);
    std::exit(1);
  }
  const QString device = QString::fromLocal8Bit(sim.readLine().trimmed());
  ctx.ComPortNumber = device;
  QtSerialLink port;
  QtReplyTimer timer;
  OnePort ports;
  ports.names = {device};
  const LegacyCodec codec;
  {
    TransferEngine engine(ctx, TransferServices{port, timer, ports, codec});
    TransferCommands commands(ctx, engine, nullptr);
    if (!commands.PrepareWrite()) {
      std::fputs("the write did not start\n", stderr);
      std::exit(1);
    }
    engine.StartFromProgressLoad();
    RunToEnd(ctx);
  }
  sim.terminate();
  sim.waitForFinished(5000);
  out.text = note.last;
  out.written = note.last == ctx.Lang.GetLangText(2005);
  out.blockNamed = !out.written && note.last.startsWith(ctx.Lang.GetLangText(2007) + QLatin1Char('\n'));
  const QByteArray radio = ReadFile(memory);
  for (int a = 0; a < RadioSim::MemorySize; a += 16) out.blocksDiffering += radio.mid(a, 16) != clean.mid(a, 16);
  return out;
}

// The frame bytes of a changed frame's echo that come before the line back stalls, and how long.
constexpr int StallAfterBytes = 11;
constexpr int StallMs = 350;

// Writes with two faults in one frame that keep its checksum, at random frames (a fixed seed: the
// same writes every run), radiosim given `extra` besides, and with `stalled` the changed frame's
// echo stalled across the reply time-out. Prints the counts; true when every write that ended as
// written left the radio holding what a clean write leaves.
bool MisplacedWrites(int count, const QStringList& extra, const CommImage& image, const std::vector<long>& order,
                     const QByteArray& clean, const QString& home, bool stalled = false) {
  std::mt19937 random(20261215);
  int written = 0, equal = 0, failed = 0, named = 0;
  for (int w = 0; w < count; ++w) {
    long block = 0;
    int addressBit = 0;
    int dataByte = -1;
    while (dataByte < 0) {
      const std::size_t index = std::uniform_int_distribution<std::size_t>(0, order.size() - 1)(random);
      block = order[index];
      addressBit = std::uniform_int_distribution<int>(0, 14)(random);
      // Frame byte 1 is the address's high byte, 2 its low byte, 4 .. 19 the data: a data byte
      // whose bit is the other way round moves the sum back when it flips.
      const QByteArray frame = image.Bytes(static_cast<int>(block), 16);
      const int bit = addressBit % 8;
      const long addressByte = addressBit >= 8 ? block / 256 : block % 256;
      std::vector<int> candidates;
      for (int i = 0; i < 16; ++i) {
        if (((static_cast<uint8_t>(frame.at(i)) >> bit) & 1) != ((addressByte >> bit) & 1)) candidates.push_back(4 + i);
      }
      if (!candidates.empty()) {
        dataByte = candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random)];
        const long at = BytesBeforeFirstBlock + 22 * static_cast<long>(index);
        const QString mask = QString::number(1 << bit, 16).rightJustified(2, u'0');
        QStringList args{"--corrupt-xor", mask, "--corrupt-byte", QString::number(at + (addressBit >= 8 ? 1 : 2) + 1),
                         "--corrupt-also", QString::number(at + dataByte + 1), mask};
        if (stalled) args << "--stall-byte" << QString::number(at + StallAfterBytes + 1) << QString::number(StallMs);
        const Outcome o = WriteOnce(args + extra, clean, home);
        const long to = block ^ (1L << addressBit);
        if (o.written) {
          ++written;
          equal += o.blocksDiffering == 0;
          if (o.blocksDiffering != 0) {
            std::printf("  block 0x%04lX stored at 0x%04lX: written, %d blocks differ\n", block, to, o.blocksDiffering);
          }
        } else {
          ++failed;
          const bool toNamed = o.text.contains(QStringLiteral("0x") + QString::number(to, 16).toUpper().rightJustified(4, u'0'));
          named += toNamed;
          std::printf("  block 0x%04lX stored at 0x%04lX: failed%s\n", block, to, toNamed ? ", the address named" : "");
        }
      }
    }
  }
  const char* name = stalled ? "the same, echo stalled 350 ms"
                     : extra.isEmpty() ? "address and data bit, checksum kept"
                                       : "the same, acknowledgement lost";
  std::printf("%-36s %6d %8d %14d %8d %12d\n", name, count, written, equal, failed, named);
  std::fflush(stdout);
  return written == equal;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // --ack-lost: only the random writes, each changed frame's acknowledgement lost;
  // --echo-stalled: only the random writes, each changed frame's echo stalled across the time-out.
  const bool ackLost = argc > 1 && std::strcmp(argv[1], "--ack-lost") == 0;
  const bool echoStalled = argc > 1 && std::strcmp(argv[1], "--echo-stalled") == 0;
  const int countArg = ackLost || echoStalled ? 2 : 1;
  const int randomWrites = argc > countArg ? std::atoi(argv[countArg]) : 100;
  QTemporaryDir home;
  RecordingNotifier note;
  AppContext ctx{note, ProgramPaths(home.path(), {QStringLiteral(TALDRIN_BINARY_DIR)})};
  InitData(ctx.Config, ctx.Bands, StartTemplates{});
  FillNormalChannels(ctx.Config);
  // The outcome is told by the message texts, which the program's build puts beside it.
  if (ctx.Lang.GetLangText(2005).isEmpty()) {
    std::fputs("no language files in the build folder: build the program (target taldrin) first\n", stderr);
    return 1;
  }

  // What a clean write leaves in an empty radio, and the order of its blocks.
  CommImage image;
  InitCommData(image);
  const LegacyCodec codec;
  SetAllCommData(image, ctx.Config, AreaSwitches{ctx.ScanFunEnabled != 0, ctx.AlertFunEnabled != 0},
                 ImageCodingContext{ctx.Bands, codec, note});
  SkipList skips;
  skips.InitWriteSkipList(ctx.Config.RadioData, ctx.Config.NormalChannels);
  const RadioSim empty;
  QByteArray clean(reinterpret_cast<const char*>(empty.Memory().data()), RadioSim::MemorySize);
  std::vector<long> order;
  for (long a = skips.SkipAddress(256); a <= TransferEngine::LastBlockAddress; a = skips.SkipAddress(a + 16)) {
    order.push_back(a);
    clean.replace(a, 16, image.Bytes(static_cast<int>(a), 16));
  }
  std::printf("%-36s %6s %8s %14s %8s %12s\n", "fault", "writes", "written", "written+equal", "failed", "block named");
  if (ackLost) {
    return MisplacedWrites(randomWrites, {"--misplaced-ack", "drop"}, image, order, clean, home.path()) ? 0 : 1;
  }
  if (echoStalled) return MisplacedWrites(randomWrites, {}, image, order, clean, home.path(), true) ? 0 : 1;

  std::vector<long> positions;
  for (long block : {0x0100L, 0x2AF0L}) {
    long index = 0;
    while (index < static_cast<long>(order.size()) && order[static_cast<std::size_t>(index)] != block) ++index;
    for (long k = 0; k < 22; ++k) positions.push_back(BytesBeforeFirstBlock + 22 * index + k + 1);
  }

  const Fault faults[] = {
      {"lost byte", {"--drop-byte"}},
      {"one bit changed (xor 01)", {"--corrupt-xor", "01", "--corrupt-byte"}},
      {"all bits changed (xor FF)", {"--corrupt-xor", "FF", "--corrupt-byte"}},
  };
  for (const Fault& f : faults) {
    int written = 0, equal = 0, failed = 0, named = 0;
    for (long n : positions) {
      const Outcome o = WriteOnce(f.args + QStringList{QString::number(n)}, clean, home.path());
      if (o.written) {
        ++written;
        equal += o.blocksDiffering == 0;
        if (o.blocksDiffering != 0) std::printf("  byte %ld: written, %d blocks differ\n", n, o.blocksDiffering);
      } else {
        ++failed;
        named += o.blockNamed;
      }
    }
    std::printf("%-36s %6zu %8d %14d %8d %12d\n", f.name, positions.size(), written, equal, failed, named);
    std::fflush(stdout);
  }

  return MisplacedWrites(randomWrites, {}, image, order, clean, home.path()) ? 0 : 1;
}
