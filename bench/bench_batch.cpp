// A batch apply over all 758 normal channels with every item selected: the rules the batch
// editor runs on one click of Apply. It must stay well under 20 ms.

#include "app/band_rules.h"
#include "app/config_data.h"
#include "bench_support.h"
#include "channeledit/batch_apply.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

BatchInputs EveryItemInputs() {
  BatchInputs in;
  in.RxStart = 145;
  in.RxStep = 12.5;
  in.TxMode = TxOffset;
  in.Offset = 0.6;
  in.Decode = {1, 3, false, BatchUpward};
  in.Encode = {0, 0, true, BatchUpward};
  in.EncodeSameAsDecode = false;
  in.ToneItems = BatchToneItems(QStringLiteral("None"), QStringLiteral("Custom"));
  in.CustomToneName = QStringLiteral("Custom");
  in.NameMode = NameNumbered;
  in.NameText = QStringLiteral("CH");
  in.FirstIdText = QStringLiteral("001");
  in.IdStepText = QStringLiteral("1");
  in.Step = 4;
  in.Squelch = 3;
  in.Signalling = 1;
  in.DtmfText = QStringLiteral("M2");
  in.Reverse = 1;
  in.CustomToneText = QStringLiteral("100.0");
  return in;
}

void BM_BatchApplyAllChannels(benchmark::State& state) {
  auto cfg = std::make_unique<ConfigData>();
  FillNormalChannels(*cfg);
  const BandRules rules;
  const BatchInputs in = EveryItemInputs();
  BatchFunFlagArray flags;
  flags.fill(1);
  std::mt19937 generator(1);
  const UniformSource uniform = [&generator] { return std::uniform_real_distribution<double>(0.0, 1.0)(generator); };
  for (auto _ : state) {
    const BatchResult result = ApplyBatch(*cfg, rules, in, flags, uniform);
    benchmark::DoNotOptimize(result.NotCreated);
  }
}
BENCHMARK(BM_BatchApplyAllChannels)->Unit(benchmark::kMillisecond);

// The same over an empty table, so every channel is created on the way.
void BM_BatchApplyCreatesAllChannels(benchmark::State& state) {
  auto cfg = std::make_unique<ConfigData>();
  const BandRules rules;
  const BatchInputs in = EveryItemInputs();
  BatchFunFlagArray flags;
  flags.fill(1);
  const UniformSource uniform = [] { return 0.5; };
  for (auto _ : state) {
    cfg->RadioData.NormalCHCount = 0;
    const BatchResult result = ApplyBatch(*cfg, rules, in, flags, uniform);
    benchmark::DoNotOptimize(result.NotCreated);
  }
}
BENCHMARK(BM_BatchApplyCreatesAllChannels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
