// Redrawing the channel grid with all 758 channels (ReShowListByData), offscreen: it runs after
// every New, Open, read and batch edit, so it must stay well under 30 ms. A single-row redraw is
// measured beside it.

#include "app/app_context.h"
#include "bench_support.h"
#include "mainwindow/ui/main_grids.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A full normal table with every column showing something.
void FillChannels(ConfigData& c) {
  FillNormalChannels(c);
  for (int i = 0; i < MaxNormalChannels; ++i) {
    FreData& ch = c.NormalChannels[static_cast<std::size_t>(i)];
    ch.CHNo = static_cast<int16_t>(MaxNormalChannels - i);  // list order is not row order
    ch.OffsetDir = static_cast<int16_t>(i % 3);
    ch.FreStep = static_cast<int16_t>(i % 10);
    ch.WideNarrow = static_cast<int16_t>(i % 3);
    ch.Power = static_cast<int16_t>(i % 4);
    ch.De_CTC_Type = static_cast<int16_t>(i % 3);
    ch.De_CTCSS = static_cast<int16_t>(i % 51);
    ch.De_CDCSS = static_cast<int16_t>(i % 512);
    ch.En_CTC_Type = static_cast<int16_t>((i + 1) % 3);
    ch.En_CTCSS = static_cast<int16_t>(i % 51);
    ch.En_CDCSS = static_cast<int16_t>(i % 512);
    ch.OptSig = static_cast<int16_t>(i % 4);
  }
}

struct GridFixture {
  QTemporaryDir home;
  SilentNotifier notifier;
  AppContext ctx{notifier, ProgramPaths(home.path(), {QCoreApplication::applicationDirPath() + QStringLiteral("/..")})};
  MainGrids grids{ctx};

  GridFixture() {
    FillChannels(ctx.Config);
    grids.resize(1200, 700);
    grids.show();
    grids.ShowListByData();
  }
};

// Made once in main, inside the application's lifetime, and gone before the application is.
std::unique_ptr<GridFixture> fixture;

GridFixture& Fixture() { return *fixture; }

void BM_ReShowListByData(benchmark::State& state) {
  GridFixture& f = Fixture();
  for (auto _ : state) {
    f.grids.ReShowListByData();
    QCoreApplication::processEvents();  // the repaint the redraw asked for
  }
}
BENCHMARK(BM_ReShowListByData)->Unit(benchmark::kMillisecond);

void BM_ShowListByData(benchmark::State& state) {
  GridFixture& f = Fixture();
  for (auto _ : state) {
    f.grids.ShowListByData();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_ShowListByData)->Unit(benchmark::kMillisecond);

void BM_ReShowGrid(benchmark::State& state) {
  GridFixture& f = Fixture();
  int row = 1;
  for (auto _ : state) {
    f.grids.ReShowGrid(0, row);
    row = row % MaxNormalChannels + 1;
  }
}
BENCHMARK(BM_ReShowGrid)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  fixture = std::make_unique<GridFixture>();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fixture.reset();
  return 0;
}
