// The full report of 758 channels and every other section, built from the configuration and
// drawn on the recording surface: the work the print job does besides the printer's own, which
// must stay under 100 ms.

#include "app/app_context.h"
#include "bench_support.h"
#include "printing/recording_surface.h"
#include "printing/report_adapters.h"
#include "printing/report_sections.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Members are built in declaration order, so home and notifier exist before ctx uses them.
struct ReportFixture {
  QTemporaryDir home;
  SilentNotifier notifier;
  AppContext ctx{notifier, ProgramPaths(home.path(), {QCoreApplication::applicationDirPath() + QStringLiteral("/..")})};

  ReportFixture() {
    InitPrintTexts(ctx.PrintTexts);
    FillNormalChannels(ctx.Config);
    for (int i = 0; i < MaxNormalChannels; ++i) {
      FreData& ch = ctx.Config.NormalChannels[static_cast<std::size_t>(i)];
      // Numbers run from MaxNormalChannels down to 1 across the rows, so the report must reorder
      // them; tone types cycle 0 to 2.
      ch.CHNo = static_cast<int16_t>(MaxNormalChannels - i);  // printed in ascending order
      ch.De_CTC_Type = static_cast<int16_t>(i % 3);
      ch.De_CTCSS = static_cast<int16_t>(i % 51);
      ch.De_CDCSS = static_cast<int16_t>(i % 512);
      ch.OptSig = static_cast<int16_t>(i % 4);
    }
    for (auto& e : ctx.Config.RadioData.SettingsPart.FiveToneData.CallList) {
      e.CodeLen = 5;
      e.Code.SetAscii(QStringLiteral("12345"));
    }
  }
};

std::unique_ptr<ReportFixture> fixture;

void BM_FullReport(benchmark::State& state) {
  ReportFixture& f = *fixture;
  // Every print flag is set to 1 and handed to ReportContentFromContext.
  std::array<int16_t, PrintState::FlagCount> all{};
  all.fill(1);
  // The time is taken once, so each pass builds the same header.
  const QDateTime now = QDateTime::currentDateTime();
  for (auto _ : state) {
    // A fresh surface each pass keeps recorded texts from piling up across iterations.
    RecordingSurface surface;
    PrintReportPages(surface, ReportHeaderFromContext(f.ctx, now), ReportContentFromContext(f.ctx, all));
    benchmark::DoNotOptimize(surface.texts.data());
  }
}
BENCHMARK(BM_FullReport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The fixture is made after the QCoreApplication and reset before it goes, since its context
  // lives inside the application.
  fixture = std::make_unique<ReportFixture>();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fixture.reset();
  return 0;
}
