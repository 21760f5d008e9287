// Encoding a full configuration into the radio image and decoding it back: each well under a
// millisecond, so a write or a completed read never waits on the coders.

#include "app/band_rules.h"
#include "app/legacy_codec.h"
#include "bench_support.h"
#include "radiolink/comm_data.h"

#include <benchmark/benchmark.h>

namespace {

// Every table full: 758 channels, all limit channels, TV entries, lists and the book in use.
ConfigData FullConfig() {
  ConfigData c;
  RadioData& r = c.RadioData;
  FillNormalChannels(c);
  // Each limit channel is a copy of normal channel 1, renumbered 1 to LimitChannelCount so that
  // every slot holds its own number.
  for (int k = 0; k < LimitChannelCount; ++k) {
    r.LimitChannels[static_cast<std::size_t>(k)] = c.NormalChannels[0];
    r.LimitChannels[static_cast<std::size_t>(k)].CHNo = static_cast<int16_t>(k + 1);
  }
  // Every hyper set gets the same treatment: HyperChannelCount copies of channel 1, numbered from
  // 1.
  for (HyperSet& set : r.HyperSets) {
    for (int k = 0; k < HyperChannelCount; ++k) {
      set.HyperCH[static_cast<std::size_t>(k)] = c.NormalChannels[0];
      set.HyperCH[static_cast<std::size_t>(k)].CHNo = static_cast<int16_t>(k + 1);
    }
  }
  // All TV entries are marked used and share one frequency text, so none is left empty.
  for (int k = 0; k < TvEntryCount; ++k) {
    TvEntry& e = r.TvList[static_cast<std::size_t>(k)];
    e.TvNo = static_cast<int16_t>(k + 1);
    e.TvUsed = 1;
    e.TvFre.SetAscii("04351250");
  }
  // Each call-list code and each DTMF code is filled to the length its CodeLen states: 40 and 24
  // characters.
  for (FiveToneCode& code : r.SettingsPart.FiveToneData.CallList) {
    code.CodeLen = 40;
    code.Code.SetBytes(QByteArray(40, '1'));
    code.Name.SetBytes("NAME");
  }
  for (DtmfCode& code : r.SettingsPart.DtmfData.DTMFCode) {
    code.CodeLen = 24;
    code.Code.SetBytes(QByteArray(24, '9'));
  }
  for (CommBookEntry& e : r.CommBook) {
    e.CallID.SetBytes("12345");
    e.CallName.SetBytes("OFFICE");
  }
  return c;
}

void BM_EncodeFullImage(benchmark::State& state) {
  BandRules bands;
  LegacyCodec codec;
  SilentNotifier note;
  const ImageCodingContext ctx{bands, codec, note};
  const ConfigData config = FullConfig();
  CommImage image;
  // The full configuration is copied into work on every pass, and the image is reset, so each
  // encode starts from the same input whatever SetAllCommData leaves in its arguments; the copy is
  // timed with it.
  for (auto _ : state) {
    ConfigData work = config;
    InitCommData(image);
    benchmark::DoNotOptimize(SetAllCommData(image, work, AreaSwitches{}, ctx));
  }
}
BENCHMARK(BM_EncodeFullImage)->Unit(benchmark::kMicrosecond);

void BM_DecodeFullImage(benchmark::State& state) {
  BandRules bands;
  LegacyCodec codec;
  SilentNotifier note;
  const ImageCodingContext ctx{bands, codec, note};
  ConfigData config = FullConfig();
  CommImage image;
  // The image is encoded once, outside the timed loop; each pass then decodes it into a fresh
  // default ConfigData.
  InitCommData(image);
  SetAllCommData(image, config, AreaSwitches{}, ctx);
  for (auto _ : state) {
    ConfigData back;
    GetAllCommData(image, back, AreaSwitches{}, codec);
    benchmark::DoNotOptimize(back.RadioData.NormalCHCount);
  }
}
BENCHMARK(BM_DecodeFullImage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
