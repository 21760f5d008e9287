// The look for other data files that share a save's channel file, as the window makes it before
// each save: beside 20,000 files of the user's (other sets, notes, pictures) it must stay a small
// part of the save, not seconds on the window's thread.
#include "app/band_rules.h"
#include "app/config_data.h"
#include "app/config_defaults.h"
#include "app/data_files.h"
#include "app/shared_companions.h"
#include "app/start_templates.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A folder of `others` files beside radio.dat and radio.fre: half of them other data file sets
// (a data file and its channel file), the rest files of other kinds. The look is made for a save
// of radio.bak, which shares radio.fre with radio.dat.
void BM_LookBesideManyFiles(benchmark::State& state) {
  QTemporaryDir dir;
  auto cfg = std::make_unique<ConfigData>();
  BandRules rules;
  InitData(*cfg, rules, StartTemplates{});
  FileErrorReport quiet;
  const QString radio = dir.filePath(QStringLiteral("radio.dat"));
  if (!dir.isValid() || !SaveDataFileAs(*cfg, radio, quiet)) {
    state.SkipWithError("the folder cannot be made");
    return;
  }
  const auto others = static_cast<int>(state.range(0));
  for (int i = 0; i < others; ++i) {
    const QString name = i % 4 == 0   ? QStringLiteral("set%1.dat").arg(i)
                         : i % 4 == 1 ? QStringLiteral("set%1.fre").arg(i - 1)
                                      : QStringLiteral("note%1.txt").arg(i);
    if (!WriteFile(dir.filePath(name), QByteArray(16, 'x'))) {
      state.SkipWithError("the folder cannot be filled");
      return;
    }
  }
  const QString saved = dir.filePath(QStringLiteral("radio.bak"));
  const DataFilePaths files = DataFilePathsOf(saved);
  for (auto _ : state) {
    const std::vector<SharedCompanion> shared = OtherDataFilesSharing(saved, files, false);
    if (shared.size() != 1) state.SkipWithError("radio.dat was not found");
    benchmark::DoNotOptimize(shared);
  }
}
BENCHMARK(BM_LookBesideManyFiles)->Arg(100)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
