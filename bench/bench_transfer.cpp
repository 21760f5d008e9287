// A full read and a full write through the real serial port adapter against the radiosim
// program honouring 9600 baud: the measured time beside the time the bytes alone take on the
// line (the ratio must stay below 1.10, so the program adds almost nothing to the line time);
// and the program's own CPU time per block, with the simulated radio in-process and no baud
// delay.
//
//   build/bench_transfer                       both
//   build/bench_transfer --benchmark_filter=Cpu   only the CPU time (seconds, not minutes)

#include "app/app_context.h"
#include "app/builtin_texts.h"
#include "app/legacy_codec.h"
#include "app/start_templates.h"
#include "radiolink/comm_data.h"
#include "app/port_list.h"
#include "radiolink/qt_reply_timer.h"
#include "radiolink/qt_serial_link.h"
#include "radiolink/transfer_commands.h"
#include "radiolink/transfer_engine.h"
#include "radiosim/radio_sim.h"
#include "bench_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <algorithm>
#include <ctime>

namespace {

constexpr double LineSecondsPerByte = 10.0 / 9600.0;  // start bit, 8 data bits, 1 stop bit

class OnePort : public PortList {
 public:
  QStringList names;
  QStringList PortNames() const override { return names; }
};

// Counts every byte that arrives: the cable's echo and the radio's answers are what the line
// carries.
class CountingSerialLink : public QtSerialLink {
 public:
  QByteArray ReadAll() override {
    QByteArray all = QtSerialLink::ReadAll();
    received += all.size();
    return all;
  }
  long long received = 0;
};

// Every normal and limit channel in use, so no channel slot is skipped.
void FillConfig(ConfigData& c) {
  RadioData& r = c.RadioData;
  FillNormalChannels(c);
  for (FreData& ch : r.LimitChannels) {
    ch.CHUsed = 1;
    ch.RxFre.SetAscii("435000000");
    ch.OffsetFre.SetAscii("000000000");
  }
}

struct Setup {
  SilentNotifier note;
  QTemporaryDir home;
  AppContext ctx{note, ProgramPaths(home.path(), {QCoreApplication::applicationDirPath()})};
  Setup() {
    InitData(ctx.Config, ctx.Bands, StartTemplates{});
    InitMessages(ctx.Messages);
    FillConfig(ctx.Config);
  }
};

void BM_SerialAt9600(benchmark::State& state) {
  const bool write = state.range(0) == 1;
  for (auto _ : state) {
    Setup s;
    QProcess sim;
    sim.setProgram(QStringLiteral(TALDRIN_BINARY_DIR "/tools/radiosim/radiosim"));
    sim.setArguments({"--baud", "9600"});
    if (!write) {
      // The radio holds the full configuration, so the read skips no channel.
      const QString memory = s.home.filePath(QStringLiteral("radio.bin"));
      CommImage image;
      InitCommData(image);
      const LegacyCodec codec;
      SetAllCommData(image, s.ctx.Config, AreaSwitches{}, ImageCodingContext{s.ctx.Bands, codec, s.note});
      QFile file(memory);
      if (!file.open(QIODevice::WriteOnly)) return state.SkipWithError("cannot write the memory file");
      file.write(reinterpret_cast<const char*>(image.Data().data()), CommImage::Size);
      file.close();
      sim.setArguments({"--baud", "9600", "--load", memory});
    }
    sim.start();
    if (!sim.waitForStarted(5000) || !sim.waitForReadyRead(5000)) {
      state.SkipWithError("radiosim did not start");
      return;
    }
    const QString device = QString::fromLocal8Bit(sim.readLine().trimmed());
    s.ctx.ComPortNumber = device;
    CountingSerialLink port;
    QtReplyTimer timer;
    OnePort ports;
    ports.names = {device};
    const LegacyCodec codec;
    TransferEngine engine(s.ctx, TransferServices{port, timer, ports, codec});
    TransferCommands commands(s.ctx, engine, nullptr);
    if (write ? !commands.PrepareWrite() : !commands.PrepareRead()) {
      state.SkipWithError("the transfer did not start");
      return;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    engine.StartFromProgressLoad();
    RunToEnd(s.ctx);
    const double seconds = static_cast<double>(elapsed.nsecsElapsed()) / 1e9;
    const double line = static_cast<double>(port.received) * LineSecondsPerByte;
    state.SetIterationTime(seconds);
    state.counters["measured_s"] = seconds;
    state.counters["line_s"] = line;
    state.counters["ratio"] = seconds / line;
    std::printf("%s: measured %.2f s, bytes on the line at 9600 baud %.2f s (%lld bytes), ratio %.3f %s\n",
                write ? "write" : "read", seconds, line, port.received, seconds / line,
                seconds / line < 1.10 ? "(below 1.10)" : "(NOT below 1.10)");
    sim.terminate();
    sim.waitForFinished(5000);
  }
}
BENCHMARK(BM_SerialAt9600)->Arg(0)->Arg(1)->ArgName("write")->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The simulated radio answers at once, inside the write; the timer never fires.
class InstantLink : public SerialLink {
 public:
  explicit InstantLink(RadioSim& sim) : sim_(sim) {}
  bool Open(const SerialSettings&) override { return open_ = true; }
  void Close() override { open_ = false; }
  bool IsOpen() const override { return open_; }
  void SetReceiveThreshold(int) override {}
  void ClearBuffers() override { buffer_.clear(); }
  bool Write(const QByteArray& bytes) override {
    pending_ = sim_.Receive(bytes);
    ++writes;
    return true;
  }
  QByteArray ReadAll() override {
    QByteArray all;
    all.swap(buffer_);
    return all;
  }
  // Hands over the answer to the last request; the engine then sends the next one.
  bool Step() {
    if (pending_.isEmpty()) return false;
    buffer_.swap(pending_);
    pending_.clear();
    NotifyReceive();
    return true;
  }
  long writes = 0;

 private:
  RadioSim& sim_;
  bool open_ = false;
  QByteArray pending_;
  QByteArray buffer_;
};

class IdleTimer : public ReplyTimer {
 public:
  void Start(int) override {}
  void Stop() override {}
  bool IsActive() const override { return false; }
  int64_t NowMs() const override { return 0; }
};

void BM_CpuPerBlock(benchmark::State& state) {
  const bool write = state.range(0) == 1;
  long blocks = 0;
  double cpu = 0;
  for (auto _ : state) {
    Setup s;
    RadioSim sim;
    InstantLink port(sim);
    IdleTimer timer;
    OnePort ports;
    ports.names = {"sim"};
    s.ctx.ComPortNumber = "sim";
    const LegacyCodec codec;
    TransferEngine engine(s.ctx, TransferServices{port, timer, ports, codec});
    TransferCommands commands(s.ctx, engine, nullptr);
    if (!write) {
      // The radio holds the full configuration, so the read skips no channel.
      CommImage image;
      InitCommData(image);
      SetAllCommData(image, s.ctx.Config, AreaSwitches{}, ImageCodingContext{s.ctx.Bands, codec, s.note});
      std::copy(image.Data().begin(), image.Data().end(), sim.Memory().begin());
    }
    if (write) commands.PrepareWrite();
    else commands.PrepareRead();
    const std::clock_t start = std::clock();
    engine.StartFromProgressLoad();
    while (port.Step()) {
    }
    cpu += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    blocks += port.writes;
  }
  state.counters["cpu_us_per_block"] = blocks > 0 ? cpu * 1e6 / static_cast<double>(blocks) : 0;
  state.SetItemsProcessed(blocks);
}
BENCHMARK(BM_CpuPerBlock)->Arg(0)->Arg(1)->ArgName("write")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
