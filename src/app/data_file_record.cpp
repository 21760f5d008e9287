#include "app/data_file_record.h"

#include "app/file_start.h"
#include "app/record_io.h"

#include <array>

namespace {

// Each entry's number lies in 1..N and none repeats; `number` reads it from an entry.
template <typename Entry, std::size_t N, typename Number>
bool NumbersInTable(const std::array<Entry, N>& table, Number number) {
  std::array<bool, N + 1> seen{};
  for (const Entry& e : table) {
    const int n = number(e);
    if (n < 1 || n > static_cast<int>(N) || seen[static_cast<std::size_t>(n)]) return false;
    seen[static_cast<std::size_t>(n)] = true;
  }
  return true;
}

template <std::size_t N>
bool NumbersInTable(const std::array<FreData, N>& table) {
  return NumbersInTable(table, [](const FreData& r) { return static_cast<int>(r.CHNo); });
}

}  // namespace

std::unique_ptr<::RadioData> ReadDataFileRecord(const QString& dataPath, BandVariantCheck check,
                                                FileFailure* failure) {
  auto radio = std::make_unique<::RadioData>();
  const std::optional<QByteArray> bytes = ReadFileStart(dataPath, RadioDataDiskSize, LargestDataFile, failure);
  if (!bytes) return nullptr;
  const auto notOurs = [&] {
    Fail(failure, FileFault::NotThisRadio, dataPath);
    return nullptr;
  };
  if (!FromBytes(*bytes, *radio)) return notOurs();
  // A read from the radio adopts whatever band byte the radio reports (the band rules treat any
  // code but 1 as variant 0), so a file saved after it must open again.
  if (check == BandVariantCheck::Required && (radio->BandVariant < 0 || radio->BandVariant > MaxBandCode)) {
    return notOurs();
  }
  if (radio->NormalCHCount < 0 || radio->NormalCHCount > MaxNormalChannels) return notOurs();
  if (!NumbersInTable(radio->LimitChannels) ||
      !NumbersInTable(radio->TvList, [](const TvEntry& e) { return static_cast<int>(e.TvNo); })) {
    return notOurs();
  }
  for (const HyperSet& hyper : radio->HyperSets) {
    if (!NumbersInTable(hyper.HyperCH)) return notOurs();
  }
  return radio;
}
