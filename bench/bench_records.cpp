// Serialising and parsing the whole configuration: the data file record plus a full channel table.
#include "app/config_data.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Fills all MaxNormalChannels channels, numbered 1 upward, with one frequency and offset and names
// CH1, CH2 and so on.
std::unique_ptr<ConfigData> FullConfig() {
  auto c = std::make_unique<ConfigData>();
  c->RadioData.NormalCHCount = MaxNormalChannels;
  for (int i = 0; i < MaxNormalChannels; ++i) {
    FreData& f = c->NormalChannels[i];
    f.CHNo = static_cast<int16_t>(i + 1);
    f.CHUsed = 1;
    f.RxFre.SetAscii(QStringLiteral("043512500"));
    f.OffsetFre.SetAscii(QStringLiteral("000500000"));
    f.CHName.SetAscii(QStringLiteral("CH%1").arg(i + 1));
  }
  return c;
}

QByteArray Serialise(const ConfigData& c) {
  // The writer is sized for the record plus a full table, but only NormalCHCount channels are
  // written.
  ByteWriter w(RadioDataDiskSize + FreDataDiskSize * MaxNormalChannels);
  w(c.RadioData);
  for (int i = 0; i < c.RadioData.NormalCHCount; ++i) w(c.NormalChannels[i]);
  return w.Take();
}

void BM_SerialiseConfiguration(benchmark::State& state) {
  const auto c = FullConfig();
  for (auto _ : state) benchmark::DoNotOptimize(Serialise(*c));
}
BENCHMARK(BM_SerialiseConfiguration)->Unit(benchmark::kMicrosecond);

void BM_ParseConfiguration(benchmark::State& state) {
  // The parse reads MaxNormalChannels channels regardless of the record's count; this matches the
  // bytes only because FullConfig sets the count to the maximum.
  const QByteArray bytes = Serialise(*FullConfig());
  auto c = std::make_unique<ConfigData>();
  // The same ConfigData is overwritten on every pass, and r.Ok() is kept so the reads are not
  // dropped.
  for (auto _ : state) {
    ByteReader r(bytes);
    r(c->RadioData);
    for (int i = 0; i < MaxNormalChannels; ++i) r(c->NormalChannels[i]);
    benchmark::DoNotOptimize(r.Ok());
  }
}
BENCHMARK(BM_ParseConfiguration)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
